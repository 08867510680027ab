#include "devlib/audio_monitor.h"

#include <system_error>

namespace vindral {
namespace {

constexpr int kRateWhenNoneIsKnown = 32000;

}  // namespace

bool AudioMonitor::Open(int rate) {
    const std::scoped_lock lock(m_mutex);
    if (rate == 0) rate = m_rate != 0 ? m_rate : kRateWhenNoneIsKnown;
    // A sound server that went away may be back, and is only found by a new output.
    const bool isLost = m_output && m_hasBeenAudible && !m_output->IsAudible();
    if (m_output && rate == m_rate && !isLost) {
        // Far quicker than a new stream, and every pause and jump of playback comes here.
        m_output->Pause();
        m_output->Reset();
    } else {
        try {
            m_output.emplace(
                rate, [this] { OnPlayed(); }, m_clock);
        } catch (const std::system_error&) {
            m_rate = 0;
            return false;  // The system has no more threads; the earlier output is gone already.
        }
        m_rate = rate;
        m_hasBeenAudible |= m_output->IsAudible();
    }
    m_unplayed = 0;
    return true;
}

void AudioMonitor::Close() {
    const std::scoped_lock lock(m_mutex);
    m_output.reset();
    m_rate = 0;
}

int AudioMonitor::Rate() const {
    const std::scoped_lock lock(m_mutex);
    return m_rate;
}

void AudioMonitor::Restart() {
    const std::scoped_lock lock(m_mutex);
    if (m_output) m_output->Start();
}

bool AudioMonitor::Write(std::span<const std::int16_t> samples) {
    const std::scoped_lock lock(m_mutex);
    if (!m_output || m_unplayed >= m_capacity) return false;
    ++m_unplayed;
    m_output->Write(samples);
    return true;
}

bool AudioMonitor::IsAudible() const {
    const std::scoped_lock lock(m_mutex);
    return m_output && m_output->IsAudible();
}

void AudioMonitor::OnPlayed() {
    --m_unplayed;
    if (m_onPlayed) m_onPlayed();
}

}  // namespace vindral
