#pragma once

#include <array>

#include "dv/aaux.h"
#include "dv/audio_timing.h"

// The sound in a DV frame. Buffers hold 16-bit values, left and right in turn; counts are in
// stereo samples.

namespace vindral {

/// Room for the sound of any frame.
using FrameAudioBuffer = std::array<std::int16_t, 2 * kMaxFrameSamples>;

/// The last good sample of each channel, which fills in where the deck had none. Keep one for each
/// stream of frames.
struct SampleHold {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

struct ExtractedAudio {
    int samples = 0;
    int rate = 0;
};

/// Takes the first channel pair out of a frame, as much as `out` holds. The frame itself says what
/// standard it has. All zero when it has no usable source pack or is too short for that standard.
ExtractedAudio ExtractDvAudio(ConstByteSpan frame, std::span<std::int16_t> out, SampleHold& hold);
/// The same for a frame of a known standard, such as one of a file: packs that damage changed can't
/// make it read as the other standard, and lose its sound.
ExtractedAudio ExtractDvAudioOf(ConstByteSpan frame, Standard standard, std::span<std::int16_t> out,
                                SampleHold& hold);

/// The same for channels 3 and 4, which only 12-bit frames have.
ExtractedAudio ExtractSecondAudioPair(ConstByteSpan frame, std::span<std::int16_t> out, SampleHold& hold);

/// Writes samples and audio packs. In 12 bits, channels 3 and 4 are `secondPair`, silent where it ends.
void InsertDvAudio(ByteSpan frame, Standard standard, DvAudioFormat format,
                   std::span<const std::int16_t> samples, std::span<const std::int16_t> secondPair = {});

/// Sets every sample byte to zero, and leaves the packs.
void ClearDvAudio(ByteSpan frame, Standard standard);

/// Scales all channels in place, clipping. The marks for "no sample" stay what they are.
void ScaleDvAudio(ByteSpan frame, Standard standard, int percent);

}  // namespace vindral
