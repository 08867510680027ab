#pragma once

#include <cstdint>

#include "dv/timecode.h"

namespace vindral {

/// A position that the deck or the frame does not tell.
inline constexpr int kUnknownPosition = -1;

inline int FramesPerDay(TimecodeFormat format) { return ToFrameNumber({.hours = 24}, format); }

/// 23:59:59 and the last frame of that second: the next frame of the tape is 00:00:00:00.
inline bool IsEndOfDayTimecode(int frame, TimecodeFormat format) { return frame == FramesPerDay(format) - 1; }

/// How far the tape must move forward to get from one time code frame number to another; negative
/// for backward. No tape lasts twelve hours, so the short way is the right one, even across midnight.
inline int TapeDistance(int from, int to, TimecodeFormat format) {
    const std::int64_t day = FramesPerDay(format);
    const std::int64_t forward = ((std::int64_t{to} - from) % day + day) % day;
    return static_cast<int>(forward < day / 2 ? forward : forward - day);
}

}  // namespace vindral
