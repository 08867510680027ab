#include "editor/engine/media/pcm_stream.h"

#include <algorithm>
#include <array>

#include "dv/audio_timing.h"
#include "platform/bytes.h"

namespace vindral {

PcmStream::PcmStream(std::span<const avi::IndexEntry> chunks, std::uint64_t fileBytes, ChunkHeaderCheck check)
    : m_stream(check.stream) {
    m_extents.reserve(chunks.size());
    std::uint64_t streamBytes = 0;
    for (const avi::IndexEntry& chunk : chunks) {
        const std::uint64_t body = std::min(chunk.position + kChunkHeaderBytes, fileBytes);
        std::uint64_t size = chunk.size;
        // A chunk that the file cut short ends with its last whole sample.
        if (size > fileBytes - body) size = (fileBytes - body) / kStereoSampleBytes * kStereoSampleBytes;
        const bool isChecked = std::ranges::any_of(check.lists, [&](const ByteRange& list) {
            return list.begin <= chunk.position && chunk.position < list.end;
        });
        m_extents.push_back({body, streamBytes, streamBytes + size, chunk.size, isChecked});
        streamBytes += size;
    }
}

std::int64_t PcmStream::Length() const {
    return m_extents.empty() ? 0 : m_extents.back().streamEnd / kStereoSampleBytes;
}

bool PcmStream::Read(const CNoBufferingFile& file, std::int64_t first, SampleSpan out) const {
    std::ranges::fill(out, 0);
    ByteSpan rest = StoredForm(out);
    std::uint64_t at = first * kStereoSampleBytes;
    bool agrees = true;
    auto extent = std::ranges::upper_bound(m_extents, at, {}, &Extent::streamEnd);
    for (; extent != m_extents.end() && !rest.empty(); ++extent) {
        const std::size_t count = std::min(rest.size(), extent->streamEnd - at);
        if (at == extent->streamBegin && extent->isChecked) {
            agrees &= ReadWithHeader(file, *extent, rest.first(count));
        } else {
            file.ReadAt(extent->filePosition + at - extent->streamBegin, rest.first(count));
        }
        rest = rest.subspan(count);
        at += count;
    }
    return agrees;
}

// Opening reads no header of a chunk that its index takes, which would cost a seek for each chunk
// on a slow disk; the header is read here in the same read as the chunk's first samples.
bool PcmStream::ReadWithHeader(const CNoBufferingFile& file, const Extent& extent, ByteSpan out) const {
    std::array<std::uint8_t, kChunkHeaderBytes> header{};
    if (file.ReadAt(extent.filePosition - kChunkHeaderBytes, header, out) < header.size()) return true;
    const ChunkId id(LoadLe<std::uint32_t>(header.data()));
    return IsOfStream(id, m_stream) && id[2] == 'w' && LoadLe<std::uint32_t>(&header[4]) == extent.entrySize;
}

bool PcmStream::ReadFrame(const CNoBufferingFile& file, int frame, int rate, const SampleClock& clock,
                          Samples& out) const {
    out.resize(2 * clock.FrameSamples(frame, rate));
    return Read(file, clock.Position(frame, rate), out);
}

}  // namespace vindral
