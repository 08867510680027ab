#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace vindral {

/// The time that every wait and frame clock goes by. Tests run it faster than the wall clock.
///
/// A limit that only guards against a hung thread belongs on the wall clock instead: work takes no
/// less time when this clock runs fast.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;
    using Time = std::chrono::time_point<Clock, Duration>;

    explicit Clock(double speed = 1) : m_speed(speed) {}

    /// The clock of the engines and the device.
    static Clock& Process();

    Time Now() const;

    double Speed() const;
    /// Time goes on from where it is. Waits that have begun keep their length.
    void SetSpeed(double speed);

    /// False when a stop request ended the sleep.
    bool SleepUntil(Time deadline, const std::stop_token& stop = {}) const;
    bool SleepFor(Duration duration, const std::stop_token& stop = {}) const {
        return SleepUntil(Now() + duration, stop);
    }

    /// Waits on a condition variable until `done()` or the deadline; returns `done()`.
    template <class Condition, class Lock, class Predicate>
    bool WaitUntil(Condition& condition, Lock& lock, Time deadline, Predicate done) const {
        return condition.wait_until(lock, OnWallClock(deadline), std::move(done));
    }
    template <class Condition, class Lock, class Predicate>
    bool WaitFor(Condition& condition, Lock& lock, Duration duration, Predicate done) const {
        return WaitUntil(condition, lock, Now() + duration, std::move(done));
    }

private:
    using Wall = std::chrono::steady_clock;

    Wall::time_point OnWallClock(Time time) const;
    Time TimeAt(Wall::time_point wall) const;

    mutable std::mutex m_mutex;
    double m_speed;
    // The two clocks' readings when the speed was set.
    Wall::time_point m_wallOrigin = Wall::now();
    Time m_origin{};
};

/// Calls a function once a period on a thread of its own, until it is destroyed.
///
/// Deadlines are absolute, so a late tick doesn't delay the next. After a long stall the missed
/// ticks are dropped rather than made up in a burst. Don't destroy it from its own tick.
class PeriodicTimer {
public:
    PeriodicTimer(const Clock& clock, Clock::Duration period, std::function<void()> tick);

private:
    std::jthread m_thread;
};

}  // namespace vindral
