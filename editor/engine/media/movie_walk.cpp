#include "editor/engine/media/movie_walk.h"

#include <algorithm>

#include "editor/engine/media/avi_outline.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/reference_format.h"

namespace vindral {
namespace {

/// The clock is read once in so many chunks.
constexpr std::size_t kChunksBetweenClockReads = 1024;
/// How far from where a damaged size leads a chunk is looked for: a size that is off by more is not
/// mended.
constexpr std::uint64_t kSearchBytes = 4096;

bool IsPrintable(ChunkId id) {
    for (int i = 0; i < 4; ++i) {
        if (id[i] < ' ' || id[i] > '~') return false;
    }
    return true;
}

/// A list whose chunks are walked as if they stood in its place: known by its type where its id is
/// damaged, and a movie list by its chunks where its type is.
bool IsEntered(const CNoBufferingFile& file, const Chunk& chunk, bool intoFollowingRiffs) {
    const bool isMovieList =
        IsListOfType(chunk, "movi") || (chunk.id == "LIST" && ListTypeOf(file, chunk) == "movi");
    return isMovieList || IsListOfType(chunk, "rec ") || (intoFollowingRiffs && IsListOfType(chunk, "AVIX"));
}

/// The chunk at `position`, when it looks like one and ends by `end`.
std::optional<Chunk> WholeChunkAt(const CNoBufferingFile& file, std::uint64_t position, std::uint64_t end) {
    std::optional<Chunk> chunk = ReadChunk(file, position);
    if (!chunk || !IsPrintable(chunk->id) || chunk->body() + chunk->size > end) return std::nullopt;
    return chunk;
}

/// Whether a walk goes on at `position`: a chunk starts there that ends by `end`, or `end` is there.
bool GoesOnAt(const CNoBufferingFile& file, std::uint64_t position, std::uint64_t end) {
    return position == end || WholeChunkAt(file, position, end).has_value();
}

// A frame chunk whose size leads into bytes that are no chunk, or past the list, while a frame's
// size leads to the next chunk, is a frame whose header's size was damaged: it is taken at the
// frame's size, so that the walk goes on with the chunks behind it.
Chunk WithAFramesSize(const CNoBufferingFile& file, Chunk chunk, std::uint64_t end,
                      const MovieStreams& streams) {
    const std::uint32_t frameBytes = streams.frameSizes.frameBytes;
    if (!IsFrameChunk(chunk.id, streams) || CanBeFrame(chunk.size, streams) || frameBytes == 0) return chunk;
    const bool leadsOn = chunk.body() + chunk.size <= end && GoesOnAt(file, chunk.end(), end);
    const Chunk asFrame{.id = chunk.id, .size = frameBytes, .position = chunk.position};
    if (!leadsOn && asFrame.body() + frameBytes <= end && GoesOnAt(file, asFrame.end(), end)) return asFrame;
    return chunk;
}

// A chunk's size a few bytes off leads into bytes that are no chunk, or past the list's end. The
// chunks behind it stand where they stood: the walk goes on at the first whole chunk past `floor`
// that another whole chunk or `end` follows. The first, not the nearest: a size too large hides the
// chunks that follow it inside what it claims.
std::optional<Chunk> ChunkBehindDamage(const CNoBufferingFile& file, std::uint64_t floor,
                                       std::uint64_t position, std::uint64_t end) {
    const std::uint64_t first = std::max(floor, position > kSearchBytes ? position - kSearchBytes : 0);
    const std::uint64_t last = std::min(position + kSearchBytes, end);
    if (first >= last) return std::nullopt;
    Bytes window(last - first + kListHeaderBytes);
    window.resize(file.ReadAt(first, window));
    for (std::uint64_t at = first; at < last && at - first + kChunkHeaderBytes <= window.size(); ++at) {
        const std::size_t i = at - first;
        const Chunk chunk{.id = ChunkId(LoadLe<std::uint32_t>(&window[i])),
                          .size = LoadLe<std::uint32_t>(&window[i + 4]),
                          .position = at};
        if (!LooksLikeChunkId(chunk.id) || chunk.body() + chunk.size > end) continue;
        if (chunk.end() >= end || WholeChunkAt(file, chunk.end(), end)) return ReadChunk(file, at);
    }
    return std::nullopt;
}

}  // namespace

bool IsOfStream(ChunkId id, int stream) { return id[0] == '0' + stream / 10 && id[1] == '0' + stream % 10; }

// A video stream's chunks are frames ("db", "dc", "__" in an interleaved file) or palette changes,
// never sound: a sound chunk whose stream number was damaged is no frame.
bool IsFrameChunk(ChunkId id, const MovieStreams& streams) {
    return IsOfStream(id, streams.video) && id[2] != 'w';
}

bool CanBeFrame(std::uint32_t size, const MovieStreams& streams) {
    const FrameSizes& sizes = streams.frameSizes;
    const bool isRecord = size >= kMinReferenceBytes && size <= kMaxReferenceBytes;
    return size == sizes.frameBytes || (sizes.holdsReferences && isRecord);
}

bool IsSoundChunk(ChunkId id, const MovieStreams& streams) {
    return streams.audio && IsOfStream(id, *streams.audio) && id[2] == 'w';
}

WalkedChunks WalkMovieChunks(const CNoBufferingFile& file, std::uint64_t from, const MovieStreams& streams,
                             const WalkLimits& limits) {
    WalkedChunks found;
    const std::uint64_t end = std::min(file.GetLength(), limits.end);
    const auto deadline = std::chrono::steady_clock::now() + limits.maxTime;
    std::uint64_t position = from;
    // Where the last chunk that the walk stepped over starts: a search for a chunk goes no further back.
    std::uint64_t floor = from;
    for (std::size_t walked = 0; position < end; ++walked) {
        if (walked % kChunksBetweenClockReads == 0 && std::chrono::steady_clock::now() > deadline) break;
        std::optional<Chunk> chunk = ReadChunk(file, position);
        if (!chunk) break;
        if (IsEntered(file, *chunk, limits.intoFollowingRiffs)) {
            position = chunk->firstChild();
            floor = position;
            continue;
        }
        if (IsPrintable(chunk->id)) chunk = WithAFramesSize(file, *chunk, end, streams);
        if (!IsPrintable(chunk->id) || chunk->body() + chunk->size > end) {
            // A chunk's size a few bytes off leads into bytes that are no chunk, or past the list's
            // end: the chunks behind it stand where they stood.
            chunk = ChunkBehindDamage(file, floor, position, end);
            if (!chunk) break;
            if (IsEntered(file, *chunk, limits.intoFollowingRiffs)) {
                position = chunk->firstChild();
                floor = position;
                continue;
            }
        }
        floor = chunk->position + 1;
        const avi::IndexEntry entry{chunk->position, chunk->size};
        if (IsFrameChunk(chunk->id, streams) && CanBeFrame(chunk->size, streams)) {
            if (found.frames.size() == limits.maxEntries) break;
            found.frames.push_back(entry);
        } else if (IsSoundChunk(chunk->id, streams)) {
            if (found.audioChunks.size() == limits.maxEntries) break;
            found.audioChunks.push_back(entry);
        }
        position = chunk->end();
    }
    found.end = position;
    return found;
}

ListedChunks ListMovieChunks(const CNoBufferingFile& file, const Chunk& movie,
                             std::span<const std::uint64_t> landings,
                             const std::optional<MovieStreams>& streams, const WalkLimits& limits) {
    ListedChunks listed;
    const std::uint64_t end = std::min(file.GetLength(), movie.end());
    const auto deadline = std::chrono::steady_clock::now() + limits.maxTime;
    std::uint64_t position = movie.firstChild();
    for (std::size_t walked = 0; position < end && listed.chunks.size() < 2 * limits.maxEntries; ++walked) {
        if (walked % kChunksBetweenClockReads == 0 && std::chrono::steady_clock::now() > deadline) break;
        std::optional<Chunk> chunk = ReadChunk(file, position);
        if (chunk && streams && IsPrintable(chunk->id)) chunk = WithAFramesSize(file, *chunk, end, *streams);
        if (chunk && (!IsPrintable(chunk->id) || chunk->body() + chunk->size > end)) chunk.reset();
        if (!chunk) {
            // Each landing is tried once, since the walk only goes forward.
            const std::uint64_t from = position;
            auto landing = std::ranges::upper_bound(landings, position);
            for (; landing != landings.end() && *landing < end; ++landing) {
                if ((chunk = WholeChunkAt(file, *landing, end))) break;
            }
            // Where no landing holds a chunk, a chunk's size a few bytes off may have led there.
            const std::uint64_t floor =
                listed.chunks.empty() ? movie.firstChild() : listed.chunks.back().position + 1;
            if (!chunk) chunk = ChunkBehindDamage(file, floor, position, end);
            if (!chunk) {
                listed.unreadable.push_back({from, end});
                position = end;
                break;
            }
            // A size that led past the next chunk's header hid no bytes.
            if (chunk->position > from) listed.unreadable.push_back({from, chunk->position});
            position = chunk->position;
        }
        if (chunk->isList("rec ")) {
            position = chunk->firstChild();
            continue;
        }
        listed.chunks.push_back(*chunk);
        position = chunk->end();
    }
    // What the bounds left unwalked is as unknown as damaged bytes.
    if (position < end && (listed.unreadable.empty() || listed.unreadable.back().end < end)) {
        listed.unreadable.push_back({position, end});
    }
    return listed;
}

}  // namespace vindral
