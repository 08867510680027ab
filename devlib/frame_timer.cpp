#include "devlib/frame_timer.h"

#include <system_error>

namespace vindral {

void FrameTimer::SetWindow(WindowHandle window) {
    const std::scoped_lock timerLock(m_timerMutex);
    if (!window) {
        m_timer.reset();
    } else if (!m_timer) {
        try {
            m_timer.emplace(m_clock, m_period, [this] { Tick(); });
        } catch (const std::system_error&) {
            return;  // No thread to be had: nothing changes, as when a timer cannot be made.
        }
    }
    m_posting = window != nullptr;
    const std::scoped_lock windowLock(m_windowMutex);
    m_window.swap(window);
}

WindowHandle FrameTimer::Window() const {
    const std::scoped_lock lock(m_windowMutex);
    return m_window;
}

void FrameTimer::Tick() {
    m_work();
    if (m_posting) PostTo(Window(), ID_ENGINE_TICK);
}

}  // namespace vindral
