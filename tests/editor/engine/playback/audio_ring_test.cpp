#include <gtest/gtest.h>

#include <vector>

#include "editor/engine/compose/mix_kernels.h"
#include "editor/engine/playback/audio_ring_writer.h"
#include "tests/device_support/test_device.h"

namespace vindral::test {
namespace {

constexpr std::int16_t kLoud = 10000;

std::int16_t Faded(int pairsFromSilence) {
    return static_cast<std::int16_t>(kLoud * (pairsFromSilence / 2) / 100);
}

// A cut in the ring and the start of a block after one fade along the same steps, so that the
// sound dips evenly on both sides.
TEST(AudioRing, FadesBothSidesOfASeamInTheSameSteps) {
    const TestDevice device;
    AudioRingWriter ring;
    ring.SetupAudioOutput(48000, 16);
    const int seam = ring.FrameSamples(0) + ring.FrameSamples(1);
    ring.WriteAudioRing(std::vector<std::int16_t>(2 * std::size_t(seam + ring.FrameSamples(2)), kLoud));
    ring.MoveTo(2);
    ring.FadeRingSeam();

    const std::int16_t* written = RtuGetAudioDMAAddr(0);
    for (int distance = 0; distance < kFadeSamples; ++distance) {
        const int pair = seam - 1 - distance;
        ASSERT_EQ(written[2 * pair], Faded(distance)) << distance;
        ASSERT_EQ(written[2 * pair + 1], Faded(distance)) << distance;
    }
    EXPECT_EQ(written[2 * (seam - 1 - kFadeSamples)], kLoud);
    EXPECT_EQ(written[2 * seam], kLoud) << "what follows is the next block's to fade in";

    std::vector<std::int16_t> block(2 * 1600, kLoud);
    FadeAudioBlock(block, Fade::In);
    for (int pair = 0; pair < kFadeSamples; ++pair) ASSERT_EQ(block[2 * pair + 1], Faded(pair)) << pair;
    EXPECT_EQ(block[2 * kFadeSamples], kLoud);
    FadeAudioBlock(block, Fade::Out);
    EXPECT_EQ(block[block.size() - 1], 0);
    EXPECT_EQ(block[block.size() - 2 * kFadeSamples + 1], Faded(kFadeSamples - 1));
}

}  // namespace
}  // namespace vindral::test
