#include "editor/effects/effect_param.h"

#include <gmock/gmock.h>

#include "editor/effects/default_transition.h"
#include "platform/archive.h"
#include "platform/places.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

constexpr int kVersion = CEffectParam::kVersionWithWipe;

/// A record up to its wipe part, written by hand.
Archive HeadOfRecord(const std::string& name, const Bytes& block) {
    Archive archive = Archive::Storing();
    archive.WriteString(name);
    for (const int word : {1, 18, 14, 684, 548}) archive.Write<std::int32_t>(word);
    archive.WriteCountedBytes(block);
    return archive;
}

Bytes Store(CEffectParam param) {
    Archive archive = Archive::Storing();
    param.SerializeVersioned(archive, kVersion);
    return archive.TakeStored();
}

CEffectParam Load(ConstByteSpan stored, int version = kVersion) {
    Archive archive = Archive::Loading(stored);
    CEffectParam param;
    param.SerializeVersioned(archive, version);
    EXPECT_EQ(archive.Remaining(), 0U);
    return param;
}

TEST(EffectParam, StoresItsFieldsInTheirExactLayout) {
    CEffectParam param;
    param.Init("Box", true, 25, 720, 576, 18, 14, 684, 548);
    param.SetParamBlock({9, 8, 7});
    param.wipe().listCount = 3;
    param.wipe().selections[2] = 24;

    Archive expected = HeadOfRecord("Box", {9, 8, 7});
    for (const int word : {572, 10000, 101, 0, 0, 0, 30, 0, 0, 1, 3}) expected.Write<std::int32_t>(word);
    for (int copy = 0; copy < 2; ++copy) {
        const std::string_view name = "Basic - \xC3\xDE\xA8\xBF\xDE\xD9\xCC\xDE";
        expected.WriteBytes(AsBytes(name));
        expected.WriteZeros(260 - name.size());
    }
    for (const int selection : {0, -1, 24}) expected.Write<std::int32_t>(selection);

    EXPECT_EQ(Store(param), expected.Stored());
    EXPECT_EQ(Store(Load(expected.Stored())), expected.Stored());
}

TEST(EffectParam, OnlyPalAtFourToThreeIsStoredAsPal) {
    for (const bool wide : {false, true}) {
        CEffectParam param;
        SetFrameFormat(param.context(), Standard::Pal, wide);
        EXPECT_EQ(Load(Store(param)).context().aspectNumerator, wide ? 9 : 15);
    }
}

TEST(EffectParam, OldFilesHaveACustomWipeAndTheOldestLoseTheirPagePeel) {
    for (const char* name : {"3D - Page･Peel", "3D - ﾍﾟｰｼﾞ･ﾋﾟｰﾙ"}) {
        const Bytes stored = HeadOfRecord(name, {5, 5}).TakeStored();
        EXPECT_EQ(Load(stored, 624).block(), Bytes({0, 0}));
        EXPECT_EQ(Load(stored, 625).block(), Bytes({5, 5}));
    }
    const CEffectParam param = Load(HeadOfRecord("Box", {5}).Stored(), 624);
    EXPECT_EQ(param.block(), Bytes{5});
    EXPECT_EQ(param.wipe().kind, -1);
    EXPECT_EQ(param.wipe().wipeNumber, -1);
    EXPECT_EQ(param.wipe().custom, 1);
}

TEST(EffectParam, AForgedWipePartReachesNoPointerAndBreaksNoLimit) {
    for (const std::uint8_t filler : {0x41, 0xC1}) {
        for (const std::size_t length : {772, 5000}) {
            Archive archive = HeadOfRecord("Box", {});
            archive.WriteCountedBytes(Bytes(length, filler));
            const WipeSetupRecord wipe = Load(archive.Stored()).wipe();
            EXPECT_EQ(wipe.callback, nullptr);
            EXPECT_EQ(wipe.patternBlock, nullptr);
            EXPECT_EQ(wipe.listCount, filler == 0x41 ? 50 : 0);
            EXPECT_GE(wipe.listIndex, 0);
            EXPECT_EQ(wipe.name.bytes.back(), '\0');
            EXPECT_EQ(wipe.nameCopy.bytes.back(), '\0');
        }
    }
}

TEST(EffectParam, ACutOrOverstatedRecordIsAnArchiveError) {
    CEffectParam param;
    param.SetParamBlock({1, 2, 3});
    const Bytes whole = Store(param);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(Load(ConstByteSpan(whole).first(length)), ArchiveError) << length;
    }
    constexpr int kBlockCountOffset = 21;
    for (const int offset : {kBlockCountOffset, kBlockCountOffset + 7}) {
        for (const std::int32_t count : {-1, 0x7FFFFFFF}) {
            Bytes forged = whole;
            StoreLe<std::int32_t>(&forged[offset], count);
            EXPECT_THROW(Load(forged), ArchiveError);
        }
    }
}

class DefaultTransition : public testing::Test {
protected:
    DefaultTransition() { driver.LoadPlugins(); }

    CEffectParam SaveBox() {
        CEffectParam box = MakeDissolve(driver, format);
        driver.ApplyPattern(box, "Basic - Box", {});
        EXPECT_FALSE(SaveDefaultTransition(box));
        return box;
    }

    CEffectEngineDriver driver;
    TransitionFormat format{Standard::Ntsc, 30, {684, 456}};
};

TEST_F(DefaultTransition, ComesBackFromItsFileInThePresentRectangle) {
    const CEffectParam box = SaveBox();
    const CEffectParam loaded = LoadDefaultTransition(driver, {Standard::Pal, 25, {700, 500}});
    EXPECT_EQ(loaded.name(), "Basic - Box");
    EXPECT_EQ(loaded.block(), box.block());
    EXPECT_EQ(loaded.context().x, 10);
    EXPECT_EQ(loaded.context().y, 38);
}

TEST_F(DefaultTransition, IsADissolveWhenTheFileIsMissingOrDamaged) {
    EXPECT_EQ(LoadDefaultTransition(driver, format).block().size(), 76U);
    SaveBox();
    std::filesystem::resize_file(ConfigFolder() / "RtTrDef.dat", 100);
    EXPECT_EQ(LoadDefaultTransition(driver, format).name(), "Basic - Dissolve");
}

TEST_F(DefaultTransition, AFailedSaveKeepsTheEarlierFile) {
    SaveBox();
    {
        const test::FileSizeLimit fullDisk(10);
        EXPECT_TRUE(SaveDefaultTransition(MakeDissolve(driver, format)));
    }
    EXPECT_EQ(LoadDefaultTransition(driver, format).name(), "Basic - Box");
}

}  // namespace
}  // namespace vindral
