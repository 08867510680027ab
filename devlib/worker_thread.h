#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace vindral {

/// A thread of the device that a stop need not wait for without end: one that is stuck in a call to the
/// link is given up on after a limit and left to finish, and no second thread starts while it is there.
///
/// The destructor still waits for the thread, since it uses what its owner holds.
class WorkerThread {
public:
    WorkerThread() = default;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    ~WorkerThread() = default;

    /// False when the system has no thread to give, or an earlier thread has not yet ended.
    bool Start(std::function<void(std::stop_token)> body);

    /// Asks the thread to end, and waits up to `limit` on the wall clock. False when it is still there.
    bool Stop(std::chrono::milliseconds limit);

    /// Started, and not yet ended.
    bool IsRunning() const;

private:
    void SetRunning(bool running);

    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_running = false;
    std::jthread m_thread;  // Last, so that it is joined before the rest goes.
};

}  // namespace vindral
