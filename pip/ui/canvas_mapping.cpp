#include "pip/ui/canvas_mapping.h"

#include "pip/fixed_point.h"

namespace vindral {
namespace {

/// `origin + length * to / from`, or with a scale of 1 when either extent is 0. Far points stay far from
/// overflow.
int Rescale(double length, int from, int to, int origin = 0) {
    constexpr std::int64_t kFarthest = 1 << 28;
    const double scaled = from == 0 || to == 0 ? length : length * to / from;
    return static_cast<int>(std::clamp(Truncate(scaled + origin), -kFarthest, kFarthest));
}

Rect Spanning(Point a, Point b) { return Rect{a.x, a.y, b.x, b.y}.normalized(); }

}  // namespace

Rect CanvasMapping::ContentArea() const {
    Point size = canvasSize;
    if (aspect.x != 0 && aspect.y != 0) {
        size.x = std::min(size.x, Rescale(canvasSize.y, aspect.y, aspect.x));
        size.y = std::min(size.y, Rescale(canvasSize.x, aspect.x, aspect.y));
    }
    return Rect::at(
               {canvasOrigin.x + (canvasSize.x - size.x) / 2, canvasOrigin.y + (canvasSize.y - size.y) / 2},
               {size.x, size.y})
        .inflated(-margin.x, -margin.y);
}

Point CanvasMapping::DeviceToDoc(Point point) const {
    const Rect area = ContentArea();
    return {Rescale(point.x - area.left, area.width(), documentExtent.x, documentOrigin.x),
            Rescale(point.y - area.top, area.height(), documentExtent.y, documentOrigin.y)};
}

Point CanvasMapping::DocToDevice(Point point) const {
    const Rect area = ContentArea();
    return {
        Rescale(static_cast<double>(point.x) - documentOrigin.x, documentExtent.x, area.width(), area.left),
        Rescale(static_cast<double>(point.y) - documentOrigin.y, documentExtent.y, area.height(), area.top)};
}

Rect CanvasMapping::DeviceToDoc(const Rect& rect) const {
    return Spanning(DeviceToDoc(Point{rect.left, rect.top}), DeviceToDoc(Point{rect.right, rect.bottom}));
}

Rect CanvasMapping::DocToDevice(const Rect& rect) const {
    return Spanning(DocToDevice(Point{rect.left, rect.top}), DocToDevice(Point{rect.right, rect.bottom}));
}

Point CanvasMapping::DeviceToDocSize(Point size) const {
    const Rect area = ContentArea();
    return {Rescale(size.x, area.width(), documentExtent.x),
            Rescale(size.y, area.height(), documentExtent.y)};
}

Point CanvasMapping::DocToDeviceSize(Point size) const {
    const Rect area = ContentArea();
    return {Rescale(size.x, documentExtent.x, area.width()),
            Rescale(size.y, documentExtent.y, area.height())};
}

}  // namespace vindral
