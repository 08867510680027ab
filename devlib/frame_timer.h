#pragma once

#include <atomic>
#include <optional>

#include "dv/standard.h"
#include "platform/clock.h"
#include "platform/notification.h"

namespace vindral {

/// While there is a callback window: once a frame period, on its own thread, does the library's
/// periodic work and then posts the window a tick.
class FrameTimer {
public:
    FrameTimer(const Clock& clock, Standard standard, std::function<void()> work)
        : m_clock(clock),
          m_period(std::chrono::floor<std::chrono::milliseconds>(PlayingTime(standard))),
          m_work(std::move(work)) {}

    /// Turns posting on as well. Null stops the timer.
    void SetWindow(WindowHandle window);
    WindowHandle Window() const;
    void SetPosting(bool posting) { m_posting = posting; }

private:
    void Tick();

    const Clock& m_clock;
    const Clock::Duration m_period;
    const std::function<void()> m_work;

    mutable std::mutex m_windowMutex;
    WindowHandle m_window;
    std::atomic<bool> m_posting = false;

    std::mutex m_timerMutex;  ///< Not for the tick, which stopping the timer waits for.
    std::optional<PeriodicTimer> m_timer;
};

}  // namespace vindral
