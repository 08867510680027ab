#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "dv/picture.h"

namespace vindral {

/// The compositor's second thread. It takes half of an operation, as a rule the odd field.
///
/// Every call returns with both halves done, so the next operation may read any line. When the
/// worker hasn't got a processor by the time the caller's half is done, the caller does the other
/// half too: a busy machine never makes an operation slower than one thread would be.
class CDecodeCash {
public:
    /// Without this call, the caller does both halves.
    void StartThread();

    template <class First, class Second>
    void RunBoth(const First& here, const Second& beside) {
        QueueComposeJob({[](const void* work) { (*static_cast<const Second*>(work))(); }, &beside});
        here();
        WakeDecodeWorker();
    }

    /// Calls `work(Field)` for each field.
    template <class Work>
    void RunFields(const Work& work) {
        RunBoth([&] { work(Field::Even); }, [&] { work(Field::Odd); });
    }

private:
    /// A borrowed function object, which costs no allocation.
    struct ComposeJob {
        void (*run)(const void* work) = nullptr;
        const void* work = nullptr;
    };
    enum class State { Idle, Queued, Running };

    void QueueComposeJob(ComposeJob job);
    /// Returns when the queued job is done.
    void WakeDecodeWorker();
    void RunDecodeWorker(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    ComposeJob m_job;
    State m_state = State::Idle;
    std::jthread m_thread;
};

}  // namespace vindral
