#pragma once

#include <condition_variable>
#include <mutex>

#include "dv/standard.h"
#include "platform/clock.h"

namespace vindral {

/// Lets a job that has nothing to do sleep until one of its switches changes.
class JobRest {
public:
    /// Ends the rest that is under way, or else the next one. Any thread may call it.
    void Wake();
    /// While the output runs, a job must look at the device again within half a frame.
    void ForHalfAFrame(Standard standard) { Rest(PlayingTime(standard) / 2); }
    /// While it stands, only what wakes nobody is left to look for: a stop request or a key.
    void WhileStanding() { Rest(std::chrono::milliseconds(200)); }

private:
    void Rest(Clock::Duration limit);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_woken = false;
};

}  // namespace vindral
