#include "editor/engine/compose/field_worker.h"

namespace vindral {

void CDecodeCash::StartThread() {
    if (m_thread.joinable()) return;
    m_thread = std::jthread([this](const std::stop_token& stop) { RunDecodeWorker(stop); });
}

void CDecodeCash::QueueComposeJob(ComposeJob job) {
    {
        const std::lock_guard lock(m_mutex);
        m_job = job;
        m_state = State::Queued;
    }
    m_changed.notify_all();
}

void CDecodeCash::WakeDecodeWorker() {
    std::unique_lock lock(m_mutex);
    if (m_state == State::Queued) {
        m_state = State::Idle;
        lock.unlock();
        m_job.run(m_job.work);
        return;
    }
    m_changed.wait(lock, [this] { return m_state == State::Idle; });
}

void CDecodeCash::RunDecodeWorker(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return m_state == State::Queued; })) {
        m_state = State::Running;
        lock.unlock();
        m_job.run(m_job.work);
        lock.lock();
        m_state = State::Idle;
        m_changed.notify_all();
    }
}

}  // namespace vindral
