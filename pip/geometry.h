#pragma once

#include <algorithm>
#include <cstdint>

#include "dv/standard.h"
#include "platform/geometry.h"

namespace vindral {

/// The size of the frame and of its safe area, in pixels and frame lines.
struct PipGeometry {
    Standard standard = Standard::Ntsc;
    Size safeSize;  ///< At least 1 x 1, and within the frame.

    constexpr int lines() const { return Lines(standard); }
    constexpr Rect frame() const { return {0, 0, kFrameWidth, lines()}; }

    /// The part of the picture that a television shows.
    constexpr Rect safe() const {
        return Rect::at({(kFrameWidth - safeSize.width) / 2, (lines() - safeSize.height) / 2}, safeSize);
    }

    /// The part of the frame that is free of blanking.
    constexpr Rect active() const { return Rect::at({2, 1}, {716, IsPal(standard) ? 574 : 476}); }

    /// The other side of a rectangle that has the shape of the safe area.
    constexpr int heightFromWidth(int width) const {
        constexpr std::int64_t kLongest = 1 << 26;
        const std::int64_t height = std::int64_t{width} * safeSize.height / safeSize.width;
        return static_cast<int>(std::clamp(height, -kLongest, kLongest));
    }
    constexpr int widthFromHeight(int height) const { return height * safeSize.width / safeSize.height; }
};

/// The library's geometry at this moment. Any thread may ask, and should ask once for each piece of work.
PipGeometry CurrentPipGeometry();

/// Switches the whole library to `standard`, and returns the geometry that goes with it.
PipGeometry SetPipStandard(Standard standard);

/// Reads the size of the safe area from the settings again.
void ReloadPipSafeSize();

}  // namespace vindral
