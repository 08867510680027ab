#include <gtest/gtest.h>

#include "devlib/audio_monitor.h"

namespace vindral {
namespace {

TEST(AudioMonitor, ARateOf0KeepsTheOpenRateOrPlaysAt32000) {
    const Clock clock;
    AudioMonitor monitor(clock);
    const struct {
        int rate;
        bool closeFirst;
        int plays;
    } steps[] = {{0, false, 32000}, {48000, false, 48000}, {0, false, 48000}, {0, true, 32000}};
    for (const auto& step : steps) {
        if (step.closeFirst) monitor.Close();
        monitor.Open(step.rate);
        EXPECT_EQ(monitor.Rate(), step.plays) << step.rate << (step.closeFirst ? " after a close" : "");
    }
}

}  // namespace
}  // namespace vindral
