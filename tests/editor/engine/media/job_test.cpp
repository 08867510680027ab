#include <array>

#include "editor/engine/media/scale_frame_index.h"
#include "tests/editor/engine/media/media_fixture.h"

namespace vindral::test {
namespace {

using Job = MediaTest;

/// Plays until it is stopped, but sets its mode only once `mayBegin` is true.
class EndlessPlayer : public CAVIThread {
public:
    ~EndlessPlayer() override { EndJob(); }
    std::atomic<bool> mayBegin = true;

private:
    void InitInstance() override {
        Eventually([this] { return mayBegin.load(); });
        SetMode(TransportMode::Playing);
        EXPECT_TRUE(Eventually([this] { return GetMode() != TransportMode::Playing; }));
        PostTo(Owner(), ID_ENGINE_PLAY_DONE, 7);
    }
};

TEST_F(Job, OneRunsAtATimeAndTheEngineCanBeUsedAgain) {
    const auto window = std::make_shared<RecordingWindow>();
    EndlessPlayer engine;
    for (int run = 0; run < 3; ++run) {
        engine.SetInOutRange(1, 2);
        ASSERT_TRUE(engine.Start(AVIJOB_PLAY, "a.avi", 0, window));
        EXPECT_FALSE(engine.Start(AVIJOB_SHUTTLE, "b.avi", 0, nullptr));
        EXPECT_TRUE(engine.IsBusy() && engine.GetJob() == AVIJOB_PLAY && engine.GetFileName() == "a.avi");
        engine.StopAndWait();
        EXPECT_EQ(window->WaitFor(ID_ENGINE_PLAY_DONE), 7);
        EXPECT_FALSE(engine.IsBusy() || engine.GetJob() != AVIJOB_NONE || engine.GetInOutRange().isSet);
    }
    EXPECT_TRUE(engine.Start(AVIJOB_PLAY, "", 0, nullptr)) << "left to the destructor";
}

TEST_F(Job, StopThatComesBeforeTheJobHasBegunIsNotLost) {
    class ReleasingUi : public RecordingUi {
    public:
        explicit ReleasingUi(EndlessPlayer& engine) : m_engine(engine) {}
        void ProcessEvents() override { m_engine.mayBegin = true; }
        EndlessPlayer& m_engine;
    };
    EndlessPlayer engine;
    const ReleasingUi ui(engine);
    engine.mayBegin = false;
    ASSERT_TRUE(engine.Start(AVIJOB_PLAY, "", 0, nullptr));
    engine.StopAndWait();
    EXPECT_TRUE(engine.mayBegin) << "the waiting thread handles its events";
}

TEST_F(Job, StatusTextTellsTheMode) {
    CAVIThread engine;
    const auto text = [&](TransportMode mode) {
        engine.SetMode(mode);
        engine.UpdateStatusText();
        return engine.GetStatusText();
    };
    engine.SetInOutRange(0, 5);
    EXPECT_EQ(text(TransportMode::Playing), "PLAY IN-OUT");
    engine.TogglePause();
    EXPECT_EQ(text(TransportMode::Playing), "PLAY PAUSE");
    EXPECT_EQ(text(TransportMode::DeckCapture), "REC PAUSE");
    EXPECT_EQ(text(TransportMode::Stopped), "REC PAUSE");
    EXPECT_EQ(engine.ChangeShuttleSpeed(-2), 9);
    EXPECT_EQ(text(TransportMode::Shuttling), "SHUTTLE -1/2");
    engine.ChangeShuttleSpeed(50);
    EXPECT_EQ(text(TransportMode::Shuttling), "SHUTTLE x40");
}

TEST_F(Job, MovesAndRangesStayWithinTheSource) {
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(MakeClip(m_folder / "clip.avi", {.frames = 12})));
    engine.StepBackward();
    EXPECT_EQ(engine.GetCurrentFrame(), 0);
    engine.GoToFrame(500);
    engine.StepForward();
    EXPECT_EQ(engine.GetCurrentFrame(), 11);
    // Marks set the wrong way round are the same stretch; an OUT of -1 lies beyond every frame.
    for (const auto& [in, out, start, end] : {std::array{10, 5, 5, 10}, {5, 10, 5, 10}, {4, -1, 4, -1}}) {
        EXPECT_EQ(engine.SetInOutRange(in, out), start);
        const InOutRange range = engine.GetInOutRange();
        EXPECT_TRUE(range.isSet && range.in == start && range.out == end) << in << " " << out;
        EXPECT_EQ(engine.GetCurrentFrame(), start);
    }
}

TEST_F(Job, HeldStepRunsOnAndThenAsksForPlaybackAgain) {
    /// Holds Shift until frame 8 is reached.
    struct ShortHold : UserInterface {
        const CAVIThread* engine = nullptr;
        bool IsKeyDown(Key key) const override { return key == Key::Shift && engine->GetCurrentFrame() < 8; }
    } keys;
    EndlessPlayer engine;
    keys.engine = &engine;
    const ScopedUserInterface installed(keys);
    const auto owner = std::make_shared<RecordingWindow>();
    ASSERT_TRUE(engine.Open(MakeClip(m_folder / "clip.avi", {.frames = 12})));
    ASSERT_TRUE(engine.Start(AVIJOB_PLAY, engine.GetFileName(), 0, owner));
    ASSERT_TRUE(Eventually([&] { return engine.GetMode() == TransportMode::Playing; }));

    engine.StepForward(ID_ENGINE_REFRESH);
    EXPECT_EQ(engine.GetCurrentFrame(), 8);
    engine.StepBackward(ID_ENGINE_REFRESH);
    EXPECT_EQ(engine.GetCurrentFrame(), 7);
    EXPECT_EQ(owner->Count(ID_ENGINE_REFRESH), 1);
}

TEST(ScaleFrameIndex, SpreadsTheSourceOverTheOutput) {
    const auto all = [](int output, int source) {
        std::vector<int> frames;
        for (int i = 0; i < output; ++i) frames.push_back(ScaleFrameIndex(output, source, i));
        return frames;
    };
    using testing::ElementsAre;
    EXPECT_THAT(all(4, 2), ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(all(4, 3), ElementsAre(0, 1, 2, 2));
    EXPECT_THAT(all(3, -7), ElementsAre(6, 4, 2));
    EXPECT_THAT(all(2, 0), ElementsAre(0, 0));
    EXPECT_EQ(ScaleFrameIndex(200'000, 400'000, 150'000), 300'000);

    std::array<FrameShare, 3> shares;
    for (int i = 0; i < 3; ++i) ScaleFrameIndex(4, 3, i + 1, &shares[i]);
    EXPECT_THAT(shares, ElementsAre(FrameShare::None, FrameShare::WithNext, FrameShare::WithPrevious));
}

}  // namespace
}  // namespace vindral::test
