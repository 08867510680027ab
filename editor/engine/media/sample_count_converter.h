#pragma once

#include "editor/engine/media/engine_standard.h"
#include "editor/engine/media/resampler.h"

namespace vindral {

/// Fits the sound that comes in DV frames to a file's audio stream, which has one rate and plays
/// exactly at it. The tape's rate may change on the way, and a 525-line camera with unlocked audio
/// records a few samples a second more than it claims, which would drift from the picture.
class SampleCountConverter {
public:
    /// With `trustRate` the frames are taken to hold just what their rate says.
    SampleCountConverter(const DvStandardGlobals& globals, bool trustRate)
        : m_globals(globals), m_trustRate(trustRate) {}

    /// The rate of the sound that follows. The first becomes the file's.
    void SetSourceRate(int rate);
    /// Both are 0 until then.
    int SourceRate() const { return m_sourceRate; }
    int FileRate() const { return m_fileRate; }
    bool IsConverting() const { return m_fromRate != m_toRate; }

    /// Makes `output` what the file should hold for the sound of `frames` frames.
    void Convert(ConstSampleSpan input, int frames, Samples& output);

private:
    void Decide(int samplesInSecond);

    DvStandardGlobals m_globals;
    bool m_trustRate;
    int m_sourceRate = 0;
    int m_fileRate = 0;
    bool m_fileRateIsFixed = false;
    bool m_decided = false;
    int m_fromRate = 0;
    int m_toRate = 0;
    Resampler m_resampler;
};

}  // namespace vindral
