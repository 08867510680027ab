#include "plugins/basic/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dv/standard.h"

namespace vindral::basic {
namespace {

/// Whole pixel pairs and two equal fields, and small enough for fixed-point positions.
bool IsWorkable(Size size) {
    constexpr int kLargestSide = 4096;
    const auto fits = [](int side) { return side > 0 && side <= kLargestSide && side % 2 == 0; };
    return fits(size.width) && fits(size.height);
}

Size FrameSizeOf(const EffectFrameContext& context) {
    const Size size = context.target ? Size{context.target->width, context.target->height}
                                     : Size{context.frameWidth, context.frameHeight};
    return IsWorkable(size) ? size : Size{kFrameWidth, Lines(Standard::Ntsc)};
}

Spot SpotWithin(Size size, double x, double y) {
    return {static_cast<float>(std::clamp(x / size.width, 0.0, 1.0)),
            static_cast<float>(std::clamp(y / size.height, 0.0, 1.0))};
}

}  // namespace

FrameGeometry GeometryOf(const EffectFrameContext& context) {
    const Size size = FrameSizeOf(context);
    FrameGeometry geometry{size.width, size.height};
    if (context.aspectNumerator > 0 && context.aspectDenominator > 0) {
        const double pixelWidth = static_cast<double>(context.aspectDenominator) / context.aspectNumerator;
        geometry.screenAspect = static_cast<float>(size.width * pixelWidth / size.height);
    }
    const double left = context.x;
    const double top = context.y;
    const Spot first = SpotWithin(size, left, top);
    const Spot last = SpotWithin(size, left + context.width, top + context.height);
    if (first.x < last.x && first.y < last.y) {
        geometry.visibleTopLeft = first;
        geometry.visibleBottomRight = last;
    }
    return geometry;
}

Spot SpotOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::Left: return {0, 0.5F};
    case Anchor::Right: return {1, 0.5F};
    case Anchor::Top: return {0.5F, 0};
    case Anchor::Bottom: return {0.5F, 1};
    case Anchor::TopLeft: return {0, 0};
    case Anchor::TopRight: return {1, 0};
    case Anchor::BottomRight: return {1, 1};
    case Anchor::BottomLeft: return {0, 1};
    case Anchor::Centre: break;
    }
    return {0.5F, 0.5F};
}

float Fraction(float value) { return value - std::floor(value); }

int CellAt(float position, int cells) {
    return std::min(static_cast<int>(position * static_cast<float>(cells)), cells - 1);
}

float ScreenDistance(Spot from, Spot to, float aspect) {
    const float across = (to.x - from.x) * aspect;
    const float down = to.y - from.y;
    return std::sqrt(across * across + down * down);
}

float ScreenBearing(Spot from, Spot to, float aspect) {
    const float radians = std::atan2((to.x - from.x) * aspect, from.y - to.y);
    return Fraction(radians / (2 * std::numbers::pi_v<float>));
}

int RoundToEven(float value) { return 2 * static_cast<int>(std::lround(value / 2)); }

float BoxDistance(Spot from, Spot to) { return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)); }

}  // namespace vindral::basic
