#include <algorithm>
#include <set>

#include "dv/codec.h"
#include "editor/engine/playback/shuttle_speed.h"
#include "editor/engine/playback/transport.h"
#include "graphics/scope_feed.h"
#include "tests/editor/engine/playback/transport_fixture.h"
#include "tests/support/commands.h"

namespace vindral::test {
namespace {

class Playback : public TransportTest {
protected:
    /// Returns once the device has paused, and the job has gone on from that. Needs `CountRounds`.
    void PauseAndSettle() {
        EXPECT_TRUE(engine.TogglePause());
        ASSERT_TRUE(Eventually([] { return ZekGetDriverState() == DriverState::PlaybackPaused; }));
        const int seen = m_rounds;
        ASSERT_TRUE(Eventually([&] { return m_rounds > seen; }));
    }

    void CountRounds() {
        window->eachRound = [this] { ++m_rounds; };
    }

private:
    std::atomic<int> m_rounds = 0;
};

TEST_F(Playback, PlaysEveryFrameInOrderAndStandsOnTheLast) {
    AppendNumberedClip(150);
    ASSERT_TRUE(engine.AppendMainAvClip(folder / "numbered.avi"));
    WatchQueue();

    EXPECT_EQ(PlayToEnd(), 299);

    std::vector<int> expected = Counting(0, 149);
    std::ranges::copy(Counting(0, 149), std::back_inserter(expected));
    EXPECT_EQ(queued, expected);
    EXPECT_EQ(engine.LastPlaybackTally().frames, 300);
    EXPECT_EQ(Previewed().back(), 149);
    EXPECT_FALSE(engine.IsBusy());
    EXPECT_EQ(engine.GetJob(), AVIJOB_NONE);

    // The output outlives the job, and stills go on from it.
    engine.GoToFrame(7);
    EXPECT_TRUE(WaitForPreview(7));
}

TEST_F(Playback, CoversTheRangeFromThePlayHead) {
    struct Case {
        int in, out, position;
        int start, frames, end;
    };
    EXPECT_EQ(PlayToEnd(), 0) << "an empty timeline";
    AppendNumberedClip(40);
    for (const Case& c : {
             Case{-1, -1, 30, 30, 10, 39},
             Case{10, 19, 10, 10, 10, 19},
             Case{12, 12, 12, 12, 1, 12},
             Case{10, 19, 2, 10, 10, 19},   // In front of IN.
             Case{10, 19, 25, 25, 0, 25},   // Past OUT.
             Case{35, 44, 35, 35, 10, 39},  // OUT past the end.
             Case{19, 10, 10, 10, 10, 19},  // Set the wrong way round.
             Case{-1, -1, 500, 500, 0, 39},
         }) {
        engine.SetInOutRange(c.in, c.out);
        engine.SetCurrentFrame(c.position);
        // Asking what a run would play changes nothing.
        const InOutRange marks = engine.GetInOutRange();
        EXPECT_EQ(engine.PreparePlayback().start, c.start) << c.in << ' ' << c.position;
        EXPECT_EQ(engine.GetCurrentFrame(), c.position);
        EXPECT_TRUE(engine.GetInOutRange().in == marks.in && engine.GetInOutRange().out == marks.out);

        EXPECT_EQ(PlayToEnd(), c.end) << c.in << ' ' << c.position;
        EXPECT_EQ(engine.LastPlaybackTally().frames, c.frames) << c.in << ' ' << c.position;
        EXPECT_FALSE(engine.IsPlaybackStarting());
    }
}

// With the pictures going out as they lie on tape, a transition sends its A side while the timeline
// plays, whichever side it shows standing still: the output moves on through the side it starts from.
TEST_F(Playback, SendsATransitionsASideToAnOutputOfTapeFrames) {
    const std::filesystem::path file = MakeNumberedClip(folder / "sides.avi", 60);
    ASSERT_TRUE(engine.AppendMainAvClip(file, 0, 11));
    ASSERT_TRUE(engine.AppendMainAvClip(file, 40, 51));
    ASSERT_EQ(engine.AddTransition({.clip = 0, .length = 6}), 0);
    const int outputMode = ZekGetAdjustment(ADJ_OUTPUT_MODE);
    ZekSetAdjustment(ADJ_OUTPUT_MODE, 1);

    std::set<int> sent;
    int watched = engine.GetNextOutputFrame();
    window->eachRound = [&] {
        for (; watched < engine.GetNextOutputFrame(); ++watched) {
            Picture picture(Standard::Ntsc);
            SoftCodecDecodeDV({RtuGetPlaybackFrameAddrEncoded(watched), FrameBytes(Standard::Ntsc)},
                              picture.view());
            sent.insert(NumberOf(picture));
        }
    };
    engine.SetCurrentFrame(0);
    EXPECT_EQ(PlayToEnd(), 17);
    window->eachRound = [] {};
    ZekSetAdjustment(ADJ_OUTPUT_MODE, outputMode);

    for (const int aSide : Counting(6, 11)) EXPECT_TRUE(sent.contains(aSide)) << aSide;
    for (const int bSide : Counting(40, 45)) EXPECT_FALSE(sent.contains(bSide)) << bSide;
    EXPECT_TRUE(sent.contains(46) && sent.contains(51));
}

// The output starts after two frames, so that playback starts quickly, though a transition or an
// Insert AV clip lies just ahead: the queue fills behind it from then on.
//
//   Insert AV                         |  i  |
//   Main AV   |     a     |xxxxxx|     b      |
TEST_F(Playback, StartsTheOutputAfterTwoFramesHoweverCostlyTheyAre) {
    const std::filesystem::path file = MakeNumberedClip(folder / "clip.avi", 40);
    ASSERT_TRUE(engine.AppendMainAvClip(file));
    ASSERT_TRUE(engine.AppendMainAvClip(file));
    ASSERT_EQ(engine.AddTransition({.clip = 0, .length = 6}), 0);
    const FrameRange transition = engine.GetTransitionRange(0);
    ASSERT_TRUE(engine.AppendInsertAvClip(file, 0, 9, 50));

    int first = -1;
    int prerolled = -1;
    window->eachRound = [&] {
        const int next = engine.GetNextOutputFrame();
        if (first < 0) first = next;
        if (prerolled < 0 && ZekGetDriverState() == DriverState::Playing) prerolled = next - first;
    };
    for (const int start : {0, transition.start - 1, transition.start, 50}) {
        first = prerolled = -1;
        engine.SetInOutRange(start, start + 9);
        engine.SetCurrentFrame(start);
        PlayToEnd();
        EXPECT_EQ(prerolled, 2) << start;
    }
    window->eachRound = [] {};
}

TEST_F(Playback, AndShuttleLeaveTheProjectsSoundRateAsItWas) {
    AppendNumberedClip(20);
    const int before = CMltAvi::GetProjectAudioRate();
    for (const int rate : {0, 44100, 32000}) {
        engine.SetProjectAudioRate(rate);
        const int code = CMltAvi::GetProjectAudioRate();
        engine.SetCurrentFrame(0);
        EXPECT_EQ(PlayToEnd(), 19) << rate;
        EXPECT_EQ(CMltAvi::GetProjectAudioRate(), code) << rate;

        engine.SetCurrentFrame(10);
        engine.SetShuttleSpeed(kShuttleIndexX1);
        ASSERT_TRUE(Start(AVIJOB_SHUTTLE));
        EXPECT_TRUE(Eventually([&] { return engine.GetShuttleSpeed() == 0; }));
        engine.StopAndWait();
        EXPECT_EQ(CMltAvi::GetProjectAudioRate(), code) << rate;
    }
    engine.SetProjectAudioRate(before);
}

TEST_F(Playback, AStalledJobIsAnUnderrunThatStopsOnlyWhenAsked) {
    AppendNumberedClip(120);
    bool stalled = false;
    window->eachRound = [&] {
        if (engine.GetCurrentFrame() < 15 || std::exchange(stalled, true)) return;
        Eventually([&] { return RtuGetPlaybackFrame() == engine.GetNextOutputFrame() - 1; });
    };

    EXPECT_EQ(PlayToEnd(), 119);
    EXPECT_GE(engine.LastPlaybackTally().underruns, 1);
    EXPECT_EQ(window->Count(ID_ENGINE_UNDERRUN), 0);

    stalled = false;
    engine.Modes().m_bStopPlayback = true;
    engine.SetCurrentFrame(0);
    EXPECT_LT(PlayToEnd(), 100);
    EXPECT_EQ(window->Count(ID_ENGINE_UNDERRUN), 1);
}

TEST_F(Playback, LoopsARangeShorterThanTheQueue) {
    AppendNumberedClip(30);
    WatchQueue();
    engine.SetLoopPlayback(true);
    engine.SetInOutRange(10, 14);
    ASSERT_TRUE(Start(AVIJOB_PLAY));
    EXPECT_FALSE(Start(AVIJOB_SHUTTLE));

    ASSERT_TRUE(Eventually([] { return RtuGetPlaybackFrame() > 40; }));
    for (const int frame : {10, 14, 11}) {
        EXPECT_TRUE(Eventually([&] { return engine.GetCurrentFrame() == frame; }));
    }
    engine.UpdateStatusText();
    EXPECT_EQ(engine.GetStatusText(), "PLAY IN-OUT");

    engine.SetLoopPlayback(false);
    EXPECT_EQ(window->WaitFor(ID_ENGINE_PLAY_DONE), 14);
    for (std::size_t i = 0; i < queued.size(); ++i) ASSERT_EQ(queued[i], 10 + static_cast<int>(i % 5));
}

TEST_F(Playback, PausesGoesOnAndStopsWhereItIsShowing) {
    AppendNumberedClip(100);
    engine.SetLoopPlayback(true);
    CountRounds();
    ASSERT_TRUE(Start(AVIJOB_PLAY));
    ASSERT_TRUE(Eventually([&] { return RtuGetPlaybackFrame() > 5; }));

    PauseAndSettle();
    engine.UpdateStatusText();
    EXPECT_EQ(engine.GetStatusText(), "PLAY PAUSE");
    const std::vector<int> shown = Previewed();
    Clock::Process().SleepFor(PlayingTime(Standard::Ntsc, 10));
    EXPECT_EQ(Previewed(), shown);
    EXPECT_TRUE(Eventually([&] { return engine.GetCurrentFrame() == shown.back(); }));

    const int pausedAt = RtuGetPlaybackFrame();
    EXPECT_FALSE(engine.TogglePause());
    ASSERT_TRUE(Eventually([&] { return RtuGetPlaybackFrame() > pausedAt + 5; }));
    engine.Stop();
    ASSERT_TRUE(window->WaitFor(ID_ENGINE_PLAY_DONE));
    EXPECT_TRUE(WaitForPreview(engine.GetCurrentFrame()));
    EXPECT_EQ(engine.GetNextOutputFrame(), RtuGetPlaybackFrame() + 1);
}

TEST_F(Playback, APauseShowsTheChosenFieldAlone) {
    // The earlier field, on the odd lines, reads as 130 and the later one as 30.
    const ClipRecipe stripes{.frames = 10,
                             .picture = "color=black",
                             .filter = "scale=720:480,geq=cb=128:cr=128:lum='50+100*mod(Y,2)'"};
    ASSERT_TRUE(engine.AppendMainAvClip(MakeClip(folder / "stripes.avi", stripes)));
    engine.SetLoopPlayback(true);
    CountRounds();
    ASSERT_TRUE(Start(AVIJOB_PLAY));
    const auto previewShows = [&](int number) {
        return Eventually([&] { return !Previewed().empty() && std::abs(Previewed().back() - number) < 10; });
    };
    ASSERT_TRUE(previewShows(30));

    ZekSetAdjustment(ADJ_PAUSE_FIELD, 1);
    PauseAndSettle();
    EXPECT_TRUE(previewShows(130));

    EXPECT_FALSE(engine.TogglePause());
    EXPECT_TRUE(previewShows(30));
    engine.StopAndWait();
}

TEST_F(Playback, GivesTheScopesWhatIsShowingAndNotWhatIsQueued) {
    AppendNumberedClip(100);
    ScopeFeed scope;
    engine.SetScope(&scope);
    engine.GoToFrame(7);
    ASSERT_TRUE(scope.LatestPicture());
    EXPECT_EQ(NumberOf(*scope.LatestPicture()), 7);

    window->eachRound = [&] { EXPECT_EQ(NumberOf(*scope.LatestPicture()), engine.GetCurrentFrame()); };
    EXPECT_EQ(PlayToEnd(), 99);
    EXPECT_EQ(NumberOf(*scope.LatestPicture()), 99);
    engine.SetScope(nullptr);
}

TEST_F(Playback, LabelsEachSlotWithItsFrameAndTimeCodes) {
    AppendNumberedClip(40);
    ASSERT_TRUE(engine.TrimMainAvClip(0, 30, 39));
    engine.Modes().m_nBeginTimecode = 100;
    const auto lastLabel = [&] {
        const PlaybackSlotTrailer& trailer =
            SlotTrailer({RtuGetPlaybackFrameAddr(engine.GetNextOutputFrame() - 1), Standard::Ntsc});
        return std::tuple(trailer.sourceTimecode, trailer.timelineFrame, trailer.timecodeFrame);
    };

    engine.GoToFrame(2);
    EXPECT_EQ(lastLabel(), std::tuple(PackTimecode({0, 0, 1, 2}), 2, 102));
    PlayToEnd();
    EXPECT_EQ(lastLabel(), std::tuple(PackTimecode({0, 0, 1, 9}), 9, 109));
}

TEST_F(Playback, EndsOnEscapeOnARequestOnAnEditAndAtOnce) {
    AppendNumberedClip(20);
    engine.SetLoopPlayback(true);
    const std::vector<std::function<void()>> ways{
        [&] { engine.Stop(); },
        [&] { engine.RequestStop(); },
        [&] { EXPECT_TRUE(engine.AppendMainAvClip(folder / "numbered.avi")); },
        [&] { engine.EndOutput(); },
        [&] { ui.SetKey(Key::Escape, true); },
    };
    for (const bool underWay : {false, true}) {
        for (const auto& stop : ways) {
            ASSERT_TRUE(Start(AVIJOB_PLAY));
            ASSERT_TRUE(!underWay || Eventually([&] { return !engine.IsPlaybackStarting(); }));
            stop();
            ASSERT_TRUE(window->WaitFor(ID_ENGINE_PLAY_DONE));
            ui.SetKey(Key::Escape, false);
        }
    }
}

TEST_F(Playback, SkipsFramesWhenSetTo) {
    AppendNumberedClip(9);
    engine.Modes().m_nSkipFrame = 2;
    WatchQueue();
    EXPECT_EQ(PlayToEnd(), 8);
    EXPECT_EQ(queued, (std::vector{0, 0, 0, 3, 3, 3, 6, 6, 6}));
    const PlaybackSlotTrailer& last =
        SlotTrailer({RtuGetPlaybackFrameAddr(engine.GetNextOutputFrame() - 1), Standard::Ntsc});
    EXPECT_EQ(std::pair(last.timelineFrame, last.sourceTimecode), std::pair(8, 0))
        << "a repeat has no time code";

    engine.GoToFrame(4);
    EXPECT_EQ(NumberOf(engine.GetShownFrame()), 4);
}

TEST_F(Playback, TakesASwitchWithTheNextFrameAndPlaysOn) {
    AppendNumberedClip(40);
    WatchQueue();
    const std::function<void()> watch = window->eachRound;
    window->eachRound = [&] {
        watch();
        if (queued.size() >= 10) engine.Modes().m_nSkipFrame = 1;
    };
    EXPECT_EQ(PlayToEnd(), 39);

    // Nothing was played twice, so playback did not begin again; after the switch each picture shows twice.
    ASSERT_GE(queued.size(), 30U);
    EXPECT_EQ(std::vector(queued.begin(), queued.begin() + 10), Counting(0, 9));
    EXPECT_TRUE(std::ranges::is_sorted(queued));
    const std::set<int> lastTen(queued.end() - 10, queued.end());
    EXPECT_LE(lastTen.size(), 6U);
}

TEST_F(Playback, LeavesACaptureAlone) {
    AppendNumberedClip(10);
    ASSERT_TRUE(ZekSetInputChannel(kInputChannelDv) && ZekBeginCapture());

    EXPECT_EQ(PlayToEnd(), 0);
    EXPECT_FALSE(engine.ShowFrameAt(3));
    EXPECT_EQ(ZekGetDriverState(), DriverState::CaptureArmed);
}

}  // namespace
}  // namespace vindral::test
