#include <gtest/gtest.h>

#include <atomic>

#include "platform/sound/sound_input.h"
#include "platform/sound/sound_output.h"
#include "tests/support/recorders.h"
#include "tests/support/sound_server.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 44100;
constexpr int kPairsPerBuffer = kRate / 25;
const std::vector<std::int16_t> kSilence(2 * kPairsPerBuffer);

TEST(SoundOutput, WithoutAServerEachBufferIsReportedOnceWhenItsTimeIsUp) {
    const Clock clock(20);
    std::atomic<int> played = 0;
    Clock::Time start;
    SoundOutput output(
        kRate, [&] { EXPECT_GE(clock.Now() - start, ++played * 40ms); }, clock);
    EXPECT_FALSE(output.IsAudible());

    for (int i = 0; i < 10; ++i) output.Write(kSilence);
    clock.SleepFor(1s);
    EXPECT_EQ(played, 0) << "it opens paused";
    start = clock.Now();
    output.Start();
    ASSERT_TRUE(test::Eventually([&] { return played == 10; }));

    clock.SleepFor(1s);
    EXPECT_EQ(played, 10);
    output.Write(kSilence);
    EXPECT_TRUE(test::Eventually([&] { return played == 11; })) << "it plays on after running dry";
}

TEST(SoundOutput, NothingIsReportedAfterAResetEvenWhenReportsWrite) {
    const Clock clock(200);
    std::atomic<int> played = 0;
    SoundOutput output(
        kRate,
        [&] {
            ++played;
            output.Write(kSilence);
        },
        clock);
    output.Start();
    output.Write(kSilence);
    ASSERT_TRUE(test::Eventually([&] { return played > 20; }));

    output.Reset();
    const int atReset = played;
    clock.SleepFor(5s);
    EXPECT_EQ(played, atReset);
}

TEST(SoundOutput, ACounterReachesTheSpeakersWithoutAGap) {
    const test::SoundServer server;
    std::mutex mutex;
    Bytes heard;
    const auto listen = [&](ConstByteSpan samples) {
        const std::scoped_lock lock(mutex);
        heard.insert(heard.end(), samples.begin(), samples.end());
    };
    const auto input = SoundInput::Connect({listen, [] {}});
    ASSERT_TRUE(input && input->Start("speakers.monitor", {kRate}));

    constexpr int kBuffers = 30;
    const std::vector<std::int16_t> counter = test::CounterSignal(kBuffers * kPairsPerBuffer);
    std::atomic<int> played = 0;
    SoundOutput output(kRate, [&] { ++played; });
    ASSERT_TRUE(output.IsAudible());
    for (int i = 0; i < kBuffers; ++i)
        output.Write(std::span(counter).subspan(i * kSilence.size(), kSilence.size()));
    output.Start();

    EXPECT_TRUE(test::Eventually([&] {
        const std::scoped_lock lock(mutex);
        return played == kBuffers && test::UnbrokenCount(heard) == kBuffers * kPairsPerBuffer;
    }));
}

TEST(SoundOutput, KeepsTimeWhenTheServerDies) {
    test::SoundServer server;
    std::atomic<int> played = 0;
    SoundOutput output(kRate, [&] { ++played; });
    for (int i = 0; i < 10; ++i) output.Write(kSilence);
    output.Start();
    ASSERT_TRUE(test::Eventually([&] { return played > 0; }));

    server.Kill();
    EXPECT_TRUE(test::Eventually([&] { return !output.IsAudible(); }));
    for (int i = 0; i < 5; ++i) output.Write(kSilence);
    EXPECT_TRUE(test::Eventually([&] { return played == 15; }));
}

}  // namespace
}  // namespace vindral
