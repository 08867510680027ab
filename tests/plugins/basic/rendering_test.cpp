#include <gmock/gmock.h>

#include <climits>
#include <random>
#include <set>

#include "plugins/basic/wipe_shapes.h"
#include "tests/plugins/basic/transition_rig.h"

namespace vindral::basic {
namespace {

using test::TransitionRig;

/// So long that the two fields of a frame fall on the same pixel.
constexpr int kLong = 100'000;

Rect WhiteBounds(ConstPictureView picture) {
    Rect bounds;
    for (int y = 0; y < picture.lines(); ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            if (PixelAt(picture, x, y).y > 128) bounds = bounds.united(Rect::at({x, y}, {1, 1}));
        }
    }
    return bounds;
}

void FillWithNoise(PictureView picture, unsigned seed) {
    std::minstd_rand random(seed);
    for (std::uint8_t& byte : picture.bytes()) byte = static_cast<std::uint8_t>(random() >> 8);
}

TEST(Dissolve, IsMonotonicAndHalfWayAtItsMiddle) {
    TransitionRig rig(Standard::Ntsc);
    Fill(rig.a, Yuv{20, 240, 16}.pair());
    Fill(rig.b, Yuv{220, 40, 216}.pair());
    ASSERT_TRUE(rig.Begin(Dissolve{}, 31));
    int before = 20;
    for (int frame = 0; frame < 31; ++frame) {
        const int luma = PixelAt(rig.Render(frame), 719, 479).y;
        EXPECT_GT(luma, before);
        before = luma;
    }
    EXPECT_LT(before, 220);
    Picture half(Standard::Ntsc);
    Fill(half, Yuv{120, 140, 116}.pair());
    EXPECT_TRUE(rig.Render(15) == half);
}

TEST(Effects, StartAsExactlyAAndEndAsExactlyB) {
    TransitionRig rig(Standard::Pal);
    FillWithNoise(rig.a, 1);
    FillWithNoise(rig.b, 2);
    rig.context.x = rig.context.y = 20;
    rig.context.width = rig.context.height = 500;
    for (int index = 0; index < kEffectCount; ++index) {
        ASSERT_TRUE(rig.Begin(DefaultSettings(index), 10));
        EXPECT_TRUE(rig.Render(-1) == rig.a) << index;
        EXPECT_TRUE(rig.Render(10) == rig.b) << index;
    }
}

TEST(Effects, UncoverTheRectangleThatTheirSettingsDescribe) {
    const std::pair<EffectSettings, Rect> cases[] = {
        {Stripe{0}, {0, 0, 360, 480}},
        {Stripe{270}, {0, 240, 720, 480}},
        {Stripe{0, StripeMode::FromCentre}, {180, 0, 540, 480}},
        {Box{Anchor::BottomRight}, {360, 240, 720, 480}},
        {Box{Anchor::Top}, {180, 0, 540, 240}},
        {Clock{}, {360, 0, 720, 480}},
        {Clock{Anchor::Centre, 90, Turn::Anticlockwise}, {0, 0, 720, 240}},
        {Block{8, 6, Anchor::BottomLeft, BlockOrder::Rows}, {0, 240, 720, 480}},
        {Block{8, 6, Anchor::TopRight, BlockOrder::Columns}, {360, 0, 720, 480}},
        {Slide{Anchor::TopRight}, {360, 0, 720, 240}},
        {Stretch{Anchor::Centre}, {180, 120, 540, 360}},
    };
    TransitionRig rig(Standard::Ntsc);
    for (const auto& [settings, expected] : cases) {
        SCOPED_TRACE(kEffectNames[settings.index()].english);
        ASSERT_TRUE(rig.Begin(settings, kLong));
        const Rect white = WhiteBounds(rig.Render(kLong / 2));
        for (const auto edge : {&Rect::left, &Rect::top, &Rect::right, &Rect::bottom}) {
            EXPECT_NEAR(white.*edge, expected.*edge, 1);
        }
    }
}

TEST(Effects, TheBottomFieldIsTheEarlierOne) {
    TransitionRig rig(Standard::Ntsc);
    ASSERT_TRUE(rig.Begin(Stripe{0}, 1));
    const Picture& picture = rig.Render(0);
    EXPECT_EQ(PixelAt(picture, 360, 0).y, 235);
    EXPECT_EQ(PixelAt(picture, 360, 1).y, 16);
}

TEST(Effects, MovingPicturesKeepTheirFieldsApartAndTheirColour) {
    constexpr Yuv kEven{200, 60, 200};
    constexpr Yuv kOdd{50, 220, 30};
    TransitionRig rig(Standard::Pal);
    for (Picture* picture : {&rig.a, &rig.b}) {
        FillField(*picture, Field::Even, kEven.pair());
        FillField(*picture, Field::Odd, kOdd.pair());
    }
    for (const EffectSettings& settings :
         {EffectSettings(Slide{Anchor::BottomRight}), EffectSettings(Slide{.split = Split::Quarters}),
          EffectSettings(Stretch{Anchor::Centre})}) {
        ASSERT_TRUE(rig.Begin(settings, 23));
        for (int frame = 0; frame < 23; ++frame) EXPECT_TRUE(rig.Render(frame) == rig.a) << frame;
    }
}

TEST(Circle, IsRoundOnScreen) {
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        for (const bool wide : {false, true}) {
            TransitionRig rig(standard, wide);
            ASSERT_TRUE(rig.Begin(Circle{}, kLong));
            const Rect white = WhiteBounds(rig.Render(kLong * 4 / 10));
            const double screenWidth = white.width() / 720.0 * (wide ? 16.0 / 9 : 4.0 / 3);
            EXPECT_NEAR(screenWidth, static_cast<double>(white.height()) / Lines(standard), 0.01);
        }
    }
}

TEST(Stretch, StartsOnTheEffectRectangleAndSurvivesAnyRectangle) {
    TransitionRig rig(Standard::Ntsc);
    rig.context.x = rig.context.y = 100;
    rig.context.width = rig.context.height = 300;
    ASSERT_TRUE(rig.Begin(Stretch{Anchor::TopLeft}, kLong));
    const Rect white = WhiteBounds(rig.Render(kLong / 10));
    EXPECT_NEAR(white.left, 90, 2);
    EXPECT_NEAR(white.top, 90, 2);

    for (const int corner : {INT_MIN, -1, 479, 719, INT_MAX}) {
        for (const int side : {INT_MIN, 0, 1, INT_MAX}) {
            rig.context.x = rig.context.y = corner;
            rig.context.width = rig.context.height = side;
            ASSERT_TRUE(rig.Begin(Stretch{Anchor::BottomRight}, 200));
            for (const int frame : {0, 1, 100}) rig.Render(frame);
            EXPECT_GT(test::WhiteShare(rig.Render(199)), 0.98);
        }
    }
}

TEST(Block, EveryPathVisitsEachCellOnce) {
    for (const BlockOrder order : {BlockOrder::Rows, BlockOrder::Columns, BlockOrder::Spiral}) {
        for (const Size grid : {Size{1, 1}, Size{1, 5}, Size{5, 1}, Size{3, 7}, Size{8, 6}}) {
            const WipeShape shape = ShapeOf(Block{grid.width, grid.height, Anchor::TopRight, order}, 1);
            const std::vector<float> moments = SampleShape(shape, grid.width, grid.height);
            EXPECT_EQ(std::set(moments.begin(), moments.end()).size(), moments.size());
        }
    }
}

TEST(Effects, RefuseAMissingMatteAndPicturesOfAnotherSize) {
    TransitionRig rig(Standard::Ntsc);
    EXPECT_FALSE(rig.Begin(AlphaWipe{"missing1.bmp"}, 10));
    ASSERT_TRUE(rig.Begin(Box{}, 10));
    rig.context.target->height = 576;
    EXPECT_FALSE(rig.driver.RenderFrame(rig.context));
}

}  // namespace
}  // namespace vindral::basic
