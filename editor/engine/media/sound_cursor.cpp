#include "editor/engine/media/sound_cursor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dv/audio_timing.h"

namespace vindral {
namespace {

constexpr double kToneHertz = 1000;
constexpr double kToneAmplitude = 3276.7;  // -20 dB

}  // namespace

void SoundCursor::Read(MediaSource& source, const SampleClock& clock, const Request& request,
                       SampleSpan out) {
    const bool goesOn = m_expected && m_expected->frame == request.frame &&
                        m_expected->rate == request.rate && m_expected->reversed == request.reversed;
    if (!goesOn) Restart(request);
    m_expected = request;
    m_expected->frame += request.reversed ? -1 : 1;

    if (source.Info().kind == MediaKind::ToneClip) return PlayTone(request, out);
    while (m_ready.size() < out.size() && Refill(source, clock, request)) continue;
    const std::size_t count = std::min(m_ready.size(), out.size());
    std::fill(std::copy_n(m_ready.begin(), count, out.begin()), out.end(), 0);
    m_ready.erase(m_ready.begin(), m_ready.begin() + count);
}

void SoundCursor::Restart(const Request& request) {
    m_nextBlock = request.reversed ? request.frame - 1 : request.frame;
    m_resampler.Reset();
    m_ready.clear();
}

bool SoundCursor::Refill(MediaSource& source, const SampleClock& clock, const Request& request) {
    const int sourceRate = m_nextBlock < 0 ? 0 : source.ReadSound(m_nextBlock, clock, m_block);
    if (sourceRate == 0) return false;
    if (request.reversed) ReverseSamples(m_block);
    m_resampler.Convert(m_block, sourceRate, request.rate, m_ready);
    m_nextBlock += request.reversed ? -1 : 1;
    return true;
}

void SoundCursor::PlayTone(const Request& request, SampleSpan out) {
    const int frame =
        request.frame >= GENERATED_IN_POINT ? request.frame - GENERATED_IN_POINT : request.frame;
    const int count = SampleCount(out);
    for (int i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        const double fade = frame == 0 ? progress : frame == request.clipFrames - 1 ? 1 - progress : 1;
        const double angle = 2 * std::numbers::pi * kToneHertz * m_toneSample / request.rate;
        out[2 * i] = out[2 * i + 1] = static_cast<std::int16_t>(kToneAmplitude * fade * std::sin(angle));
        m_toneSample = (m_toneSample + 1) % request.rate;
    }
}

std::int64_t SoundCursor::BytePosition(const MediaSource& source, const SampleClock& clock) const {
    return clock.Position(m_nextBlock, source.Info().audioRate) * kStereoSampleBytes;
}

}  // namespace vindral
