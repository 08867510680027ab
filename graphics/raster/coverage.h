#pragma once

#include <cstdint>

#include "graphics/plane.h"
#include "platform/geometry.h"

namespace vindral {

/// A shape drawn `supersampling` times larger than the frame in both directions: 1 inside, 0 outside.
struct ShapeMask {
    Plane<std::uint8_t> inside;
    int supersampling = 1;

    /// The size in frame pixels.
    int width() const { return inside.width() / supersampling; }
    int height() const { return inside.height() / supersampling; }
};

/// How much of each frame pixel a shape covers, 0 to 1. Coordinates count from the shape's origin.
struct Coverage {
    Point offset{};
    Plane<float> values;

    Coverage() = default;
    explicit Coverage(const Rect& bounds)
        : offset{bounds.left, bounds.top}, values(bounds.width(), bounds.height()) {}

    Rect bounds() const { return Rect::at(offset, {values.width(), values.height()}); }
    /// 0 outside the bounds.
    float at(int x, int y) const { return values.atOrZero(x - offset.x, y - offset.y); }
    /// The value between pixels, whose centres lie on whole coordinates.
    float interpolated(float x, float y) const;
    /// The smallest rectangle that holds everything covered.
    Rect inkBounds() const;
};

/// The mask averaged down to frame pixels.
Coverage Reduce(const ShapeMask& mask);

/// The part of `coverage` within `area`.
Coverage Cropped(const Coverage& coverage, const Rect& area);

/// The outline of `coverage` at half its greatest value, found with subpixel accuracy.
ShapeMask Trace(const Coverage& coverage);

/// The shape grown by `radius` frame pixels, with round corners.
Coverage Dilate(const ShapeMask& mask, float radius);

/// A bell-shaped blur that reaches `radius` pixels; the bounds grow by as much.
Coverage Blur(const Coverage& coverage, int radius);

}  // namespace vindral
