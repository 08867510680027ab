#include "editor/engine/compose/mix_kernels.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vindral {
namespace {

constexpr int kGainBits = 8;

std::int16_t GainOf(int level) {
    return static_cast<std::int16_t>((ClampLevel(level) << kGainBits) / kUnityLevel);
}

template <std::size_t Count>
void Mix(std::span<const MixInput> inputs, SampleSpan out) {
    std::array<const std::int16_t*, Count> sources{};
    std::array<std::int16_t, Count> gains{};
    for (std::size_t input = 0; input != Count; ++input) {
        sources[input] = inputs[input].samples.data();
        gains[input] = GainOf(inputs[input].level);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        int sum = 0;
        for (std::size_t input = 0; input != Count; ++input) sum += sources[input][i] * gains[input];
        out[i] = static_cast<std::int16_t>(std::clamp(sum >> kGainBits, INT16_MIN, INT16_MAX));
    }
}

}  // namespace

void MixSamples(std::span<const MixInput> inputs, SampleSpan out) {
    constexpr std::array<decltype(&Mix<0>), kMaxMixInputs + 1> kKernels = {Mix<0>, Mix<1>, Mix<2>, Mix<3>,
                                                                           Mix<4>};
    kKernels.at(inputs.size())(inputs, out);
}

void KeepChannel(SampleSpan samples, Channel channel) {
    for (std::size_t i = channel == Channel::Left ? 1 : 0; i < samples.size(); i += 2) samples[i] = 0;
}

PeakLevels GetPeakLevels(ConstSampleSpan samples) {
    int left = 0;
    int right = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        left = std::max(left, std::abs(samples[i]));
        right = std::max(right, std::abs(samples[i + 1]));
    }
    return {static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(right)};
}

void FadeAudioBlock(SampleSpan samples, Fade fade) {
    const int count = std::min<int>(2 * kFadeSamples, static_cast<int>(samples.size()));
    for (int i = 0; i < count; ++i) {
        std::int16_t& value = samples[fade == Fade::In ? i : samples.size() - 1 - i];
        value = static_cast<std::int16_t>(value * FadePercentAt(i / 2) / kUnityLevel);
    }
}

}  // namespace vindral
