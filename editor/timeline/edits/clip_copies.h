#pragma once

#include "editor/engine/edit/clip.h"
#include "editor/engine/mlt_avi.h"

// Clips with all their settings, taken off the timeline and put back elsewhere.

namespace vindral::timeline {

/// The clip with its levels, effects and filters, but without its links.
Clip CopyOf(const Clip& clip);

/// Puts the clip on Insert AV or an Ex Audio track, at its start. Unset when there is no room.
ClipRef PlaceCopy(CMltAvi& engine, int row, Clip copy);

/// Puts the clip on Main AV, in front of clip `before`. Unset when that fails.
ClipRef InsertCopy(CMltAvi& engine, int before, Clip copy, InsertMode mode = InsertMode::Ordinary);

}  // namespace vindral::timeline
