#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>

#include "dv/codec.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/engine/render/buffer_release.h"
#include "editor/engine/render/render_pipeline.h"
#include "editor/engine/render/render_session.h"
#include "editor/engine/render/timeline_frames.h"
#include "tests/editor/engine/render/render_fixture.h"

namespace vindral::test {
namespace {

/// Draws two frames of three, each in the grey of its number, and copies the third. Of the drawn
/// ones, those whose number ends in 5 to 9 are drawn side by side.
class Greys : public FrameMaker {
public:
    RenderFrame::Kind Fetch(RenderFrame& frame) const override {
        ++fetched;
        frame.dv[0] = static_cast<std::uint8_t>(frame.number);
        frame.drawnInTurn = frame.number % 10 < 5;
        return frame.number % 3 == 0 ? RenderFrame::Kind::Copied : RenderFrame::Kind::Drawn;
    }

    void Draw(RenderFrame& frame, PictureView picture) override {
        if (frame.drawnInTurn) {
            // Two draws in turn at once would show here as a number out of order, or a lost one.
            const int before = inTurnAtOnce++;
            drawn.push_back(frame.number + before * 1000);
            --inTurnAtOnce;
        } else {
            ++drawnBeside;
        }
        Fill(picture, Yuv{static_cast<std::uint8_t>(frame.number)}.pair());
    }

    mutable std::atomic<int> fetched = 0;
    std::atomic<int> inTurnAtOnce = 0;
    std::atomic<int> drawnBeside = 0;
    std::vector<int> drawn;
};

TEST(RenderPipeline, DrawsAndDeliversInOrder) {
    Greys greys;
    RenderPipeline pipeline(greys, Standard::Ntsc, {20, 150});
    Picture picture(Standard::Ntsc);
    int number = 20;
    for (; const RenderFrame* frame = pipeline.Next(); ++number) {
        ASSERT_EQ(frame->number, number);
        if (number % 3 == 0) {
            EXPECT_EQ(frame->dv[0], number);
        } else {
            SoftCodecDecodeDV(frame->dv, picture);
            EXPECT_NEAR(PixelAt(picture, 8, 8).y, number, 1);
        }
    }
    EXPECT_EQ(number, 170);
    EXPECT_EQ(greys.drawn.size() + greys.drawnBeside, 100u);
    EXPECT_EQ(greys.drawnBeside, 50);
    EXPECT_TRUE(std::ranges::is_sorted(greys.drawn));
    EXPECT_LT(greys.drawn.back(), 1000);
}

TEST(RenderPipeline, WorksOnlyALittleAheadAndCanBeLeftEarly) {
    Greys greys;
    EXPECT_FALSE(RenderPipeline(greys, Standard::Ntsc, {}).Next());
    int underWay = 0;
    {
        RenderPipeline pipeline(greys, Standard::Ntsc, {0, 1'000'000});
        EXPECT_TRUE(pipeline.Next());
        underWay = pipeline.FramesUnderWay();
    }
    EXPECT_LE(greys.fetched, underWay);
}

// A save that ends early frees its frames on another thread while it goes on, and its source goes
// at once: no worker may be left at a frame.
TEST(RenderPipeline, CanBeLeftEarlyWithItsFramesFreedElsewhere) {
    auto greys = std::make_unique<Greys>();
    BufferRelease release;
    RenderPipeline pipeline(*greys, Standard::Ntsc, {0, 1'000'000});
    for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(pipeline.Next());
    pipeline.ReleaseBuffers(release);
    greys.reset();
    EXPECT_FALSE(pipeline.Next());
    release.Wait();
}

TEST(RenderPipeline, TakesAThreadForEachProcessorThatMemoryAllows) {
    cpu_set_t usable;
    CPU_ZERO(&usable);
    ASSERT_EQ(sched_getaffinity(0, sizeof(usable), &usable), 0);
    const int processors = CPU_COUNT(&usable);
    const int workers = RenderPipeline::WorkerCount(Standard::Pal, {0, 1000});
    EXPECT_GE(workers, 1);
    EXPECT_LE(workers, processors);
    // Nothing but the processors or the memory holds a large machine back.
    if (processors > 12) {
        EXPECT_GT(workers, 12);
    }
    EXPECT_EQ(RenderPipeline::WorkerCount(Standard::Pal, {0, 1}), 1);
}

using TimelineFraming = RenderTest;

// Three clips of four frames with a dissolve at each cut, the last one filtered:
//   frames 0-1 A, 2-3 A to B, 4-5 B to C, 6-7 C.
TEST_F(TimelineFraming, DrawsInTurnOnlyTheFramesThatAFilterSees) {
    const std::filesystem::path file = MakeClip(m_folder / "a.avi", {.frames = 4});
    AddDissolvingClips(file, 3, 2);
    ASSERT_TRUE(
        m_engine.GetClip(MainAvClip(2))->videoFilters.AddFilter("Monochrome", m_engine.VideoFilterDriver()));
    const std::unique_ptr<RenderSession> session = RenderSession::Begin(m_engine);
    ASSERT_TRUE(session);

    TimelineFrames frames(session->GetComposition(), {});
    std::vector<std::pair<RenderFrame::Kind, bool>> seen;
    for (int number = 0; number < 8; number += 2) {
        RenderFrame frame{.number = number, .dv = Bytes(FrameBytes(Standard::Ntsc))};
        frame.kind = frames.Fetch(frame);
        seen.emplace_back(frame.kind, frame.kind == RenderFrame::Kind::Drawn && frame.drawnInTurn);
    }
    using enum RenderFrame::Kind;
    EXPECT_THAT(seen, testing::ElementsAre(std::pair(Copied, false), std::pair(Drawn, false),
                                           std::pair(Drawn, true), std::pair(Drawn, true)));
}

}  // namespace
}  // namespace vindral::test
