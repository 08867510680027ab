#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "dv/frame_audio.h"
#include "editor/engine/media/media_source.h"
#include "editor/engine/media/movie_walk.h"
#include "editor/engine/media/pcm_stream.h"
#include "editor/engine/media/reference_format.h"
#include "editor/engine/media/reference_resolver.h"

namespace vindral {

/// Reads a DV AVI file, with the files that it refers to.
class AviSource final : public MediaSource {
public:
    /// Null, after a message, for a file that is not DV of this standard or can't be read; `refusal`
    /// then says why.
    static std::unique_ptr<AviSource> Open(const std::filesystem::path& path, Standard standard,
                                           AviRefusal* refusal = nullptr);

    bool ReadFrame(int frame, std::size_t offset, ByteSpan out) const override;
    int ReadSound(int frame, const SampleClock& clock, Samples& out) override;
    void ReleaseFiles() override;
    std::error_code ReopenFiles() override;
    bool IsOpen() const override { return m_file.IsOpen(); }

    void ReleasePieceHandles();
    /// The first error, if there is one; the other pieces are opened all the same.
    std::error_code ReopenPieceHandles();

    /// The other file that holds the frame, if one does and is open.
    const CNoBufferingFile* GetPieceFile(int frame) const;
    /// Of the frame's chunk header in the file that holds it; 0 when there is no such frame.
    std::uint64_t GetFramePosition(int frame) const;
    /// The record that stands in the frame's place, if one does.
    std::optional<DvAviReference> GetFrameReference(int frame) const;

    /// Takes the sound from the DV frames from now on.
    void IgnoreAudioStream();
    /// The average samples in the first frames, by their own word. Nothing for a short or mute file.
    std::optional<double> MeasureSamplesPerFrame() const;

private:
    explicit AviSource(Standard standard) : m_standard(standard) {}

    /// Nothing once it is open.
    std::optional<AviRefusal> Load();
    /// Names each data file that ends before frames that lie in it.
    void TellShortPieces() const;
    /// How many frames of the file stand at places where the movie lists hold no chunk, and hold no
    /// whole frame there.
    int LostFrames(std::span<const std::uint64_t> placesWithoutAChunk) const;
    int UnreadRecords(std::span<const std::uint64_t> placesWithoutAChunk) const;
    /// Of the frames at places where the movie lists hold no chunk, the places of those whose bytes
    /// are mostly a whole frame chunk's of the lists, in order.
    std::vector<std::uint64_t> FramesOverWholeChunks(std::span<const std::uint64_t> placesWithoutAChunk,
                                                     std::span<const avi::IndexEntry> heldFrames) const;
    /// Whether the frame stands over another whole frame's chunk, which holds no frame of its own.
    bool IsOverAWholeChunk(const FrameLocation& frame) const;
    /// The places of the frames whose chunks end out of a DV frame's order, or run over the header
    /// of `idx1` at `indexStart` (0 where there is none), in order. The ends of `endingInOrder`
    /// (sorted by place), which the walk read, are not read again.
    std::vector<std::uint64_t> FramesOfOtherBytes(std::uint64_t indexStart,
                                                  std::span<const avi::IndexEntry> endingInOrder) const;
    /// Whether the frame's chunk ends in bytes that are no part of it: it can't be read whole.
    bool IsOfOtherBytes(const FrameLocation& frame) const;
    bool Has(int frame) const { return frame >= 0 && frame < m_info.frameCount; }
    bool HoldsDv(const AviContents& contents) const;
    bool StartsWide() const;
    /// The chunk of a frame that the file holds, by its index.
    std::optional<Chunk> IndexedChunk(int frame) const;
    /// Whether the frame stands where bytes lost in front of the first movie list took it.
    bool IsLostInFront(const FrameLocation& frame) const;
    /// Whether the chunk lies in a movie list that was taken by its index, no header read.
    bool IsTakenByTheIndex(const Chunk& chunk) const;
    /// Reads the frame's bytes from the start of its chunk with the chunk's header, which is checked.
    bool ReadWithHeader(const Chunk& chunk, ByteSpan out) const;
    /// Tells that a frame's or a sound chunk's header disagrees with its entry. One found while the
    /// file opens is told with what opening tells.
    void TellDamagedChunk() const;
    int ReadFrameSound(int frame, const SampleClock& clock, Samples& out);
    /// Puts the frame's own sound into `out` from sample `from` on.
    void FinishWithFrameSound(int frame, int from, SampleSpan out);

    Standard m_standard;
    CNoBufferingFile m_file;
    FrameMap m_map;
    /// The file's own checked index: a frame's chunk, or for a reference AVI its record.
    std::vector<avi::IndexEntry> m_index;
    PcmStream m_audio;
    Bytes m_soundFrame;
    SampleHold m_hold;
    FileDamage m_damage;
    /// The frames that the file holds whole, which its damage is told with: not those that keep the
    /// places of frames that zeros or garbage took.
    int m_wholeFrames = 0;
    /// The number that the ids of the video stream's chunks begin with.
    int m_videoStream = 0;
    std::vector<ByteRange> m_listsTakenByTheIndex;
    /// Where bytes lost in front of the first movie list end: frames placed before it have none.
    std::uint64_t m_lostBefore = 0;
    /// `FramesOverWholeChunks`.
    std::vector<std::uint64_t> m_overWholeChunks;
    /// `FramesOfOtherBytes`, where the file was found damaged.
    std::vector<std::uint64_t> m_ofOtherBytes;
    bool m_isLoaded = false;
    mutable std::atomic<bool> m_foundDamagedChunk = false;
};

}  // namespace vindral
