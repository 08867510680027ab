#include <algorithm>

#include "dv/codec.h"
#include "editor/engine/edit/clip_ref.h"
#include "editor/engine/edit/edit_list.h"
#include "editor/engine/playback/output_queue.h"
#include "tests/editor/engine/playback/transport_fixture.h"
#include "tests/support/commands.h"

namespace vindral::test {
namespace {

class Stills : public TransportTest {
protected:
    int Shown() const { return NumberOf(engine.GetShownFrame()); }
    int LastPeak() const { return PeakOf(SoundOfOutputFrame(engine.GetNextOutputFrame() - 1)); }
};

TEST_F(Stills, JumpsAndStepsStayOnTheTimeline) {
    engine.GoToFrame(5);
    EXPECT_EQ(engine.GetOutputState(), OutputState::None);
    AppendNumberedClip(20);
    ASSERT_TRUE(engine.AppendMainAvClip(folder / "numbered.avi", 5, 14));

    const auto expectAt = [&](int position, int picture) {
        EXPECT_EQ(engine.GetCurrentFrame(), position);
        EXPECT_EQ(window->WaitFor(ID_ENGINE_FRAME), position);
        EXPECT_TRUE(WaitForPreview(picture)) << position;
    };
    engine.StepBackward();
    expectAt(0, 0);
    engine.StepForward();
    expectAt(1, 1);
    engine.GoToFrame(1000);
    expectAt(29, 14);
    engine.StepForward();
    expectAt(29, 14);
    engine.GoToFirstFrame();
    expectAt(20, 5);
    engine.GoToFrame(3);
    expectAt(3, 3);
    engine.GoToLastFrame();
    expectAt(engine.FindNextEditPoint(3), engine.FindNextEditPoint(3) == 20 ? 5 : 19);
    engine.GoToMainAvClip(2);
    EXPECT_EQ(engine.GetCurrentFrame(), engine.FindNextEditPoint(3)) << "there is no third clip";
    engine.GoToMainAvClip(1);
    expectAt(20, 5);
}

TEST_F(Stills, AreHeardOnceAndNotWhileMuted) {
    AppendNumberedClip(10);
    engine.GoToFrame(2);
    EXPECT_GT(LastPeak(), 1000);
    engine.GoToFrame(2);
    EXPECT_EQ(LastPeak(), 0);
    engine.StepForward();
    EXPECT_GT(LastPeak(), 1000);
    engine.SetMute(true);
    engine.GoToFrame(7);
    EXPECT_EQ(LastPeak(), 0);
}

TEST_F(Stills, AHeldPictureIsCopiedAndShownOnce) {
    AppendNumberedClip(10);
    engine.GoToFrame(8);
    {
        Picture held(Standard::Ntsc);
        Copy(engine.GetShownFrame(), held);
        engine.SetHeldFrame(held);
    }
    engine.GoToFrame(1);
    EXPECT_EQ(Shown(), 8);
    engine.GoToFrame(1);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(Stills, AnEncodedOutputGetsTheSourceFrame) {
    AppendNumberedClip(10);
    ZekSetAdjustment(ADJ_OUTPUT_MODE, 1);
    engine.GoToFrame(6);

    Picture sent(Standard::Ntsc);
    SoftCodecDecodeDV({RtuGetPlaybackFrameAddrEncoded(0), FrameBytes(Standard::Ntsc)}, sent.view());
    EXPECT_EQ(NumberOf(sent), 6);
}

TEST_F(Stills, AFlushDropsWhatADragHasQueued) {
    AppendNumberedClip(30);
    Clock::Process().SetSpeed(0.05);
    for (int frame = 0; frame < 20; ++frame) engine.GoToFrame(frame);

    engine.FlushQueuedFrames(25);
    EXPECT_LE(engine.GetNextOutputFrame(), RtuGetPlaybackFrame() + 3);
    EXPECT_EQ(Shown(), 25);
}

TEST_F(Stills, AnOutputThatSomeoneEndedIsBegunAgain) {
    AppendNumberedClip(10);
    engine.GoToFrame(1);
    RtuEndPlayback();
    engine.GoToFrame(5);
    EXPECT_TRUE(WaitForPreview(5));
}

TEST_F(Stills, AGivenDvFrameLeavesTheOutputToTheEngine) {
    AppendNumberedClip(10);
    engine.GoToFrame(4);
    const OutputState before = engine.GetOutputState();
    ASSERT_NE(before, OutputState::None);

    EXPECT_FALSE(engine.ShowDvFrame(BlackDvFrame(Standard::Ntsc), true));
    EXPECT_EQ(engine.GetOutputState(), before);
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(PlayToEnd(), 9) << "no other playback holds the output";
}

TEST_F(Stills, ScrubbingPlaysOneClipAtItsLevelUnderTheSamePicture) {
    AppendNumberedClip(30);
    Ffmpeg("-f lavfi -i aevalsrc=0.25:s=48000:d=0.5 -ac 2 " + Quoted(folder / "level.wav"));
    ASSERT_TRUE(engine.AppendExAudioClip(3, folder / "level.wav", 0, kSourceEnd, 10));

    engine.GoToFrame(9);
    const int queuedBefore = engine.GetNextOutputFrame();
    engine.ScrubExAudioClip(3, 0);
    EXPECT_EQ(engine.GetNextOutputFrame(), queuedBefore) << "the play head is outside the clip";

    engine.GoToFrame(10);
    engine.ScrubExAudioClip(3, 0);
    const int full = LastPeak();
    ASSERT_TRUE(engine.SetExAudioAllLevels(3, 0, 50));
    engine.ScrubExAudioClip(3, 0);

    const std::vector<std::int16_t> sound = SoundOfOutputFrame(engine.GetNextOutputFrame() - 1);
    EXPECT_GT(full, 5000);
    EXPECT_EQ(sound, std::vector<std::int16_t>(sound.size(), static_cast<std::int16_t>(full / 2)));
    EXPECT_EQ(Shown(), 10);
}

TEST_F(Stills, ScrubbingOnAnOutputThatStoodStillShowsThePlayHeadsFrameAgain) {
    AppendNumberedClip(30);
    Ffmpeg("-f lavfi -i aevalsrc=0.25:s=48000:d=0.5 -ac 2 " + Quoted(folder / "level.wav"));
    ASSERT_TRUE(engine.AppendExAudioClip(3, folder / "level.wav", 0, kSourceEnd, 10));
    engine.GoToFrame(12);

    // The device all but stops, so the queue fills and then stays full, unless the device happens
    // to move on just then.
    Clock::Process().SetSpeed(0.005);
    bool begunAnew = false;
    for (int scrub = 0; scrub < 3 * OutputQueue::Capacity() && !begunAnew; ++scrub) {
        const int before = engine.GetNextOutputFrame();
        engine.ScrubExAudioClip(3, 0);
        begunAnew = engine.GetNextOutputFrame() < before;
    }
    Clock::Process().SetSpeed(4);
    EXPECT_TRUE(begunAnew);
    EXPECT_EQ(Shown(), 12);
}

/// Lets Shift up after a number of steps.
class ShiftHeld : public RecordingUi {
public:
    explicit ShiftHeld(int steps) : m_steps(steps) { SetKey(Key::Shift, true); }

    void ProcessEvents() override {
        duringStep();
        if (--m_steps == 0) SetKey(Key::Shift, false);
    }

    std::function<void()> duringStep = [] {};

private:
    int m_steps;
};

TEST_F(Stills, AHeldStepMovesByTheKeysAndEndsWhereTheOutputIs) {
    struct Case {
        bool control, space;
        int step;
    };
    AppendNumberedClip(200);
    for (const Case& c : {Case{false, false, 4}, {true, false, 16}, {false, true, 1}, {true, true, 4}}) {
        engine.GoToFrame(0);
        ShiftHeld keys(10);
        keys.SetKey(Key::Control, c.control);
        keys.SetKey(Key::Space, c.space);
        int steps = 0;
        keys.duringStep = [&] {
            engine.GoToFrame(199);  // From an event: it must not get in between.
            EXPECT_EQ(engine.GetCurrentFrame(), ++steps * c.step);
        };
        engine.StepForward();

        EXPECT_GE(engine.GetCurrentFrame(), c.step);
        EXPECT_EQ(engine.GetCurrentFrame() % c.step, 0);
        EXPECT_TRUE(WaitForPreview(engine.GetCurrentFrame()));
        EXPECT_EQ(engine.GetShuttleSpeed(), 0);
    }

    engine.GoToFrame(2);
    const ShiftHeld keys(1);
    engine.StepBackward();
    EXPECT_EQ(engine.GetCurrentFrame(), 0);
}

TEST_F(Stills, OnlyAHeldStepAsksForPlaybackToResume) {
    constexpr auto kResume = static_cast<Notification>(33000);
    AppendNumberedClip(50);
    engine.SetLoopPlayback(true);

    ASSERT_TRUE(Start(AVIJOB_PLAY));
    engine.StepForward(kResume);
    EXPECT_FALSE(engine.IsBusy());
    EXPECT_EQ(window->Count(kResume), 0);

    ASSERT_TRUE(Start(AVIJOB_PLAY));
    ShiftHeld keys(-1);
    keys.duringStep = [&] { keys.SetKey(Key::Shift, engine.GetShuttleSpeed() == 0); };
    engine.StepForward(kResume);
    EXPECT_EQ(window->Count(kResume), 1);
}

}  // namespace
}  // namespace vindral::test
