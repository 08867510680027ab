#pragma once

#include <cstdint>
#include <optional>

#include "dv/audio_timing.h"
#include "editor/engine/media/riff.h"

namespace vindral {

/// The sample format of a WAV file or of an AVI audio stream.
struct WavFormat {
    int channels = 0;
    std::uint32_t rate = 0;
    int bitsPerSample = 0;

    /// 16-bit stereo at one of the three DV rates: the only sound that the engines take.
    bool isDvCompatible() const {
        return channels == 2 && bitsPerSample == 16 && (rate == 32000 || rate == 44100 || rate == 48000);
    }
};

/// The format in the body of a "fmt " or "strf" chunk. A body that is too short is not compatible.
WavFormat ParseWavFormat(ConstByteSpan body);
/// Adds the 16 bytes that describe 16-bit stereo PCM at `rate`.
void AddPcmFormat(FieldWriter& fields, int rate);

/// The format of a WAV file and where its samples lie.
struct WavContents {
    WavFormat format;
    std::uint64_t dataPosition = 0;  ///< Of the "data" chunk's header.
    std::uint32_t dataBytes = 0;     ///< As the header claims.
};

/// Nothing when the file is not a WAV file with a format and data.
std::optional<WavContents> ParseWav(const CNoBufferingFile& file);

/// The header of every WAV file that the engines write.
struct WavHeader44 {
    static constexpr std::uint32_t kBytes = 44;

    int rate = 32000;
    std::uint32_t dataBytes = 0;

    Bytes bytes() const;
};

}  // namespace vindral
