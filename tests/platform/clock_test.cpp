#include "platform/clock.h"

#include <gtest/gtest.h>

#include <atomic>

#include "tests/support/recorders.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

TEST(Clock, AFastClockSleepsHoursAndTicksNeverEarly) {
    const Clock clock(1e6);
    const Clock::Time start = clock.Now();
    ASSERT_TRUE(clock.SleepFor(2h));
    EXPECT_GE(clock.Now() - start, 2h);

    std::atomic<int> ticks = 0;
    const Clock::Time timerStart = clock.Now();
    const PeriodicTimer timer(clock, 1h, [&] { EXPECT_GE(clock.Now() - timerStart, ++ticks * 1h); });
    EXPECT_TRUE(test::Eventually([&] { return ticks >= 10; }));
}

TEST(Clock, ATimerEndsWithoutWaitingForItsTick) {
    const PeriodicTimer timer(Clock::Process(), 24h, [] { ADD_FAILURE(); });
}

}  // namespace
}  // namespace vindral
