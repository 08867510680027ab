#pragma once

#include "editor/engine/mlt_avi.h"
#include "editor/timeline/edits/outcome.h"

namespace vindral::timeline {

/// Deletes a clip with its linked sound, a transition, a title, or a group with all in it. Main AV
/// always closes up; with `leaveSpace` the other tracks stay as they are, whatever the ripple mode.
Outcome Remove(CMltAvi& engine, Item item, bool leaveSpace = false);

}  // namespace vindral::timeline
