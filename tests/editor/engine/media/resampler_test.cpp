#include <gmock/gmock.h>

#include <cmath>

#include "editor/engine/media/resampler.h"

namespace vindral {
namespace {

/// Sound given in blocks at rates of their own, each going on in time where the last one ended.
struct Block {
    int rate = 0;
    int samples = 0;
};

/// The sound is a ramp that rises by `kSlope` for each output sample, so that every output value
/// tells where in time it was taken; the right channel is the left one negated.
constexpr double kSlope = 8;
constexpr double kStart = -32000;

std::int16_t RampAt(double outputSamples) {
    return static_cast<std::int16_t>(std::lround(kStart + kSlope * outputSamples));
}

// Converting and copying take turns, so that a block is copied after one raised, lowered or at a
// third rate, and converted after a copy; the blocks have odd lengths, to meet every place.
TEST(Resampler, ASwitchBetweenRatesOrToACopyLosesOrAddsNoSample) {
    const struct {
        int toRate;
        std::vector<Block> blocks;
    } cases[] = {
        {48000,
         {{32000, 1067},
          {48000, 801},
          {32000, 533},
          {44100, 735},
          {48000, 1000},
          {44100, 441},
          {32000, 700},
          {48000, 300}}},
        {32000, {{48000, 1601}, {32000, 500}, {44100, 1000}, {32000, 333}, {48000, 777}, {32000, 250}}},
        {44100, {{48000, 1601}, {44100, 700}, {32000, 999}, {44100, 300}, {48000, 5}, {44100, 64}}},
        // Frames of 525 lines whose sound turns from 32 kHz to 48 kHz, then back.
        {48000, {{32000, 1066}, {32000, 1068}, {48000, 1602}, {32000, 1068}, {48000, 1602}}},
    };
    for (const auto& [toRate, blocks] : cases) {
        Resampler resampler;
        Samples output;
        double seconds = 0;
        for (const auto& [rate, samples] : blocks) {
            Samples input;
            for (int i = 0; i < samples; ++i) {
                const std::int16_t value = RampAt((seconds + double(i) / rate) * toRate);
                input.insert(input.end(), {value, static_cast<std::int16_t>(-value)});
            }
            resampler.Convert(input, rate, toRate, output);
            seconds += double(samples) / rate;
        }
        const std::string what = std::to_string(blocks.front().rate) + " to " + std::to_string(toRate);
        ASSERT_LT(kStart + kSlope * seconds * toRate, 32767) << what;
        // The last block is copied, so every sample up to the end is there.
        EXPECT_NEAR(SampleCount(output), seconds * toRate, 0.5) << what;
        // A conversion is exact but for rounding; a copy lies within half a sample of its place.
        for (int at = 0; at < SampleCount(output); ++at) {
            ASSERT_NEAR(output[2 * at], RampAt(at), kSlope / 2 + 1) << what << " at " << at;
            ASSERT_EQ(output[2 * at + 1], -output[2 * at]) << what << " at " << at;
        }
    }
}

}  // namespace
}  // namespace vindral
