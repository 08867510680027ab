#include <gtest/gtest.h>

#include <numeric>

#include "tests/pip/effect.h"

namespace vindral::test {
namespace {

int WordAt(const Bytes& block, std::size_t offset) { return LoadLe<std::int32_t>(&block.at(offset)); }
void SetWord(Bytes& block, std::size_t offset, int value) { StoreLe<std::int32_t>(&block.at(offset), value); }

constexpr std::size_t kFirstKeyframe = 12;

TEST(PackedForm, HasTheStoredLayout) {
    Effect effect;
    effect->SetInDuration(7);
    effect->SetInEffect(3);
    effect->SetFastMode(1);
    const Bytes block = effect.Packed();
    ASSERT_EQ(block.size(), 556u);

    const std::vector<std::pair<std::size_t, int>> words = {{0, 556},
                                                            {4, 2},
                                                            {8, 1},
                                                            {kFirstKeyframe + 20, 400},
                                                            {kFirstKeyframe + 44, 50},
                                                            {kFirstKeyframe + 68, 0xFFFFFF},
                                                            {kFirstKeyframe + 104, 65},
                                                            {468, 2},
                                                            {496, 1'000'000},
                                                            {528, 1},
                                                            {532, 7},
                                                            {536, 3},
                                                            {544, 30},
                                                            {552, 1}};
    for (const auto& [offset, value] : words) EXPECT_EQ(WordAt(block, offset), value) << "at " << offset;

    effect.Append(30);
    ASSERT_EQ(effect.Packed().size(), 1012u);
    EXPECT_EQ(LoadLe<double>(&effect.Packed()[kFirstKeyframe + 456 + 160]), 30.0);
}

TEST(PackedForm, KeepsEveryByteAndAnUnknownVersion) {
    Effect effect;
    effect.Append(30);
    Bytes block = effect.Packed();
    SetWord(block, 4, 9);
    std::iota(&block[kFirstKeyframe + 28], &block[kFirstKeyframe + 456], 1);

    Effect copy;
    ASSERT_EQ(VESK_UnpackParameter(&copy.record, block.data()), 1);
    EXPECT_EQ(copy.Packed(), block);
}

TEST(PackedForm, DamagedBlockGivesTheDefaults) {
    const Bytes defaults = Effect().Packed();
    Effect source;
    source.Append(30);
    const Bytes whole = source.Packed();

    std::vector<Bytes> damaged;
    for (int size = 4; size < std::ssize(whole); ++size) {
        if (size == 8 || size == 156) continue;  // A head alone, and the first version.
        damaged.emplace_back(whole.begin(), whole.begin() + size);
        SetWord(damaged.back(), 0, size);
    }
    const std::pair<int, int> wrongWords[] = {
        {0, -1}, {8, -1}, {8, 0x20000002}, {924, INT32_MAX}, {24, INT32_MIN}};
    for (const auto& [offset, value] : wrongWords) SetWord(damaged.emplace_back(whole), offset, value);

    for (const Bytes& block : damaged) {
        Effect effect;
        ASSERT_EQ(VESK_UnpackParameter(&effect.record, block.data()), 1) << block.size();
        ASSERT_EQ(effect.Packed(), defaults) << block.size();
    }
}

TEST(PackedForm, RecordWithoutModelIsAHeadAlone) {
    const PipParameter empty{.version = 2};
    Bytes block(VESK_CalcPackedParameterSize(&empty));
    ASSERT_EQ(block.size(), 8u);
    VESK_PackParameter(block.data(), &empty);

    Effect effect;
    EXPECT_EQ(VESK_UnpackParameter(&effect.record, block.data()), 1);
    EXPECT_EQ(effect.Packed(), Effect().Packed());
}

TEST(PackedForm, ConvertsTheFirstVersion) {
    Bytes record(156);
    for (int offset = 0; offset < 156; offset += 4) SetWord(record, offset, offset);
    SetWord(record, 0, 156);
    Effect effect;
    EXPECT_EQ(VESK_UnpackParameter(&effect.record, record.data()), 1);
    EXPECT_EQ(effect.Packed(), Effect().Packed()) << "another kind of record is passed over";

    SetWord(record, 12, 1);
    SetWord(record, 132, 0);
    SetWord(record, 152, 5);
    ASSERT_EQ(VESK_UnpackParameter(&effect.record, record.data()), 1);
    const PipKeyframe& keyframe = effect.keyframe();
    EXPECT_EQ(keyframe.rect, (Rect{16, 20, 24, 28}));
    EXPECT_EQ(keyframe.transparent.value, 0);
    EXPECT_EQ(LoadLe<double>(&effect.Packed()[kFirstKeyframe + 240]), 40.0);
    EXPECT_EQ(keyframe.edgeWidth.value, 84);
    EXPECT_EQ(keyframe.shadowOffset.value, (Point{96, 100}));
    EXPECT_EQ(keyframe.shadowColor.value, 116u);
    EXPECT_EQ(effect->GetFastMode(), 0);
    EXPECT_EQ(effect->GetSwitches().in.effect, PipEffect::Dissolve);
    EXPECT_EQ(effect->GetSwitches().out.duration, 144);
    EXPECT_EQ(effect->GetSwitches().out.effect, PipEffect::ZoomAtSafeArea);
}

}  // namespace
}  // namespace vindral::test
