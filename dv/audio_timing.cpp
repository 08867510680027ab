#include "dv/audio_timing.h"

namespace vindral {
namespace {

/// Runs of five frames: 1600, 1602, 1602, 1602, 1602.
std::int64_t Position525At48000(std::int64_t frame) {
    const std::int64_t inRun = frame % 5;
    return frame / 5 * 8008 + (inRun == 0 ? 0 : inRun * 1602 - 2);
}

/// Runs of 25 frames: 1471 and 1472 in turn, and 1472 in the last.
std::int64_t Position525At44100(std::int64_t frame) {
    const std::int64_t inRun = frame % 25;
    return frame / 25 * 36788 + inRun * 1471 + inRun / 2;
}

/// Runs of 15 frames: 1066 in frames 0 and 7, 1068 in the others.
std::int64_t Position525At32000(std::int64_t frame) {
    const std::int64_t inRun = frame % 15;
    const int shortFrames = (inRun > 0) + (inRun > 7);
    return frame / 15 * 16016 + inRun * 1068 - 2 * shortFrames;
}

}  // namespace

FrameSampleLimits SampleLimits(int rate, Standard standard) {
    const bool is625 = IsPal(standard);
    switch (rate) {
    case 32000: return is625 ? FrameSampleLimits{1264, 1296} : FrameSampleLimits{1053, 1080};
    case 44100: return is625 ? FrameSampleLimits{1742, 1786} : FrameSampleLimits{1452, 1489};
    default: return is625 ? FrameSampleLimits{1896, 1944} : FrameSampleLimits{1580, 1620};
    }
}

std::int64_t LockedSamplePosition(std::int64_t frame, int rate, Standard standard) {
    const bool is625 = IsPal(standard);
    switch (rate) {
    case 32000: return is625 ? frame * 1280 : Position525At32000(frame);
    case 44100: return is625 ? frame * 1764 : Position525At44100(frame);
    default: return is625 ? frame * 1920 : Position525At48000(frame);
    }
}

int LockedFrameSamples(std::int64_t frame, int rate, Standard standard) {
    return static_cast<int>(LockedSamplePosition(frame + 1, rate, standard) -
                            LockedSamplePosition(frame, rate, standard));
}

std::int64_t AudioBytesForFrame(std::int64_t frame, int rate, Standard standard) {
    return kStereoSampleBytes * LockedSamplePosition(frame, rate, standard);
}

}  // namespace vindral
