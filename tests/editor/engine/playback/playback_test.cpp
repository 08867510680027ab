#include <algorithm>

#include "editor/engine/playback/transport.h"
#include "tests/editor/engine/playback/transport_fixture.h"

namespace vindral::test {
namespace {

class Playback : public TransportTest {
protected:
    /// Collects the pictures that the job queues, in order.
    void WatchQueue() {
        window->eachRound = [this] {
            for (; m_watched < engine.GetNextOutputFrame(); ++m_watched) {
                const PictureView slot{RtuGetPlaybackFrameAddr(m_watched), Standard::Ntsc};
                queued.push_back(NumberOf(slot));
                if (keepPictures) Copy(slot, pictures.emplace_back(Standard::Ntsc));
            }
        };
    }

    void StopAndWaitForDone() {
        engine.Stop();
        ASSERT_TRUE(window->WaitFor(ID_ENGINE_PLAY_DONE));
    }

    std::vector<int> queued;
    bool keepPictures = false;
    std::vector<Picture> pictures;

private:
    int m_watched = 0;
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
        int frames, end;
    };
    EXPECT_EQ(PlayToEnd(), 0) << "an empty timeline";
    AppendNumberedClip(40);
    for (const Case& c : {
             Case{-1, -1, 30, 10, 39},
             Case{10, 19, 10, 10, 19},
             Case{12, 12, 12, 1, 12},
             Case{10, 19, 2, 10, 19},   // In front of IN.
             Case{10, 19, 25, 0, 25},   // Past OUT.
             Case{35, 44, 35, 10, 39},  // OUT past the end.
             Case{-1, -1, 500, 0, 39},
         }) {
        engine.SetInOutRange(c.in, c.out);
        engine.SetCurrentFrame(c.position);
        EXPECT_EQ(PlayToEnd(), c.end) << c.in << ' ' << c.position;
        EXPECT_EQ(engine.LastPlaybackTally().frames, c.frames) << c.in << ' ' << c.position;
        EXPECT_FALSE(engine.IsPlaybackStarting());
    }
}

TEST_F(Playback, GivesThePicturesOfStills) {
    AppendNumberedClip(20);
    ASSERT_TRUE(engine.AppendMainAvClip(folder / "numbered.avi"));
    ASSERT_EQ(engine.AddTransition({.clip = 0, .length = 10}), 0);
    keepPictures = true;
    WatchQueue();
    ASSERT_EQ(PlayToEnd(), 29);

    ASSERT_EQ(pictures.size(), 30U);
    EXPECT_NEAR(NumberOf(pictures[15]), 10, 2) << "half of 15 and half of 5";
    for (int frame = 0; frame < 30; ++frame) {
        engine.GoToFrame(frame);
        EXPECT_TRUE(std::ranges::equal(engine.GetShownFrame().bytes(), pictures[frame].view().bytes()))
            << frame;
    }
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
    ASSERT_TRUE(Start(AVIJOB_PLAY));
    ASSERT_TRUE(Eventually([&] { return RtuGetPlaybackFrame() > 5; }));

    EXPECT_TRUE(engine.TogglePause());
    ASSERT_TRUE(Eventually([] { return ZekGetDriverState() == DriverState::PlaybackPaused; }));
    engine.UpdateStatusText();
    EXPECT_EQ(engine.GetStatusText(), "PLAY PAUSE");
    const int pausedAt = RtuGetPlaybackFrame();
    Clock::Process().SleepFor(PlayingTime(Standard::Ntsc, 10));
    EXPECT_LE(RtuGetPlaybackFrame(), pausedAt + 1);

    EXPECT_FALSE(engine.TogglePause());
    ASSERT_TRUE(Eventually([&] { return RtuGetPlaybackFrame() > pausedAt + 5; }));
    StopAndWaitForDone();
    EXPECT_TRUE(WaitForPreview(engine.GetCurrentFrame()));
    EXPECT_EQ(engine.GetNextOutputFrame(), RtuGetPlaybackFrame() + 1);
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

    engine.GoToFrame(4);
    EXPECT_EQ(NumberOf(engine.GetShownFrame()), 4);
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
