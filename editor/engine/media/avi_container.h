#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "editor/engine/media/avi_format.h"
#include "editor/engine/media/avi_header.h"
#include "editor/engine/media/no_buffering_file.h"

namespace vindral {

/// No RIFF chunk that we write is longer.
inline constexpr std::uint64_t kMaxRiffBytes = 0x7FFFFFFF;

/// The structure of an AVI file being written: its movie lists, indexes and header. It knows
/// nothing of what the chunks hold.
///
///   RIFF AVI  [header] movi [chunks ... ix00 ix01] idx1 | RIFF AVIX movi [chunks ... ix00 ix01] | ...
///
/// The AVI 1.0 layout is the first RIFF chunk alone, without `ix00` and `ix01`.
class AviContainer {
public:
    AviContainer(AviLayout layout, Standard standard, std::uint64_t riffLimit);

    /// Creates the file and writes a header without totals.
    bool Create(const std::filesystem::path& path, const AviStreams& streams);
    /// Both are false when the write fails or the layout has no more room.
    bool AddVideo(ConstByteSpan body);
    bool AddAudio(ConstByteSpan body);

    /// Forgets video chunk `frames` and every chunk behind it; what follows is written over them.
    /// Returns the audio chunks among them, whose bytes the file still holds.
    std::vector<avi::IndexEntry> Rewind(std::size_t frames);
    /// Whether, rewound to `frames`, the indexes would need at most `spareBytes` that the file has
    /// not taken on the disk already.
    bool IndexesFitAt(std::size_t frames, std::uint64_t spareBytes) const;

    /// Writes the indexes, `trailer` and the final header, and ends the file there. After a failure
    /// it can be rewound and finished again.
    bool Finish(const AviStreams& streams, ConstByteSpan trailer);
    /// Brings the header, and that of the RIFF chunk being written, up to the chunks written so far,
    /// so that a writer that dies leaves a file that readers take up to there.
    bool WriteProvisionalHeaders(const AviStreams& streams);

    AviLayout Layout() const { return m_layout; }
    std::size_t FrameCount() const { return m_video.size(); }
    std::size_t AudioChunkCount() const { return m_audio.size(); }
    std::size_t RiffCount() const { return m_riffs.size(); }
    std::uint64_t AudioBytes() const;
    /// Where the next chunk goes.
    std::uint64_t End() const { return m_end; }
    CNoBufferingFile& GetFile() { return m_file; }
    const CNoBufferingFile& GetFile() const { return m_file; }

private:
    struct RiffChunk {
        std::uint64_t start = 0;
        std::size_t firstVideo = 0;
        std::size_t firstAudio = 0;
        // Set when it is closed.
        std::uint64_t chunksEnd = 0;
        std::uint64_t movieEnd = 0;
        std::uint64_t end = 0;
        SuperIndexEntry videoIndex = {};
        SuperIndexEntry audioIndex = {};
    };

    bool Add(ChunkId id, ConstByteSpan body, std::vector<avi::IndexEntry>& index);
    std::uint64_t IndexBytes(std::size_t entries, bool isFirstRiff) const;
    bool WouldOverflow(std::size_t bodyBytes) const;
    bool StartRiffChunk();
    bool CloseRiffChunk();
    bool WriteStandardIndexes(RiffChunk& riff);
    bool WriteIdx1();
    bool WriteAvixHeader(const RiffChunk& riff);
    bool RewriteAviHeader(const AviStreams& streams, const AviTotals& totals);
    /// `provisional` while the first RIFF chunk is still being written.
    AviTotals FillAviHeader(bool provisional = false) const;

    AviLayout m_layout;
    Standard m_standard;
    std::uint64_t m_riffLimit;
    CNoBufferingFile m_file;
    std::uint64_t m_end = 0;
    std::vector<avi::IndexEntry> m_video;
    std::vector<avi::IndexEntry> m_audio;
    std::vector<RiffChunk> m_riffs;
};

}  // namespace vindral
