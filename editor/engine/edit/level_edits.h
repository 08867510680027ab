#pragma once

#include "editor/engine/edit/clip_info.h"
#include "editor/engine/edit/edit_list.h"

// Level envelopes in timeline frames, the same on every row. A `point` is an index,
// kFirstLevelPoint or kLastLevelPoint.

namespace vindral::edit {

/// Sets the level of the clip at `frame`, adding a point if need be. Returns the point, or kNone.
int SetLevelAt(EditList& list, int row, int frame, int level);
/// Gives a point a level and a frame; it never passes its neighbours, and the ends stay in place.
bool SetLevelPoint(EditList& list, ClipRef clip, int point, int frame, int level);
/// The ends go back to unity instead.
bool DeleteLevelPoint(EditList& list, ClipRef clip, int point);

/// Zeros when there is no such point.
TimelineLevel GetLevelPoint(const EditList& list, ClipRef clip, int point);
/// The frames between which a point may be dragged, its neighbours' included.
FrameRange GetLevelPointLimits(const EditList& list, ClipRef clip, int point);

}  // namespace vindral::edit
