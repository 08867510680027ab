#pragma once

namespace vindral {

/// Interleaved samples: unsigned when they have 8 bits, signed and little-endian when they have 16.
struct PcmFormat {
    int sampleRate = 0;
    int channels = 2;
    int bits = 16;

    /// The bytes of one sample of every channel.
    constexpr int blockAlign() const { return channels * bits / 8; }
    constexpr int bytesPerSecond() const { return sampleRate * blockAlign(); }
    constexpr bool operator==(const PcmFormat&) const = default;
};

}  // namespace vindral
