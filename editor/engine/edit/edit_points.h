#pragma once

#include "editor/engine/edit/edit_list.h"
#include "editor/engine/edit/edit_requests.h"

// Edit points are the edges of clips, transitions, titles and title effects: what the play head
// jumps between and a drag snaps to.

namespace vindral::edit {

/// The nearest one before the frame, or 0.
int FindPrevEditPoint(const EditList& list, int frame, const EditPointExclusion& exclusion = {});
/// The nearest one after the frame, or the timeline's length.
int FindNextEditPoint(const EditList& list, int frame, const EditPointExclusion& exclusion = {});

}  // namespace vindral::edit
