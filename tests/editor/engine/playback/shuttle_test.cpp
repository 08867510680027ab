#include <algorithm>

#include "editor/engine/playback/shuttle_speed.h"
#include "tests/editor/engine/playback/transport_fixture.h"

namespace vindral::test {
namespace {

class Shuttle : public TransportTest {
protected:
    /// Shuttles until an end stops it, and gives the frames that were put out.
    std::vector<int> RunOut(int from, int speed) {
        engine.EndOutput();
        engine.SetCurrentFrame(from);
        engine.SetShuttleSpeed(speed);
        EXPECT_TRUE(Start(AVIJOB_SHUTTLE));
        EXPECT_TRUE(Eventually([&] { return engine.GetShuttleSpeed() == 0; }));
        const int end = speed > 0 ? engine.GetTimelineLength() - 1 : 0;
        EXPECT_TRUE(Eventually([&] { return engine.GetStatusFrame() == end; }));
        engine.Stop();
        EXPECT_EQ(window->WaitFor(ID_ENGINE_SHUTTLE_DONE), end);

        std::vector<int> frames;
        for (int i = 0; i < engine.GetNextOutputFrame(); ++i) {
            frames.push_back(NumberOf(PictureView{RtuGetPlaybackFrameAddr(i), Standard::Ntsc}));
        }
        // How often the end is shown depends on when the stop came.
        while (frames.size() > 1 && frames[frames.size() - 2] == end) frames.pop_back();
        return frames;
    }
};

TEST_F(Shuttle, MovesAtItsSpeedAndStopsOnTheEnds) {
    AppendNumberedClip(40);
    EXPECT_EQ(RunOut(20, kShuttleIndexX4), (std::vector{24, 28, 32, 36, 39}));
    EXPECT_EQ(RunOut(20, -kShuttleIndexX8), (std::vector{12, 4, 0}));
    EXPECT_EQ(RunOut(5, kMaxShuttleIndex), (std::vector{39}));
    EXPECT_EQ(RunOut(3, -3), (std::vector{2, 2, 2, 2, 1, 1, 1, 1, 0}));
    EXPECT_EQ(RunOut(36, 4), (std::vector{37, 37, 38, 38, 39}));
    EXPECT_GT(PeakOf(SoundOfOutputFrame(1)), 1000) << "a held frame's sound goes on";
    EXPECT_EQ(window->Count(ID_ENGINE_FRAME), 0);
}

TEST_F(Shuttle, AChangeOfSpeedTakesEffectFromTheFrameThatIsShowing) {
    AppendNumberedClip(200);
    Clock::Process().SetSpeed(0.05);  // So that even a busy machine gets ahead of the output.
    engine.SetShuttleSpeed(kShuttleIndexX1);
    ASSERT_TRUE(Start(AVIJOB_SHUTTLE));
    ASSERT_TRUE(Eventually([&] { return engine.GetCurrentFrame() > engine.GetStatusFrame() + 8; }));
    const int queuedUpTo = engine.GetCurrentFrame();

    EXPECT_EQ(engine.ChangeShuttleSpeed(0), 0);
    ASSERT_TRUE(Eventually([&] { return engine.GetCurrentFrame() == engine.GetStatusFrame(); }));
    EXPECT_LT(engine.GetCurrentFrame(), queuedUpTo);
    EXPECT_TRUE(WaitForPreview(engine.GetCurrentFrame()));
    EXPECT_TRUE(engine.IsShuttleActive());
}

TEST_F(Shuttle, NamesItsSpeedAndKeepsItOnlyWhenAsked) {
    engine.SetMode(TransportMode::Shuttling);
    for (const auto& [delta, text] :
         {std::pair{1, "SHUTTLE 1/20"}, {30, "SHUTTLE FF"}, {-15, "SHUTTLE -1/2"}, {-30, "SHUTTLE REV"}}) {
        EXPECT_EQ(engine.ChangeShuttleSpeed(delta), kMaxShuttleIndex);
        engine.UpdateStatusText();
        EXPECT_EQ(engine.GetStatusText(), text);
    }

    AppendNumberedClip(100);
    for (const bool keep : {true, false}) {
        engine.SetCurrentFrame(50);
        engine.SetShuttleSpeed(1);
        ASSERT_TRUE(Start(AVIJOB_SHUTTLE));
        engine.SetShuttleSpeed(-1, keep);
        engine.StopAndWait();
        EXPECT_EQ(engine.GetShuttleSpeed(), keep ? -1 : 0);
    }
}

TEST(ShuttleFields, SlowSpeedsShowThemInTheOrderOfMotion) {
    using enum ShuttleField;
    const auto fieldsOfAFrame = [](int speed) {
        std::vector<ShuttleField> fields;
        for (int left = PaceOfShuttleSpeed(speed).hold; left >= 0; --left) {
            fields.push_back(IsShuttleStepDue(speed, left, 0));
        }
        return fields;
    };
    EXPECT_EQ(fieldsOfAFrame(3), (std::vector{Earlier, Earlier, Later, Later}));
    EXPECT_EQ(fieldsOfAFrame(-4), (std::vector{Later, Earlier}));
    EXPECT_EQ(std::ranges::count(fieldsOfAFrame(1), Earlier), 10);
    EXPECT_EQ(fieldsOfAFrame(kShuttleIndexX4), (std::vector{Both}));
    EXPECT_EQ(IsShuttleStepDue(0, 0, -2), Earlier);
    EXPECT_EQ(IsShuttleStepDue(0, 0, 2), Later);
}

}  // namespace
}  // namespace vindral::test
