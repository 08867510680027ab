#include "platform/sound/sound_output.h"

#include <algorithm>
#include <deque>
#include <numeric>

#include "platform/sound/speaker_stream.h"

namespace vindral {

/// Times the reports by the clock, and lets the sound card only steer them. The server's own
/// progress comes in bursts and may stop altogether; a frame clock must do neither.
class SoundOutput::Pacer {
public:
    Pacer(int sampleRate, std::function<void()> onPlayed, const Clock& clock)
        : m_sampleRate(sampleRate),
          m_onPlayed(std::move(onPlayed)),
          m_clock(clock),
          m_speakers(clock.Speed() == 1 ? SpeakerStream::Open(sampleRate) : nullptr),
          m_thread([this] { Run(); }) {}

    ~Pacer() {
        const std::scoped_lock lock(m_mutex);
        m_closing = true;
        Reschedule();
    }

    void Write(std::span<const std::int16_t> samples) {
        const std::scoped_lock lock(m_mutex);
        if (m_speakers) m_speakers->Write(samples);
        m_queue.push_back(Clock::Duration(std::chrono::seconds(samples.size() / 2)) / m_sampleRate);
        if (m_queue.size() > 1) return;
        // A buffer written in answer to the last report follows it without a gap.
        if (!m_reporting || m_paused) m_frontStarted = m_paused ? m_pausedAt : m_clock.Now();
        Reschedule();
    }

    void SetPaused(bool paused) {
        const std::scoped_lock lock(m_mutex);
        if (paused == m_paused) return;
        if (m_speakers) m_speakers->SetPaused(paused);
        m_paused = paused;
        if (paused) {
            m_pausedAt = m_clock.Now();
        } else {
            m_frontStarted += m_clock.Now() - m_pausedAt;
        }
        Reschedule();
    }

    void Reset() {
        std::unique_lock lock(m_mutex);
        // First the report, since it may write.
        if (std::this_thread::get_id() != m_thread.get_id()) {
            ++m_waitingResets;
            m_changed.wait(lock, [this] { return !m_reporting; });
            --m_waitingResets;
        }
        if (m_speakers) m_speakers->Flush();
        m_queue.clear();
        Reschedule();
    }

    bool IsAudible() const { return m_speakers && m_speakers->IsAlive(); }

private:
    void Reschedule() {
        m_rescheduled = true;
        m_changed.notify_all();
    }

    void Run() {
        std::unique_lock lock(m_mutex);
        const auto rescheduled = [this] { return m_rescheduled; };
        while (!m_closing) {
            m_rescheduled = false;
            if (m_paused || m_queue.empty() || m_waitingResets > 0) {
                m_changed.wait(lock, rescheduled);
            } else if (!m_clock.WaitUntil(m_changed, lock, m_frontStarted + m_queue.front(), rescheduled)) {
                FinishFront();
                Report(lock);
            }
        }
    }

    void FinishFront() {
        const Clock::Duration length = m_queue.front();
        m_queue.pop_front();
        m_frontStarted += length;
        // After a stall, go on from now: a burst of reports would look like frames coming too late.
        constexpr int kMostBuffersMadeUp = 2;
        m_frontStarted = std::max(m_frontStarted, m_clock.Now() - kMostBuffersMadeUp * length);
        m_frontStarted += Steering(length);
    }

    /// A small step towards the sound card's position, so that the two never drift apart.
    Clock::Duration Steering(Clock::Duration bufferLength) const {
        const auto unplayed = m_speakers && !m_queue.empty() ? m_speakers->Unplayed() : std::nullopt;
        if (!unplayed) return {};
        const Clock::Time endByClock = std::accumulate(m_queue.begin(), m_queue.end(), m_frontStarted);
        const Clock::Duration cardLag = m_clock.Now() + *unplayed - endByClock;
        constexpr int kSmoothing = 16;
        const Clock::Duration largestStep = bufferLength / 10;
        return std::clamp(cardLag / kSmoothing, -largestStep, largestStep);
    }

    void Report(std::unique_lock<std::mutex>& lock) {
        m_reporting = true;
        lock.unlock();
        if (m_onPlayed) m_onPlayed();
        lock.lock();
        m_reporting = false;
        m_changed.notify_all();
    }

    const int m_sampleRate;
    const std::function<void()> m_onPlayed;
    const Clock& m_clock;
    const std::unique_ptr<SpeakerStream> m_speakers;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Clock::Duration> m_queue;  ///< The lengths of the buffers not yet reported.
    Clock::Time m_frontStarted;
    Clock::Time m_pausedAt;
    int m_waitingResets = 0;
    bool m_paused = true;
    bool m_rescheduled = false;
    bool m_reporting = false;
    bool m_closing = false;
    std::jthread m_thread;
};

SoundOutput::SoundOutput(int sampleRate, std::function<void()> onPlayed, const Clock& clock)
    : m_pacer(std::make_unique<Pacer>(sampleRate, std::move(onPlayed), clock)) {}

SoundOutput::~SoundOutput() = default;

void SoundOutput::Write(std::span<const std::int16_t> samples) { m_pacer->Write(samples); }
void SoundOutput::Start() { m_pacer->SetPaused(false); }
void SoundOutput::Pause() { m_pacer->SetPaused(true); }
void SoundOutput::Reset() { m_pacer->Reset(); }
bool SoundOutput::IsAudible() const { return m_pacer->IsAudible(); }

}  // namespace vindral
