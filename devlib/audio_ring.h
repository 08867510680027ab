#pragma once

#include <atomic>

#include "dv/frame_audio.h"

namespace vindral {

/// Playback's sound as the library reads it: the program writes one endless 16-bit stereo stream
/// round the ring, and each frame has its stretch of that stream.
class AudioRing {
public:
    AudioRing(std::span<std::int16_t> memory, Standard standard) : m_memory(memory), m_standard(standard) {}

    /// A rate that DV does not have counts as 48000 Hz.
    void SetFormat(int rate, int bits);
    DvAudioFormat format() const { return {.rate = m_rate, .twelveBit = m_twelveBit}; }

    std::int16_t* start() const { return m_memory.data(); }
    int halfSizeInBytes() const { return static_cast<int>(m_memory.size_bytes() / 2); }

    /// The place of the sample that is `samplesInto` the frame.
    std::int16_t* At(int frame, int samplesInto = 0) const;

    /// In the ring itself, or in `scratch` when it goes round the end.
    std::span<const std::int16_t> FrameSound(int frame, FrameAudioBuffer& scratch) const;

private:
    const std::span<std::int16_t> m_memory;
    const Standard m_standard;
    std::atomic<int> m_rate = 48000;
    std::atomic<bool> m_twelveBit = false;
};

}  // namespace vindral
