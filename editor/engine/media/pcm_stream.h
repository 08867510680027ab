#pragma once

#include <vector>

#include "editor/engine/media/avi_format.h"
#include "editor/engine/media/movie_walk.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/sample_clock.h"
#include "editor/engine/media/samples.h"

namespace vindral {

/// The chunks whose headers are checked as they are read: those of the stream's number in the movie
/// lists that opening took by their index, reading no chunk header of theirs.
struct ChunkHeaderCheck {
    int stream = 0;
    std::span<const ByteRange> lists;
};

/// The samples of a file as one stream, however many chunks they are spread over.
class PcmStream {
public:
    PcmStream() = default;
    /// Chunks count only as far as they lie within `fileBytes`.
    PcmStream(std::span<const avi::IndexEntry> chunks, std::uint64_t fileBytes, ChunkHeaderCheck check = {});

    std::int64_t Length() const;
    /// Fills `out` from sample `first` on. What is past the end, or can't be read, is silence. Gives
    /// whether each checked chunk whose first samples were read has a header that agrees with its
    /// entry: the samples are the entry's all the same.
    bool Read(const CNoBufferingFile& file, std::int64_t first, SampleSpan out) const;
    /// Makes `out` the samples that go with a frame, and gives what `Read` gives.
    bool ReadFrame(const CNoBufferingFile& file, int frame, int rate, const SampleClock& clock,
                   Samples& out) const;

private:
    struct Extent {
        std::uint64_t filePosition = 0;
        std::uint64_t streamBegin = 0;
        std::uint64_t streamEnd = 0;
        /// The size that the chunk's entry gives, which its header must give too.
        std::uint32_t entrySize = 0;
        bool isChecked = false;
    };

    /// Reads a chunk's first samples with its header, in one read, and gives whether the header
    /// agrees with the entry.
    bool ReadWithHeader(const CNoBufferingFile& file, const Extent& extent, ByteSpan out) const;

    std::vector<Extent> m_extents;
    int m_stream = 0;
};

}  // namespace vindral
