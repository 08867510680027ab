#include "dv/audio_12bit.h"

#include <algorithm>
#include <bit>

// The code is linear from -512 to 511. Beyond that, each run of 256 codes covers twice the range of
// the run before it. A positive code stands for the end of its range nearest to zero; a negative
// code mirrors the positive one that is its ones' complement, as the ones' complement of that
// one's sample, which lies in the range that compresses to the negative code.
namespace vindral {
namespace {

constexpr int kLinearLimit = 512;
constexpr int kCodesPerRun = 256;
constexpr int kCodeMask = 0xFFF;
constexpr int kLowestCode = -2047;

/// How many low bits a magnitude of 512 or more loses.
constexpr int ShiftFor(int magnitude) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(magnitude / kLinearLimit)));
}

}  // namespace

std::int16_t ExpandDvSample12(std::uint16_t code) {
    const int run = (code & kCodeMask) / kCodesPerRun;
    const int step = code % kCodesPerRun;
    if (run < 2) return static_cast<std::int16_t>(code & kCodeMask);
    if ((code & kCodeMask) == kNoSample12) return kNoSample;
    if (run < 8) return static_cast<std::int16_t>((step + kCodesPerRun) << (run - 1));
    if (run < 14) return static_cast<std::int16_t>((step - kLinearLimit + 1) * (1 << (14 - run)) - 1);
    return static_cast<std::int16_t>(code | ~kCodeMask);
}

std::uint16_t CompressDvSample12(std::int16_t sample) {
    if (sample == kNoSample) return kNoSample12;
    int code = sample;
    if (sample >= kLinearLimit) {
        const int shift = ShiftFor(sample);
        code = (sample >> shift) + kCodesPerRun * shift;
    } else if (sample < -kLinearLimit) {
        const int shift = ShiftFor(-sample - 1);
        code = std::max(((sample + 1) >> shift) - kCodesPerRun * shift - 1, kLowestCode);
    }
    return static_cast<std::uint16_t>(code & kCodeMask);
}

}  // namespace vindral
