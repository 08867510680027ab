#pragma once

#include <string>

#include "dv/standard.h"

namespace vindral {

inline constexpr int kHoursPerDay = 24;

struct Timecode {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int frames = 0;
    constexpr bool operator==(const Timecode&) const = default;
};

/// One word that orders as time codes do: a binary byte for each field, the hours highest.
constexpr std::int32_t PackTimecode(Timecode timecode) {
    return timecode.hours << 24 | timecode.minutes << 16 | timecode.seconds << 8 | timecode.frames;
}
constexpr Timecode UnpackTimecode(std::int32_t packed) {
    return {packed >> 24 & 0xFF, packed >> 16 & 0xFF, packed >> 8 & 0xFF, packed & 0xFF};
}

/// How frames are counted. Drop-frame counting skips the numbers 0 and 1 at the start of every
/// minute but each tenth, which keeps NTSC time code in step with the wall clock.
struct TimecodeFormat {
    Standard standard = Standard::Ntsc;
    bool dropFrame = false;  ///< Means nothing for PAL.

    constexpr bool drops() const { return dropFrame && !IsPal(standard); }
    constexpr int framesPerSecond() const { return FramesPerSecond(standard); }
};

/// Hours go on past 23. A negative frame number is 00:00:00:00.
Timecode ToTimecode(int frame, TimecodeFormat format);

/// Fields may exceed their range, and a dropped number means the frame after it. Gives -1 when the
/// result is negative or doesn't fit.
int ToFrameNumber(Timecode timecode, TimecodeFormat format);

/// "00:01:00:02", with ";" before the frames when the format drops.
std::string TimecodeText(int frame, TimecodeFormat format);

}  // namespace vindral
