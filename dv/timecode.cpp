#include "dv/timecode.h"

#include <cstdint>
#include <limits>

#include "platform/text.h"

namespace vindral {
namespace {

constexpr int kDroppedPerMinute = 2;
constexpr int kFramesInDroppingMinute = 60 * 30 - kDroppedPerMinute;
constexpr int kFramesInTenMinutes = 10 * kFramesInDroppingMinute + kDroppedPerMinute;

/// How many numbers drop-frame counting has skipped before this frame.
int DroppedBefore(int frame) {
    const int droppingMinutes =
        std::max(frame % kFramesInTenMinutes - kDroppedPerMinute, 0) / kFramesInDroppingMinute;
    return kDroppedPerMinute * (9 * (frame / kFramesInTenMinutes) + droppingMinutes);
}

}  // namespace

Timecode ToTimecode(int frame, TimecodeFormat format) {
    if (frame < 0) return {};
    const std::int64_t number = std::int64_t{frame} + (format.drops() ? DroppedBefore(frame) : 0);
    const auto seconds = static_cast<int>(number / format.framesPerSecond());
    return {seconds / 3600, seconds / 60 % 60, seconds % 60,
            static_cast<int>(number % format.framesPerSecond())};
}

int ToFrameNumber(Timecode timecode, TimecodeFormat format) {
    const std::int64_t seconds =
        (std::int64_t{timecode.hours} * 60 + timecode.minutes) * 60 + timecode.seconds;
    std::int64_t frame = seconds * format.framesPerSecond() + timecode.frames;
    if (format.drops()) {
        const std::int64_t minutes = seconds / 60;
        const bool dropped = minutes % 10 != 0 && seconds % 60 == 0 && timecode.frames < kDroppedPerMinute;
        if (dropped) frame += kDroppedPerMinute - timecode.frames;
        frame -= kDroppedPerMinute * (minutes - minutes / 10);
    }
    return frame < 0 || frame > std::numeric_limits<int>::max() ? -1 : static_cast<int>(frame);
}

std::string TimecodeText(int frame, TimecodeFormat format) {
    const Timecode t = ToTimecode(frame, format);
    return Format("%02d:%02d:%02d%c%02d", t.hours, t.minutes, t.seconds, format.drops() ? ';' : ':',
                  t.frames);
}

}  // namespace vindral
