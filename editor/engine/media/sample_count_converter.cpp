#include "editor/engine/media/sample_count_converter.h"

#include <cstdlib>

#include "editor/engine/media/sample_clock.h"

namespace vindral {
namespace {

/// Samples a second by which a recording may be off and still count as locked.
constexpr int kTolerance = 6;
/// The `canonAudio` value that has the count of the first second believed as it stands.
constexpr int kUseCountedSamples = 3;

/// Silence may be what was filled in for frames without sound, whose count says nothing.
bool IsMostlySound(ConstSampleSpan samples) {
    int sounding = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2)
        sounding += samples[i] != 0 || samples[i + 1] != 0;
    return sounding * 5 > SampleCount(samples) * 4;
}

/// What cameras with unlocked audio record in 30 frames in the long run.
int UsualUnlockedCount(int rate, int counted) {
    return rate == 48000 ? 48058 : rate == 32000 ? 32053 : counted;
}

}  // namespace

void SampleCountConverter::SetSourceRate(int rate) {
    m_sourceRate = rate;
    if (m_fileRate == 0) m_fileRate = rate;
    m_fromRate = m_sourceRate;
    m_toRate = m_fileRate;
    m_decided = m_trustRate || IsPal(m_globals.standard);
}

void SampleCountConverter::Convert(ConstSampleSpan input, int frames, Samples& output) {
    if (!m_decided && frames == FramesPerSecond(m_globals.standard) && IsMostlySound(input)) {
        Decide(SampleCount(input));
    }
    m_fileRateIsFixed = true;
    output.clear();
    m_resampler.Convert(input, m_fromRate, m_toRate, output);
}

void SampleCountConverter::Decide(int samplesInSecond) {
    m_decided = true;
    const bool isLocked =
        std::abs(samplesInSecond - GetGroupSamples(m_sourceRate, m_globals.standard)) <= kTolerance;
    if (isLocked || m_globals.capture32To48 == kLeaveCapturedSound) return;
    if (m_globals.canonAudio != kUseCountedSamples) {
        samplesInSecond = UsualUnlockedCount(m_sourceRate, samplesInSecond);
    }
    if (m_globals.capture32To48 != 0 && !m_fileRateIsFixed) m_fileRate = 48000;
    // Thirty frames last 1.001 seconds.
    m_fromRate = samplesInSecond * 1000;
    m_toRate = m_fileRate * 1001;
}

}  // namespace vindral
