#include "narration/sample_block.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vindral {
namespace {

constexpr std::size_t kPairBytes = 4;
constexpr std::size_t kRightSample = 2;

constexpr std::array<int, kMeterSegments> kSegmentThresholds = {
    49,    98,    195,   390,   627,   885,   1250,  1766,  2262,  2589,  3196,
    3798,  4514,  5365,  6376,  7578,  8562,  9337,  10001, 10923, 12109, 13205,
    14400, 15703, 17124, 18674, 20003, 21846, 24218, 26410, 28800, 32767};

int SampleAt(ConstByteSpan block, std::size_t offset) { return LoadLe<std::int16_t>(&block[offset]); }

}  // namespace

int SegmentsForPeak(int peak) {
    return static_cast<int>(std::ranges::upper_bound(kSegmentThresholds, peak) - kSegmentThresholds.begin());
}

MeterReading MeasurePeaks(ConstByteSpan block) {
    int left = 0;
    int right = 0;
    for (std::size_t pair = 0; pair + kPairBytes <= block.size(); pair += kPairBytes) {
        left = std::max(left, std::abs(SampleAt(block, pair)));
        right = std::max(right, std::abs(SampleAt(block, pair + kRightSample)));
    }
    return {SegmentsForPeak(left), SegmentsForPeak(right)};
}

void MixToMono(ByteSpan block) {
    for (std::size_t pair = 0; pair + kPairBytes <= block.size(); pair += kPairBytes) {
        const auto mean =
            static_cast<std::int16_t>((SampleAt(block, pair) + SampleAt(block, pair + kRightSample)) / 2);
        StoreLe<std::int16_t>(&block[pair], mean);
        StoreLe<std::int16_t>(&block[pair + kRightSample], mean);
    }
}

}  // namespace vindral
