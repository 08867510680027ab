#pragma once

#include <QPainter>

#include "platform/geometry.h"
#include "widgets/qt_conversions.h"

namespace vindral {

/// Draws the outermost pixels of `rect` with the painter's pen.
inline void DrawOutline(QPainter& painter, const Rect& rect) {
    painter.drawRect(rect.left, rect.top, std::max(rect.width() - 1, 0), std::max(rect.height() - 1, 0));
}

}  // namespace vindral
