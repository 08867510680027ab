#include "platform/background_removal.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/file.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

class Remover {
public:
    // The error that a removal may answer must outlive the thread that answers it.
    Remover() : m_inUse(FileInUseError()), m_thread([this](std::stop_token stop) { Run(stop); }) {}

    void Add(std::vector<fs::path> files) {
        {
            const std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(files));
        }
        m_changed.notify_all();
    }

    void Finish() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }

private:
    /// Takes every batch, and all that are left once it is asked to stop.
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, stop, [this] { return !m_queue.empty(); });
            if (m_queue.empty()) return;
            const std::vector<fs::path> files = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            lock.unlock();
            for (const fs::path& file : files) {
                if (RemoveFile(file)) break;
            }
            lock.lock();
            m_busy = false;
            m_changed.notify_all();
        }
    }

    std::error_code m_inUse;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<std::vector<fs::path>> m_queue;
    bool m_busy = false;
    std::jthread m_thread;  ///< Last, so that it starts after all else, and stops and drains the queue first.
};

Remover& TheRemover() {
    static Remover remover;
    return remover;
}

}  // namespace

void RemoveInBackground(std::vector<fs::path> files) { TheRemover().Add(std::move(files)); }

void FinishBackgroundRemovals() { TheRemover().Finish(); }

}  // namespace vindral
