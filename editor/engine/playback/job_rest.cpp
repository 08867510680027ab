#include "editor/engine/playback/job_rest.h"

namespace vindral {

void JobRest::Wake() {
    const std::lock_guard lock(m_mutex);
    m_woken = true;
    m_changed.notify_one();
}

void JobRest::Rest(Clock::Duration limit) {
    std::unique_lock lock(m_mutex);
    Clock::Process().WaitFor(m_changed, lock, limit, [this] { return m_woken; });
    m_woken = false;
}

}  // namespace vindral
