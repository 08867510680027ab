#include <gmock/gmock.h>

#include <optional>
#include <thread>

#include "deck/sample_tape.h"
#include "deck/virtual_deck.h"
#include "devlib/frame_timer.h"
#include "devlib/input_stream.h"
#include "devlib/playback.h"
#include "tests/support/recorders.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

using test::Eventually;
using test::NoThreadsToBeHad;

/// The virtual deck with the faults of a real link. Each count is of the calls that are yet to fail.
class FaultyDeck : public VirtualDeck {
public:
    explicit FaultyDeck(const Clock& clock)
        : VirtualDeck(clock, std::make_unique<SampleTape>(Standard::Ntsc)) {}

    bool Open(Standard standard) override {
        if (Fails(openFailures) || !VirtualDeck::Open(standard)) return false;
        if (threadsRunOutAfterOpen) noThreads.emplace();
        return true;
    }
    bool PrepareInput() override { return !Fails(prepareFailures) && VirtualDeck::PrepareInput(); }
    bool RunInput() override { return !Fails(runFailures) && VirtualDeck::RunInput(); }
    bool StartOutput() override {
        noThreads.reset();
        return !Fails(outputFailures) && VirtualDeck::StartOutput();
    }

    ByteSpan OutputBuffer(int number) override {
        feedsLate.wait(true);
        return VirtualDeck::OutputBuffer(number);
    }

    bool StartTimedRecording(TimedRecording recording) override {
        if (!keepsTimedRecordings) return VirtualDeck::StartTimedRecording(std::move(recording));
        timedRecording = std::move(recording);
        return true;
    }

    bool MirelSendAVCCommand(avc::Frame& frame) override {
        if (frame.code() == avc::kControl) ++commands;
        if (frame == avc::kTimecodeQuery) {
            ++timecodeQueries;
            answersLate.wait(true);
        } else if (frame == avc::kTransportStateQuery && pollsSlowly) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++slowPolls;
        }
        return !unplugged && VirtualDeck::MirelSendAVCCommand(frame);
    }

    int openFailures = 0;
    int prepareFailures = 0;
    int runFailures = 0;
    int outputFailures = 0;
    std::atomic<bool> unplugged = false;
    std::atomic<bool> answersLate = false;  ///< Time code queries hang for as long as it is set.
    std::atomic<int> timecodeQueries = 0;
    /// Each poll of the deck's state then takes longer than the time between polls.
    std::atomic<bool> pollsSlowly = false;
    std::atomic<int> slowPolls = 0;
    std::atomic<int> commands = 0;
    /// The output is fed nothing for as long as it is set, as by an encoder that a busy machine slows.
    std::atomic<bool> feedsLate = false;
    /// A timed recording is kept for the test to call its routines, and the output is not held.
    bool keepsTimedRecordings = false;
    std::optional<TimedRecording> timedRecording;
    /// From each `Open` to the next `StartOutput`.
    bool threadsRunOutAfterOpen = false;
    std::optional<NoThreadsToBeHad> noThreads;

private:
    static bool Fails(int& failures) { return failures > 0 && failures-- > 0; }
};

class LinkFailure : public testing::Test {
protected:
    /// Repeats the query until the deck thread, which may be polling, has taken it.
    void AskForTimecode() {
        const int before = m_link.timecodeQueries;
        EXPECT_TRUE(Eventually([&] {
            m_core.deck.RequestDeckTimecode();
            return m_link.timecodeQueries > before;
        }));
    }

    const Clock m_clock{8};
    DeviceSettings m_settings;
    FaultyDeck m_link{m_clock};
    DeviceCore m_core{m_clock, m_settings, m_link, Standard::Ntsc};
};

using DeckLink = LinkFailure;

TEST_F(DeckLink, ACommandMutesTheInputSoundForFiveSecondsOrUntilTheDeckIsStable) {
    ASSERT_TRUE(m_link.Open(m_core.standard));
    ASSERT_TRUE(m_core.deck.StartDeckThread());
    m_core.deck.SetPolling(false);
    ASSERT_TRUE(Eventually([&] { return m_core.deck.Control(DECK_CMD_PLAY); }));
    ASSERT_TRUE(Eventually([&] { return m_link.commands == 1; }));
    int muted = 0;
    while (m_core.deck.TakeMutedFrame()) ++muted;
    EXPECT_EQ(muted, 5 * 30);

    m_core.deck.TakeResync();  // From a poll before the command, if there was one.
    // The link counts the command before the thread has marked it done, and a busy thread refuses
    // the next one.
    ASSERT_TRUE(Eventually([&] { return m_core.deck.Control(DECK_CMD_PAUSE); }));
    ASSERT_TRUE(Eventually([&] { return m_link.commands == 2; }));
    m_core.deck.SetPolling(true);
    ASSERT_TRUE(Eventually([&] { return m_core.deck.TakeResync(); }));
    EXPECT_FALSE(m_core.deck.TakeMutedFrame());
}

TEST_F(DeckLink, ASyncRecordHoldsTheClockUntilTheDeckRecordsAndAsksForNoNegativeDelay) {
    m_link.keepsTimedRecordings = true;
    Playback playback(m_core);
    ASSERT_TRUE(playback.Begin());
    playback.Publish(10);
    ASSERT_TRUE(playback.StartSyncRecord(100, -3, -7));
    ASSERT_TRUE(m_link.timedRecording);
    EXPECT_EQ(m_link.timedRecording->delay, 0);
    EXPECT_EQ(m_link.timedRecording->flying, -7);
    EXPECT_EQ(m_link.timedRecording->frames, 100);

    // The link sends every frame it has, but the program is shown the first until the deck records.
    ASSERT_TRUE(Eventually([&] { return m_link.OutputPosition() == 9; }));
    EXPECT_EQ(playback.ShownFrame(), 0);
    m_link.timedRecording->started();
    EXPECT_TRUE(Eventually([&] { return playback.ShownFrame() == 9; }));
    EXPECT_TRUE(playback.isSyncRecording());
    m_link.timedRecording->done();
    EXPECT_FALSE(playback.isSyncRecording());
    playback.End();
}

TEST_F(LinkFailure, InputThatCannotStartShowsBlueAndLeavesNothingTaken) {
    CaptureRing ring(m_core.memory, m_core.standard);
    InputStream input(m_core, ring);
    for (int* failures : {&m_link.openFailures, &m_link.prepareFailures, &m_link.runFailures}) {
        Bytes shown;
        const auto keepFirstPair = [&](const OverlayBand& band) {
            shown.assign(band.pixels, band.pixels + 4);
        };
        ASSERT_TRUE(m_core.overlay.SetupOverlay(kOverlayFullSize));
        m_core.overlay.Start(m_core.overlay.CreateSurface(keepFirstPair), {});

        *failures = 1;
        EXPECT_FALSE(input.StartInput());
        m_core.overlay.DestroySurface();
        EXPECT_THAT(shown, testing::ElementsAre(0x36, 0xF0, 0x36, 0x80));
        EXPECT_FALSE(m_core.streamLock.isHeld());
        EXPECT_FALSE(m_core.deck.IsRunning());

        EXPECT_TRUE(input.StartInput());
        input.EndInput();
    }
}

TEST_F(LinkFailure, OutputIsTriedTwiceAndPlaybackGoesOnWithoutIt) {
    const struct {
        int openFailures, outputFailures;
        bool hasOutput;
    } cases[] = {{0, 1, true}, {0, 2, false}, {1, 0, false}, {0, 0, true}};
    Playback playback(m_core);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.openFailures << " opens, " << c.outputFailures << " starts fail");
        m_link.openFailures = c.openFailures;
        m_link.outputFailures = c.outputFailures;
        ASSERT_TRUE(playback.Begin());
        EXPECT_EQ(m_core.streamLock.isHeld(), c.hasOutput);
        EXPECT_EQ(m_core.deck.IsRunning(), c.hasOutput);

        playback.Publish(3);
        ASSERT_TRUE(playback.Start());
        EXPECT_TRUE(Eventually([&] { return playback.ShownFrame() == 2; }));
        EXPECT_EQ(m_link.OutputPosition(), c.hasOutput ? 2 : 0);
        playback.End();
    }
}

TEST_F(LinkFailure, APauseTakesTheOutputToTheFrameShownThoughTheEncoderWasBehind) {
    std::atomic<int> previewed = -1;
    ASSERT_TRUE(m_core.overlay.SetupOverlay(kOverlayFullSize));
    m_core.overlay.Start(
        m_core.overlay.CreateSurface([&](const OverlayBand& band) { previewed = band.pixels[0]; }), {});
    // Each picture's luma is its number, so that the preview tells which frame the clock shows.
    constexpr int kFrames = 30;
    for (int frame = 0; frame < kFrames; ++frame)
        Fill(m_core.memory.picture(frame), Yuv{.y = static_cast<std::uint8_t>(frame)}.pair());
    Playback playback(m_core);
    // The encoder has only begun on the frames that the start published, and from then on feeds
    // none; the clock shows them all. A test that a busy machine held up meanwhile finds them fed,
    // and tries again.
    bool isBehind = false;
    for (int attempt = 0; attempt < 10 && !isBehind; ++attempt) {
        ASSERT_TRUE(playback.Begin());
        playback.Publish(kFrames);
        previewed = -1;
        ASSERT_TRUE(playback.Start());
        m_link.feedsLate = true;
        ASSERT_TRUE(Eventually([&] { return previewed == kFrames - 1; }));
        isBehind = playback.ShownFrame() < kFrames - 1;
        if (isBehind) break;
        m_link.feedsLate = false;
        playback.End();
    }
    ASSERT_TRUE(isBehind);

    // The pause waits for the feed that is held up.
    std::jthread pause([&] { EXPECT_TRUE(playback.Pause()); });
    ASSERT_TRUE(Eventually([&] { return playback.state() == DriverState::PlaybackPaused; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    m_link.feedsLate = false;
    m_link.feedsLate.notify_all();
    pause.join();
    EXPECT_TRUE(Eventually([&] { return playback.ShownFrame() == kFrames - 1; }));
    EXPECT_EQ(m_link.OutputPosition(), kFrames - 1);
    EXPECT_EQ(previewed, kFrames - 1);
    playback.End();
    m_core.overlay.DestroySurface();
}

TEST_F(LinkFailure, AnAnswerThatComesAfterItsCallerGaveUpStillCounts) {
    ASSERT_TRUE(m_link.Open(m_core.standard));
    m_core.deck.StartDeckThread();
    m_link.answersLate = true;
    AskForTimecode();
    EXPECT_EQ(m_core.status.Remembered().timecode, kNoPackData);
    EXPECT_FALSE(m_core.deck.Control(DECK_CMD_PAUSE)) << "the thread is still busy";

    m_link.answersLate = false;
    m_link.answersLate.notify_all();
    EXPECT_TRUE(Eventually([&] { return m_core.deck.Control(DECK_CMD_PAUSE); }));
    EXPECT_EQ(TimecodeFromBcd(m_core.status.Remembered().timecode), Timecode{});
}

TEST_F(LinkFailure, ATimecodeQueryWaitsForThePollBeforeIt) {
    ASSERT_TRUE(m_link.Open(m_core.standard));
    m_link.pollsSlowly = true;
    m_core.deck.StartDeckThread();
    // Asks all the time, as a seek does, across several polls.
    for (int query = 1; m_link.slowPolls < 5; ++query) {
        m_core.deck.RequestDeckTimecode();
        ASSERT_EQ(m_link.timecodeQueries, query) << "a busy thread left the caller with an old time code";
    }
    EXPECT_EQ(TimecodeFromBcd(m_core.status.Remembered().timecode), Timecode{});
}

TEST_F(LinkFailure, NoAnswerChangesNothing) {
    ASSERT_TRUE(m_link.Open(m_core.standard));
    m_link.unplugged = true;
    m_core.status.SetState(DeckState::PlayPause, true);
    m_core.status.SetTimecode(TimecodeToBcd({1, 2, 3, 4}, false));
    m_core.deck.StartDeckThread();
    AskForTimecode();
    EXPECT_TRUE(Eventually([&] { return m_core.deck.Control(DECK_CMD_PLAY); }));
    m_core.deck.StopDeckThread();
    EXPECT_EQ(TimecodeFromBcd(m_core.status.Remembered().timecode), (Timecode{1, 2, 3, 4}));
    EXPECT_EQ(m_core.status.State(), DeckState::PlayPause);
}

TEST_F(LinkFailure, AStopGivesUpOnAThreadStuckInTheLinkAndStartsNoSecondOne) {
    ASSERT_TRUE(m_link.Open(m_core.standard));
    ASSERT_TRUE(m_core.deck.StartDeckThread());
    m_link.answersLate = true;
    AskForTimecode();

    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(m_core.deck.StopDeckThread());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_FALSE(m_core.deck.IsRunning());
    EXPECT_FALSE(m_core.deck.Control(DECK_CMD_PLAY));
    EXPECT_FALSE(m_core.deck.StartDeckThread()) << "two threads would send at once";

    m_link.answersLate = false;
    m_link.answersLate.notify_all();
    EXPECT_TRUE(Eventually([&] { return m_core.deck.StartDeckThread(); }));
    EXPECT_TRUE(m_core.deck.StopDeckThread());
    EXPECT_EQ(m_link.commands, 0);
}

TEST_F(LinkFailure, ACommandQueuedJustBeforeTheStopIsNotSent) {
    ASSERT_TRUE(m_link.Open(m_core.standard));
    // A thread woken by the command may take it before the stop comes, and does so more often the
    // busier the machine is (half the rounds under a sanitizer at a load of 40); it sends it only
    // when it did. So the rounds go on until a stop has come first, and a round in which the count
    // stays is one whose command was dropped.
    constexpr int kMostRounds = 500;
    bool dropped = false;
    for (int round = 0; round < kMostRounds && !dropped; ++round) {
        const int before = m_link.commands;
        ASSERT_TRUE(m_core.deck.StartDeckThread());
        // A thread that a busy machine let reach its first poll refuses the command until it ends.
        ASSERT_TRUE(Eventually([&] { return m_core.deck.Control(DECK_CMD_PLAY); }));
        ASSERT_TRUE(m_core.deck.StopDeckThread());
        EXPECT_LE(m_link.commands - before, 1) << "round " << round;
        dropped = m_link.commands == before;
    }
    EXPECT_TRUE(dropped) << "every stop came after the thread had taken its command";
    // Nor does the next thread send it: a query is taken only once the thread is free.
    const int sent = m_link.commands;
    ASSERT_TRUE(m_core.deck.StartDeckThread());
    AskForTimecode();
    ASSERT_TRUE(m_core.deck.StopDeckThread());
    EXPECT_EQ(m_link.commands, sent);
}

TEST_F(LinkFailure, WithoutThreadsToBeHadEachPartOfTheDeviceDoesWithout) {
    FrameTimer timer(m_clock, Standard::Ntsc, [] {});
    const auto window = std::make_shared<test::RecordingWindow>();
    {
        const NoThreadsToBeHad noThreads;
        EXPECT_FALSE(m_link.Open(m_core.standard));
        timer.SetWindow(window);
        EXPECT_EQ(timer.Window(), nullptr);
    }
    ASSERT_TRUE(m_link.Open(m_core.standard));
    {
        const NoThreadsToBeHad noThreads;
        EXPECT_FALSE(m_core.deck.StartDeckThread());
        EXPECT_FALSE(m_core.deck.IsRunning());
        EXPECT_FALSE(m_core.deck.Control(DECK_CMD_PLAY));
    }
    m_link.Close();

    // Without a thread to encode there is no DV output, and the next start has it.
    {
        const AudioRing ring(m_core.memory.audioRing(), m_core.standard);
        std::optional<OutputStream> output;
        {
            const NoThreadsToBeHad noThreads;
            output.emplace(m_core, ring);
            EXPECT_TRUE(output->StartUnlessInputHasLink());
        }
        EXPECT_FALSE(output->Position());
        EXPECT_FALSE(m_core.streamLock.isHeld());
        EXPECT_FALSE(m_core.deck.IsRunning());

        EXPECT_TRUE(output->StartUnlessInputHasLink());
        output->PrepareUpTo(2);
        output->WaitUntilFed(2);
        EXPECT_TRUE(output->Position());
        output->Stop();
    }

    // Without a thread for its clock, playback does not begin, and holds nothing.
    {
        Playback playback(m_core);
        {
            const NoThreadsToBeHad noThreads;
            EXPECT_FALSE(playback.Begin());
        }
        EXPECT_FALSE(m_core.streamLock.isHeld());
        EXPECT_FALSE(m_core.deck.IsRunning());
        ASSERT_TRUE(playback.Begin());
        playback.End();
    }

    // Playback keeps its DV output, without a deck thread.
    m_link.threadsRunOutAfterOpen = true;
    Playback playback(m_core);
    ASSERT_TRUE(playback.Begin());
    EXPECT_FALSE(m_core.deck.IsRunning());
    playback.Publish(3);
    ASSERT_TRUE(playback.Start());
    EXPECT_TRUE(Eventually([&] { return playback.ShownFrame() == 2; }));
    EXPECT_EQ(m_link.OutputPosition(), 2);
    playback.End();
}

}  // namespace
}  // namespace vindral
