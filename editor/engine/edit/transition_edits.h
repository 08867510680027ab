#pragma once

#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/edit_requests.h"

// Making, resizing and deleting transitions. Main AV gets shorter by what a transition gains and
// the rest of the timeline follows, unless m_bHoldTotalFrames is set (see held_length.h). Linked
// sound that was in sync stays so.

namespace vindral::edit {

/// Returns the new transition's index. It is as long as asked, or as the clips allow. Refused with
/// kNone at the track's end, at a group, on a cut that has one, and where there is no room.
int AddTransition(EditModel& model, const NewTransition& request);

/// The transition keeps its last frame, or under a held length the end that the hold type says.
bool SetTransitionDuration(EditModel& model, int transition, int duration);
/// Lets the transition start `offset` frames into its first clip. Never changes a clip.
bool SetTransitionOffset(EditModel& model, int transition, int offset);
bool DeleteTransition(EditModel& model, int transition);

/// Gives the transition exactly this duration, for which the caller has found room, and deletes it
/// for less than 1. Never changes a clip.
void ResizeTransition(EditModel& model, int transition, int duration);
/// The same, if it is longer than that.
void ShortenTransition(EditModel& model, int transition, int duration);

/// Makes every transition that the clip takes part in show the clip's side. True when one changed.
bool SetTransitionSideForClip(EditList& list, int clip);

}  // namespace vindral::edit
