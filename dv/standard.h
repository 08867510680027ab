#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "platform/geometry.h"

namespace vindral {

/// The two DV video standards, by the numbers that the settings store.
enum class Standard { Ntsc = 0, Pal = 1 };

inline constexpr int kFrameWidth = 720;
inline constexpr int kMaxLines = 576;
inline constexpr std::size_t kMaxFrameBytes = 144000;

/// Frames in a second, as an exact fraction.
struct FrameRate {
    int frames;
    int seconds;
};

constexpr bool IsPal(Standard standard) { return standard == Standard::Pal; }
constexpr Standard StandardFor(bool pal) { return pal ? Standard::Pal : Standard::Ntsc; }

constexpr int Lines(Standard standard) { return IsPal(standard) ? 576 : 480; }
constexpr int DifSequences(Standard standard) { return IsPal(standard) ? 12 : 10; }
/// The size of a compressed frame.
constexpr std::size_t FrameBytes(Standard standard) { return IsPal(standard) ? 144000 : 120000; }

/// The whole number that time codes count to: NTSC's 29.97 is 30.
constexpr int FramesPerSecond(Standard standard) { return IsPal(standard) ? 25 : 30; }
constexpr FrameRate ExactFrameRate(Standard standard) {
    return IsPal(standard) ? FrameRate{25, 1} : FrameRate{30000, 1001};
}

/// How long that many frames play.
constexpr std::chrono::nanoseconds PlayingTime(Standard standard, std::int64_t frames = 1) {
    return std::chrono::nanoseconds(IsPal(standard) ? frames * 40'000'000 : frames * 100'100'000 / 3);
}

/// The picture's size in square pixels.
constexpr Size DisplaySize(Standard standard, bool wide) {
    if (IsPal(standard)) return wide ? Size{1024, 576} : Size{720, 540};
    return wide ? Size{856, 480} : Size{640, 480};
}

}  // namespace vindral
