// How the objects of a canvas are drawn, and found again under the mouse. Both work in pixels.

#include <algorithm>

#include "pip/ui/drawing.h"
#include "pip/ui/object_canvas.h"

namespace vindral {
namespace {

constexpr int kDotRadius = 2;
constexpr int kObjectReach = 4;
constexpr int kSegmentReach = 6;
constexpr int kGroupMargin = 5;
constexpr std::size_t kSmallestGroup = 3;

Rect SquareAround(Point center, int radius) {
    return Rect::at({center.x, center.y}, {0, 0}).inflated(radius, radius);
}

void ExtendBounds(Rect& bounds, Point point) {
    bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y), std::max(bounds.right, point.x),
              std::max(bounds.bottom, point.y)};
}

/// Whether the line or curve from `from` to `to` passes through `box`.
bool MeetsCurve(const Rect& box, SegmentKind kind, Point from, Point to) {
    const int left = std::max(box.left, std::min(from.x, to.x));
    const int right = std::min(box.right, std::max(from.x, to.x));
    if (left > right) return false;
    const bool vertical = from.x == to.x;
    const int atLeft = vertical ? from.y : SegmentValue(kind, left, from, to);
    const int atRight = vertical ? to.y : SegmentValue(kind, right, from, to);
    return std::min(atLeft, atRight) <= box.bottom && box.top <= std::max(atLeft, atRight);
}

bool MeetsSegment(const Rect& box, SegmentKind kind, Point from, Point to) {
    switch (kind) {
    case SegmentKind::Linear:
    case SegmentKind::Accelerate:
    case SegmentKind::Decelerate: return MeetsCurve(box, kind, from, to);
    case SegmentKind::Stop:
        return MeetsCurve(box, SegmentKind::Linear, from, {to.x, from.y}) ||
               MeetsCurve(box, SegmentKind::Linear, {to.x, from.y}, to);
    }
    return false;
}

void DrawSegment(QPainter& painter, const Rect& view, SegmentKind kind, Point from, Point to) {
    QPolygon line{QPoint(from.x, from.y)};
    switch (kind) {
    case SegmentKind::Linear: break;
    case SegmentKind::Stop: line << QPoint(to.x, from.y); break;
    case SegmentKind::Accelerate:
    case SegmentKind::Decelerate:
        for (int x = std::max(from.x, view.left - 1); x < std::min(to.x, view.right + 1); ++x) {
            line << QPoint(x, SegmentValue(kind, x, from, to));
        }
        break;
    default: return;
    }
    painter.drawPolyline(line << QPoint(to.x, to.y));
}

void DrawTracker(QPainter& painter, const CCanvasTracker& tracker) {
    const Rect& rect = tracker.rect;
    const int size = tracker.handleSize;
    painter.setPen(Qt::black);
    DrawOutline(painter, rect);
    const int middleX = rect.center().x - size / 2;
    const int middleY = rect.center().y - size / 2;
    for (const int y : {rect.top, middleY, rect.bottom - size}) {
        for (const int x : {rect.left, middleX, rect.right - size}) {
            if (x != middleX || y != middleY) painter.fillRect(x, y, size, size, Qt::black);
        }
    }
}

Qt::GlobalColor ColorOf(bool selected) { return selected ? Qt::white : Qt::black; }

}  // namespace

std::optional<Rect> CObjectCanvas::GetSelectionBounds() const {
    const std::vector<std::size_t> selection = Selection();
    if (selection.size() < kSmallestGroup) return std::nullopt;
    Rect bounds = SquareAround(GetPosition(selection.front()), 0);
    for (const std::size_t index : selection) ExtendBounds(bounds, GetPosition(index));
    return bounds;
}

std::optional<CCanvasTracker> CObjectCanvas::GroupTracker() const {
    const std::optional<Rect> bounds = GetSelectionBounds();
    if (!bounds) return std::nullopt;
    return CCanvasTracker{Mapping().DocToDevice(*bounds).inflated(kGroupMargin, kGroupMargin)};
}

std::optional<std::size_t> CObjectCanvas::FindObject(Point point, bool selected) const {
    for (std::size_t index = ObjectCount(); index-- > 0;) {
        if (IsSelected(index) == selected &&
            SquareAround(point, kObjectReach).contains(DevicePosition(index))) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> CObjectCanvas::FindSegment(Point point, bool selected) const {
    for (std::size_t end = ObjectCount(); end-- > 1;) {
        const std::size_t segment = end - 1;
        if (IsSegmentSelected(segment) == selected &&
            MeetsSegment(SquareAround(point, kSegmentReach), GetKind(segment), DevicePosition(segment),
                         DevicePosition(end))) {
            return segment;
        }
    }
    return std::nullopt;
}

CanvasHit CObjectCanvas::HitTestObjects(Point point) const {
    using Kind = CanvasHit::Kind;
    if (const auto tracker = GroupTracker(); tracker && tracker->HitsHandle(point)) {
        return {Kind::GroupHandle, {}, tracker->HitTest(point)};
    }
    for (const bool selected : {true, false}) {
        if (const auto object = FindObject(point, selected)) {
            return {selected ? Kind::SelectedObject : Kind::Object, {*object}};
        }
        if (const auto segment = FindSegment(point, selected)) {
            return {selected ? Kind::SelectedSegment : Kind::Segment, {*segment, *segment + 1}};
        }
    }
    return {};
}

void CObjectCanvas::Draw(QPainter& painter) {
    DrawBackground(painter);
    DrawChain(painter);
    if (IsCapturing() && m_press.kind == CanvasHit::Kind::Nothing) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        DrawOutline(painter, RubberBand());
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().windowText(), 1, Qt::DotLine));
        DrawOutline(painter, GetViewRect().inflated(-3, -3));
    }
}

void CObjectCanvas::DrawChain(QPainter& painter) {
    for (const bool selected : {false, true}) {
        DrawSegments(painter, selected);
        DrawObjects(painter, selected);
    }
    if (!IsCapturing()) DrawMarks(painter);
}

void CObjectCanvas::DrawSegments(QPainter& painter, bool selected) const {
    painter.setPen(ColorOf(selected));
    for (std::size_t segment = 0; segment + 1 < ObjectCount(); ++segment) {
        if (IsSegmentSelected(segment) == selected) {
            DrawSegment(painter, GetViewRect(), GetKind(segment), DevicePosition(segment),
                        DevicePosition(segment + 1));
        }
    }
}

void CObjectCanvas::DrawObjects(QPainter& painter, bool selected) {
    for (std::size_t index = 0; index < ObjectCount(); ++index) {
        if (IsSelected(index) == selected) {
            painter.fillRect(ToQRect(SquareAround(DevicePosition(index), kDotRadius)), ColorOf(selected));
        }
    }
}

/// Marks what the mouse is on, and the rectangle of a group.
void CObjectCanvas::DrawMarks(QPainter& painter) const {
    if (m_hover.handle == TrackerHandle::Outside) {
        painter.setPen(Qt::white);
        for (const std::size_t index : m_hover.objects) {
            DrawOutline(painter, SquareAround(DevicePosition(index), kObjectReach));
        }
    }
    if (const auto tracker = GroupTracker()) DrawTracker(painter, *tracker);
}

}  // namespace vindral
