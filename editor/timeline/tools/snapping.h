#pragma once

#include <initializer_list>

#include "editor/timeline/tools/drag_tool.h"

namespace vindral::timeline {

/// An edge that is pulled onto a cut.
struct Snap {
    int pull = 0;  ///< In frames.
    std::optional<int> cut;
};

/// The least pull, of a few pixels at most, that puts one of the edges on an edit point, a mark or
/// the play head. The edit points of `dragged` don't count. With Alt held there is none.
Snap FindSnap(const DragStart& drag, const Pointer& pointer, Item dragged, std::initializer_list<int> edges);

}  // namespace vindral::timeline
