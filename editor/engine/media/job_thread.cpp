#include "editor/engine/media/job_thread.h"

#include <system_error>
#include <utility>

namespace vindral {

bool JobThread::Claim() { return !m_busy.exchange(true); }

void JobThread::Release() {
    const std::lock_guard lock(m_mutex);
    m_busy = false;
    m_idle.notify_all();
}

bool JobThread::Launch(std::function<void()> job, std::function<void()> whenIdle) {
    Join();
    try {
        // Held so that a short job cannot be seen as done before `m_thread` is assigned.
        const std::lock_guard lock(m_mutex);
        m_thread = std::jthread([this, job = std::move(job), whenIdle = std::move(whenIdle)] {
            m_threadId = std::this_thread::get_id();
            job();
            m_threadId = std::thread::id();
            Release();
            if (whenIdle) {
                whenIdle();
            }
        });
        return true;
    } catch (const std::system_error&) {
        Release();
        return false;
    }
}

bool JobThread::WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, limit, [this] { return !m_busy; });
}

void JobThread::Join() {
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace vindral
