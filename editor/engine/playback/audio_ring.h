#pragma once

#include <cstdint>
#include <span>

#include "dv/standard.h"

namespace vindral {

/// The engine's end of the device's audio ring: where the sound of the next output frame goes.
///
/// Samples are 16-bit, left and right in turn; counts and places are in pairs. One thread writes at
/// a time. Until `SetUp` there is no ring, and nothing is written.
class AudioRing {
public:
    /// Tells the device the format, clears the ring and goes to its start.
    void SetUp(int rate, int bits);
    void Clear();

    void Write(std::span<const std::int16_t> samples);
    void WriteSilence(int count);
    /// As much silence as that frame has sound.
    void WriteSilentFrame(int frame);
    /// Keeps the device from playing stale sound if no more follows. The place does not move.
    void SilenceAhead();

    /// Goes to the frame after the one being put out, and then `frames` further.
    void Resume(int frames);
    /// Fades out what was written last, and fades in `next`, which is to be written after it.
    void FadeSeam(std::span<std::int16_t> next);

    int WriteIndex() const { return m_writeIndex; }

private:
    int Length() const;
    int Wrapped(int index) const;
    void Zero(int index, int count);

    std::span<std::int16_t> m_samples;
    int m_writeIndex = 0;
    int m_rate = 48000;
    Standard m_standard = Standard::Ntsc;
};

}  // namespace vindral
