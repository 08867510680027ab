#pragma once

#include "editor/engine/mlt_avi.h"
#include "editor/timeline/edits/outcome.h"

// Moving items along their track and between tracks.

namespace vindral::timeline {

/// Pictures move between Main AV and Insert AV, sound between Ex Audio tracks, and titles between
/// rows that are not locked.
bool CanMoveTo(const EditList& list, Item item, Track track);

/// Moves a clip or a title to `start` on a track other than Main AV. Linked sound follows.
Outcome MoveTo(CMltAvi& engine, Item item, Track track, int start);

/// Moves a video clip or a group in front of Main AV clip `before`, which may be the clip count.
Outcome MoveInFrontOf(CMltAvi& engine, Item item, int before);

}  // namespace vindral::timeline
