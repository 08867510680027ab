#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

#include "dv/picture.h"
#include "pip/field_renderer.h"
#include "pip/fill.h"
#include "platform/settings.h"
#include "tests/pip/effect.h"

namespace vindral::test {
namespace {

constexpr Yuv kBackground{100, 100, 100};
constexpr Yuv kInset{200, 60, 180};

Picture Flat(Yuv color, Standard standard = Standard::Ntsc) {
    Picture picture(standard);
    Fill(picture, color.pair());
    return picture;
}

Picture Noise(Standard standard) {
    Picture picture(standard);
    std::minstd_rand random;
    for (std::uint8_t& byte : picture.view().bytes()) byte = static_cast<std::uint8_t>(random());
    return picture;
}

void DrawField(Picture& a, Picture& b, const Effect& effect, int parity, int position = 0, int length = 2) {
    VESK_Rendering8(a.view().data, b.view().data, &effect.record, length, position, parity,
                    IsPal(a.standard()));
}

Picture Draw(const Effect& effect, Picture inset = Flat(kInset)) {
    Picture frame = Flat(kBackground, inset.standard());
    for (const int parity : {0, 1}) DrawField(frame, inset, effect, parity);
    return frame;
}

TEST(PipRenderer, ConvertsColorsToStudioRange) {
    EXPECT_EQ(ToPixelPair(0xFFFFFF), (PipPixelPair{235, 128, 235, 128}));
    EXPECT_EQ(ToPixelPair(0x0000FF), (PipPixelPair{81, 90, 81, 240}));
    EXPECT_EQ(ToPixelPair(0xFF0000), (PipPixelPair{41, 240, 41, 110}));
}

TEST(PipRenderer, SafeAreaInsetCopiesExactlyItsPixelsOfOneField) {
    for (const auto& [standard, fast, parity] : {std::tuple{Standard::Ntsc, 0, 0},
                                                 {Standard::Ntsc, 0, 1},
                                                 {Standard::Ntsc, 1, 0},
                                                 {Standard::Ntsc, 1, 1},
                                                 {Standard::Pal, 0, 0},
                                                 {Standard::Pal, 0, 1}}) {
        Effect effect(standard);
        const Rect safe = CurrentPipGeometry().safe();
        Picture source = Noise(standard);
        Picture expected = Flat(kBackground, standard);
        for (int y = safe.top; y < safe.bottom; ++y) {
            if (y % 2 != parity) continue;
            std::copy_n(source.view().line(y) + 2 * safe.left, 2 * safe.width(),
                        expected.view().line(y) + 2 * safe.left);
        }
        // The second is too wide, so it is shrunk to the safe area.
        for (const Rect& inset : {safe, safe.inflated(14, 0)}) {
            effect.Place(inset);
            effect->SetFastMode(fast);
            Picture frame = Flat(kBackground, standard);
            DrawField(frame, source, effect, parity);
            EXPECT_TRUE(frame == expected) << IsPal(standard) << fast << parity << inset.left;
        }
    }
}

TEST(PipRenderer, ScalesARampToWhereItBelongs) {
    Picture source(Standard::Ntsc);
    const auto lumaAt = [](double x, double y) { return 20 + x / 8 + y / 4; };
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < kFrameWidth; ++x)
            source.view().line(y)[2 * x] = static_cast<std::uint8_t>(lumaAt(x, y) + 0.5);
    }
    for (const Rect& inset : {Rect{101, 51, 437, 277}, Rect{-100, -60, 400, 276}, Rect{600, 400, 824, 551}}) {
        for (const int fast : {0, 1}) {
            Effect effect;
            effect.Place(inset);
            effect->SetFastMode(fast);
            const Picture frame = Draw(effect, source);
            const Rect visible = inset.intersected(frame.view().bounds());
            double worst = 0;
            for (int y = visible.top; y < visible.bottom; ++y) {
                for (int x = visible.left; x < visible.right; ++x) {
                    const double expected = lumaAt(24 + (x - inset.left) * 672.0 / inset.width(),
                                                   14 + (y - inset.top) * 452.0 / inset.height());
                    worst = std::max(worst, std::abs(PixelAt(frame, x, y).y - expected));
                }
            }
            EXPECT_LT(worst, 4.5) << inset.left << " fast " << fast;
        }
    }
}

TEST(PipRenderer, QualityAveragesWhatFastPicks) {
    Picture stripes(Standard::Ntsc);
    Fill(stripes, 0x80C88028);  // Luma 40 and 200 in turn.
    Effect effect;
    effect.Place(Rect::at({100, 100}, {336, 226}));
    EXPECT_NEAR(PixelAt(Draw(effect, stripes), 200, 200).y, 120, 2);
    effect->SetFastMode(1);
    EXPECT_EQ(PixelAt(Draw(effect, stripes), 200, 200).y, 40);
}

TEST(PipRenderer, DrawsEdgeAndShadowAroundTheInset) {
    Effect effect;
    effect.Place({100, 100, 400, 300});
    effect->SetFastMode(1);
    effect->SetEdgeEnable(1);
    effect->SetEdgeWidth(6);
    effect->SetShadowEnable(1);
    effect->SetShadowLeft(10);
    const auto lumaAcross = [&] {
        const Picture frame = Draw(effect);
        std::vector<int> row;
        for (const int x : {93, 94, 99, 100, 399, 400, 405, 406, 415, 416})
            row.push_back(PixelAt(frame, x, 200).y);
        return row;
    };
    EXPECT_EQ(lumaAcross(), (std::vector{100, 235, 235, 200, 200, 235, 235, 70, 70, 100}));
    EXPECT_EQ(PixelAt(Draw(effect), 200, 310).y, 70);
    EXPECT_EQ(PixelAt(Draw(effect), 100, 310), kBackground);

    effect->SetTransparent(1);
    EXPECT_EQ(lumaAcross(), (std::vector{100, 167, 167, 150, 150, 167, 167, 85, 85, 100}));
}

TEST(PipRenderer, DistantShadowLeavesTheGapAlone) {
    Effect effect;
    effect.Place({100, 100, 120, 120});
    effect->SetShadowEnable(1);
    effect->SetShadowLeft(100);
    effect->SetShadowTop(100);
    const Picture frame = Draw(effect);
    EXPECT_EQ(PixelAt(frame, 210, 210).y, 70);
    EXPECT_EQ(PixelAt(frame, 160, 160), kBackground);
}

TEST(PipRenderer, FillBlendsPartialPixelsAndLines) {
    const PipPixelPair color{200, 200, 200, 200};
    Picture frame = Flat(kBackground);
    for (const int parity : {0, 1}) {
        const TargetField field{reinterpret_cast<PipPixelPair*>(frame.view().data),
                                SetPipStandard(Standard::Ntsc), parity};
        FillRect(field, Rect{22, 201, 41, 208}.scaled(kSubPixel / 2), color,
                 kOpaque);  // (11, 100.5) to (20.5, 104).
    }
    EXPECT_EQ(PixelAt(frame, 14, 100).y, 150);
    EXPECT_EQ(PixelAt(frame, 14, 101).y, 200);
    EXPECT_EQ(PixelAt(frame, 14, 104).y, 100);
    EXPECT_EQ(PixelAt(frame, 10, 102), (Yuv{100, 150, 150}));
    EXPECT_EQ(PixelAt(frame, 11, 102), (Yuv{200, 150, 150}));
    EXPECT_EQ(PixelAt(frame, 20, 100).y, 125);
}

TEST(PipRenderer, ReverseDrawsIntoTheOtherFrame) {
    Effect effect;
    effect->SetReverse(1);
    Picture a = Flat(kInset);
    Picture b = Flat(kBackground);
    DrawField(a, b, effect, 0);
    EXPECT_TRUE(a == Flat(kInset));
    EXPECT_EQ(PixelAt(b, 200, 200).u, kInset.u);
    EXPECT_EQ(VESK_GetParameter(&effect.record, kPipParameterReverse), 1);
    EXPECT_EQ(VESK_GetParameter(&effect.record, 1), 0);
}

TEST(PipRenderer, EvenLinesAreTheLaterField) {
    Effect effect;
    effect->SetFastMode(1);
    effect->SetEffectEnable(1);
    effect->SetInDuration(2);
    Picture frame = Flat(kBackground);
    Picture inset = Flat(kInset);
    for (const int parity : {0, 1}) DrawField(frame, inset, effect, parity, 2, 200);
    EXPECT_EQ(PixelAt(frame, 200, 200).y, 175);
    EXPECT_EQ(PixelAt(frame, 200, 201).y, 150);
}

TEST(PipRenderer, OlderExportsScaleIgnoreOrMask) {
    Effect effect;
    effect->SetFastMode(1);
    effect->SetEdgeEnable(1);
    effect->SetTransparent(1);
    Picture inset = Flat(kInset);
    std::vector<Picture> frames(3, Flat(kBackground));
    VESK_Rendering4(frames[0].view().data, inset.view().data, &effect.record, 2, 0, 128, 0, 0);
    VESK_Rendering5(frames[1].view().data, inset.view().data, &effect.record, 2, 0, 0, 0);
    VESK_Rendering6(frames[2].view().data, inset.view().data, &effect.record, 2, 0, 0, 0);
    EXPECT_EQ(PixelAt(frames[0], 200, 200).y, 125);
    EXPECT_EQ(PixelAt(frames[1], 200, 200).y, 200);
    EXPECT_EQ(PixelAt(frames[2], 96, 200), (Yuv{177, 177, 177}));
}

/// A frame between two bands that nothing may touch.
struct GuardedFrame {
    static constexpr std::size_t kBand = 4 * kPicturePitch;
    static constexpr std::uint8_t kFill = 0x55;

    explicit GuardedFrame(Standard standard) : bytes(PictureBytes(standard) + 2 * kBand, kFill) {}

    std::uint8_t* data() { return bytes.data() + kBand; }
    bool intact() const {
        const Bytes band(kBand, kFill);
        return std::equal(band.begin(), band.end(), bytes.begin()) &&
               std::equal(band.begin(), band.end(), bytes.rbegin());
    }

    /// Whether every pixel outside `drawn` keeps the fill; a line that overruns would spill into the next.
    bool untouchedOutside(const Rect& drawn) const {
        for (std::size_t offset = 0; offset + 2 * kBand < bytes.size(); ++offset) {
            const Point pixel{static_cast<int>(offset % kPicturePitch / 2),
                              static_cast<int>(offset / kPicturePitch)};
            if (bytes[kBand + offset] != kFill && !drawn.contains(pixel)) return false;
        }
        return true;
    }

    Bytes bytes;
};

/// The whole pixel pairs and lines that the shadow, edge and inset of both fields of a frame may cover.
Rect Drawable(const CPipModel& model, int length, int position, const PipGeometry& geometry) {
    const auto floorTo = [](std::int64_t value, std::int64_t step) {
        return static_cast<int>((value >= 0 ? value : value - step + 1) / step * step / kFixedOne);
    };
    const auto ceilTo = [&](std::int64_t value, std::int64_t step) { return -floorTo(-value, step); };
    Rect drawn;
    for (const unsigned time : {static_cast<unsigned>(position | 1), static_cast<unsigned>(position & ~1)}) {
        const PipFieldState state = model.Evaluate(time, static_cast<unsigned>(length), geometry);
        const Rect inset = FittedToSafeArea(state.rect, geometry);
        const std::int64_t edge = state.edgeEnable ? state.edgeWidth : 0;
        const Point shadow = state.shadowEnable ? state.shadowOffset : Point{};
        const std::int64_t left = std::int64_t{inset.left} - edge + std::min(shadow.x, 0);
        const std::int64_t top = std::int64_t{inset.top} - edge + std::min(shadow.y, 0);
        const std::int64_t right = std::int64_t{inset.right} + edge + std::max(shadow.x, 0);
        const std::int64_t bottom = std::int64_t{inset.bottom} + edge + std::max(shadow.y, 0);
        const Rect field{floorTo(left, 2 * kFixedOne), floorTo(top, kFixedOne), ceilTo(right, 2 * kFixedOne),
                         ceilTo(bottom, kFixedOne)};
        drawn = drawn.empty() ? field : drawn.united(field);
    }
    return drawn;
}

TEST(PipRenderer, StaysInTheFrameAndTwoThreadsGiveWhatOneGives) {
    std::minstd_rand random;
    const auto pick = [&](std::initializer_list<int> values) {
        return values.begin()[random() % values.size()];
    };
    const auto coordinate = [&] { return pick({-9999, -301, -1, 0, 23, 100, 477, 575, 719, 9999}); };

    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        Picture source = Noise(standard);
        for (int round = 0; round < 350; ++round) {
            Effect effect(standard);
            effect.Place(Rect::at({coordinate(), coordinate()}, {pick({0, 1, 2, 3, 7, 335, 671, 672, 720}),
                                                                 pick({0, 1, 2, 3, 5, 225, 452, 538, 576})}));
            effect->SetEdgeEnable(pick({0, 1}));
            effect->SetEdgeWidth(pick({0, 1, 5, 9999}));
            effect->SetShadowEnable(pick({0, 1}));
            effect->SetShadowLeft(coordinate());
            effect->SetShadowTop(coordinate());
            effect->SetTransparent(pick({0, 1}));
            effect->SetFastMode(round % 2);
            effect->SetEffectEnable(1);
            effect->SetInEffect(round % 7);
            effect->SetOutEffect(round % 7);
            effect.Append(pick({0, 31}));
            const int length = 2 * pick({1, 40, 60});
            const int position = static_cast<int>(random() % length);

            const auto draw = [&](GuardedFrame& frame, int parity) {
                VESK_Rendering8(frame.data(), source.view().data, &effect.record, length, position, parity,
                                IsPal(standard));
            };
            GuardedFrame alone(standard);
            draw(alone, 0);
            draw(alone, 1);
            GuardedFrame together(standard);
            std::jthread oddField([&] { draw(together, 1); });
            draw(together, 0);
            oddField.join();
            ASSERT_TRUE(alone.intact()) << round;
            ASSERT_TRUE(
                alone.untouchedOutside(Drawable(effect.model(), length, position, CurrentPipGeometry())))
                << round;
            ASSERT_TRUE(alone.bytes == together.bytes) << round;
        }
    }
}

TEST(PipRenderer, SurvivesAnyStoredValuesAndSafeArea) {
    std::minstd_rand random;
    Picture source = Noise(Standard::Ntsc);
    GuardedFrame frame(Standard::Ntsc);
    for (const int overscan : {1, 3, 451, 9999}) {
        SharedSettings().SetInt("VESK", "OverScanX", overscan);
        SharedSettings().SetInt("VESK", "OverScanY", overscan == 3 ? 9999 : overscan);
        const Effect sound;
        sound.Append(30).positionKeyed = 0;
        sound.Append(30);
        for (int round = 0; round < 300; ++round) {
            Bytes block = sound.Packed();
            for (int change = 0; change < 60; ++change) {
                const std::int32_t values[] = {0,       1,          5,          -1,        700,
                                               1 << 24, -(1 << 24), 0x7FF00000, INT32_MAX, INT32_MIN};
                const std::size_t word = 3 + random() % (block.size() / 4 - 3);
                StoreLe<std::int32_t>(&block[4 * word], values[random() % std::size(values)]);
            }
            Effect effect;
            VESK_UnpackParameter(&effect.record, block.data());
            if (round % 2 == 0) VESK_InitParameter(&effect.record);
            Rect rect;
            VESK_GetInsertRect2(&rect, &effect.record, 1, 300, round);
            VESK_Rendering3(frame.data(), source.view().data, &effect.record, 300, round, round / 2 % 2);
        }
    }
    EXPECT_TRUE(frame.intact());
}

}  // namespace
}  // namespace vindral::test
