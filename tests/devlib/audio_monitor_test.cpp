#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "deck/sample_tape.h"
#include "deck/virtual_deck.h"
#include "devlib/audio_monitor.h"
#include "devlib/input_monitor.h"
#include "dv/codec.h"
#include "tests/support/recorders.h"

namespace vindral {
namespace {

TEST(AudioMonitor, ARateOf0KeepsTheOpenRateOrPlaysAt32000) {
    const Clock clock;
    AudioMonitor monitor(clock);
    const struct {
        int rate;
        bool closeFirst;
        int plays;
    } steps[] = {{0, false, 32000}, {48000, false, 48000}, {0, false, 48000}, {0, true, 32000}};
    for (const auto& step : steps) {
        if (step.closeFirst) monitor.Close();
        monitor.Open(step.rate);
        EXPECT_EQ(monitor.Rate(), step.plays) << step.rate << (step.closeFirst ? " after a close" : "");
    }
}

TEST(InputMonitor, PlaysSilenceOfTheFramesLengthWhileTheDeckIsPausedOrSettles) {
    constexpr Standard kStandard = Standard::Pal;
    const Clock clock;
    const DeviceSettings settings;
    VirtualDeck link(clock, std::make_unique<SampleTape>(kStandard));
    DeviceCore core{clock, settings, link, kStandard};
    InputMonitor monitor(core);

    std::vector<std::int16_t> sound(2 * 1920);
    std::iota(sound.begin(), sound.end(), 1);
    Bytes frame(BlackDvFrame(kStandard).begin(), BlackDvFrame(kStandard).end());
    InsertDvAudio(frame, kStandard, {}, sound);
    const std::vector<std::int16_t> silence(sound.size());

    const struct {
        DeckState state;
        bool silent;
    } cases[] = {{DeckState::Play, false},
                 {DeckState::PlayPause, true},
                 {DeckState::ReversePause, true},
                 {DeckState::SlowForward3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        core.status.SetState(c.state, true);
        const InputMonitor::Sound played = monitor.PlaySound(frame);
        EXPECT_EQ(played.rate, 48000);
        EXPECT_TRUE(std::ranges::equal(played.samples, c.silent ? silence : sound))
            << (c.silent ? "not silence" : "not the frame's sound");
    }

    // A command to the deck mutes what follows while the deck plays.
    ASSERT_TRUE(link.Open(kStandard));
    ASSERT_TRUE(core.deck.StartDeckThread());
    core.deck.SetPolling(false);
    ASSERT_TRUE(test::Eventually([&] { return core.deck.Control(DECK_CMD_PLAY); }));
    ASSERT_TRUE(test::Eventually([&] { return core.status.State() == DeckState::Play; }));
    EXPECT_TRUE(std::ranges::equal(monitor.PlaySound(frame).samples, silence));
}

}  // namespace
}  // namespace vindral
