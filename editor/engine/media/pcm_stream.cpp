#include "editor/engine/media/pcm_stream.h"

#include <algorithm>

#include "dv/audio_timing.h"

namespace vindral {

PcmStream::PcmStream(std::span<const avi::IndexEntry> chunks, std::uint64_t fileBytes) {
    m_extents.reserve(chunks.size());
    std::uint64_t streamBytes = 0;
    for (const avi::IndexEntry& chunk : chunks) {
        const std::uint64_t body = std::min(chunk.position + kChunkHeaderBytes, fileBytes);
        std::uint64_t size = chunk.size;
        // A chunk that the file cut short ends with its last whole sample.
        if (size > fileBytes - body) size = (fileBytes - body) / kStereoSampleBytes * kStereoSampleBytes;
        m_extents.push_back({body, streamBytes, streamBytes + size});
        streamBytes += size;
    }
}

std::int64_t PcmStream::Length() const {
    return m_extents.empty() ? 0 : m_extents.back().streamEnd / kStereoSampleBytes;
}

void PcmStream::Read(const CNoBufferingFile& file, std::int64_t first, SampleSpan out) const {
    std::ranges::fill(out, 0);
    ByteSpan rest = StoredForm(out);
    std::uint64_t at = first * kStereoSampleBytes;
    auto extent = std::ranges::upper_bound(m_extents, at, {}, &Extent::streamEnd);
    for (; extent != m_extents.end() && !rest.empty(); ++extent) {
        const std::size_t count = std::min(rest.size(), extent->streamEnd - at);
        file.ReadAt(extent->filePosition + at - extent->streamBegin, rest.first(count));
        rest = rest.subspan(count);
        at += count;
    }
}

void PcmStream::ReadFrame(const CNoBufferingFile& file, int frame, int rate, const SampleClock& clock,
                          Samples& out) const {
    out.resize(2 * clock.FrameSamples(frame, rate));
    Read(file, clock.Position(frame, rate), out);
}

}  // namespace vindral
