#include "graphics/title_compositing.h"

#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "graphics/raster/fill.h"

namespace vindral {
namespace {

constexpr Yuv kBlack{};
constexpr Yuv kRed = ToYuv({255, 0, 0});

std::shared_ptr<const YuvaImage> RedImage(int width, int height) {
    return EffCreateMyYUVA(PaintRectangle(width, height, {.solid = {255, 0, 0}}));
}

TEST(TitleCompositing, DrawsOneFieldWithoutBeingBegun) {
    Picture picture(Standard::Ntsc);
    EffCalculateOdd({.image = RedImage(4, 4), .position = {10, 11}, .target = picture});
    for (int y = 9; y < 17; ++y) EXPECT_EQ(PixelAt(picture, 10, y), y == 11 || y == 13 ? kRed : kBlack) << y;
}

TEST(TitleCompositing, AnOddEdgeTakesHalfOfItsPairsChroma) {
    Picture picture(Standard::Ntsc);
    EffCalculateEven({.image = RedImage(4, 1), .position = {11, 0}, .target = picture});
    EXPECT_EQ(PixelAt(picture, 12, 0), kRed);
    for (const int x : {11, 14}) {
        EXPECT_EQ(PixelAt(picture, x, 0).y, kRed.y);
        EXPECT_NEAR(PixelAt(picture, x, 0).v, (kRed.v + kBlack.v) / 2, 1);
    }
    for (const int x : {10, 15}) EXPECT_EQ(PixelAt(picture, x, 0).y, kBlack.y);
}

TEST(TitleCompositing, BothFieldsAtOnceAreClippedToTheFrame) {
    for (const Point position :
         {Point{-7, -3}, {713, 570}, {-20, 100}, {720, 0}, {INT_MAX, 0}, {INT_MIN, INT_MIN}}) {
        Picture picture(Standard::Pal);
        const EffCalcContext context{.image = RedImage(20, 10), .position = position, .target = picture};
        {
            const std::jthread worker([&] { EffCalculateOdd(context); });
            EffCalculateEven(context);
        }
        int wrongPixels = 0;
        for (int y = 0; y < Lines(Standard::Pal); ++y) {
            for (int x = 0; x < kFrameWidth; ++x) {
                const bool covered =
                    x - 20 < position.x && position.x <= x && y - 10 < position.y && position.y <= y;
                wrongPixels += PixelAt(picture, x, y).y != (covered ? kRed : kBlack).y;
            }
        }
        EXPECT_EQ(wrongPixels, 0) << position.x << ", " << position.y;
    }
}

/// The opacity of each frame of a title, in whole tens of percent.
std::vector<int> OpacityTenths(int length, const TitleEffect& in, const TitleEffect& out) {
    EffCalcContext context{.length = length, .in = in, .out = out, .image = RedImage(2, 1)};
    EffCalculateBegin(context);
    std::vector<int> tenths;
    for (; context.frame < length; ++context.frame) {
        Picture picture(Standard::Ntsc);
        context.target = picture;
        EffCalculateEven(context);
        tenths.push_back(std::lround(10.0 * (PixelAt(picture, 0, 0).v - kBlack.v) / (kRed.v - kBlack.v)));
    }
    return tenths;
}

TEST(TitleCompositing, FadesFollowTheirBlocks) {
    using testing::ElementsAre;
    const TitleEffect even{4, "Fade", EffGetParam("Fade")};
    const TitleEffect slowStart{4, "Fade", MakeFadeBlock(FadeCurve::SlowStart)};
    EXPECT_THAT(OpacityTenths(9, even, slowStart), ElementsAre(2, 4, 6, 8, 10, 6, 4, 2, 0));
    EXPECT_THAT(OpacityTenths(4, {4, "Fade", {9}}, {}), ElementsAre(2, 4, 6, 8))
        << "a damaged block is the default";
    EXPECT_THAT(OpacityTenths(4, {2, "Cut"}, {2, "Unknown"}), ElementsAre(10, 10, 10, 10));
}

TEST(TitleMotion, ListsCutAndFade) {
    EXPECT_EQ(EffGetTitle(0), "Cut");
    EXPECT_EQ(EffGetTitle(1), "Fade");
    EXPECT_EQ(EffGetTitle(2), std::nullopt);
    EXPECT_EQ(EffGetParamSize("Cut"), 0U);
    EXPECT_EQ(EffGetParamSize("Unknown"), 0U);
    EXPECT_GT(EffGetParamSize("Fade"), 0U);
}

}  // namespace
}  // namespace vindral
