#include <gmock/gmock.h>

#include <QSpinBox>

#include "dv/picture.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/effects/filter_param.h"
#include "platform/archive.h"
#include "tests/support/idle_setup_host.h"
#include "tests/support/modal_dialog.h"

namespace vindral {
namespace {

using testing::ElementsAre;

struct CountingHost : test::IdleSetupHost {
    void ParamChanged() override { ++changes; }

    int changes = 0;
};

class Filters : public testing::Test {
protected:
    Filters() {
        video.LoadPlugins(&callbacks);
        audio.LoadPlugins(&callbacks);
    }

    /// Types a number into the filter's window, then accepts or cancels.
    void Enter(CFilterParam& filter, int number, bool accept = true) {
        test::OnNextDialog([=](QDialog& dialog) {
            dialog.findChild<QSpinBox*>()->setValue(number);
            accept ? dialog.accept() : dialog.reject();
        });
        EXPECT_EQ(filter.Setup(host), accept);
    }

    /// The bytes that a project holds after the filter's name and count.
    static Bytes StoredForm(CFilterParam& filter, const CFilterEngineDriver& driver) {
        Archive archive = Archive::Storing();
        EXPECT_TRUE(filter.SerializeWithDriver(archive, driver));
        return {archive.Stored().begin() + 1 + std::ssize(filter.name()) + 4, archive.Stored().end()};
    }

    static std::vector<std::int16_t> Filtered(CFilterParam& filter, std::vector<std::int16_t> samples) {
        std::vector<std::int16_t> result(samples.size());
        const int pairs = static_cast<int>(samples.size() / 2);
        const AudioFilterBlock block{.source = {.samples = samples.data(), .sampleCount = pairs},
                                     .target = {.samples = result.data(), .sampleCount = pairs}};
        EXPECT_TRUE(filter.Process(&block));
        return result;
    }

    FilterHostCallbacks callbacks;
    CVideoFilterEngineDriver video;
    CAudioFilterEngineDriver audio;
    CountingHost host;
};

TEST_F(Filters, MonochromeTakesColourOutOfItsOwnFieldOnly) {
    CFilterParam filter;
    ASSERT_TRUE(filter.Bind("Monochrome", video));
    Picture source(Standard::Pal);
    Fill(source, Yuv{81, 28, 240}.pair());
    const auto oddField = [](Picture& picture) {
        return FilterPicture{
            .pixels = picture.view().data, .width = 720, .height = 576, .pitch = 1440, .field = 1};
    };
    for (const auto& [strength, colour] :
         {std::pair{100, Yuv{81, 128, 128}}, {50, {81, 78, 184}}, {0, {81, 28, 240}}}) {
        Enter(filter, strength);
        EXPECT_THAT(StoredForm(filter, video), ElementsAre(strength));
        CFilterParam copy;
        ASSERT_TRUE(copy.CopyPacked(filter));

        Picture target(Standard::Pal);
        const VideoFilterBlock block{.source = oddField(source), .target = oddField(target)};
        ASSERT_TRUE(copy.Process(&block));
        Picture expected(Standard::Pal);
        FillField(expected, Field::Odd, colour.pair());
        EXPECT_TRUE(target == expected) << strength;
    }
}

TEST_F(Filters, GainScalesAndSaturatesAndLimitsAForgedSetting) {
    CFilterParam filter;
    ASSERT_TRUE(filter.Bind("Gain", audio));
    EXPECT_THAT(Filtered(filter, {-32768, 32767}), ElementsAre(-32768, 32767));
    Enter(filter, -20);
    EXPECT_THAT(StoredForm(filter, audio), ElementsAre(0xEC, 0xFF, 0xFF, 0xFF));
    EXPECT_THAT(Filtered(filter, {1000, -1000}), ElementsAre(100, -100));
    StoreLe<std::int32_t>(filter.block().data(), 1'000'000);
    EXPECT_THAT(Filtered(filter, {10, 0, 4000, -4000}), ElementsAre(100, 0, 32767, -32768));
}

TEST_F(Filters, CancelPutsTheSettingBackAndTellsTheHost) {
    CFilterParam filter;
    ASSERT_TRUE(filter.Bind("Monochrome", video));
    Enter(filter, 30, /*accept=*/false);
    EXPECT_THAT(StoredForm(filter, video), ElementsAre(100));
    EXPECT_EQ(host.changes, 2);
}

}  // namespace
}  // namespace vindral
