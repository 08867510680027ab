#include "wipe/duration_text.h"

#include <algorithm>
#include <limits>

namespace vindral {

std::string WipeDurationText(int frames, TimecodeFormat format) {
    // Without drop frame the hours go round at 60, as the minutes do.
    const int framesIn60Hours = 60 * 3600 * format.framesPerSecond();
    return TimecodeText(format.drops() ? frames : frames % framesIn60Hours, format);
}

int ParseWipeDuration(std::string_view text, TimecodeFormat format) {
    constexpr int kMostDigits = 8;
    int digits = 0;
    int number = 0;
    for (const char character : text) {
        if (character < '0' || character > '9' || digits == kMostDigits) continue;
        number = number * 10 + (character - '0');
        ++digits;
    }
    const Timecode timecode{number / 1'00'00'00, number / 1'00'00 % 100, number / 100 % 100, number % 100};
    return std::max(ToFrameNumber(timecode, format), 1);
}

int StepWipeDuration(int frames, int step) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{frames} + step, 1, std::numeric_limits<int>::max()));
}

}  // namespace vindral
