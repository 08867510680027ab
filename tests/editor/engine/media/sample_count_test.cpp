#include <gmock/gmock.h>

#include "editor/engine/media/sample_count_converter.h"

namespace vindral {
namespace {

/// A second of 32 kHz sound from a camera whose sample clock runs free: 32053 samples in 30 frames.
Samples UnlockedSecond() {
    Samples second;
    for (int i = 0; i < 32053; ++i) second.insert(second.end(), {static_cast<std::int16_t>(i % 700 + 1), 5});
    return second;
}

TEST(SampleCounts, TheSettingChoosesBetweenFittingRaisingAndLeavingTheSound) {
    struct Case {
        std::uint16_t capture32To48;
        int fileRate;
        int samples;
    };
    const Samples second = UnlockedSecond();
    for (const auto& [setting, fileRate, samples] :
         {Case{0, 32000, 32032}, Case{1, 48000, 48048}, Case{kLeaveCapturedSound, 32000, 32053}}) {
        SampleCountConverter converter({.lockedAudio = false, .capture32To48 = setting}, false);
        converter.SetSourceRate(32000);
        Samples output;
        converter.Convert(second, 30, output);
        EXPECT_EQ(converter.FileRate(), fileRate) << setting;
        EXPECT_NEAR(SampleCount(output), samples, 1) << setting;
        EXPECT_EQ(converter.IsConverting(), setting != kLeaveCapturedSound) << setting;
        EXPECT_EQ(setting == kLeaveCapturedSound, output == second) << setting;
    }
}

TEST(SampleCounts, SoundLeftAsItComesStillTakesTheFileRateWhenTheTapeChangesIt) {
    SampleCountConverter converter({.lockedAudio = false, .capture32To48 = kLeaveCapturedSound}, false);
    converter.SetSourceRate(48000);
    Samples output;
    converter.Convert(Samples(2 * 48048, 7), 30, output);
    converter.SetSourceRate(32000);
    converter.Convert(Samples(2 * 32032, 7), 30, output);
    EXPECT_EQ(converter.FileRate(), 48000);
    EXPECT_NEAR(SampleCount(output), 48048, 2);
}

}  // namespace
}  // namespace vindral
