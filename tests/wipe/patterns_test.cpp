#include <gmock/gmock.h>

#include <map>

#include "plugins/basic/sample_picture.h"
#include "tests/plugins/basic/transition_rig.h"
#include "wipe/thumbnail.h"
#include "wipe/traq.h"

namespace vindral {
namespace {

/// The green of the pixel in the middle of each of a thumbnail's pixels.
std::vector<int> ReducedGreens(ConstPictureView picture) {
    std::vector<int> greens;
    for (int row = 0; row < kThumbnailSize.height; ++row) {
        for (int column = 0; column < kThumbnailSize.width; ++column) {
            const int x = (2 * column + 1) * kFrameWidth / (2 * kThumbnailSize.width);
            const int y = (2 * row + 1) * picture.lines() / (2 * kThumbnailSize.height);
            greens.push_back(ToRgb(PixelAt(picture, x, y)).g);
        }
    }
    return greens;
}

int Difference(const std::vector<int>& greens, const Thumbnail& thumbnail) {
    int sum = 0;
    for (std::size_t i = 0; i < greens.size(); ++i) sum += std::abs(greens[i] - thumbnail[i].g);
    return sum;
}

class Patterns : public testing::TestWithParam<Standard> {};
INSTANTIATE_TEST_SUITE_P(, Patterns, testing::Values(Standard::Ntsc, Standard::Pal));

TEST_P(Patterns, GoSteadilyFromAToB) {
    constexpr int kDuration = 100;
    test::TransitionRig rig(GetParam());
    ASSERT_EQ(BuiltInPatterns().size(), 97U);
    for (const WipePattern& pattern : BuiltInPatterns()) {
        SCOPED_TRACE(pattern.number);
        ASSERT_TRUE(rig.Begin(pattern.settings, kDuration));
        double share = test::WhiteShare(rig.Render(0));
        EXPECT_LT(share, 0.05);
        for (const int frame : {25, 50, 75, kDuration - 1}) {
            const double before = std::exchange(share, test::WhiteShare(rig.Render(frame)));
            EXPECT_GT(share, before);
        }
        EXPECT_GT(share, 0.95);
    }
}

// Being nearest to its own thumbnail, each also differs from all the others.
TEST_P(Patterns, LookMoreLikeTheirOwnThumbnailThanAnyOther) {
    std::map<int, Thumbnail> thumbnails;
    for (const WipePattern& pattern : BuiltInPatterns()) thumbnails[pattern.number] = DrawThumbnail(pattern);

    constexpr int kDuration = 1000;
    test::TransitionRig rig(GetParam());
    basic::DrawSamplePicture(kOutgoingSide, *rig.context.sourceA);
    basic::DrawSamplePicture(kIncomingSide, *rig.context.sourceB);
    for (const WipePattern& pattern : BuiltInPatterns()) {
        ASSERT_TRUE(rig.Begin(pattern.settings, kDuration));
        const std::vector<int> greens =
            ReducedGreens(rig.Render(static_cast<int>(kThumbnailProgress * kDuration)));
        const int own = Difference(greens, thumbnails[pattern.number]);
        for (const auto& [number, thumbnail] : thumbnails) {
            if (number == pattern.number) continue;
            EXPECT_LT(own, Difference(greens, thumbnail)) << pattern.number << " looks like " << number;
        }
    }
}

TEST(PatternLookup, GivesEachNumberItsEffectKindAndBlock) {
    const struct {
        const char* name;
        int kind;
        int size;
        std::vector<int> numbers;
    } effects[] = {
        {"Dissolve", 101, 76, {0}},
        {"Stripe", 100, 92, {1, 2, 3, 4, 9, 10, 11, 12, 17, 18}},
        {"Box", 101, 88, {5, 6, 7, 8, 21, 22}},
        {"Circle", 100, 92, {24}},
        {"Clock", 101, 88, {100, 101, 102, 103, 104, 150, 151, 156, 158, 162, 516, 518, 604, 606}},
        {"Block", 105, 88, {200, 201, 202, 203, 206, 207, 208, 209, 210, 211, 212, 213}},
        {"Slide", 100, 84, {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010}},
        {"Stretch (Under Scan)", 100, 84, {1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1111}},
        {"Alpha Wipe", 106, 344, {13,  14,  15,  16,  19,  20,  23,  26,  27,  105, 106,
                                  107, 160, 624, 661, 250, 251, 252, 253, 254, 255, 256,
                                  257, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269}},
    };
    WipeDataParam data;
    TRAQ_TR_SetParameterDefault(&data);
    EXPECT_EQ(TRAQ_TR_GetDataParam(&data), 0);
    for (const auto& [name, kind, size, numbers] : effects) {
        for (const int number : numbers) {
            SCOPED_TRACE(number);
            data.wipeNumber = number;
            ASSERT_EQ(TRAQ_TR_GetDataParam(&data), 1);
            EXPECT_EQ(data.name.text(), std::string("Basic - ") + name);
            EXPECT_EQ(data.kind, kind);
            EXPECT_EQ(data.blockSize, size);
            EXPECT_EQ(LoadLe<std::uint16_t>(data.patternBlock->data() + 2), size);
        }
    }
    TRAQ_TR_DelelteMemroy(&data);
    EXPECT_EQ(data.patternBlock, nullptr);
}

}  // namespace
}  // namespace vindral
