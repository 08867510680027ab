#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "editor/engine/media/avi_format.h"

namespace vindral {

class CNoBufferingFile;

/// The sizes of the video chunks that hold the file's frames: a DV frame's, and in a file whose
/// header or index says that it holds references, a record's too.
struct FrameSizes {
    std::uint32_t frameBytes = 0;
    bool holdsReferences = false;
};

/// Which chunks of a movie list belong to the streams that are read.
struct MovieStreams {
    int video = 0;
    std::optional<int> audio;
    FrameSizes frameSizes;
    /// How many streams the headers list: a chunk of a stream beyond them has its id damaged.
    int count = 1;
};

/// The chunks that a walk of the movie lists found.
struct WalkedChunks {
    std::vector<avi::IndexEntry> frames;
    std::vector<avi::IndexEntry> audioChunks;
    /// Of the DV frames, those taken at another size than their headers give, in the file's order:
    /// damage took their headers, and maybe their first bytes.
    std::vector<std::uint64_t> resized;
    /// Where the walk stopped: past the last chunk taken, or at the first that it could not take.
    std::uint64_t end = 0;
};

struct WalkLimits {
    /// Of each stream: no index that the parser takes is longer.
    std::size_t maxEntries = 1 << 24;
    /// A walk of the longest file on a slow disk is done well within it.
    std::chrono::steady_clock::duration maxTime = std::chrono::seconds(20);
    /// Across following RIFF chunks, as OpenDML lays them out.
    bool intoFollowingRiffs = true;
    /// No chunk is taken that does not end before it.
    std::uint64_t end = UINT64_MAX;
};

/// Finds the chunks of a file whose indexes are missing or end early, by their headers alone,
/// from the chunk header at `from` on. Entering "movi" and "rec " lists and "AVIX" RIFF chunks as
/// it meets them, it trusts no list's size, which a writer that was stopped may have left stale.
/// Where it meets bytes that are no chunk, or a header whose size leads past the end, it goes on at
/// the next stream's chunk within a few frames, and stops where there is none: at the chunk that a
/// cut left unfinished. A video chunk that can't be a frame is walked over, unless its size leads
/// into bytes that are no chunk where a frame's size leads to one, or it is a DV frame one byte short
/// of a frame's size, which its pad byte ends where the frame does: then its size was damaged, and it
/// is a frame. So is a chunk of a frame's size that holds a DV frame, whatever its id says, unless
/// that id is of a list, an index, a filler or a stream that the headers list (the video stream's
/// number with an unprintable byte behind it is no writer's id); and so is one of such an id and
/// another size, where its size leads into bytes that are no chunk and a frame's leads on.
WalkedChunks WalkMovieChunks(const CNoBufferingFile& file, std::uint64_t from, const MovieStreams& streams,
                             const WalkLimits& limits = {});

/// Bytes of a movie list from `begin` up to, but not including, `end`.
struct ByteRange {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
};

/// Every chunk of one movie list, and the bytes between them that hold no chunk.
struct ListedChunks {
    /// In the file's order; the lists it holds ("rec ", or "movi" where a copy of its header stands
    /// inside it) are entered, not listed.
    std::vector<Chunk> chunks;
    /// Where the walk met bytes that are no chunk, or a chunk that the list does not hold whole.
    std::vector<ByteRange> unreadable;
    /// DV frame chunks taken at another size than their headers give, in the file's order: damage
    /// took their headers, and maybe their first bytes.
    std::vector<std::uint64_t> resized;
    /// DV frame chunks, of a frame's size, whose last DIF blocks the walk read together with the
    /// header behind them and found ending in a frame's order and holding no other place's bytes, in
    /// the file's order.
    std::vector<avi::IndexEntry> framesEndingInOrder;
};

/// Walks the chunks of `movie` within the list's size. Where it meets bytes that are no chunk, it
/// goes on at the first of `landings` (sorted) past them at which a chunk starts that the list holds
/// whole, or at the next stream's chunk if that comes first: an index names the places where chunks
/// are meant to start. At a landing itself, a header whose id is damaged still gives a chunk where
/// its size leads to another. Given the streams, it takes a frame chunk whose header's size was
/// damaged at a frame's size, as the walk above does.
ListedChunks ListMovieChunks(const CNoBufferingFile& file, const Chunk& movie,
                             std::span<const std::uint64_t> landings,
                             const std::optional<MovieStreams>& streams = std::nullopt,
                             const WalkLimits& limits = {});

/// The size that the record in the chunk gives itself by the length of its name, where the record
/// stands whole at that size by `end`; 0 where none does.
std::uint32_t SizeOfItsOwnRecord(const CNoBufferingFile& file, const Chunk& chunk, std::uint64_t end);

/// Whether a chunk of `id` belongs to the stream of that number.
bool IsOfStream(ChunkId id, int stream);
/// Whether a chunk of `id` is one of the video stream's: any of its kinds but sound.
bool IsFrameChunk(ChunkId id, const MovieStreams& streams);
/// Whether a video chunk of `size` can hold one of the file's frames. One that can't, and that no
/// index names, is no frame: a writer's or another program's leftover.
bool CanBeFrame(std::uint32_t size, const MovieStreams& streams);
/// Whether a chunk of `id` holds the sound of the audio stream read.
bool IsSoundChunk(ChunkId id, const MovieStreams& streams);

}  // namespace vindral
