#pragma once

#include <vector>

#include "editor/engine/media/avi_format.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/sample_clock.h"
#include "editor/engine/media/samples.h"

namespace vindral {

/// The samples of a file as one stream, however many chunks they are spread over.
class PcmStream {
public:
    PcmStream() = default;
    /// Chunks count only as far as they lie within `fileBytes`.
    PcmStream(std::span<const avi::IndexEntry> chunks, std::uint64_t fileBytes);

    std::int64_t Length() const;
    /// Fills `out` from sample `first` on. What is past the end, or can't be read, is silence.
    void Read(const CNoBufferingFile& file, std::int64_t first, SampleSpan out) const;
    /// Makes `out` the samples that go with a frame.
    void ReadFrame(const CNoBufferingFile& file, int frame, int rate, const SampleClock& clock,
                   Samples& out) const;

private:
    struct Extent {
        std::uint64_t filePosition = 0;
        std::uint64_t streamBegin = 0;
        std::uint64_t streamEnd = 0;
    };

    std::vector<Extent> m_extents;
};

}  // namespace vindral
