#pragma once

#include <cstdint>

#include "dv/color.h"

namespace vindral {

/// A colour as it is stored: 0x00BBGGRR.
using PipColor = std::uint32_t;

/// Two neighbouring pixels of a 4:2:2 frame, in the order of their bytes.
struct PipPixelPair {
    std::uint8_t y0 = 0;
    std::uint8_t u = 0;
    std::uint8_t y1 = 0;
    std::uint8_t v = 0;

    friend constexpr bool operator==(const PipPixelPair&, const PipPixelPair&) = default;
};

/// Converts to ITU-R BT.601 studio range.
constexpr PipPixelPair ToPixelPair(PipColor color) {
    const auto [red, green, blue] = Rgb::fromWord(color);
    const auto y =
        static_cast<std::uint8_t>(static_cast<int>(0.2568 * red + 0.5042 * green + 0.0978 * blue + 0.5) + 16);
    const auto u = static_cast<std::uint8_t>(0.4393 * blue - 0.2911 * green - 0.1482 * red + 128.5);
    const auto v = static_cast<std::uint8_t>(0.4393 * red - 0.3679 * green - 0.0714 * blue + 128.5);
    return {y, u, y, v};
}

}  // namespace vindral
