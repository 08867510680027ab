#pragma once

#include "dv/color.h"

// Between a clip's background colour, a YUY2 pixel pair, and the colour that the user sees and picks.
// Unlike `ToRgb` and `ToYuv` these don't stretch the studio range: black is 16, 16, 16.

namespace vindral {

constexpr Rgb YuyvToColorRef(std::uint32_t pair) {
    const Yuv colour = Yuv::fromPair(pair);
    const int u = colour.u - 128;
    const int v = colour.v - 128;
    return {ClampToByte(colour.y + 88 * v / 64), ClampToByte(colour.y - (45 * v + 22 * u) / 64),
            ClampToByte(colour.y + 111 * u / 64)};
}

constexpr std::uint32_t ColorRefToYuyv(Rgb c) {
    const auto luma = [](int sum) { return ClampToByte(std::clamp(sum / 256, 16, 235)); };
    const auto chroma = [](int sum) { return ClampToByte(128 + std::clamp(sum / 256, -112, 112)); };
    return Yuv{luma(77 * c.r + 150 * c.g + 29 * c.b), chroma(131 * c.b - 44 * c.r - 87 * c.g),
               chroma(131 * c.r - 110 * c.g - 21 * c.b)}
        .pair();
}

}  // namespace vindral
