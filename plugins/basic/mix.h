// The weighted mean of two samples, on which dissolving and scaling are built.
#pragma once

#include <cstdint>

namespace vindral::basic {

/// The weight at which the second sample is all that is left.
constexpr int kFullWeight = 256;

constexpr std::uint8_t MixSample(std::uint8_t first, std::uint8_t second, int weight) {
    // The sum fits in 16 bits; saying so lets a loop of these run in 16-bit lanes.
    const auto sum =
        static_cast<std::uint16_t>(first * (kFullWeight - weight) + second * weight + kFullWeight / 2);
    return static_cast<std::uint8_t>(sum / kFullWeight);
}

inline void MixLine(const std::uint8_t* first, const std::uint8_t* second, std::uint8_t* __restrict target,
                    int bytes, int weight) {
    for (int i = 0; i < bytes; ++i) {
        target[i] = MixSample(first[i], second[i], weight);
    }
}

}  // namespace vindral::basic
