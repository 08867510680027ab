#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bytes.h"

// Sound in memory is 16-bit values, left and right in turn. A sample is one such pair.

namespace vindral {

using Samples = std::vector<std::int16_t>;
using SampleSpan = std::span<std::int16_t>;
using ConstSampleSpan = std::span<const std::int16_t>;

constexpr int SampleCount(ConstSampleSpan samples) { return static_cast<int>(samples.size() / 2); }

/// Puts the samples in the opposite order; left stays left.
inline void ReverseSamples(SampleSpan samples) {
    std::ranges::reverse(samples);
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) std::swap(samples[i], samples[i + 1]);
}

/// Files hold samples as memory does.
inline ByteSpan StoredForm(SampleSpan samples) {
    return {reinterpret_cast<std::uint8_t*>(samples.data()), samples.size_bytes()};
}

}  // namespace vindral
