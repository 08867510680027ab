#pragma once

#include "editor/timeline/document.h"
#include "editor/timeline/view/layout.h"

namespace vindral::timeline {

enum class Zone {
    Nothing,
    Ruler,
    Mark,  ///< The IN mark for Edge::Start, the OUT mark for Edge::End.
    Heading,
    Switch,
    EmptyLane,
    Body,
    Edge,
    LevelLine,
    LevelPoint,
};

/// What lies under the pointer.
struct Hit {
    Zone zone = Zone::Nothing;
    Lane lane;
    int frame = 0;
    Item item;
    Edge edge = Edge::Start;
    int levelPoint = kNone;
};

Hit HitTest(const Document& document, const Layout& layout, QPoint point);

}  // namespace vindral::timeline
