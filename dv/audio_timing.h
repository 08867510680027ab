#pragma once

#include <cstdint>

#include "dv/standard.h"

// How many samples go with each frame. A sample here is one for each channel. The rates are 48000,
// 44100 and 32000 Hz; any other counts as 48000.

namespace vindral {

/// One 16-bit stereo sample.
inline constexpr int kStereoSampleBytes = 4;

/// The most samples that any frame holds.
inline constexpr int kMaxFrameSamples = 1944;

/// The fewest and the most samples that a frame may carry, both included.
struct FrameSampleLimits {
    int min = 0;
    int max = 0;
};

FrameSampleLimits SampleLimits(int rate, Standard standard);

/// With locked audio, the number of samples before `frame` (0 or more).
std::int64_t LockedSamplePosition(std::int64_t frame, int rate, Standard standard);

/// With locked audio, the number of samples in `frame`.
int LockedFrameSamples(std::int64_t frame, int rate, Standard standard);

/// With locked audio, where `frame` begins in a 16-bit stereo stream.
std::int64_t AudioBytesForFrame(std::int64_t frame, int rate, Standard standard);

}  // namespace vindral
