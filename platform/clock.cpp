#include "platform/clock.h"

namespace vindral {
namespace {

Clock::Duration Scaled(Clock::Duration duration, double factor) {
    return std::chrono::ceil<Clock::Duration>(duration * factor);
}

}  // namespace

Clock& Clock::Process() {
    static Clock clock;
    return clock;
}

Clock::Time Clock::TimeAt(Wall::time_point wall) const {
    return m_origin + Scaled(wall - m_wallOrigin, m_speed);
}

Clock::Time Clock::Now() const {
    const std::scoped_lock lock(m_mutex);
    return TimeAt(Wall::now());
}

Clock::Wall::time_point Clock::OnWallClock(Time time) const {
    const std::scoped_lock lock(m_mutex);
    return m_wallOrigin + Scaled(time - m_origin, 1 / m_speed);
}

double Clock::Speed() const {
    const std::scoped_lock lock(m_mutex);
    return m_speed;
}

void Clock::SetSpeed(double speed) {
    const std::scoped_lock lock(m_mutex);
    const Wall::time_point wall = Wall::now();
    m_origin = TimeAt(wall);
    m_wallOrigin = wall;
    m_speed = speed;
}

bool Clock::SleepUntil(Time deadline, const std::stop_token& stop) const {
    std::mutex mutex;
    std::condition_variable stopped;
    const std::stop_callback wake(stop, [&] {
        const std::scoped_lock lock(mutex);
        stopped.notify_one();
    });
    std::unique_lock lock(mutex);
    return !WaitUntil(stopped, lock, deadline, [&] { return stop.stop_requested(); });
}

PeriodicTimer::PeriodicTimer(const Clock& clock, Clock::Duration period, std::function<void()> tick)
    : m_thread([&clock, period, tick = std::move(tick)](const std::stop_token& stop) {
          constexpr int kMostTicksMadeUp = 4;
          for (Clock::Time deadline = clock.Now() + period; clock.SleepUntil(deadline, stop);
               deadline += period) {
              tick();
              const auto missed = (clock.Now() - deadline) / period;
              if (missed > kMostTicksMadeUp) deadline += missed * period;
          }
      }) {}

}  // namespace vindral
