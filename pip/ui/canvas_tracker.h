#pragma once

#include <qnamespace.h>

#include "platform/geometry.h"

namespace vindral {

/// The part of a rectangle that the mouse is on.
enum class TrackerHandle {
    Outside,
    TopLeft,
    TopRight,
    BottomRight,
    BottomLeft,
    Top,
    Right,
    Bottom,
    Left,
    Middle
};

/// A rectangle that is resized by the bands along its inner sides, and moved by its middle. All in pixels.
struct CCanvasTracker {
    Rect rect;
    int handleSize = 4;

    TrackerHandle HitTest(Point point) const;
    /// Whether `point` is on a band.
    bool HitsHandle(Point point) const;

    /// The rectangle after `handle` has been dragged from `start` to `point`. No side passes its opposite.
    Rect Track(TrackerHandle handle, Point start, Point point) const;
};

Qt::CursorShape CursorFor(TrackerHandle handle);

}  // namespace vindral
