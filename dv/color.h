#pragma once

#include <algorithm>
#include <cstdint>

namespace vindral {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    /// The form in which files and settings store a colour: 0x00BBGGRR.
    static constexpr Rgb fromWord(std::uint32_t word) {
        return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                static_cast<std::uint8_t>(word >> 16)};
    }
    constexpr std::uint32_t word() const { return r | g << 8 | b << 16; }
    constexpr bool operator==(const Rgb&) const = default;
};

/// Studio range: black is 16, white 235, and 128 is no colour.
struct Yuv {
    std::uint8_t y = 16;
    std::uint8_t u = 128;
    std::uint8_t v = 128;

    /// Two pixels of this colour as they lie in a picture: Y, U, Y, V.
    constexpr std::uint32_t pair() const { return y | u << 8 | y << 16 | std::uint32_t{v} << 24; }
    static constexpr Yuv fromPair(std::uint32_t pair) {
        return {static_cast<std::uint8_t>(pair), static_cast<std::uint8_t>(pair >> 8),
                static_cast<std::uint8_t>(pair >> 24)};
    }
    constexpr bool operator==(const Yuv&) const = default;
};

inline constexpr std::uint32_t YUY2_BLACK = 0x80108010;
inline constexpr std::uint32_t YUY2_WHITE = 0x80EB80EB;

constexpr std::uint8_t ClampToByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// ITU-R BT.601, with 16 fraction bits.

constexpr Yuv ToYuv(Rgb c) {
    constexpr int kHalf = 1 << 15;
    return {static_cast<std::uint8_t>(16 + ((16829 * c.r + 33039 * c.g + 6416 * c.b + kHalf) >> 16)),
            static_cast<std::uint8_t>(128 + ((-9714 * c.r - 19070 * c.g + 28784 * c.b + kHalf) >> 16)),
            static_cast<std::uint8_t>(128 + ((28784 * c.r - 24103 * c.g - 4681 * c.b + kHalf) >> 16))};
}

constexpr Rgb ToRgb(Yuv c) {
    const int luma = 76309 * (c.y - 16) + (1 << 15);
    const int u = c.u - 128;
    const int v = c.v - 128;
    return {ClampToByte((luma + 104597 * v) >> 16), ClampToByte((luma - 25675 * u - 53279 * v) >> 16),
            ClampToByte((luma + 132201 * u) >> 16)};
}

}  // namespace vindral
