#include <gtest/gtest.h>

#include "pip/preset_store.h"
#include "tests/pip/effect.h"
#include "tests/support/sandbox.h"

namespace vindral::test {
namespace {

PresetItems Everything() {
    PresetItems items;
    for (int item = 0; item <= static_cast<int>(PresetItem::SpeedCurve); ++item)
        items.insert(static_cast<PresetItem>(item));
    return items;
}

TEST(PipPresets, SavedPresetLoadsUnchangedHoweverOften) {
    Effect saved;
    saved->SetLeft(-7);
    saved->SetWidth(299);
    saved->SetTransparentRatio(12);
    saved->SetEdgeEnable(1);
    saved->SetEdgeColor(0x123456);
    saved->SetShadowTop(-9);
    saved->SetShadowTransparentRatio(3);
    saved->SetInDuration(11);
    saved->SetOutEffect(4);
    saved->GetSpeedPoints() = {{{0, 0}, 1, SegmentKind::Stop}, {{5, 6}, 1}, {{kSpeedRange, kSpeedRange}, 1}};
    ASSERT_FALSE(SavePreset("右上 é", false, saved.model(), Everything()));

    Effect loaded;
    for (int time = 0; time < 3; ++time) {
        loaded->LoadPreset("右上 é");
        loaded->LoadPreset("missing");
        EXPECT_EQ(loaded.Packed(), saved.Packed());
    }
}

TEST(PipPresets, NewEffectsStartFromTheDefaultPresetOfTheLanguage) {
    Effect saved;
    saved->SetEdgeWidth(9);
    ASSERT_FALSE(SavePreset("Default Settings", false, saved.model(), {PresetItem::EdgeWidth}));
    EXPECT_EQ(Effect().keyframe().edgeWidth.value, 9);
    const ScopedEnvironment japanese("LC_ALL", "ja_JP.UTF-8");
    EXPECT_EQ(Effect().keyframe().edgeWidth.value, 5);
}

TEST(PipPresets, ReplacingRewritesThePagesAndKeepsACurveThatWasNotChosen) {
    Effect effect;
    const std::vector<PipSpeedPoint> curve = {
        {{0, 0}, 1, SegmentKind::Accelerate}, {{400, 700}, 1}, {{kSpeedRange, kSpeedRange}, 1}};
    effect->GetSpeedPoints() = curve;
    ASSERT_FALSE(SavePreset("A", true, effect.model(), Everything()));
    ASSERT_FALSE(SavePreset("a", true, effect.model(), Everything()));
    effect->GetSpeedPoints() = {{{0, 0}, 1}, {{kSpeedRange, kSpeedRange}, 1}};
    ASSERT_FALSE(SavePreset("A", false, effect.model(), {PresetItem::FixAspect, PresetItem::InEnable}));

    const auto profile = PipProfile().Read();
    EXPECT_EQ(profile->Keys("A-BODY"), std::vector<std::string>{"FIX-ASPECT"});
    EXPECT_TRUE(profile->Keys("A-EDGE").empty());
    EXPECT_TRUE(profile->Keys("A-SHADOW").empty());
    EXPECT_EQ(profile->Keys("A-EFFECT"), std::vector<std::string>{"ENABLE-IN"});
    effect->LoadPreset("A");
    ASSERT_EQ(effect->GetSpeedPoints().size(), curve.size());
    EXPECT_EQ(effect->GetSpeedPoints()[1].position.y, 700);
    EXPECT_EQ(effect->GetSpeedPoints()[0].kind, SegmentKind::Accelerate);

    const std::vector<PresetEntry> presets = ListPresets(*profile);
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0].name, "A");
    EXPECT_FALSE(presets[0].readOnly);
    EXPECT_TRUE(presets[1].readOnly);

    ASSERT_FALSE(DeletePreset("A"));
    EXPECT_FALSE(PresetExists("A"));
    EXPECT_TRUE(PipProfile().Read()->Keys("A-SPEED").empty());
    EXPECT_TRUE(PresetExists("a"));
}

TEST(PipPresets, ImportMergesAndDistrustsTheCount) {
    const Effect effect;
    ASSERT_FALSE(SavePreset("P", false, effect.model(), Everything()));
    const Settings file(
        "[SETTINGS]\n4=P\n[P-BODY]\nLEFT=33\nTOP=\n[P-SPEED]\nCOUNT=2000000000\nX2=7\nY1999999999=1\n",
        Settings::Names::Exact);
    ASSERT_FALSE(ImportPreset(ListPresets(file).at(0), file));

    const auto profile = PipProfile().Read();
    EXPECT_EQ(profile->GetInt("P-BODY", "LEFT", 0), 33);
    EXPECT_EQ(profile->GetInt("P-BODY", "TOP", 0), 100);
    EXPECT_EQ(profile->GetInt("P-SPEED", "COUNT", 0), 3);

    for (const char* count : {"0", "5"}) {
        const Settings pointless("[SETTINGS]\n0=P\n[P-SPEED]\nCOUNT=" + std::string(count) + "\n",
                                 Settings::Names::Exact);
        ASSERT_FALSE(ImportPreset(ListPresets(pointless).at(0), pointless));
        EXPECT_EQ(PipProfile().Read()->GetInt("P-SPEED", "COUNT", 0), 3)
            << "a file without points, counting " << count;
    }
}

TEST(PipPresets, WhatCannotBeStoredIsRefused) {
    const Effect effect;
    for (const char* name : {"a]b", "a=b", " a", "a "}) {
        EXPECT_EQ(SavePreset(name, false, effect.model(), {}), std::errc::invalid_argument) << name;
    }
    ASSERT_FALSE(PipProfile().Update([](Settings& profile) {
        for (int slot = 0; slot < kPresetSlots; ++slot)
            profile.SetInt("SETTINGS", std::to_string(slot), slot);
    }));
    EXPECT_EQ(SavePreset("one more", false, effect.model(), {}), std::errc::no_buffer_space);
    EXPECT_FALSE(SavePreset("255", false, effect.model(), {}));

    const FileSizeLimit fullDisk(10);
    EXPECT_TRUE(DeletePreset("255"));
    EXPECT_TRUE(PresetExists("255"));
}

}  // namespace
}  // namespace vindral::test
