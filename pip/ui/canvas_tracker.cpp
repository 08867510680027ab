#include "pip/ui/canvas_tracker.h"

namespace vindral {

using enum TrackerHandle;

TrackerHandle CCanvasTracker::HitTest(Point point) const {
    if (!rect.contains(point)) return Outside;
    const bool top = point.y <= rect.top + handleSize;
    const bool left = point.x <= rect.left + handleSize;
    const bool bottom = point.y >= rect.bottom - handleSize;
    const bool right = point.x >= rect.right - handleSize;
    if (top && (left || right)) return left ? TopLeft : TopRight;
    if (bottom && (left || right)) return right ? BottomRight : BottomLeft;
    if (top || bottom) return top ? Top : Bottom;
    if (left || right) return left ? Left : Right;
    return Middle;
}

bool CCanvasTracker::HitsHandle(Point point) const {
    const TrackerHandle handle = HitTest(point);
    return handle != Outside && handle != Middle;
}

Rect CCanvasTracker::Track(TrackerHandle handle, Point start, Point point) const {
    const Rect moved = rect.moved(point.x - start.x, point.y - start.y);
    Rect result = handle == Middle ? moved : rect;
    if (handle == Left || handle == TopLeft || handle == BottomLeft) {
        result.left = std::min(moved.left, rect.right);
    }
    if (handle == Right || handle == TopRight || handle == BottomRight) {
        result.right = std::max(moved.right, rect.left);
    }
    if (handle == Top || handle == TopLeft || handle == TopRight) {
        result.top = std::min(moved.top, rect.bottom);
    }
    if (handle == Bottom || handle == BottomLeft || handle == BottomRight) {
        result.bottom = std::max(moved.bottom, rect.top);
    }
    return result;
}

Qt::CursorShape CursorFor(TrackerHandle handle) {
    switch (handle) {
    case TopLeft:
    case BottomRight: return Qt::SizeFDiagCursor;
    case TopRight:
    case BottomLeft: return Qt::SizeBDiagCursor;
    case Top:
    case Bottom: return Qt::SizeVerCursor;
    case Left:
    case Right: return Qt::SizeHorCursor;
    case Middle: return Qt::SizeAllCursor;
    case Outside: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace vindral
