#include "dvout/base/stream_clock.h"

namespace vindral {

void StreamClock::SetState(IBaseFilter::State state) {
    const std::scoped_lock lock(m_mutex);
    const Clock::Time now = Clock::Process().Now();
    if (m_origin) m_standingAt = now - *m_origin;
    if (state == IBaseFilter::State::Stopped) m_standingAt = {};
    m_origin.reset();
    if (state == IBaseFilter::State::Running) m_origin = now - m_standingAt;
    m_changed.notify_all();
}

void StreamClock::WaitUntil(ReferenceTime time, const std::stop_token& stop) {
    const Clock::Duration wanted = time * std::chrono::nanoseconds(100);
    const std::stop_callback wake(stop, [this] {
        const std::scoped_lock lock(m_mutex);
        m_changed.notify_all();
    });
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        const std::optional<Clock::Time> origin = m_origin;
        const auto disturbed = [&] { return m_origin != origin || stop.stop_requested(); };
        if (origin) {
            if (!Clock::Process().WaitUntil(m_changed, lock, *origin + wanted, disturbed)) return;
        } else {
            if (m_standingAt >= wanted) return;
            m_changed.wait(lock, disturbed);
        }
    }
}

}  // namespace vindral
