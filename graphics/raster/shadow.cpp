#include "graphics/raster/shadow.h"

#include <cmath>

namespace vindral {
namespace {

/// How far a shadow may reach from its shape, in pixels: well beyond any frame.
constexpr int kMaxReach = 1024;
/// The width of the far end of a perspective shadow, as a share of the width of its near end.
constexpr float kPerspectiveFarWidth = 0.7F;
/// A flattened shadow gathers several lines of the shape into each of its own.
constexpr int kSamplesPerLine = 3;

float Ratio(int numerator, int denominator) {
    return static_cast<float>(numerator) / static_cast<float>(std::max(denominator, 1));
}

// The shape stands on its lowest line, and the shadow lies on the floor behind it.
//
//    +-----+                              +-----+
//    |     |   .......                    | ... |
//    |     | .......       Slant          |.....|      Perspective, without tilt
//    +-----+....                          +-----+
Coverage LayOnFloor(const Coverage& shape, const RasterShadowLayer& shadow, float farWidth,
                    const Rect& kept) {
    const Rect ink = shape.inkBounds();
    const auto shapeHeight = static_cast<float>(ink.height());
    const float length = std::max(shapeHeight * Ratio(shadow.shadowHeight, shadow.sourceHeight), 1.0F);
    const float lean = std::clamp<float>(Ratio(shadow.tilt.x, shadow.tilt.y), -kMaxReach, kMaxReach);
    const float center = static_cast<float>(ink.left + ink.right - 1) / 2;
    const float floorLine = static_cast<float>(ink.bottom) - 0.5F;

    const auto rise = static_cast<int>(std::ceil(std::min(length, shapeHeight + kMaxReach)));
    const auto shift = static_cast<int>(std::clamp<float>(lean * length, -kMaxReach, kMaxReach));
    const Rect whole =
        Rect{ink.left + std::min(shift, 0), ink.bottom - rise, ink.right + std::max(shift, 0), ink.bottom}
            .inflated(1, 1);
    Coverage cast(whole.intersected(kept));

    for (int sample = 0; sample < cast.values.height() * kSamplesPerLine; ++sample) {
        const float y =
            static_cast<float>(cast.offset.y) + (static_cast<float>(sample) + 0.5F) / kSamplesPerLine - 0.5F;
        const float along = floorLine - y;
        const float widthHere = 1 + (farWidth - 1) * std::clamp(along / length, 0.0F, 1.0F);
        const float sourceY = floorLine - shapeHeight * (along / length) * farWidth / widthHere;
        for (int column = 0; column < cast.values.width(); ++column) {
            const auto x = static_cast<float>(cast.offset.x + column);
            const float sourceX = center + (x - center - lean * along) / widthHere;
            cast.values.at(column, sample / kSamplesPerLine) +=
                shape.interpolated(sourceX, sourceY) / kSamplesPerLine;
        }
    }
    return cast;
}

}  // namespace

Coverage CastShadow(Coverage shape, const RasterShadowLayer& shadow, const Rect& kept) {
    const Point distance{std::clamp(shadow.distance.x, -kMaxReach, kMaxReach),
                         std::clamp(shadow.distance.y, -kMaxReach, kMaxReach)};
    const Rect beforeMoving = kept.moved(-distance.x, -distance.y);
    if (shadow.type == ShadowType::Slant) {
        shape = LayOnFloor(shape, shadow, 1, beforeMoving);
    } else if (shadow.type == ShadowType::Perspective) {
        shape = LayOnFloor(shape, shadow, kPerspectiveFarWidth, beforeMoving);
    } else {
        shape = Cropped(shape, beforeMoving);
    }
    shape.offset.x += distance.x;
    shape.offset.y += distance.y;
    return shape;
}

}  // namespace vindral
