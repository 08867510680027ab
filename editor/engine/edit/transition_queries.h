#pragma once

#include "editor/engine/edit/edit_list.h"

// Questions about transitions beyond the lookups of the edit list.

namespace vindral::edit {

/// Empty when there is no such transition.
FrameRange GetTransitionRange(const EditList& list, int transition);
/// The frames over which the transition may be dragged out when the total length is held.
FrameRange GetTransitionLimits(const EditList& list, int transition);
/// The longest transition that the two clips can take by themselves, or kNone.
int GetMaxTransitionLength(const EditList& list, int firstClip, int bClip, int ignored = kNone);
/// The longest that the transition can be, over however many clips, without meeting another.
int RoomForTransition(const EditList& list, int transition);

std::optional<int> FindTransitionByClips(const EditList& list, int firstClip, int bClip);
/// The first clip or the B clip, by the transition's shown side; kNone outside transitions.
int GetTransitionShownClipAt(const EditList& list, int frame);
bool IsClipOnTransitionASide(const EditList& list, int clip, int transition);
/// Whether the clip lies on the A side of a transition that shows that side.
bool IsClipInSideFlaggedTransition(const EditList& list, int clip);

/// Whether the transition's other side hides some of the clip. If so, gives the frame at which it
/// starts to, or kNone when the clip is hidden from its start.
std::optional<int> TestClipAgainstTransition(const EditList& list, int transition, int clip);

}  // namespace vindral::edit
