#include "devlib/audio_clock.h"

#include <algorithm>
#include <utility>

#include "dv/frame_range.h"

namespace vindral {

// A buffer that the monitor dropped would be a tick lost for good, so it must hold every slot's.
AudioClock::AudioClock(DeviceCore& core, const AudioRing& ring)
    : m_core(core),
      m_ring(ring),
      m_monitor(core.clock, AudioMonitor::kUsualCapacity + core.memory.slotCount(),
                [this] { OnBufferPlayed(); }) {}

bool AudioClock::Open() {
    Refill(0);
    return m_monitor.Rate() != 0;
}

void AudioClock::Close() {
    m_monitor.Close();
    const std::scoped_lock lock(m_mutex);
    m_running = false;
    m_end = 0;
}

int AudioClock::Current() const {
    const std::scoped_lock lock(m_mutex);
    return m_current;
}

int AudioClock::PublishedEnd() const {
    const std::scoped_lock lock(m_mutex);
    return m_end;
}

void AudioClock::Run() {
    {
        const std::scoped_lock lock(m_mutex);
        if (std::exchange(m_running, true)) return;
        Show();
    }
    m_monitor.Restart();
}

void AudioClock::Hold() {
    {
        const std::scoped_lock lock(m_mutex);
        m_running = false;
    }
    Refill(std::nullopt);
}

void AudioClock::PublishNext() {
    QueueFrameAudio(PublishedEnd());
    const std::scoped_lock lock(m_mutex);
    ++m_end;
    CatchUp();
}

void AudioClock::TakeBack(int end) {
    {
        const std::scoped_lock lock(m_mutex);
        m_end = end;
    }
    if (Refill(std::nullopt)) ShowCurrent();
}

void AudioClock::RequeueAudio(std::optional<int> from) {
    Refill(from);
    ShowCurrent();
}

void AudioClock::ShowCurrent() {
    const std::scoped_lock lock(m_mutex);
    Show();
}

void AudioClock::SetActivityListener(ActivityListener listener) {
    const std::scoped_lock lock(m_mutex);
    m_activityListener = std::move(listener);
}

bool AudioClock::Refill(std::optional<int> from) {
    const bool hasOutput = m_monitor.Open(m_ring.format().rate);

    std::unique_lock lock(m_mutex);
    m_current = std::clamp(from.value_or(m_current), 0, std::max(m_end - 1, 0));
    m_pendingTicks = 0;
    const FrameRange frames = FrameRange::between(m_current, m_end);
    const bool running = m_running && hasOutput;
    lock.unlock();

    for (int frame = frames.start; frame < frames.end(); ++frame) QueueFrameAudio(frame);
    if (running) m_monitor.Restart();
    return running;
}

void AudioClock::QueueFrameAudio(int frame) { m_monitor.Write(m_ring.FrameSound(frame, m_scratch)); }

void AudioClock::OnBufferPlayed() {
    const std::scoped_lock lock(m_mutex);
    if (!m_running) return;
    ++m_pendingTicks;
    CatchUp();
    if (m_activityListener) m_activityListener();
}

void AudioClock::CatchUp() {
    const int frames = std::min(m_pendingTicks, m_end - 1 - m_current);
    if (frames <= 0) return;
    m_pendingTicks -= frames;
    m_current += frames;
    Show();
}

/// Under the lock, so that the program cannot learn that the slot is free while it is being read.
void AudioClock::Show() { m_core.overlay.ShowOverlayFrame(m_core.memory.picture(m_current)); }

}  // namespace vindral
