#pragma once

#include "editor/engine/edit/clip_points.h"

// Edits of the rows whose clips have a start of their own: Insert AV and the Ex Audio tracks.
// Apart from PlaceClip they leave it to the caller to keep the clips in order and apart.

namespace vindral::edit {

/// Puts a new clip on its row by its start, and returns its column; kNone when it would overlap.
int PlaceClip(EditModel& model, int row, const Material& material, int start);
/// Puts a new clip in front of column `before.col`, which may be kTrackEnd.
bool InsertPlacedClip(EditModel& model, ClipRef before, const Material& material, int start);
bool DeletePlacedClip(EditModel& model, ClipRef clip);

/// Changes the clip's column, not its start. Returns the new column.
int MovePlacedClip(EditModel& model, ClipRef clip, int before, bool discardRenders = true);
/// Moves the clip to the column that its start calls for, and returns it.
int ResortClip(EditModel& model, ClipRef clip);
bool SetClipStart(EditModel& model, ClipRef clip, int start);

/// A start below 0 becomes 0.
bool TrimPlacedClip(EditModel& model, ClipRef clip, int in, int out, int start, bool discardRenders = true);
/// Trims off what overlaps the clips in the neighbouring columns.
void FitBetweenNeighbours(EditModel& model, ClipRef clip);

/// Drops the renders under a clip that has a picture.
void DiscardClipRenders(EditModel& model, ClipRef clip);

}  // namespace vindral::edit
