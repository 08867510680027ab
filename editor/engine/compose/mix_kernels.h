#pragma once

#include <cstdint>
#include <span>

#include "editor/engine/edit/audio_level.h"
#include "editor/engine/media/samples.h"

namespace vindral {

/// Sound at a level in percent, from 0 to 200.
struct MixInput {
    ConstSampleSpan samples;
    int level = kUnityLevel;
};

/// The most inputs that one pass sums.
inline constexpr std::size_t kMaxMixInputs = 4;

/// Sums the inputs and clips once. Gains have 8 fraction bits and are cut off: 33 % is 84/256.
/// No input gives silence. Each input is as long as `out`, and may be `out` itself.
void MixSamples(std::span<const MixInput> inputs, SampleSpan out);

enum class Channel { Left, Right };

/// Silences the other channel.
void KeepChannel(SampleSpan samples, Channel channel);

/// The largest magnitude of each channel; that of -32768 is 32768.
struct PeakLevels {
    std::uint16_t left = 0;
    std::uint16_t right = 0;
    bool operator==(const PeakLevels&) const = default;
};

PeakLevels GetPeakLevels(ConstSampleSpan samples);

/// How many stereo pairs a fade against clicks takes.
inline constexpr int kFadeSamples = 200;

/// A fade's gain in percent, `pair` pairs from its silent end: a step every two pairs, up to 99.
constexpr int FadePercentAt(int pair) { return pair / 2; }

enum class Fade { In, Out };

/// Fades the start of the block in, or its end out.
void FadeAudioBlock(SampleSpan samples, Fade fade);

}  // namespace vindral
