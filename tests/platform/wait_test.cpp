#include "platform/wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/user_interface.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

/// Is `Ui()` while it lives; each round of events takes as long as a message that is up.
class SlowEvents : public UserInterface {
public:
    explicit SlowEvents(std::chrono::milliseconds each) : m_each(each) {}
    void ProcessEvents() override {
        std::this_thread::sleep_for(m_each);
        ++rounds;
    }
    std::atomic<int> rounds = 0;

private:
    std::chrono::milliseconds m_each;
    ScopedUserInterface m_installed{*this};
};

TEST(AwaitCondition, GivesUpAtTheLimitUnlessTheWaitedOnKeepsMoving) {
    const Clock fast(1000);
    EXPECT_FALSE(AwaitCondition([] { return false; }, {.rest = 1s, .limit = 20ms, .clock = &fast}));

    // Moves at each of the first 2000 looks, which take longer than the limit, then stands: the
    // limit counts from the last move. The limit is long beside a look, so that a busy machine's
    // pause in the first one does not end the wait before anything has moved.
    int looks = 0;
    const Patience moving{
        .rest = 1s, .limit = 1s, .progress = [&] { return std::min(looks, 2000); }, .clock = &fast};
    EXPECT_FALSE(AwaitCondition([&] { return ++looks > 1'000'000; }, moving));
    EXPECT_GT(looks, 2000);

    looks = 0;
    EXPECT_TRUE(AwaitCondition([&] { return ++looks == 50; }, moving));
}

TEST(AwaitCondition, ServesEventsOnlyWhenAskedAndTheirTimeDoesNotCount) {
    SlowEvents events(100ms);
    int looks = 0;
    // Ten rounds of events take five times the limit; the looks and rests themselves take little,
    // even where a busy machine holds the thread up now and then.
    EXPECT_TRUE(
        AwaitCondition([&] { return ++looks > 10; }, {.rest = 0s, .limit = 200ms, .serveEvents = true}));
    EXPECT_EQ(events.rounds, 10);

    looks = 0;
    EXPECT_TRUE(AwaitCondition([&] { return ++looks > 10; }, {.rest = 0s}));
    EXPECT_EQ(events.rounds, 10);
}

TEST(AwaitCondition, WaitsOnAConditionOfItsOwn) {
    std::mutex mutex;
    std::condition_variable changed;
    bool idle = false;
    std::jthread worker([&] {
        std::this_thread::sleep_for(5ms);
        const std::scoped_lock lock(mutex);
        idle = true;
        changed.notify_all();
    });

    int waits = 0;
    const auto isIdleWithin = [&](Clock::Duration rest) {
        ++waits;
        std::unique_lock lock(mutex);
        return Clock::Process().WaitFor(changed, lock, rest, [&] { return idle; });
    };
    EXPECT_TRUE(AwaitCondition(isIdleWithin, {.rest = 1h, .limit = 1min}));
    EXPECT_EQ(waits, 1);
}

}  // namespace
}  // namespace vindral
