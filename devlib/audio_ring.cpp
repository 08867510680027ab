#include "devlib/audio_ring.h"

#include <algorithm>

namespace vindral {

void AudioRing::SetFormat(int rate, int bits) {
    m_rate = rate == 32000 || rate == 44100 ? rate : 48000;
    m_twelveBit = rate == 32000 && bits == 12;
}

std::int16_t* AudioRing::At(int frame, int samplesInto) const {
    const std::int64_t sample = LockedSamplePosition(frame, m_rate, m_standard) + samplesInto;
    return &m_memory[2 * sample % m_memory.size()];
}

std::span<const std::int16_t> AudioRing::FrameSound(int frame, FrameAudioBuffer& scratch) const {
    const std::size_t length = 2 * LockedFrameSamples(frame, m_rate, m_standard);
    const auto toEnd = m_memory.subspan(At(frame) - start());
    if (length <= toEnd.size()) return toEnd.first(length);
    const auto rest = std::ranges::copy(toEnd, scratch.begin()).out;
    std::ranges::copy(m_memory.first(length - toEnd.size()), rest);
    return std::span(scratch).first(length);
}

}  // namespace vindral
