#pragma once

#include "editor/engine/edit/edit_model.h"

// Keeps the transitions consistent while Main AV clips are trimmed, inserted, deleted and moved.

namespace vindral::edit {

struct TrimFit {
    bool discardIncoming = false;  ///< Drop the render of the transition into the clip.
    bool discardOutgoing = false;
    bool keepDurations = false;
};

/// Before a clip's length changes: shortens or deletes the transitions that it will not hold. The
/// incoming one has the first claim on its frames.
void FitTransitionsToClipTrim(EditModel& model, int clip, int lengthChange, const TrimFit& fit);

enum class TransitionRemoval { RenderOnly, Whole };

/// Of every transition that takes frames from the clip.
void RemoveTransitionsAtClip(EditModel& model, int clip, TransitionRemoval removal);

/// Due before and after a change of the clip's length, which moves the material behind the clip
/// under a transition that runs on through it: drops the renders over such transitions.
void DropRendersRunningThroughClip(EditModel& model, int clip);

/// After clips were inserted or removed: renumbers the transitions on the cuts behind `fromClip`,
/// and lays the track out.
void ShiftTransitionClips(EditList& list, int fromClip, int change);

/// One step of a compound edit: the transition starts at `offset`, and nothing follows.
void StoreTransitionOffset(EditList& list, int transition, int offset);

/// The last step of a Main AV edit. A transition that runs over several clips can lose its room
/// through any of them; this shortens or deletes those that no longer fit, earlier ones last.
void SettleTransitions(EditModel& model);

}  // namespace vindral::edit
