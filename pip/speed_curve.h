#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace vindral {

/// The length of both axes of the speed curve.
inline constexpr int kSpeedRange = 1'000'000;

/// How the curve runs from one point to the next. Stored values.
enum class SegmentKind : std::int32_t { Linear = 0, Stop = 1, Accelerate = 2, Decelerate = 3 };

/// A point of the curve that maps clip time (x) to a position on the keyframes' path (y). The layout is the
/// stored one.
struct PipSpeedPoint {
    Point position;
    std::int32_t selected = 0;               ///< In the speed graph.
    SegmentKind kind = SegmentKind::Linear;  ///< Of the segment that starts here.
    Point savedPosition{};                   ///< Where the speed graph's last drag began.
};

/// The height at `x` of the segment from `from` to `to`. An unknown kind holds its start, as `Stop` does.
int SegmentValue(SegmentKind kind, int x, Point from, Point to);

}  // namespace vindral
