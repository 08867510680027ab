#include <gmock/gmock.h>

#include "editor/effects/effect_engine_driver.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

using testing::Contains;
using testing::ElementsAre;

std::vector<std::string> NamesOf(const CEffectEngineDriver& driver) {
    std::vector<std::string> names;
    driver.GetEffectNames(names);
    return names;
}

class EffectDriver : public testing::Test {
protected:
    EffectDriver() {
        std::filesystem::copy(ODD_PLUGIN, folder / "b.so");
        std::filesystem::copy(ODD_PLUGIN, folder / "c.so");
        test::WriteBytes(folder / "a.so", AsBytes("no library"));
        driver.LoadPlugins(folder.Path());
        context.target = &target;
    }

    static CEffectParam Transition(std::string name, Bytes block) {
        CEffectParam param;
        param.SetName(std::move(name));
        param.SetParamBlock(std::move(block));
        return param;
    }

    test::TempFolder folder;
    CEffectEngineDriver driver;
    std::uint8_t pixel = 0;
    EffectImageDesc target = EffectImageDesc::Yuy2(0, 0, &pixel);
    EffectFrameContext context;
};

TEST_F(EffectDriver, ListsAllButTextAndServesANameFromTheFirstLibrary) {
    EXPECT_THAT(NamesOf(driver), ElementsAre("Paint", "Broken", "Paint", "Broken"));
    EXPECT_TRUE(driver.SetParam("Text", Bytes{9, 9, 9, 9}));

    for (const auto& [file, firstByte] : {std::pair{"b.so", 9}, {"c.so", 1}}) {
        const Module library(folder / file);
        Bytes block(4);
        library.Find<int(int, int, void*)>("FunctionControl")(0, EFC_GET_PARAM, block.data());
        EXPECT_EQ(block[0], firstByte) << file;
    }
}

TEST_F(EffectDriver, AfterAFailedBeginTheEarlierEffectIsNotRendered) {
    for (const char* name : {"Not installed", "Broken", ""}) {
        ASSERT_TRUE(driver.BeginRender("Paint", context));
        EXPECT_FALSE(driver.BeginTransition(Transition(name, {5, 5, 5, 5}), context));
        EXPECT_FALSE(driver.RenderFrame(context));
        EXPECT_FALSE(driver.EndRender());
        EXPECT_EQ(pixel, 0);
    }
}

TEST_F(EffectDriver, ABlockOfTheWrongSizeGivesWayToTheInitialOne) {
    for (const Bytes& unfit : {Bytes{}, Bytes{6}, Bytes(5, 6)}) {
        ASSERT_TRUE(driver.BeginTransition(Transition("Paint", {5, 5, 5, 5}), context));
        ASSERT_TRUE(driver.RenderFrame(context));
        EXPECT_EQ(pixel, 5);
        ASSERT_TRUE(driver.BeginTransition(Transition("Paint", unfit), context));
        ASSERT_TRUE(driver.RenderFrame(context));
        EXPECT_EQ(pixel, 1);
    }
}

TEST_F(EffectDriver, ACancelledDialogChangesNothingAndAnAcceptedOneTheRecord) {
    CEffectParam param = Transition("Text", {20, 0, 0, 0});
    context.duration = 1;
    EXPECT_FALSE(driver.ConfigureParam(param, "Paint", context));
    EXPECT_EQ(param.name(), "Text");
    EXPECT_THAT(param.block(), ElementsAre(20, 0, 0, 0));
    EXPECT_THAT(driver.GetParam("Paint"), ElementsAre(1, 2, 3, 4));

    context.duration = 2;
    EXPECT_TRUE(driver.ConfigureParam(param, "Paint", context));
    EXPECT_EQ(param.name(), "Paint");
    EXPECT_THAT(param.block(), ElementsAre(21, 0, 0, 0));

    // A block from a file that does not fit opens the dialog on the effect's own, not on whatever
    // transition set the current block last.
    ASSERT_TRUE(driver.SetParam("Paint", Bytes{30, 0, 0, 0}));
    CEffectParam unfit = Transition("Paint", {40, 0});
    EXPECT_TRUE(driver.ConfigureParam(unfit, "Paint", context));
    EXPECT_THAT(unfit.block(), ElementsAre(2, 2, 3, 4));
}

TEST_F(EffectDriver, APatternIsTakenOnlyWhenItFitsAnInstalledEffect) {
    CEffectParam param;
    EXPECT_TRUE(driver.ApplyPattern(param, "Paint", Bytes{8, 8}));
    EXPECT_THAT(param.block(), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(driver.ApplyPattern(param, "Paint", Bytes{8, 8, 8, 8}));
    EXPECT_FALSE(driver.ApplyPattern(param, "Not installed", Bytes{9, 9, 9, 9}));
    EXPECT_EQ(param.name(), "Paint");
    EXPECT_THAT(param.block(), ElementsAre(8, 8, 8, 8));
}

TEST(ShippedEffects, AreListedInOneLanguageAndFoundInBoth) {
    const std::string english = "Basic - Stretch (Under Scan)";
    const std::string japanese = "Basic - ｽﾄﾚｯﾁ（ｱﾝﾀﾞｰｽｷｬﾝ）";
    for (const auto& [locale, listed] : {std::pair{"C.UTF-8", english}, {"ja_JP.UTF-8", japanese}}) {
        const test::ScopedEnvironment language("LC_ALL", locale);
        CEffectEngineDriver driver;
        driver.LoadPlugins();
        EXPECT_EQ(NamesOf(driver).size(), 9U);
        EXPECT_THAT(NamesOf(driver), Contains(listed));
        EXPECT_EQ(driver.ListedName(english), listed);
        EXPECT_EQ(driver.ListedName(japanese), listed);
    }
}

}  // namespace
}  // namespace vindral
