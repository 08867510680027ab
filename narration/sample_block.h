#pragma once

#include "platform/bytes.h"

// Work on a block of 16-bit stereo samples.

namespace vindral {

inline constexpr int kMeterSegments = 32;

/// How many segments of each channel's meter are lit.
struct MeterReading {
    int left = 0;
    int right = 0;
};

/// The segments that a peak of 0 to 32768 lights.
int SegmentsForPeak(int peak);

MeterReading MeasurePeaks(ConstByteSpan block);

/// Gives both channels their mean.
void MixToMono(ByteSpan block);

}  // namespace vindral
