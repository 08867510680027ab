#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vindral {

/// One pixel or line in 16.16, the unit of evaluated values and scaler steps.
inline constexpr int kFixedOne = 1 << 16;
/// One pixel or line in 8.8, the unit of the renderer's rectangles.
inline constexpr int kSubPixel = 1 << 8;
/// A pixel pair, or a pair of lines, in 8.8.
inline constexpr int kSubPixelPair = 2 * kSubPixel;
/// Full opacity, and full coverage of a pixel.
inline constexpr int kOpaque = 256;

/// The nearest multiple of `step`, a power of two, at or below `value`, whatever its sign.
template <typename Integer>
constexpr Integer FloorTo(Integer value, int step) {
    return value & ~Integer(step - 1);
}

/// The nearest multiple of `step`, a power of two, at or above `value`, whatever its sign.
template <typename Integer>
constexpr Integer CeilTo(Integer value, int step) {
    return FloorTo(value + (step - 1), step);
}

/// `value` limited to 32 bits.
constexpr std::int32_t Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Truncates toward zero. Unlike a cast it is defined for every double that a file can hold.
inline std::int64_t Truncate(double value) {
    constexpr double kLimit = 0x1p52;
    return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace vindral
