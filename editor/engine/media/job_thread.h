#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vindral {

/// Runs one job at a time, each on a thread of its own.
///
///   idle --Claim--> busy --Launch--> the job runs --it returns--> idle
class JobThread {
public:
    JobThread() = default;
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    /// Marks the thread busy, so that the caller can set the job up. False when it is busy already.
    bool Claim();
    /// Gives a claim back without running a job.
    void Release();
    /// Runs `job` after a successful `Claim`; `whenIdle` follows on the same thread once busy is
    /// cleared. False, and idle again, when no thread can be made.
    bool Launch(std::function<void()> job, std::function<void()> whenIdle = {});

    bool IsBusy() const { return m_busy; }
    /// Whether the caller is the job itself.
    bool IsCurrent() const { return m_threadId == std::this_thread::get_id(); }
    /// False when the job still runs after `limit` of real time.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

    /// Waits for the thread of the last job to end.
    void Join();

private:
    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::atomic<bool> m_busy = false;
    std::atomic<std::thread::id> m_threadId;
    std::jthread m_thread;
};

}  // namespace vindral
