#include "editor/engine/media/sample_clock.h"

#include <algorithm>
#include <cmath>

#include "dv/audio_timing.h"
#include "editor/engine/media/shared_state.h"

namespace vindral {
namespace {

constexpr int kGroupFrames = 30;
constexpr int kFraction = 40000;
constexpr int kRounding = 5000;

double MeasuredScale(int measuredRate, int rate) {
    if (rate == measuredRate) return 1;
    switch (measuredRate) {
    case 32000: return rate == 44100 ? 1.378125 : 1.5;
    case 44100: return rate == 32000 ? 0.725623 : 1.088435;
    default: return rate == 32000 ? 0.66666 : 0.91875;
    }
}

}  // namespace

int GetGroupSamples(int rate, Standard standard) {
    switch (rate) {
    case 48000: return IsPal(standard) ? rate : 48048;
    case 44100: return IsPal(standard) ? rate : 44145;
    case 32000: return IsPal(standard) ? rate : 32032;
    default: return 0;
    }
}

SampleClock::Pace SampleClock::UnlockedPace(int rate) const {
    if (m_measuredRate != 0) {
        const double samples = m_measuredSamples * MeasuredScale(m_measuredRate, rate);
        return {std::llround(samples * kGroupFrames), std::llround(samples * kFraction)};
    }
    if (rate == 44100) return {44145, 58858858};
    const bool low = rate == 32000;
    switch (m_globals.canonAudio) {
    case 1: return low ? Pace{32053, 42736889} : Pace{48057, 64075556};
    case 2: return low ? Pace{32053, 42737333} : Pace{48059, 64078222};
    }
    if (!low) return {48048, 64064064};
    return {32032, ProjectAudioRate::current().isTwelveBitAt(rate) ? 42709376 : 42709333};
}

std::int64_t SampleClock::Position(std::int64_t frame, int rate) const {
    frame = std::max<std::int64_t>(frame, 0);
    if (m_globals.lockedAudio || IsPal(m_globals.standard)) {
        return LockedSamplePosition(frame, rate, m_globals.standard);
    }
    const Pace pace = UnlockedPace(rate);
    return frame / kGroupFrames * pace.group + (frame % kGroupFrames * pace.frame + kRounding) / kFraction;
}

int SampleClock::FrameSamples(std::int64_t frame, int rate) const {
    frame = std::max<std::int64_t>(frame, 0);
    return static_cast<int>(Position(frame + 1, rate) - Position(frame, rate));
}

int SampleClock::FrameCount(std::int64_t samples, int rate) const {
    const int group = GetGroupSamples(rate, m_globals.standard);
    if (group == 0) return 0;
    int frames = static_cast<int>(samples / group) * FramesPerSecond(m_globals.standard);
    for (std::int64_t rest = samples % group; rest >= FrameSamples(frames, rate) / 2; ++frames) {
        rest -= FrameSamples(frames, rate);
    }
    return frames;
}

void SampleClock::SetMeasured(double samplesPerFrame, int rate) {
    m_measuredSamples = samplesPerFrame;
    m_measuredRate = rate;
}

}  // namespace vindral
