#include "graphics/keyer.h"

#include <gtest/gtest.h>

namespace vindral {
namespace {

constexpr Yuv kBackground{180, 100, 150};
constexpr Yuv kSubject{140, 112, 150};
constexpr Yuv kGreenScreen{120, 80, 70};
constexpr Yuv kCanvas{0, 128, 128};

void FillRect(PictureView picture, const Rect& rect, Yuv color) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; x += 2)
            StoreLe<std::uint32_t>(picture.line(y) + x * 2, color.pair());
    }
}

Picture KeyedOverBackground(const Keyer& keyer, const Picture& foreground) {
    Picture target(foreground.standard());
    Fill(target, kBackground.pair());
    for (const Field field : {Field::Even, Field::Odd}) keyer.RenderField(target, foreground, field);
    return target;
}

/// Keyloom's blend is within a step of either picture.
bool Shows(const Picture& picture, Point point, Yuv color) {
    const Yuv found = PixelAt(picture, point.x, point.y);
    return std::abs(found.y - color.y) <= 1 && std::abs(found.u - color.u) <= 1 &&
           std::abs(found.v - color.v) <= 1;
}

struct KeyCase {
    KeyKind kind;
    Bytes block;
    Yuv backdrop;
};

const KeyCase kKeys[] = {
    {KeyKind::Chroma, MakeKeyBlock(ChromaKeySettings{.color = kGreenScreen}), kGreenScreen},
    {KeyKind::Chroma, MakeKeyBlock(ChromaKeySettings{.color = kGreenScreen}), {135, 86, 64}},  // unevenly lit
    {KeyKind::Luminance, MakeKeyBlock(LuminanceKeySettings{.low = 220, .high = 255}), {235, 128, 128}},
    {KeyKind::Luminance, DefaultKeyBlock(KeyKind::Luminance), {16, 128, 128}}};

TEST(Keyer, ShowsTheBackgroundThroughOnBothFields) {
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        for (const KeyCase& key : kKeys) {
            Picture foreground(standard);
            Fill(foreground, key.backdrop.pair());
            FillRect(foreground, {600, 400, 720, Lines(standard)}, kSubject);
            const Picture keyed = KeyedOverBackground(Keyer(key.kind, key.block), foreground);
            for (const int field : {0, 1}) {
                EXPECT_TRUE(Shows(keyed, {0, field}, kBackground));
                EXPECT_TRUE(Shows(keyed, {719, Lines(standard) - 1 - field}, kSubject));
            }
        }
    }
}

TEST(Keyer, KeysEachFieldOnlyWithinItsInset) {
    const KeyInsets insets{.even = {100, 100, 300, 200}, .odd = {110, 100, 900, 200}};
    for (const KeyCase& key : kKeys) {
        Picture canvas(Standard::Ntsc);
        Fill(canvas, kCanvas.pair());
        FillRect(canvas, {100, 100, 720, 150}, key.backdrop);
        FillRect(canvas, {100, 150, 720, 200}, kSubject);
        const Picture keyed = KeyedOverBackground(Keyer(key.kind, key.block, insets), canvas);
        for (const Point point :
             {Point{99, 170}, {300, 170}, {109, 171}, {200, 200}, {200, 99}, {200, 120}, {200, 121}}) {
            EXPECT_TRUE(Shows(keyed, point, kBackground)) << point.x << ", " << point.y;
        }
        for (const Point point : {Point{100, 170}, {299, 170}, {110, 171}, {719, 199}}) {
            EXPECT_TRUE(Shows(keyed, point, kSubject)) << point.x << ", " << point.y;
        }
    }
}

TEST(Keyer, AnInsetShrunkToNothingIsNotTheWholeFrame) {
    const Rect point{360, 240, 360, 240};
    const Keyer keyer(KeyKind::Chroma, DefaultKeyBlock(KeyKind::Chroma), {point, point});
    EXPECT_TRUE(Shows(KeyedOverBackground(keyer, Picture(Standard::Ntsc)), {360, 240}, kBackground));
}

TEST(Keyer, SoftnessBlendsBeyondTheKeyedLuma) {
    Picture foreground(Standard::Ntsc);
    Fill(foreground, Yuv{.y = 80}.pair());
    const Keyer keyer(KeyKind::Luminance,
                      MakeKeyBlock(LuminanceKeySettings{.low = 0, .high = 60, .softness = 39}));
    EXPECT_NEAR(PixelAt(KeyedOverBackground(keyer, foreground), 0, 0).y, (80 + kBackground.y) / 2, 1);
}

TEST(KeyBlock, KeepsItsSettingsAndSurvivesDamage) {
    const ChromaKeySettings settings{{1, 2, 3}, 10, 20, 30, 40, 50};
    Bytes block = MakeKeyBlock(settings);
    EXPECT_EQ(block, (Bytes{'C', 'K', 'E', 'Y', 1, 0, 0, 0, 1, 2, 3, 10, 20, 40, 30, 50}));
    EXPECT_EQ(ReadChromaKeyBlock(block), settings);
    EXPECT_EQ(RestoreKeyBlock(KeyKind::Luminance, block), DefaultKeyBlock(KeyKind::Luminance));

    block[12] = 0;
    EXPECT_EQ(ReadChromaKeyBlock(block).lumaRange, ChromaKeySettings::kMinRange) << "a range is divided by";
    block.pop_back();
    EXPECT_EQ(RestoreKeyBlock(KeyKind::Chroma, block), DefaultKeyBlock(KeyKind::Chroma));
}

}  // namespace
}  // namespace vindral
