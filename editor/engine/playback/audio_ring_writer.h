#pragma once

#include <cstdint>
#include <span>

#include "dv/audio_timing.h"

namespace vindral {

/// The engine's end of the device's audio ring: where the sound of the next output frame goes.
///
/// Samples are 16-bit, left and right in turn; counts and places are in pairs. One thread writes at
/// a time. Until `SetupAudioOutput` there is no ring, and nothing is written.
class AudioRingWriter {
public:
    /// Tells the device the format, clears the ring and goes to its start.
    void SetupAudioOutput(int rate, int bits);
    void Clear();

    void WriteAudioRing(std::span<const std::int16_t> samples);
    /// As much silence as that frame has sound.
    void WriteFrameAudio(int frame);
    /// Keeps the device from playing stale sound if no more follows. The place does not move.
    void SilenceAudioAhead();

    /// Goes to where the device takes that output frame's sound from.
    void MoveTo(int outputFrame);
    /// Goes a little into the frame after the one being put out, and then `frames` further.
    void Resume(int frames);
    /// Fades out what lies just before the place, so that a cut there does not click.
    void FadeRingSeam();

    int FrameSamples(int frame) const { return LockedFrameSamples(frame, m_rate, m_standard); }

private:
    int Length() const;
    int Wrapped(std::int64_t index) const;
    void Zero(int index, int count);

    std::span<std::int16_t> m_samples;
    int m_writeIndex = 0;
    int m_rate = 48000;
    Standard m_standard = Standard::Ntsc;
};

}  // namespace vindral
