#include <gtest/gtest.h>

#include <atomic>

#include "dv/codec.h"
#include "editor/engine/render/render_pipeline.h"

namespace vindral {
namespace {

/// Draws two frames of three, each in the grey of its number, and copies the third.
class Greys : public FrameMaker {
public:
    RenderFrame::Kind Fetch(RenderFrame& frame) const override {
        ++fetched;
        frame.dv[0] = static_cast<std::uint8_t>(frame.number);
        return frame.number % 3 == 0 ? RenderFrame::Kind::Copied : RenderFrame::Kind::Drawn;
    }

    void Draw(RenderFrame& frame, PictureView picture) override {
        drawn.push_back(frame.number);
        Fill(picture, Yuv{static_cast<std::uint8_t>(frame.number)}.pair());
    }

    mutable std::atomic<int> fetched = 0;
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
    EXPECT_EQ(greys.drawn.size(), 100u);
    EXPECT_TRUE(std::ranges::is_sorted(greys.drawn));
}

TEST(RenderPipeline, WorksOnlyALittleAheadAndCanBeLeftEarly) {
    Greys greys;
    EXPECT_FALSE(RenderPipeline(greys, Standard::Ntsc, {}).Next());
    EXPECT_TRUE(RenderPipeline(greys, Standard::Ntsc, {0, 1'000'000}).Next());
    EXPECT_LT(greys.fetched, 40);
}

}  // namespace
}  // namespace vindral
