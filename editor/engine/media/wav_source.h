#pragma once

#include <memory>

#include "editor/engine/media/media_source.h"
#include "editor/engine/media/pcm_stream.h"

namespace vindral {

/// Reads a WAV file. Its frames are black; once the file has been cut short, it has none.
class WavSource final : public MediaSource {
public:
    /// Null, after a message, for a file that is not 16-bit stereo at a DV rate or can't be read.
    static std::unique_ptr<WavSource> Open(const std::filesystem::path& path,
                                           const DvStandardGlobals& globals);

    bool ReadFrame(int frame, std::size_t offset, ByteSpan out) const override;
    int ReadSound(int frame, const SampleClock& clock, Samples& out) override;

private:
    explicit WavSource(Standard standard) : m_standard(standard) {}

    Standard m_standard;
    CNoBufferingFile m_file;
    std::uint64_t m_bytesWhenOpened = 0;
    PcmStream m_audio;
};

}  // namespace vindral
