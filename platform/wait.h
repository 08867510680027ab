#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/clock.h"

namespace vindral {

/// How a wait looks at its condition, and how long it may go on.
struct Patience {
    using Wall = std::chrono::steady_clock;

    /// Between two looks at the condition. It goes by `clock`, so that tests can run it fast.
    Clock::Duration rest;
    /// Guards against a peer that hangs, so it goes by the wall clock. The time spent on the
    /// windows' events does not count: a message may be up for as long as the user likes.
    Wall::duration limit = Wall::duration::max();
    /// Handles the windows' events between looks, so that they paint and take notifications.
    bool serveEvents = false;
    /// When it answers something new, the limit starts again: a device that moves has not hung.
    std::function<std::int64_t()> progress;
    const Clock* clock = &Clock::Process();
};

/// Waits until `done()`; false when the limit came first.
///
/// For what nothing signals to this thread: a deck's state, the frames a device has taken, or a job
/// seen from the windows' thread, which must keep serving events while it waits.
bool AwaitCondition(const std::function<bool()>& done, const Patience& patience);

/// The same for a condition with a wait of its own: `doneWithin(rest)` waits up to `rest` on it (a
/// condition variable, say) and answers whether it holds.
bool AwaitCondition(const std::function<bool(Clock::Duration)>& doneWithin, const Patience& patience);

}  // namespace vindral
