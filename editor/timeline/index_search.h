#pragma once

#include "editor/engine/edit/edit_list.h"

namespace vindral::timeline {

/// The first frame of the next shot, or of the one before, within the Main AV clip at `frame`: a
/// place where the camera's clock jumps. Where the clip has none, the search ends at its edge.
/// It reads only the head of each frame, keeps the windows alive, and ends early on Esc.
int FindIndex(const EditList& list, int frame, int direction);

}  // namespace vindral::timeline
