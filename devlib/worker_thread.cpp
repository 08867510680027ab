#include "devlib/worker_thread.h"

#include <system_error>

namespace vindral {

bool WorkerThread::Start(std::function<void(std::stop_token)> body) {
    {
        const std::scoped_lock lock(m_mutex);
        if (m_running) return false;
    }
    if (m_thread.joinable()) m_thread.join();  // It has ended: only its last steps are left.
    SetRunning(true);
    try {
        m_thread = std::jthread([this, body = std::move(body)](const std::stop_token& stop) {
            body(stop);
            SetRunning(false);
        });
    } catch (const std::system_error&) {
        SetRunning(false);
        return false;
    }
    return true;
}

bool WorkerThread::Stop(std::chrono::milliseconds limit) {
    if (!m_thread.joinable()) return true;
    m_thread.request_stop();
    std::unique_lock lock(m_mutex);
    if (!m_ended.wait_for(lock, limit, [this] { return !m_running; })) return false;
    lock.unlock();
    m_thread.join();
    return true;
}

void WorkerThread::SetRunning(bool running) {
    const std::scoped_lock lock(m_mutex);
    m_running = running;
    m_ended.notify_all();
}

bool WorkerThread::IsRunning() const {
    const std::scoped_lock lock(m_mutex);
    return m_running;
}

}  // namespace vindral
