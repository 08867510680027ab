#include "editor/engine/media/avi_container.h"

#include <algorithm>
#include <numeric>

#include "editor/engine/media/wav_format.h"

namespace vindral {
namespace {

using avi::IndexEntry;

constexpr std::uint32_t kAvixHeaderBytes = 2 * kListHeaderBytes;

std::uint64_t TotalBytes(std::span<const IndexEntry> chunks) {
    return std::accumulate(chunks.begin(), chunks.end(), std::uint64_t{0},
                           [](std::uint64_t sum, const IndexEntry& chunk) { return sum + chunk.size; });
}

Bytes StandardIndex(ChunkId chunkId, std::span<const IndexEntry> chunks, std::uint64_t base) {
    FieldWriter fields;
    avi::AddIndexHeader(fields, avi::kIndexOfChunks, avi::kStandardEntryBytes, chunks.size(), chunkId);
    fields.U64(base);
    fields.U32(0);
    for (const IndexEntry& chunk : chunks) {
        fields.U32(chunk.position + kChunkHeaderBytes - base);
        fields.U32(chunk.size);
    }
    return fields.Take();
}

void AddIdx1Entry(FieldWriter& fields, ChunkId id, std::uint32_t flags, const IndexEntry& chunk) {
    fields.Code(id);
    fields.U32(flags);
    fields.U32(chunk.position);
    fields.U32(chunk.size);
}

}  // namespace

AviContainer::AviContainer(AviLayout layout, Standard standard, std::uint64_t riffLimit)
    : m_layout(layout),
      m_standard(standard),
      m_riffLimit(riffLimit),
      m_end(AviHeaderBytes(layout)),
      m_riffs(1) {}

bool AviContainer::Create(const std::filesystem::path& path, const AviStreams& streams) {
    return m_file.Open(path, File::Mode::Create) && RewriteAviHeader(streams, {});
}

bool AviContainer::AddVideo(ConstByteSpan body) { return Add(avi::kVideoChunk, body, m_video); }

bool AviContainer::AddAudio(ConstByteSpan body) { return Add(avi::kAudioChunk, body, m_audio); }

bool AviContainer::Add(ChunkId id, ConstByteSpan body, std::vector<IndexEntry>& index) {
    if (WouldOverflow(body.size()) && !StartRiffChunk()) {
        return false;
    }
    m_file.Seek(m_end);
    if (!WriteChunk(m_file, id, body)) {
        return false;
    }
    index.push_back({m_end, static_cast<std::uint32_t>(body.size())});
    m_end = m_file.GetPosition();
    return true;
}

std::uint64_t AviContainer::AudioBytes() const { return TotalBytes(m_audio); }

std::uint64_t AviContainer::IndexBytes(std::size_t entries, bool isFirstRiff) const {
    const std::uint64_t idx1 = kChunkHeaderBytes + entries * avi::kIdx1EntryBytes;
    const std::uint64_t standard =
        2 * (kChunkHeaderBytes + avi::kIndexHeaderBytes) + entries * avi::kStandardEntryBytes;
    return (isFirstRiff ? idx1 : 0) + (m_layout == AviLayout::OpenDml ? standard : 0);
}

bool AviContainer::WouldOverflow(std::size_t bodyBytes) const {
    const RiffChunk& riff = m_riffs.back();
    const std::size_t entries = m_video.size() - riff.firstVideo + m_audio.size() - riff.firstAudio + 1;
    const std::uint64_t indexBytes = IndexBytes(entries, m_riffs.size() == 1);
    return m_end - riff.start + kChunkHeaderBytes + bodyBytes + indexBytes > m_riffLimit;
}

bool AviContainer::StartRiffChunk() {
    if (m_layout != AviLayout::OpenDml || m_riffs.size() == kMaxRiffChunks || !CloseRiffChunk()) {
        return false;
    }
    const RiffChunk next{
        .start = m_riffs.back().end, .firstVideo = m_video.size(), .firstAudio = m_audio.size()};
    if (!WriteAvixHeader(next)) {
        return false;
    }
    m_riffs.push_back(next);
    m_end = next.start + kAvixHeaderBytes;
    return true;
}

// Leaves `m_end` alone, so that a chunk whose indexes did not fit is still open.
bool AviContainer::CloseRiffChunk() {
    RiffChunk& riff = m_riffs.back();
    const bool isFirst = m_riffs.size() == 1;
    riff.chunksEnd = m_end;
    m_file.Seek(m_end);
    if (m_layout == AviLayout::OpenDml && !WriteStandardIndexes(riff)) {
        return false;
    }
    riff.movieEnd = m_file.GetPosition();
    if (isFirst && !WriteIdx1()) {
        return false;
    }
    riff.end = m_file.GetPosition();
    return isFirst || WriteAvixHeader(riff);
}

bool AviContainer::WriteStandardIndexes(RiffChunk& riff) {
    const auto write = [&](ChunkId indexId, ChunkId chunkId, std::span<const IndexEntry> chunks,
                           std::uint64_t duration, SuperIndexEntry& entry) {
        entry = {};
        if (chunks.empty()) {
            return true;
        }
        const auto body = StandardIndex(chunkId, chunks, riff.start);
        entry = {m_file.GetPosition(), static_cast<std::uint32_t>(kChunkHeaderBytes + body.size()),
                 static_cast<std::uint32_t>(duration)};
        return WriteChunk(m_file, indexId, body);
    };
    const auto video = std::span(m_video).subspan(riff.firstVideo);
    const auto audio = std::span(m_audio).subspan(riff.firstAudio);
    return write("ix00", avi::kVideoChunk, video, video.size(), riff.videoIndex) &&
           write("ix01", avi::kAudioChunk, audio, TotalBytes(audio) / kStereoSampleBytes, riff.audioIndex);
}

bool AviContainer::WriteIdx1() {
    FieldWriter fields;
    auto audio = m_audio.begin();
    for (std::size_t frame = 0; frame < m_video.size(); ++frame) {
        AddIdx1Entry(fields, avi::kVideoChunk, avi::kEntryIsKeyFrame, m_video[frame]);
        if ((frame + 1) % FramesPerSecond(m_standard) == 0 && audio != m_audio.end()) {
            AddIdx1Entry(fields, avi::kAudioChunk, 0, *audio++);
        }
    }
    while (audio != m_audio.end()) {
        AddIdx1Entry(fields, avi::kAudioChunk, 0, *audio++);
    }
    return WriteChunk(m_file, "idx1", fields.Take());
}

bool AviContainer::WriteAvixHeader(const RiffChunk& riff) {
    const std::uint64_t riffBytes = riff.end ? riff.end - riff.start - kChunkHeaderBytes : 0;
    FieldWriter fields;
    fields.Code("RIFF");
    fields.U32(riffBytes);
    fields.Code("AVIX");
    fields.Code("LIST");
    fields.U32(riff.end ? riffBytes - kListHeaderBytes : 0);
    fields.Code("movi");
    m_file.Seek(riff.start);
    return m_file.Write(fields.Take());
}

std::vector<IndexEntry> AviContainer::Rewind(std::size_t frames) {
    if (frames >= m_video.size()) {
        return {};
    }
    m_end = m_video[frames].position;
    m_video.resize(frames);
    while (m_riffs.back().start > m_end) {
        m_riffs.pop_back();
    }
    const auto firstDropped = std::ranges::lower_bound(m_audio, m_end, {}, &IndexEntry::position);
    std::vector<IndexEntry> dropped(firstDropped, m_audio.end());
    m_audio.erase(firstDropped, m_audio.end());
    return dropped;
}

bool AviContainer::IndexesFitAt(std::size_t frames, std::uint64_t spareBytes) const {
    if (frames >= m_video.size()) {
        return false;
    }
    const auto riff = std::ranges::find_if(
        m_riffs.rbegin(), m_riffs.rend(), [&](const RiffChunk& chunk) { return chunk.firstVideo <= frames; });
    const std::size_t entries = frames - riff->firstVideo + m_audio.size() - riff->firstAudio;
    return m_video[frames].position + IndexBytes(entries, riff->start == 0) <= m_end + spareBytes;
}

bool AviContainer::Finish(const AviStreams& streams, ConstByteSpan trailer) {
    const RiffChunk& last = m_riffs.back();
    if (m_riffs.size() > 1 && last.firstVideo == m_video.size() && last.firstAudio == m_audio.size()) {
        m_riffs.pop_back();
        m_end = m_riffs.back().chunksEnd;
    }
    if (!CloseRiffChunk()) {
        return false;
    }
    RiffChunk& riff = m_riffs.back();
    m_file.Seek(riff.end);
    riff.end += trailer.size();
    return m_file.Write(trailer) && RewriteAviHeader(streams, FillAviHeader()) && m_file.SetLength(riff.end);
}

bool AviContainer::WriteProvisionalHeaders(const AviStreams& streams) {
    if (!RewriteAviHeader(streams, FillAviHeader(m_riffs.size() == 1))) {
        return false;
    }
    if (m_riffs.size() == 1) {
        return true;
    }
    RiffChunk current = m_riffs.back();
    current.end = m_end;
    return WriteAvixHeader(current);
}

AviTotals AviContainer::FillAviHeader(bool provisional) const {
    const std::uint64_t movieCode = AviHeaderBytes(m_layout) - 4;
    const RiffChunk& first = m_riffs.front();
    AviTotals totals;
    totals.riffBytes = static_cast<std::uint32_t>((provisional ? m_end : first.end) - kChunkHeaderBytes);
    totals.movieListBytes = static_cast<std::uint32_t>((provisional ? m_end : first.movieEnd) - movieCode);
    totals.frames = static_cast<std::uint32_t>(m_video.size());
    totals.audioBytes = AudioBytes();
    if (!m_audio.empty()) {
        totals.largestAudioChunk = std::ranges::max(m_audio, {}, &IndexEntry::size).size;
    }
    for (const RiffChunk& riff : m_riffs) {
        if (riff.videoIndex.bytes > 0) {
            totals.videoIndexes.push_back(riff.videoIndex);
        }
        if (riff.audioIndex.bytes > 0) {
            totals.audioIndexes.push_back(riff.audioIndex);
        }
    }
    return totals;
}

bool AviContainer::RewriteAviHeader(const AviStreams& streams, const AviTotals& totals) {
    m_file.Seek(0);
    return m_file.Write(BuildAviHeaders(m_layout, m_standard, streams, totals));
}

}  // namespace vindral
