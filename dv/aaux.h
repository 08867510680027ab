#pragma once

#include <optional>

#include "dv/dif.h"

// What a DV frame says about its sound.

namespace vindral {

/// How sound is laid down in a frame.
struct DvAudioFormat {
    int rate = 48000;
    bool twelveBit = false;  ///< Four channels of 12 bits, not two of 16. Counts only at 32000 Hz.
    bool locked = true;      ///< The sample clock follows the frame clock.

    constexpr bool usesTwelveBits() const { return twelveBit && rate == 32000; }
    bool operator==(const DvAudioFormat&) const = default;
};

/// The content of an audio source pack.
struct DvAudioSource {
    DvAudioFormat format;
    int samples = 0;  ///< As the pack claims; a damaged one can claim more than a frame holds.
    bool mono = false;
};

/// Nothing unless this is a source pack with a known rate.
std::optional<DvAudioSource> ParseAudioSourcePack(Pack pack, Standard standard);

/// The frame's first source pack with a known rate.
std::optional<DvAudioSource> FindAudioSource(ConstByteSpan frame, Standard standard);

/// Writes the source and source control packs of every sequence, and leaves the samples.
void WriteAudioPacks(ByteSpan frame, Standard standard, DvAudioFormat format, int samples);

/// Rewrites rate and sample size in the frame's first source pack, and nothing else.
void RelabelAudioSource(ByteSpan frame, Standard standard, int rate, bool twelveBit);

}  // namespace vindral
