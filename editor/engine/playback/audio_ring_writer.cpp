#include "editor/engine/playback/audio_ring_writer.h"

#include <algorithm>

#include "devlib/halvo32.h"
#include "editor/engine/compose/mix_kernels.h"
#include "editor/engine/edit/audio_level.h"

namespace vindral {
namespace {

constexpr int kChannels = 2;
constexpr int kSilenceAhead = 1600;

}  // namespace

void AudioRingWriter::SetupAudioOutput(int rate, int bits) {
    const int halfRingBytes = RtuSetupAudioEx(rate, bits);
    m_samples = {RtuGetAudioDMAAddr(), 2 * halfRingBytes / sizeof(std::int16_t)};
    m_writeIndex = 0;
    m_rate = rate;
    m_standard = DeviceStandard();
    Clear();
}

void AudioRingWriter::Clear() { std::ranges::fill(m_samples, 0); }

void AudioRingWriter::WriteAudioRing(std::span<const std::int16_t> samples) {
    while (!m_samples.empty() && std::ssize(samples) >= kChannels) {
        const auto room = m_samples.subspan(std::size_t{kChannels} * m_writeIndex);
        const auto part = samples.first(std::min(samples.size(), room.size()));
        std::ranges::copy(part, room.begin());
        m_writeIndex = Wrapped(m_writeIndex + static_cast<int>(part.size()) / kChannels);
        samples = samples.subspan(part.size());
    }
}

void AudioRingWriter::WriteFrameAudio(int frame) {
    Zero(m_writeIndex, FrameSamples(frame));
    m_writeIndex = Wrapped(m_writeIndex + FrameSamples(frame));
}

void AudioRingWriter::SilenceAudioAhead() { Zero(m_writeIndex, kSilenceAhead); }

void AudioRingWriter::MoveTo(int outputFrame) {
    m_writeIndex = Wrapped(LockedSamplePosition(outputFrame, m_rate, m_standard));
}

void AudioRingWriter::Resume(int frames) {
    if (m_samples.empty()) return;
    const auto resumeIndex = (RtuGetAudioResumeAddr() - m_samples.data()) / kChannels;
    m_writeIndex = Wrapped(resumeIndex + LockedSamplePosition(frames, m_rate, m_standard));
    SilenceAudioAhead();
}

void AudioRingWriter::FadeRingSeam() {
    if (m_samples.empty()) return;
    for (int distance = 0; distance < kFadeSamples; ++distance) {
        const int index = Wrapped(m_writeIndex + Length() - 1 - distance);
        for (std::int16_t& value : m_samples.subspan(std::size_t{kChannels} * index, kChannels)) {
            value = static_cast<std::int16_t>(value * FadePercentAt(distance) / kUnityLevel);
        }
    }
}

int AudioRingWriter::Length() const { return static_cast<int>(m_samples.size()) / kChannels; }

int AudioRingWriter::Wrapped(std::int64_t index) const {
    return m_samples.empty() ? 0 : static_cast<int>(index % Length());
}

void AudioRingWriter::Zero(int index, int count) {
    count = std::min(count, Length());
    const int beforeEnd = std::min(count, Length() - index);
    std::fill_n(m_samples.begin() + kChannels * index, kChannels * beforeEnd, 0);
    std::fill_n(m_samples.begin(), kChannels * (count - beforeEnd), 0);
}

}  // namespace vindral
