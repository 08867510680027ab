#include "editor/engine/media/movie_walk.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <string_view>

#include "dv/dif.h"
#include "editor/engine/media/avi_outline.h"
#include "editor/engine/media/frame_copies.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/reference_format.h"

namespace vindral {
namespace {

/// The clock is read once in so many chunks.
constexpr std::size_t kChunksBetweenClockReads = 1024;
/// How far back a chunk is looked for that a damaged size too large hid: a size that is off by more
/// is not mended.
constexpr std::uint64_t kSearchBytes = 4096;
/// How far past bytes that are no chunk the next chunk is looked for: several frames of either
/// standard with their sound.
constexpr std::uint64_t kMaxSkippedBytes = 1 << 20;
/// How far the walk looks where no chunk stands near such bytes: a disk that lost whole blocks leaves
/// megabytes of zeros. As far as a lost movie list's first chunk is looked for.
constexpr std::uint64_t kMaxLostBytes = 64 << 20;
/// How much of the file a search for a chunk reads at a time.
constexpr std::uint64_t kSearchBlockBytes = 1 << 20;

bool IsPrintable(ChunkId id) {
    for (int i = 0; i < 4; ++i) {
        if (id[i] < ' ' || id[i] > '~') return false;
    }
    return true;
}

/// A list whose chunks are walked as if they stood in its place: known by its type where its id is
/// damaged, and a movie list by its chunks where its type is. A RIFF chunk is known by its id too,
/// where its type is damaged.
bool IsEntered(const CNoBufferingFile& file, const Chunk& chunk, bool intoFollowingRiffs) {
    const bool isMovieList =
        IsListOfType(chunk, "movi") || (chunk.id == "LIST" && ListTypeOf(file, chunk) == "movi");
    const bool isRiff = IsListOfType(chunk, "AVIX") || chunk.id == "RIFF";
    return isMovieList || IsListOfType(chunk, "rec ") || (intoFollowingRiffs && isRiff);
}

/// The chunk at `position`, when it looks like one and ends by `end`.
std::optional<Chunk> WholeChunkAt(const CNoBufferingFile& file, std::uint64_t position, std::uint64_t end) {
    std::optional<Chunk> chunk = ReadChunk(file, position);
    if (!chunk || !IsPrintable(chunk->id) || chunk->body() + chunk->size > end) return std::nullopt;
    return chunk;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The id of a stream's standard index: "ix", then the stream's number.
bool IsStandardIndexId(ChunkId id) {
    return id[0] == 'i' && id[1] == 'x' && IsDigit(id[2]) && IsDigit(id[3]);
}

/// The id of a stream's chunk ("00dc", "01wb", "00__") or of a stream's standard index ("ix00").
bool IsStreamChunkId(ChunkId id) {
    const bool isPrintable = id[2] > ' ' && id[2] <= '~' && id[3] > ' ' && id[3] <= '~';
    const bool isStreams = IsDigit(id[0]) && IsDigit(id[1]) && isPrintable;
    return isStreams || IsStandardIndexId(id);
}

bool IsListFillerOrIndexId(ChunkId id) {
    return id == "LIST" || id == "RIFF" || id == "JUNK" || id == "idx1" || id == "indx";
}

/// Whether the id has a meaning of its own in a movie list: a list's, a filler's, an index's, or a
/// chunk's of a stream that the headers list.
bool HasItsOwnMeaning(ChunkId id, const MovieStreams& streams) {
    if (IsListFillerOrIndexId(id)) return true;
    const bool isListedStreams =
        IsDigit(id[0]) && IsDigit(id[1]) && (id[0] - '0') * 10 + (id[1] - '0') < streams.count;
    return IsStandardIndexId(id) || isListedStreams;
}

/// Whether the chunk's bytes start as a DV frame does.
bool StartsAsAFrameAt(const CNoBufferingFile& file, const Chunk& chunk) {
    std::array<std::uint8_t, kDifBlockIdBytes> start{};
    return file.ReadAt(chunk.body(), start) == start.size() && StartsAsAFrame(start);
}

/// Whether the chunk's bytes start as a DV frame does, though its id has no meaning of its own.
bool HoldsAFrameUnderAnotherId(const CNoBufferingFile& file, const Chunk& chunk,
                               const MovieStreams& streams) {
    return !HasItsOwnMeaning(chunk.id, streams) && StartsAsAFrameAt(file, chunk);
}

/// Whether the chunk holds a whole record of the size that its header gives.
bool HoldsARecord(const CNoBufferingFile& file, const Chunk& chunk) {
    if (!IsReferenceSize(chunk.size)) return false;
    Bytes bytes(kChunkHeaderBytes + chunk.size);
    return file.ReadAt(chunk.position, bytes) == bytes.size() && ParseReference(bytes);
}

bool IsOfAReadStreamWithADamagedType(ChunkId id, const MovieStreams& streams);

// A chunk whose id is damaged, a byte changed or zeroed, is still known for a frame by what it
// holds: a DV frame, of a frame's size, or in a file of references a whole record. It is read as
// the video stream's, by `FrameId`. So is one whose id keeps the video stream's number but lost a
// printable byte behind it, and one whose id has the sound stream's number with a type that none
// of its chunks has, such as the frames' own: no writer gives either.
bool IsFrameWhoseIdIsDamaged(const CNoBufferingFile& file, const Chunk& chunk, std::uint64_t end,
                             const MovieStreams& streams) {
    const bool isFramesIdDamaged = IsFrameChunk(chunk.id, streams) && !IsPrintable(chunk.id);
    if (!isFramesIdDamaged && HasItsOwnMeaning(chunk.id, streams) &&
        !IsOfAReadStreamWithADamagedType(chunk.id, streams))
        return false;
    if (chunk.body() + chunk.size > end) return false;
    if (streams.frameSizes.holdsReferences) return HoldsARecord(file, chunk);
    return chunk.size == streams.frameSizes.frameBytes && StartsAsAFrameAt(file, chunk);
}

/// The id of a frame of the video stream: its number, then "db".
ChunkId FrameId(const MovieStreams& streams) {
    const char id[] = {static_cast<char>('0' + streams.video / 10),
                       static_cast<char>('0' + streams.video % 10), 'd', 'b', '\0'};
    return ChunkId(id);
}

/// Whether a chunk starts at `position` whose id is printable, or `end` is there. A header that the
/// file holds whole is a chunk's, whatever its size says.
bool IsChunkOrEnd(const CNoBufferingFile& file, std::uint64_t position, std::uint64_t end) {
    if (position == end || position == file.GetLength()) return true;
    const std::optional<Chunk> chunk = ReadChunk(file, position);
    return chunk && IsPrintable(chunk->id);
}

bool IsChunkThatACutLeft(const CNoBufferingFile& file, std::uint64_t position);

/// Whether the file ends inside the header at `position`, one that starts as that of a chunk which a
/// writer puts behind a frame: it stopped while it wrote it.
bool IsHeaderThatACutLeft(const CNoBufferingFile& file, std::uint64_t position) {
    const std::uint64_t length = file.GetLength();
    return position < length && length - position < kChunkHeaderBytes && IsChunkThatACutLeft(file, position);
}

Chunk WithItsFrameHeaderMended(const CNoBufferingFile& file, Chunk chunk, std::uint64_t end,
                               const MovieStreams& streams, std::uint32_t recordBytes, bool isIndexed);

/// The DV frame at the chunk's place whose header's id or size is damaged, as a walk that reaches it
/// takes it: of the video stream's id, at a frame's size.
std::optional<Chunk> FrameBehindADamagedHeader(const CNoBufferingFile& file, const Chunk& chunk,
                                               std::uint64_t end, const MovieStreams& streams) {
    const FrameSizes& sizes = streams.frameSizes;
    if (sizes.holdsReferences) return std::nullopt;
    const bool isIdDamaged = !IsStreamChunkId(chunk.id) && chunk.size == sizes.frameBytes;
    const bool isSizeDamaged = IsFrameChunk(chunk.id, streams) && chunk.size != sizes.frameBytes;
    if (!isIdDamaged && !(isSizeDamaged && StartsAsAFrameAt(file, chunk))) return std::nullopt;
    std::optional<Chunk> frame = ReadChunk(file, chunk.position);
    if (!frame) return std::nullopt;
    frame = WithItsFrameHeaderMended(file, *frame, end, streams, 0, /*isIndexed=*/true);
    if (!IsFrameChunk(frame->id, streams) || frame->size != sizes.frameBytes) return std::nullopt;
    return frame;
}

/// Whether the chunk, whose header the walk found whole, holds a DV frame by its id, its size and
/// its bytes: of the video stream's id, at a frame's size, starting as a frame does.
bool IsWholeDvFrame(const CNoBufferingFile& file, const Chunk& chunk, const MovieStreams& streams) {
    return !streams.frameSizes.holdsReferences && IsFrameChunk(chunk.id, streams) &&
           chunk.size == streams.frameSizes.frameBytes && StartsAsAFrameAt(file, chunk);
}

// A damaged header, or damaged bytes where one should be, leave the walk no size to go on by. The
// chunks behind them still stand where they stood: the next is the first place past `position` that
// holds a stream's chunk which ends by `end` and which another chunk, or `end`, follows. A chunk
// whose own header is damaged too may follow it, where an index names the place at which it ends:
// then the index, not the bytes there, says that a chunk starts there. So does the file's end inside
// a stream's header behind it, which a cut left unfinished. It lies no further than `reach`. Where the
// streams are known, a DV frame whose header's id or size is damaged is such a chunk too, as the walk
// takes it where it reaches one: neither tells it from the damage before it. So is a whole frame
// chunk that its id, size and bytes prove, whatever follows it: damage behind a frame takes nothing
// from the frame.
std::optional<Chunk> FindNextStreamChunk(const CNoBufferingFile& file, std::uint64_t position,
                                         std::uint64_t end, std::span<const std::uint64_t> landings = {},
                                         std::uint64_t reach = kMaxSkippedBytes,
                                         const MovieStreams* streams = nullptr) {
    const std::uint64_t last = std::min(end, position + reach);
    Bytes block;
    for (std::uint64_t at = position + 1; at < last; at += kSearchBlockBytes) {
        const std::uint64_t places = std::min(kSearchBlockBytes, last - at);
        block.resize(places + kChunkHeaderBytes);
        const std::size_t got = file.ReadAt(at, block);
        for (std::size_t i = 0; i < places && i + kChunkHeaderBytes <= got; ++i) {
            FieldReader fields{ConstByteSpan(block).subspan(i, kChunkHeaderBytes)};
            const Chunk header{.id = fields.Code(), .size = fields.U32(), .position = at + i};
            const std::optional<Chunk> frame =
                streams ? FrameBehindADamagedHeader(file, header, end, *streams) : std::nullopt;
            const Chunk& chunk = frame ? *frame : header;
            if ((!frame && !IsStreamChunkId(chunk.id)) || chunk.body() + chunk.size > end) continue;
            if (IsChunkOrEnd(file, chunk.end(), end) || std::ranges::binary_search(landings, chunk.end()) ||
                IsHeaderThatACutLeft(file, chunk.end()) || (streams && IsWholeDvFrame(file, chunk, *streams)))
                return frame ? frame : ReadChunk(file, chunk.position);
        }
    }
    return std::nullopt;
}

// The chunk at a place that an index names, whose id is damaged: its size still leads to a chunk. A
// header zeroed whole is none: its size of 0 leads into the body of the chunk whose header it was,
// which may begin as a header does (a record's "REF "), and would hide that the chunk is unreadable
// from its very first byte.
std::optional<Chunk> ChunkWhoseIdIsDamaged(const CNoBufferingFile& file, std::uint64_t position,
                                           std::uint64_t end) {
    const std::optional<Chunk> chunk = ReadChunk(file, position);
    if (!chunk || (chunk->id == ChunkId() && chunk->size == 0)) return std::nullopt;
    if (chunk->body() + chunk->size > end || !IsChunkOrEnd(file, chunk->end(), end)) return std::nullopt;
    return chunk;
}

/// The chunk at `position` whose id is damaged but not zeroed, and whose size leads to a stream's
/// chunk or to `end`: zeroed bytes give no sign of a chunk.
std::optional<Chunk> ChunkWhoseIdIsDamagedBeforeAStreamsChunk(const CNoBufferingFile& file,
                                                              std::uint64_t position, std::uint64_t end) {
    const std::optional<Chunk> chunk = ChunkWhoseIdIsDamaged(file, position, end);
    if (!chunk || chunk->id == ChunkId()) return std::nullopt;
    if (chunk->end() >= end) return chunk;
    const std::optional<Chunk> next = ReadChunk(file, chunk->end());
    return next && IsStreamChunkId(next->id) ? chunk : std::nullopt;
}

/// Whether a walk goes on at `position`: a chunk starts there that ends by `end`, or `end` is there.
bool GoesOnAt(const CNoBufferingFile& file, std::uint64_t position, std::uint64_t end) {
    return position == end || WholeChunkAt(file, position, end).has_value();
}

/// Whether the bytes are the start of the id of a chunk that a writer puts behind a frame: a stream's
/// chunk, a standard index, or the index that ends the movie list ("idx1").
bool StartsAChunkIdBehindAFrame(ConstByteSpan id) {
    const auto isPrintable = [](std::uint8_t c) { return c > ' ' && c <= '~'; };
    bool isStreams = true;
    bool isIndex = true;
    bool isIdx1 = true;
    for (std::size_t i = 0; i < id.size(); ++i) {
        isStreams = isStreams && (i < 2 ? IsDigit(static_cast<char>(id[i])) : isPrintable(id[i]));
        isIndex = isIndex && (i < 2 ? id[i] == "ix"[i] : IsDigit(static_cast<char>(id[i])));
        isIdx1 = isIdx1 && id[i] == "idx1"[i];
    }
    return isStreams || isIndex || isIdx1;
}

/// Whether a stream's chunk starts at `position` that a cut left unfinished: its body runs past the
/// file's end, or the file ends inside its header, or inside that of the index behind the last frame:
/// a writer stopped while it wrote it. (Where the file holds `idx1`'s header whole, the walk ends there.)
bool IsChunkThatACutLeft(const CNoBufferingFile& file, std::uint64_t position) {
    const std::uint64_t length = file.GetLength();
    if (position >= length) return false;
    if (length - position < kChunkHeaderBytes) {
        std::array<std::uint8_t, 4> id{};
        const std::size_t got =
            file.ReadAt(position, std::span(id).first(std::min<std::uint64_t>(id.size(), length - position)));
        return StartsAChunkIdBehindAFrame(ConstByteSpan(id).first(got));
    }
    const std::optional<Chunk> chunk = ReadChunk(file, position);
    return chunk && IsStreamChunkId(chunk->id) && chunk->body() + chunk->size > length;
}

/// Whether the file holds a header of the sound stream's chunk whole at `position`.
bool IsSoundHeaderAt(const CNoBufferingFile& file, std::uint64_t position, const MovieStreams& streams) {
    const std::optional<Chunk> chunk = ReadChunk(file, position);
    return chunk && IsSoundChunk(chunk->id, streams);
}

/// The size of the record that follows the chunk, where a chunk of that size at the chunk's place
/// would end right where it starts; 0 where none does.
std::uint32_t SizeOfTheRecordAfter(const CNoBufferingFile& file, const Chunk& chunk, std::uint64_t end,
                                   const MovieStreams& streams) {
    const std::optional<Chunk> next = FindNextStreamChunk(file, chunk.position, end);
    if (!next || !IsFrameChunk(next->id, streams) || !CanBeFrame(next->size, streams)) return 0;
    const Chunk asNext{.id = chunk.id, .size = next->size, .position = chunk.position};
    return asNext.end() == next->position ? next->size : 0;
}

/// The first record, whose header's size is one that no record has, at the size that its name gives
/// it, where the record is whole at that size and the chunks behind it stand there, or a cut left the
/// next one unfinished: no record before it tells its size. Else the chunk as it stands.
Chunk WithItsOwnRecordsSize(const CNoBufferingFile& file, const Chunk& chunk, std::uint64_t end) {
    const std::uint32_t size = SizeOfItsOwnRecord(file, chunk, end);
    if (size == 0) return chunk;
    const Chunk asRecord{.id = chunk.id, .size = size, .position = chunk.position};
    return GoesOnAt(file, asRecord.end(), end) || IsChunkThatACutLeft(file, asRecord.end()) ? asRecord
                                                                                            : chunk;
}

/// A record whose header's size is shorter than any record's, such as 0, and leads into its own bytes,
/// which are no chunk, at the size of the stream's record before, `recordBytes`, where its name gives
/// it that size and the chunks behind it stand there, or a cut left the next one unfinished. A
/// dropped frame's empty chunk has the next chunk right behind it, and no record of its own. So is a
/// record whose size is longer than any record's, such as 4 GB, where no index names the places of
/// the walk's chunks: nothing but its own bytes then gives its frame. Where an index does, its
/// entries speak for the bytes that such a size leaves unread. Else the chunk as it stands.
Chunk WithTheSizeOfTheRecordBefore(const CNoBufferingFile& file, const Chunk& chunk, std::uint64_t end,
                                   std::uint32_t recordBytes, bool isIndexed) {
    const bool isMendable =
        chunk.size < kMinReferenceBytes || (chunk.size > kMaxReferenceBytes && !isIndexed);
    if (!isMendable || GoesOnAt(file, chunk.end(), end) ||
        SizeOfItsOwnRecord(file, chunk, end) != recordBytes)
        return chunk;
    const Chunk asRecord{.id = chunk.id, .size = recordBytes, .position = chunk.position};
    return GoesOnAt(file, asRecord.end(), end) || IsChunkThatACutLeft(file, asRecord.end()) ? asRecord
                                                                                            : chunk;
}

// A record is written as long as its name makes it. A header's size longer than that, which leads
// on all the same, may hide whole chunks behind the record's own end: the records that follow it,
// whose chunks the walk would skip. Where a chunk starts right at that end, the record is taken at
// its own size, and the walk goes on with that chunk.
template <typename IsChunkAt>
std::optional<Chunk> HiddenBehindItsOwnRecord(const CNoBufferingFile& file, const Chunk& chunk,
                                              std::uint64_t end, const IsChunkAt& isChunkAt) {
    const std::uint32_t size = SizeOfItsOwnRecord(file, chunk, end);
    if (size == 0 || size >= chunk.size) return std::nullopt;
    const Chunk asRecord{.id = chunk.id, .size = size, .position = chunk.position};
    return isChunkAt(asRecord.end()) ? std::optional(asRecord) : std::nullopt;
}

// A frame chunk whose size leads into bytes that are no chunk, or past the list, while a frame's
// size leads to the next chunk, is a frame whose header's size was damaged: it is taken at the
// frame's size, so that the walk goes on with the chunks behind it. A file of reference records
// holds no frame of that size, and its records may differ in size: a record whose size is one that
// a record may have, but leads nowhere, is taken at the size of the stream's record before,
// `recordBytes`. A size that no record has is no record's, and adds none, unless it heads the first
// record, which its own name sizes, or is longer than any record's where no index names the walk's
// places (`isIndexed`).
Chunk WithAFramesSize(const CNoBufferingFile& file, Chunk chunk, std::uint64_t end,
                      const MovieStreams& streams, std::uint32_t recordBytes, bool isIndexed) {
    const FrameSizes& sizes = streams.frameSizes;
    const bool isMendable =
        sizes.holdsReferences ? CanBeFrame(chunk.size, streams) : !CanBeFrame(chunk.size, streams);
    std::uint32_t frameBytes = sizes.holdsReferences ? recordBytes : sizes.frameBytes;
    if (!IsFrameChunk(chunk.id, streams)) return chunk;
    if (sizes.holdsReferences && recordBytes == 0 && !isMendable)
        return WithItsOwnRecordsSize(file, chunk, end);
    if (sizes.holdsReferences && !isMendable)
        return WithTheSizeOfTheRecordBefore(file, chunk, end, recordBytes, isIndexed);
    // A record's own bytes are mostly text: a header of printable bytes there is no chunk unless its
    // id looks like one.
    const auto isChunkAt = [&](std::uint64_t position) {
        const std::optional<Chunk> next = WholeChunkAt(file, position, end);
        return position == end || (next && (LooksLikeChunkId(next->id) || IsStreamChunkId(next->id)));
    };
    if (sizes.holdsReferences) {
        if (const auto own = HiddenBehindItsOwnRecord(file, chunk, end, isChunkAt)) return *own;
    }
    if (!isMendable || chunk.size == frameBytes) return chunk;
    const bool leadsOn = isChunkAt(chunk.end());
    // The first record has none before it, but the records of a file are of one size: the one behind
    // it gives the size that leads to it. Where none stands behind it, as where the file was cut
    // right behind it, the record's own name gives its size, if the record is whole at that size.
    if (frameBytes == 0 && !leadsOn) frameBytes = SizeOfTheRecordAfter(file, chunk, end, streams);
    const bool isItsOwnSize = frameBytes == 0 && !leadsOn;
    if (isItsOwnSize) frameBytes = SizeOfItsOwnRecord(file, chunk, end);
    if (frameBytes == 0) return chunk;
    const Chunk asFrame{.id = chunk.id, .size = frameBytes, .position = chunk.position};
    // A header one byte short of a frame's even size ends where the frame does, its pad byte the
    // frame's last: it leads on as the frame would, and where a DV frame stands there, it is that.
    const bool isPadByteCounted = !sizes.holdsReferences && frameBytes % 2 == 0 &&
                                  chunk.size + 1 == frameBytes && asFrame.body() + asFrame.size <= end &&
                                  StartsAsAFrameAt(file, asFrame);
    if (isPadByteCounted) return asFrame;
    // A size that leads over the sound chunk behind the frame would take that sound with it: a
    // header of the sound stream inside it, at a frame's size, ends the frame there, whatever its
    // bytes hold. A chunk whose own size ends before that header is as long as it says.
    const bool hidesItsSound = chunk.end() > asFrame.end() && IsSoundHeaderAt(file, asFrame.end(), streams);
    if (hidesItsSound) return asFrame;
    if (!leadsOn && GoesOnAt(file, asFrame.end(), end)) return asFrame;
    // A cut inside the chunk behind it leaves nothing whole to lead on to, but a DV frame that the
    // file holds whole up to that chunk's header is a frame all the same. So is a frame's size of
    // bytes whose first were damaged too, where the cut left that header whole behind them, and a
    // record whole at the size that its own name gives it.
    const bool isFrameBeforeTheCut =
        asFrame.body() + asFrame.size <= end && IsChunkThatACutLeft(file, asFrame.end()) &&
        (isItsOwnSize || (!sizes.holdsReferences && (StartsAsAFrameAt(file, asFrame) ||
                                                     asFrame.end() + kChunkHeaderBytes <= file.GetLength())));
    if (!leadsOn && isFrameBeforeTheCut) return asFrame;
    return chunk;
}

/// The chunk as a walk takes it: a DV frame whose id is damaged with the video stream's id, and a
/// frame whose size is damaged with a frame's size. A header whose id and size are both damaged
/// still holds a frame where its bytes start as one and a frame's size leads on to the next chunk,
/// while its own leads into bytes that are no chunk: it is taken as that frame, and else as it stands.
Chunk WithItsFrameHeaderMended(const CNoBufferingFile& file, Chunk chunk, std::uint64_t end,
                               const MovieStreams& streams, std::uint32_t recordBytes, bool isIndexed) {
    if (IsFrameWhoseIdIsDamaged(file, chunk, end, streams)) chunk.id = FrameId(streams);
    if (!IsPrintable(chunk.id)) return chunk;
    if (!IsFrameChunk(chunk.id, streams) && HoldsAFrameUnderAnotherId(file, chunk, streams)) {
        Chunk asFrame = chunk;
        asFrame.id = FrameId(streams);
        asFrame = WithAFramesSize(file, asFrame, end, streams, recordBytes, isIndexed);
        return asFrame.size == streams.frameSizes.frameBytes ? asFrame : chunk;
    }
    return WithAFramesSize(file, chunk, end, streams, recordBytes, isIndexed);
}

/// Whether a writer puts a chunk of the id into a movie list: a list, a filler, an index, or a
/// stream's chunk, its number damaged or not, in letters and digits. Bytes inside a chunk that
/// merely look like a header, as a record's stored name does where a cut left a few of its
/// characters in front of zeros, are none of them.
bool IsWrittenIntoAMovieList(ChunkId id) {
    return LooksLikeChunkId(id) && (IsListFillerOrIndexId(id) || IsStreamChunkId(id));
}

// A chunk's size a few bytes too large leads past the chunks behind it, into bytes that are no chunk
// or past the list's end. Those chunks stand where they stood: the walk goes on at the first whole
// chunk past `floor`, before `position`, of an id that a writer puts there, that another whole
// chunk or `end` follows. The first, not the nearest: such a size hides the chunks that follow
// inside what it claims. Any other id is bytes of the chunk in front.
std::optional<Chunk> ChunkHiddenBySize(const CNoBufferingFile& file, std::uint64_t floor,
                                       std::uint64_t position, std::uint64_t end) {
    const std::uint64_t first = std::max(floor, position > kSearchBytes ? position - kSearchBytes : 0);
    const std::uint64_t last = std::min(position, end);
    if (first >= last) return std::nullopt;
    Bytes window(last - first + kChunkHeaderBytes);
    window.resize(file.ReadAt(first, window));
    for (std::uint64_t at = first; at < last && at - first + kChunkHeaderBytes <= window.size(); ++at) {
        const std::size_t i = at - first;
        const Chunk chunk{.id = ChunkId(LoadLe<std::uint32_t>(&window[i])),
                          .size = LoadLe<std::uint32_t>(&window[i + 4]),
                          .position = at};
        if (!IsWrittenIntoAMovieList(chunk.id) || chunk.body() + chunk.size > end) continue;
        if (chunk.end() >= end || WholeChunkAt(file, chunk.end(), end)) return ReadChunk(file, at);
    }
    return std::nullopt;
}

/// The header of the next RIFF chunk of movie data, where one starts from `floor` up to `position`
/// and no further back than a chunk reaches: bytes lost inside a frame pull it into the bytes that
/// the frame's size still claims.
std::optional<Chunk> RiffHeaderInside(const CNoBufferingFile& file, std::uint64_t floor,
                                      std::uint64_t position) {
    const std::uint64_t first =
        std::max(floor, position > kSearchBlockBytes ? position - kSearchBlockBytes : 0);
    if (first >= position) return std::nullopt;
    Bytes window(position - first + kListHeaderBytes);
    window.resize(file.ReadAt(first, window));
    for (std::size_t i = 0; i + kListHeaderBytes <= window.size() && first + i < position; ++i) {
        if (LoadLe<std::uint32_t>(&window[i]) == ChunkId("RIFF").value &&
            LoadLe<std::uint32_t>(&window[i + kChunkHeaderBytes]) == ChunkId("AVIX").value)
            return ReadChunk(file, first + i);
    }
    return std::nullopt;
}

bool IsOfAReadStreamWithADamagedType(ChunkId id, const MovieStreams& streams);

/// The first record inside a chunk of the video stream whose size is no record's, or of no stream,
/// or of a stream read with a type that none of its chunks has, and whose size leads into bytes that
/// are no chunk: a header made of damaged bytes, such as those that a stretch written twice puts in
/// front of its copy, which would hide every chunk up to where its size leads.
std::optional<Chunk> RecordHiddenByADamagedHeader(const CNoBufferingFile& file, const Chunk& chunk,
                                                  std::uint64_t end, const MovieStreams& streams) {
    const bool isDamaged =
        IsFrameChunk(chunk.id, streams)
            ? !CanBeFrame(chunk.size, streams)
            : !HasItsOwnMeaning(chunk.id, streams) || IsOfAReadStreamWithADamagedType(chunk.id, streams);
    if (!isDamaged || GoesOnAt(file, chunk.end(), end)) return std::nullopt;
    const std::optional<Chunk> hidden =
        FindNextStreamChunk(file, chunk.position, end, {}, chunk.end() - chunk.position, &streams);
    const bool isARecord = hidden && IsFrameChunk(hidden->id, streams) && CanBeFrame(hidden->size, streams);
    return isARecord ? hidden : std::nullopt;
}

/// The first stream's chunk inside a DV frame's chunk whose size is no frame's and leads into bytes
/// that are no chunk, where one stands there that the walk can go on from. A header of no stream
/// that the headers list, whose size leads into such bytes, is damaged bytes in front of a frame
/// as well, where a whole frame chunk stands inside it.
std::optional<Chunk> ChunkHiddenByAFramesSize(const CNoBufferingFile& file, const Chunk& chunk,
                                              std::uint64_t end, const MovieStreams& streams) {
    // The ids and sizes are asked first: reading what stands behind the chunk is the costly part,
    // and the walk asks this of every chunk it meets.
    if (streams.frameSizes.holdsReferences) return RecordHiddenByADamagedHeader(file, chunk, end, streams);
    const bool isFrames = IsFrameChunk(chunk.id, streams);
    if (isFrames ? CanBeFrame(chunk.size, streams) : HasItsOwnMeaning(chunk.id, streams)) return std::nullopt;
    if (GoesOnAt(file, chunk.end(), end)) return std::nullopt;
    const std::optional<Chunk> hidden =
        FindNextStreamChunk(file, chunk.position, end, {}, chunk.end() - chunk.position, &streams);
    if (isFrames) return hidden;
    const bool isAFrame = hidden && IsFrameChunk(hidden->id, streams) && CanBeFrame(hidden->size, streams);
    return isAFrame ? hidden : std::nullopt;
}

/// Whether a DV frame chunk whose size is no frame's, and leads into bytes that are no chunk behind
/// a chunk that stands inside its bytes, is a frame that bytes lost from inside it cut short: its
/// header has the video stream's id and its bytes start as a frame. It keeps its place, read as its
/// bytes stand, so that every later picture still plays with its sound.
bool IsFrameCutInside(const CNoBufferingFile& file, const Chunk& chunk, const MovieStreams& streams) {
    return !streams.frameSizes.holdsReferences && IsFrameChunk(chunk.id, streams) &&
           StartsAsAFrameAt(file, chunk);
}

/// Whether the id is one that a writer gives: of letters and digits, or of a stream's chunk.
bool LooksLikeAWritersId(ChunkId id) { return LooksLikeChunkId(id) || IsStreamChunkId(id); }

/// Whether the list ends where the chunk does, or a chunk follows it: one whose id a writer gives,
/// or whose place an index names.
bool LeadsOn(const CNoBufferingFile& file, const Chunk& chunk, std::span<const std::uint64_t> landings,
             std::uint64_t end) {
    if (chunk.end() >= end || std::ranges::binary_search(landings, chunk.end())) return true;
    const std::optional<Chunk> next = WholeChunkAt(file, chunk.end(), end);
    return next && LooksLikeAWritersId(next->id);
}

// Bytes inside a chunk whose size was damaged may look like a chunk header, such as a record's file
// name with its zero ("ce.000"), with a size that leads over the chunks behind it. A chunk inside
// which an entry names the place of a whole chunk is such bytes, or a chunk whose size is damaged,
// whatever its id and whether or not an entry names it too: the walk goes on at the first such place.
// Entries that name places inside it where no whole chunk starts, damaged themselves or naming
// headers that are, tell nothing. Nor, inside a chunk that leads on to the next, do those that name
// bytes of its body that only look like a header, of an id that no writer gives or leading nowhere:
// offsets all off by the same bytes, as a chunk put in before the others leaves them, name such
// bytes in each record. A filler holds nothing that is read, but where an entry names a whole chunk
// of a stream inside it, that chunk stands, whatever the filler's size says.
std::optional<std::uint64_t> NamedPlaceInside(const CNoBufferingFile& file, const Chunk& chunk,
                                              std::span<const std::uint64_t> landings, std::uint64_t end) {
    const bool leadsOn = LeadsOn(file, chunk, landings, end);
    for (auto inside = std::ranges::upper_bound(landings, chunk.position);
         inside != landings.end() && *inside < chunk.end(); ++inside) {
        const std::optional<Chunk> named = WholeChunkAt(file, *inside, end);
        if (!named || (chunk.id == "JUNK" && !IsStreamChunkId(named->id))) continue;
        if (!leadsOn || (LooksLikeAWritersId(named->id) && LeadsOn(file, *named, landings, end)))
            return *inside;
    }
    return std::nullopt;
}

/// A chunk that the walk stepped over: of no stream that the headers list, with no meaning of its own.
struct StrayChunk {
    avi::IndexEntry chunk;
    std::size_t framesBefore = 0;
    std::size_t soundBefore = 0;
};

/// Whether the headers list a stream that is neither the video nor the sound that is read.
bool HasUnreadStreams(const MovieStreams& streams) { return streams.count > (streams.audio ? 2 : 1); }

/// Whether the id is of a stream that the headers list and that is not read.
bool IsOfAnUnreadStream(ChunkId id, const MovieStreams& streams) {
    if (!IsDigit(id[0]) || !IsDigit(id[1])) return false;
    const int number = (id[0] - '0') * 10 + (id[1] - '0');
    return number < streams.count && number != streams.video && number != streams.audio;
}

/// Whether the id keeps the number of the video or the sound stream that is read, but a type that
/// none of that stream's chunks has, such as a byte that is no letter: its id was damaged.
bool IsOfAReadStreamWithADamagedType(ChunkId id, const MovieStreams& streams) {
    const bool isOfAReadStream =
        IsOfStream(id, streams.video) || (streams.audio && IsOfStream(id, *streams.audio));
    return isOfAReadStream && !IsFrameChunk(id, streams) && !IsSoundChunk(id, streams);
}

/// How many of the sound chunks on each side of a place tell how far the sound runs behind the frames.
constexpr std::size_t kChunksThatTellTheLag = 16;

/// How far the stream's sound runs behind its frames at each of its chunks, in frames: the frames
/// before the chunk less the sound before it.
std::vector<double> SoundLag(std::span<const avi::IndexEntry> sound,
                             std::span<const std::size_t> framesBefore, double bytesPerFrame) {
    std::vector<double> lag;
    lag.reserve(sound.size());
    std::uint64_t bytesBefore = 0;
    for (std::size_t chunk = 0; chunk < sound.size(); ++chunk) {
        lag.push_back(static_cast<double>(framesBefore[chunk]) -
                      static_cast<double>(bytesBefore) / bytesPerFrame);
        bytesBefore += sound[chunk].size;
    }
    return lag;
}

/// The mean of the lags from `first` up to, but not including, `last`.
double MeanLag(std::span<const double> lag, std::size_t first, std::size_t last) {
    double sum = 0;
    for (std::size_t chunk = first; chunk < last; ++chunk) sum += lag[chunk];
    return sum / static_cast<double>(last - first);
}

// A sound chunk holds no mark of its own: where its id lost its stream number, only its size and its
// place tell it. A stray chunk is the sound's where it has a size that the sound's chunks have, and
// stands among the frames where the interleave puts the sound: no more frames lie between it and the
// sound chunks beside it than between any two neighbours in the stream. Between two sound chunks, the
// sound behind it must also run a chunk behind the frames without it, as it does where a chunk is
// missing; bytes that are no sound leave it in step. One is taken in each place between sound chunks,
// or before the first or behind the last. Where the headers list another stream that is not read,
// such as a second sound stream, a chunk of a size that that stream's chunks have may as well be its,
// and is left; so is every one where none of its chunks was found to tell their sizes.
// `unreadSizes`: sorted, the sizes of the chunks of the streams that are listed and not read.
void TakeSoundWhoseIdIsDamaged(WalkedChunks& found, std::span<const StrayChunk> strays,
                               std::span<const std::size_t> framesBeforeSound,
                               std::span<const std::uint32_t> unreadSizes, const MovieStreams& streams) {
    const std::size_t count = found.audioChunks.size();
    if (!streams.audio || count < 2 || strays.empty() || found.frames.empty()) return;
    if (HasUnreadStreams(streams) && unreadSizes.empty()) return;
    std::size_t mostBetween = 0;
    std::uint64_t soundBytes = 0;
    std::vector<std::uint32_t> sizes;
    for (std::size_t chunk = 0; chunk < count; ++chunk) {
        if (chunk > 0)
            mostBetween = std::max(mostBetween, framesBeforeSound[chunk] - framesBeforeSound[chunk - 1]);
        soundBytes += found.audioChunks[chunk].size;
        sizes.push_back(found.audioChunks[chunk].size);
    }
    std::ranges::sort(sizes);
    const double bytesPerFrame = static_cast<double>(soundBytes) / static_cast<double>(found.frames.size());
    const std::vector<double> lag = SoundLag(found.audioChunks, framesBeforeSound, bytesPerFrame);
    const auto fallsBehindAt = [&](const StrayChunk& stray) {
        const std::size_t at = stray.soundBefore;
        const double before = MeanLag(lag, at - std::min(at, kChunksThatTellTheLag), at);
        const double after = MeanLag(lag, at, std::min(count, at + kChunksThatTellTheLag));
        return after - before > stray.chunk.size / bytesPerFrame / 2;
    };
    std::optional<std::size_t> filledBefore;
    for (const StrayChunk& stray : strays) {
        const std::size_t at = stray.soundBefore;
        if (filledBefore == at || !std::ranges::binary_search(sizes, stray.chunk.size) ||
            std::ranges::binary_search(unreadSizes, stray.chunk.size))
            continue;
        const bool isNearTheOneBefore =
            at == 0 || stray.framesBefore - framesBeforeSound[at - 1] <= mostBetween;
        const bool isNearTheOneAfter =
            at == count || framesBeforeSound[at] - stray.framesBefore <= mostBetween;
        const bool isBetween = at > 0 && at < count;
        if (!isNearTheOneBefore || !isNearTheOneAfter || (isBetween && !fallsBehindAt(stray))) continue;
        found.audioChunks.push_back(stray.chunk);
        filledBefore = at;
    }
    std::ranges::inplace_merge(found.audioChunks, found.audioChunks.begin() + count, {},
                               &avi::IndexEntry::position);
}

// A stretch written twice, the copy right behind it, that ended inside a frame leaves the frame's
// start at its place, going on there with the copy's first bytes, and the frame whole as far behind
// as the copy is long, inside the bytes that the broken frame's size claims. Where the stretch holds
// the header of the RIFF chunk in front of the frame, the walk steps back into that header's copy
// from the broken frame's end, which leads into bytes that are no chunk, and comes to the whole
// frame. The file holds that frame once: the broken one at its place is no frame, and the whole one
// stands for it, so that every later picture still plays with its own sound.
//
//   file      23 R 24|23' R' 24 25      ->   23 24 25
//                      ^ the stretch, from inside 23 over the RIFF header R, ends inside 24
void DropTheFrameThatAStretchWrittenTwiceEndedIn(const CNoBufferingFile& file, const avi::IndexEntry& frame,
                                                 WalkedChunks& found) {
    if (found.frames.empty()) return;
    const avi::IndexEntry& inFront = found.frames.back();
    const std::uint64_t inFrontEnd = inFront.position + kChunkHeaderBytes + inFront.size;
    if (frame.position <= inFront.position || frame.position >= inFrontEnd ||
        !EndOfAStretchWrittenTwiceInside(file, inFront, frame))
        return;
    if (!found.resized.empty() && found.resized.back() == inFront.position) found.resized.pop_back();
    found.frames.pop_back();
}

}  // namespace

std::uint32_t SizeOfItsOwnRecord(const CNoBufferingFile& file, const Chunk& chunk, std::uint64_t end) {
    if (chunk.body() >= end) return 0;
    Bytes bytes(kChunkHeaderBytes + std::min<std::uint64_t>(kMaxReferenceBytes, end - chunk.body()));
    bytes.resize(file.ReadAt(chunk.position, bytes));
    // "REF ", the frame's place and number, then the name's length.
    constexpr std::size_t kNameLengthAt = kChunkHeaderBytes + 12;
    if (bytes.size() < kNameLengthAt + 4) return 0;
    const std::uint32_t nameLength = LoadLe<std::uint32_t>(&bytes[kNameLengthAt]);
    if (nameLength > kMaxReferenceName) return 0;
    const std::uint32_t size = RecordBytes(nameLength);
    if (kChunkHeaderBytes + size > bytes.size()) return 0;
    return ParseReference(ConstByteSpan(bytes).first(kChunkHeaderBytes + size)) ? size : 0;
}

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

namespace {

/// What a stretch of a DV frame chunk's length holds, between the end of the chunk in front and the
/// next chunk, where the walk found no chunk.
enum class LostHeaderStretch {
    /// Nothing that shows a frame.
    None,
    /// A whole frame whose header alone damage took: its bytes start as a frame does.
    WholeFrame,
    /// A frame whose header and first bytes damage took, where the sound around it shows one.
    FrameIfTheSoundShowsIt,
};

// A stretch of a frame chunk's length whose bytes start as a DV frame does is a frame whose header
// alone was lost, as whole as its bytes are. One that starts with no readable id and holds no chunk
// header of any stream may be a frame whose first bytes were lost with its header: nothing else that
// a writer puts in a movie list leaves such a stretch. A readable id names a chunk whose header
// stands (a sound chunk whose id names the frames, a filler), and a stream's header inside the
// stretch a chunk that a loss moved there or of a stream that the walk does not follow: neither is
// a lost frame. Zeros over the whole stretch left nothing of the frame: there it is lost, as any
// chunk that zeros took.
LostHeaderStretch WhatAStretchHolds(const CNoBufferingFile& file, std::uint64_t position, const Chunk& next,
                                    const MovieStreams& streams) {
    if (streams.frameSizes.holdsReferences ||
        next.position != position + kChunkHeaderBytes + streams.frameSizes.frameBytes)
        return LostHeaderStretch::None;
    Bytes bytes(next.position - position);
    if (file.ReadAt(position, bytes) != bytes.size() ||
        std::ranges::none_of(bytes, [](std::uint8_t byte) { return byte != 0; }))
        return LostHeaderStretch::None;
    if (StartsAsAFrame(ConstByteSpan(bytes).subspan(kChunkHeaderBytes, kDifBlockIdBytes)))
        return LostHeaderStretch::WholeFrame;
    const auto isReadable = [](std::uint8_t c) { return std::isalnum(c) != 0 || c == ' '; };
    if (std::all_of(bytes.begin(), bytes.begin() + 4, isReadable)) return LostHeaderStretch::None;
    const std::uint64_t fileBytes = file.GetLength();
    for (std::size_t at = 1; at + kChunkHeaderBytes <= bytes.size(); ++at) {
        const std::string_view kind(reinterpret_cast<const char*>(&bytes[at + 2]), 2);
        const bool isAStreamsId = std::isdigit(bytes[at]) != 0 && std::isdigit(bytes[at + 1]) != 0 &&
                                  (kind == "wb" || kind == "dc" || kind == "db");
        if (isAStreamsId &&
            position + at + kChunkHeaderBytes + LoadLe<std::uint32_t>(&bytes[at + 4]) <= fileBytes)
            return LostHeaderStretch::None;
    }
    return LostHeaderStretch::FrameIfTheSoundShowsIt;
}

/// A stretch that holds a frame whose header was lost, found by the walk; kept where the sound
/// around it shows a frame.
struct LostHeader {
    std::uint64_t position;
    /// The frames that the walk took in front of it.
    std::size_t framesBefore;
};

// A writer drops a frame with an entry of size 0 or with no entry, and leaves no hole of a frame's
// length; but a frame's length of bytes also stands where a chunk whose header damage took was any
// frame-long chunk. The sound tells: where the sound chunks between the whole frames on either side
// hold half a frame's sound more than a frame's, a frame's sound stands there with no picture, and
// the stretch is that picture, kept in its place so that every picture behind it keeps its sound.
// The first frame of a walk has no frame in front to measure by, and the last none behind.
void KeepTheFramesWhoseHeadersWereLost(std::span<const LostHeader> lost, std::uint32_t frameBytes,
                                       WalkedChunks& found) {
    if (lost.empty() || found.frames.empty()) return;
    std::uint64_t soundBytes = 0;
    for (const avi::IndexEntry& chunk : found.audioChunks) soundBytes += chunk.size;
    const double frameSound = static_cast<double>(soundBytes) / static_cast<double>(found.frames.size());
    std::vector<avi::IndexEntry> frames;
    frames.reserve(found.frames.size() + lost.size());
    auto next = found.frames.begin();
    for (const LostHeader& hole : lost) {
        // Frames that the walk dropped again behind a hole leave it at most as many frames further on.
        const auto behind =
            std::max(next, found.frames.begin() +
                               static_cast<std::ptrdiff_t>(std::min(hole.framesBefore, found.frames.size())));
        frames.insert(frames.end(), next, behind);
        next = behind;
        if (behind == found.frames.begin() || behind == found.frames.end() ||
            std::prev(behind)->position >= hole.position || behind->position <= hole.position)
            continue;
        std::uint64_t between = 0;
        for (const avi::IndexEntry& chunk : found.audioChunks) {
            if (chunk.position > std::prev(behind)->position && chunk.position < behind->position)
                between += chunk.size;
        }
        if (static_cast<double>(between) <= 1.5 * frameSound) continue;
        frames.push_back({hole.position, frameBytes});
        found.resized.insert(std::ranges::upper_bound(found.resized, hole.position), hole.position);
    }
    frames.insert(frames.end(), next, found.frames.end());
    found.frames = std::move(frames);
}

}  // namespace

WalkedChunks WalkMovieChunks(const CNoBufferingFile& file, std::uint64_t from, const MovieStreams& streams,
                             const WalkLimits& limits) {
    WalkedChunks found;
    const std::uint64_t end = std::min(file.GetLength(), limits.end);
    const auto deadline = std::chrono::steady_clock::now() + limits.maxTime;
    std::uint64_t position = from;
    // Where the last chunk that the walk stepped over starts: a search for a chunk goes no further back.
    std::uint64_t floor = from;
    std::vector<StrayChunk> strays;
    std::vector<std::size_t> framesBeforeSound;
    std::vector<std::uint32_t> unreadSizes;
    // Where the chunk that the walk stepped over last ends; none where a search led the walk on.
    std::optional<std::uint64_t> lastEnd = from;
    std::vector<LostHeader> lost;
    for (std::size_t walked = 0; position < end; ++walked) {
        if (walked % kChunksBetweenClockReads == 0 && std::chrono::steady_clock::now() > deadline) break;
        std::optional<Chunk> chunk = ReadChunk(file, position);
        if (!chunk) break;
        if (IsEntered(file, *chunk, limits.intoFollowingRiffs)) {
            position = chunk->firstChild();
            floor = position;
            lastEnd = position;
            continue;
        }
        const std::uint32_t recordBytes = found.frames.empty() ? 0 : found.frames.back().size;
        const std::uint32_t headerSize = chunk->size;
        chunk = WithItsFrameHeaderMended(file, *chunk, end, streams, recordBytes, /*isIndexed=*/false);
        // A header whose id lost a printable byte keeps its size where that leads to a stream's
        // chunk: it is stepped over as a chunk of no stream, which may be the sound's.
        const bool isIdDamaged = !IsPrintable(chunk->id) &&
                                 ChunkWhoseIdIsDamagedBeforeAStreamsChunk(file, position, end).has_value();
        if ((!IsPrintable(chunk->id) && !isIdDamaged) || chunk->body() + chunk->size > end) {
            // A chunk's size a few bytes too large leads past the chunks behind it, which stand
            // where they stood; a damaged header leaves no size to go on by. The next RIFF chunk
            // that a loss pulled inside the last chunk's bytes holds the chunks behind them.
            std::optional<Chunk> next =
                limits.intoFollowingRiffs ? RiffHeaderInside(file, floor, position) : std::nullopt;
            if (!next) next = ChunkHiddenBySize(file, floor, position, end);
            if (!next) next = FindNextStreamChunk(file, position, end, {}, kMaxLostBytes, &streams);
            if (!next) break;
            const LostHeaderStretch stretch = lastEnd == position
                                                  ? WhatAStretchHolds(file, position, *next, streams)
                                                  : LostHeaderStretch::None;
            if (stretch == LostHeaderStretch::WholeFrame && found.frames.size() < limits.maxEntries) {
                found.frames.push_back({position, streams.frameSizes.frameBytes});
                found.resized.push_back(position);
            } else if (stretch == LostHeaderStretch::FrameIfTheSoundShowsIt &&
                       lost.size() < limits.maxEntries) {
                lost.push_back({position, found.frames.size()});
            }
            position = next->position;
            floor = position + 1;
            lastEnd.reset();
            continue;
        }
        // So is a frame's size that is no frame's and leads into bytes that are no chunk: the
        // chunks that it claims stand where they stood, and the first of them is where the walk goes on.
        if (const std::optional<Chunk> hidden = ChunkHiddenByAFramesSize(file, *chunk, end, streams)) {
            if (IsFrameCutInside(file, *chunk, streams) && found.frames.size() < limits.maxEntries) {
                found.frames.push_back({chunk->position, streams.frameSizes.frameBytes});
                found.resized.push_back(chunk->position);
            }
            position = hidden->position;
            floor = position + 1;
            lastEnd.reset();
            continue;
        }
        floor = chunk->position + 1;
        const avi::IndexEntry entry{chunk->position, chunk->size};
        if (IsFrameChunk(chunk->id, streams) && CanBeFrame(chunk->size, streams)) {
            if (found.frames.size() == limits.maxEntries) break;
            DropTheFrameThatAStretchWrittenTwiceEndedIn(file, entry, found);
            found.frames.push_back(entry);
            if (chunk->size != headerSize && !streams.frameSizes.holdsReferences)
                found.resized.push_back(chunk->position);
        } else if (IsSoundChunk(chunk->id, streams)) {
            if (found.audioChunks.size() == limits.maxEntries) break;
            found.audioChunks.push_back(entry);
            framesBeforeSound.push_back(found.frames.size());
        } else if (!IsFrameChunk(chunk->id, streams) &&
                   (!HasItsOwnMeaning(chunk->id, streams) ||
                    IsOfAReadStreamWithADamagedType(chunk->id, streams)) &&
                   strays.size() < limits.maxEntries) {
            strays.push_back({entry, found.frames.size(), found.audioChunks.size()});
        } else if (IsOfAnUnreadStream(chunk->id, streams) && unreadSizes.size() < limits.maxEntries) {
            unreadSizes.push_back(chunk->size);
        }
        position = chunk->end();
        lastEnd = position;
    }
    found.end = position;
    if (found.frames.size() + lost.size() > limits.maxEntries) lost.clear();
    KeepTheFramesWhoseHeadersWereLost(lost, streams.frameSizes.frameBytes, found);
    std::ranges::sort(unreadSizes);
    TakeSoundWhoseIdIsDamaged(found, strays, framesBeforeSound, unreadSizes, streams);
    return found;
}

namespace {

/// The bytes of a frame's last DIF blocks, which stand in front of the header behind the frame.
constexpr std::size_t kFrameEndBytes = kFrameEndBlocks * kDifBlockBytes;

/// The two headers that the walk read last. Whether a chunk leads on is asked at the header behind
/// it, which the walk reads next, and a frame's own header is asked for again once that one was
/// read: each header takes one read. Each is read with the bytes in front of it, which end the chunk
/// before: a frame's last DIF blocks, which a damaged file's open looks at, so cost no read of their
/// own.
class LastHeaders {
public:
    explicit LastHeaders(const CNoBufferingFile& file) : m_file(file) {}

    /// The chunk at `position`, as `ReadChunk` gives it.
    std::optional<Chunk> At(std::uint64_t position) const { return ReadAt(position).chunk; }

    /// The bytes in front of the header at `position`, as far as a frame's last DIF blocks reach;
    /// empty where they were not read whole.
    ConstByteSpan BytesBefore(std::uint64_t position) const {
        const Read& read = ReadAt(position);
        return read.before == kFrameEndBytes ? ConstByteSpan(read.bytes).first(kFrameEndBytes)
                                             : ConstByteSpan();
    }

private:
    struct Read {
        std::uint64_t position = UINT64_MAX;
        std::optional<Chunk> chunk;
        /// The bytes in front of the header, then the header.
        std::array<std::uint8_t, kFrameEndBytes + kListHeaderBytes> bytes{};
        std::size_t before = 0;
    };

    const Read& ReadAt(std::uint64_t position) const {
        for (const Read& read : m_reads) {
            if (read.position == position) return read;
        }
        m_next = 1 - m_next;
        Read& read = m_reads[m_next];
        read.position = position;
        read.before = std::min<std::uint64_t>(position, kFrameEndBytes);
        read.bytes.fill(0);
        const ByteSpan wanted = ByteSpan(read.bytes).first(read.before + kListHeaderBytes);
        const std::size_t got = m_file.ReadAt(position - read.before, wanted);
        if (got < read.before + kChunkHeaderBytes) {
            // Where the bytes in front can't be read, the header is read alone, as it always is.
            read.before = 0;
            read.chunk = ReadChunk(m_file, position);
        } else {
            FieldReader fields(ConstByteSpan(read.bytes).subspan(read.before, kListHeaderBytes));
            read.chunk =
                Chunk{.id = fields.Code(), .size = fields.U32(), .position = position, .type = fields.Code()};
        }
        return read;
    }

    const CNoBufferingFile& m_file;
    mutable std::array<Read, 2> m_reads;
    /// The slot of the last read.
    mutable std::size_t m_next = 0;
};

/// The walk of one movie list, chunk by chunk: a damaged header is read where an index names its
/// place, and bytes that are no chunk are stepped past to the next chunk that stands whole.
class MovieListWalk {
public:
    MovieListWalk(const CNoBufferingFile& file, const Chunk& movie, std::span<const std::uint64_t> landings,
                  const std::optional<MovieStreams>& streams)
        : m_file(file),
          m_movie(movie),
          m_landings(landings),
          m_streams(streams),
          m_end(std::min(file.GetLength(), movie.end())),
          m_position(movie.firstChild()) {}

    ListedChunks List(const WalkLimits& limits) && {
        const auto deadline = std::chrono::steady_clock::now() + limits.maxTime;
        // A picture and a chunk of its sound for each entry that a stream may hold.
        constexpr std::size_t kChunksForEachEntry = 2;
        for (std::size_t walked = 0;
             m_position < m_end && m_listed.chunks.size() < kChunksForEachEntry * limits.maxEntries;
             ++walked) {
            if (walked % kChunksBetweenClockReads == 0 && std::chrono::steady_clock::now() > deadline) break;
            std::optional<Chunk> chunk = ChunkHere();
            if (!chunk) chunk = ChunkPastDamage();
            if (!chunk) break;
            StepOver(*chunk);
        }
        // What the bounds left unwalked is as unknown as damaged bytes.
        if (m_position < m_end && (m_listed.unreadable.empty() || m_listed.unreadable.back().end < m_end)) {
            m_listed.unreadable.push_back({m_position, m_end});
        }
        return std::move(m_listed);
    }

private:
    /// The chunk whose header stands where the walk is, and that the list holds whole. Where an index
    /// names the place, the chunk there may be one whose id is damaged; so it is where the header's
    /// size leads to a stream's chunk, though stale entries name other places.
    std::optional<Chunk> ChunkHere() const {
        std::optional<Chunk> chunk = m_header.At(m_position);
        if (chunk && m_streams)
            chunk = WithItsFrameHeaderMended(m_file, *chunk, m_end, *m_streams, m_recordBytes,
                                             !m_landings.empty());
        if (chunk && (!IsPrintable(chunk->id) || chunk->body() + chunk->size > m_end)) chunk.reset();
        if (!chunk && std::ranges::binary_search(m_landings, m_position)) {
            chunk = ChunkWhoseIdIsDamaged(m_file, m_position, m_end);
        } else if (!chunk) {
            chunk = ChunkWhoseIdIsDamagedBeforeAStreamsChunk(m_file, m_position, m_end);
        }
        return chunk;
    }

    // The chunk that the walk goes on at where it stands at bytes that are no chunk: the one that a
    // size a few bytes too large led past, the first landing that holds a whole chunk, or the next
    // stream's chunk, whichever comes first. The bytes stepped over are unreadable; none is found
    // where the list ends in them.
    std::optional<Chunk> ChunkPastDamage() {
        const std::uint64_t from = m_position;
        const std::uint64_t floor =
            m_listed.chunks.empty() ? m_movie.firstChild() : m_listed.chunks.back().position + 1;
        std::optional<Chunk> chunk = ChunkHiddenBySize(m_file, floor, m_position, m_end);
        if (!chunk) chunk = FrameHiddenBySize(floor);
        // Each landing is tried once, since the walk only goes forward. A chunk whose id is damaged
        // is taken there as the walk takes one anywhere: where its size leads to a stream's chunk.
        const std::optional<Chunk> found =
            chunk ? chunk
                  : FindNextStreamChunk(m_file, m_position, m_end, m_landings, kMaxLostBytes,
                                        m_streams ? &*m_streams : nullptr);
        // A whole frame a few bytes off the entry's place where the walk stands is the frame that the
        // entry names, where the next chunk found does not come before it.
        std::optional<Chunk> nearest = found;
        if (const std::optional<Chunk> offTheLanding = chunk ? std::nullopt : FrameOffTheLandingHere(floor);
            offTheLanding && (!found || offTheLanding->position < found->position))
            nearest = offTheLanding;
        const std::uint64_t foundAt = nearest ? nearest->position : m_end;
        for (auto landing = std::ranges::upper_bound(m_landings, m_position);
             !chunk && landing != m_landings.end() && *landing < foundAt; ++landing) {
            chunk = WholeChunkAt(m_file, *landing, m_end);
            if (!chunk) chunk = ChunkWhoseIdIsDamagedBeforeAStreamsChunk(m_file, *landing, m_end);
        }
        if (!chunk) chunk = nearest;
        if (!chunk) {
            m_listed.unreadable.push_back({from, m_end});
            m_position = m_end;
            return std::nullopt;
        }
        if (const std::optional<Chunk> frame = FrameWhoseHeaderWasLost(from, *chunk)) {
            m_position = from;
            return frame;
        }
        // Such a size hid no bytes.
        if (chunk->position > from) m_listed.unreadable.push_back({from, chunk->position});
        m_position = chunk->position;
        return chunk;
    }

    // The walk stands at bytes that are no chunk, right where the chunk in front ended, and the next
    // chunk stands a DV frame's chunk further on: damage took the header of the frame between them,
    // and maybe its first bytes, and left the rest in its place. Chunks are written side by side, and
    // nothing else that a writer puts in a movie list is a frame long: it is that frame, taken at its
    // size as a frame whose header's size is damaged is, so that it keeps its place among the frames
    // and its sound, and its bytes are checked as such a frame's are. Zeros over the whole stretch
    // left nothing of the frame: there it is lost, as any chunk that zeros took.
    std::optional<Chunk> FrameWhoseHeaderWasLost(std::uint64_t from, const Chunk& next) const {
        if (!m_streams || m_streams->frameSizes.holdsReferences ||
            next.position != from + kChunkHeaderBytes + m_streams->frameSizes.frameBytes)
            return std::nullopt;
        const std::vector<Chunk>& chunks = m_listed.chunks;
        const bool endsAChunk = chunks.empty() ? from == m_movie.firstChild() : chunks.back().end() == from;
        if (!endsAChunk) return std::nullopt;
        Bytes bytes(next.position - from);
        if (m_file.ReadAt(from, bytes) != bytes.size() ||
            std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte == 0; }))
            return std::nullopt;
        return Chunk{FrameId(*m_streams), m_streams->frameSizes.frameBytes, from, {}};
    }

    // An entry names the place where the walk stands, which holds no chunk, and a whole DV frame of
    // the stream stands a few bytes off it: bytes lost or written twice inside the chunk in front
    // moved that frame off its entry's place, as they moved the end that the walk reached by the
    // chunk's size. Where damage behind the frame hides what follows it, nothing else shows that
    // it leads on; but two frames never stand a few bytes apart, so it is the frame that the entry
    // names, which the walk takes rather than the entry's broken place.
    std::optional<Chunk> FrameOffTheLandingHere(std::uint64_t floor) const {
        if (!m_streams || m_streams->frameSizes.holdsReferences ||
            !std::ranges::binary_search(m_landings, m_position))
            return std::nullopt;
        const std::uint64_t first =
            std::max(floor, m_position > kSearchBytes ? m_position - kSearchBytes : 0);
        const std::uint64_t last = std::min(m_end, m_position + kSearchBytes);
        if (first >= last) return std::nullopt;
        Bytes window(last - first + kChunkHeaderBytes);
        window.resize(m_file.ReadAt(first, window));
        std::optional<Chunk> nearest;
        const auto distance = [&](std::uint64_t at) {
            return at > m_position ? at - m_position : m_position - at;
        };
        for (std::size_t i = 0; first + i < last && i + kChunkHeaderBytes <= window.size(); ++i) {
            const Chunk frame{.id = ChunkId(LoadLe<std::uint32_t>(&window[i])),
                              .size = LoadLe<std::uint32_t>(&window[i + 4]),
                              .position = first + i};
            if (!IsFrameChunk(frame.id, *m_streams) || frame.size != m_streams->frameSizes.frameBytes ||
                frame.body() + frame.size > m_end || !StartsAsAFrameAt(m_file, frame))
                continue;
            if (!nearest || distance(frame.position) < distance(nearest->position)) nearest = frame;
        }
        return nearest ? ReadChunk(m_file, nearest->position) : std::nullopt;
    }

    // The size of the chunk before, a few bytes too large, may lead past the header of a frame whose
    // own size is damaged as well, so that neither header leads on: where an index names the frame's
    // place, and its header at a frame's size leads to the next chunk, the frame stands there.
    std::optional<Chunk> FrameHiddenBySize(std::uint64_t floor) const {
        if (!m_streams) return std::nullopt;
        const std::uint64_t first =
            std::max(floor, m_position > kSearchBytes ? m_position - kSearchBytes : 0);
        for (auto landing = std::ranges::lower_bound(m_landings, first);
             landing != m_landings.end() && *landing < m_position; ++landing) {
            std::optional<Chunk> chunk = ReadChunk(m_file, *landing);
            if (!chunk) continue;
            chunk = WithItsFrameHeaderMended(m_file, *chunk, m_end, *m_streams, m_recordBytes,
                                             !m_landings.empty());
            if (IsFrameChunk(chunk->id, *m_streams) && CanBeFrame(chunk->size, *m_streams) &&
                chunk->body() + chunk->size <= m_end && LeadsOn(m_file, *chunk, m_landings, m_end))
                return chunk;
        }
        return std::nullopt;
    }

    /// Enters a record list, or a copy of a movie list's header that a disk which wrote bytes twice
    /// left inside the list, in front of its chunks; steps past bytes inside a chunk that only look
    /// like its header; or lists the chunk and goes on behind it.
    void StepOver(const Chunk& chunk) {
        if (chunk.isList("rec ") || chunk.isList("movi")) {
            m_position = chunk.firstChild();
            return;
        }
        const std::optional<std::uint64_t> named = NamedPlaceInside(m_file, chunk, m_landings, m_end);
        const std::optional<Chunk> pulledIn = ChunkThatALossInsidePulledIn(chunk);
        if (named && !pulledIn) {
            // Its header is damaged: a chunk that no entry names may stand before that place.
            const std::optional<Chunk> next = FindNextStreamChunk(m_file, chunk.position, m_end, m_landings);
            const std::uint64_t goOnAt = next && next->position < *named ? next->position : *named;
            m_listed.unreadable.push_back({chunk.position, goOnAt});
            m_position = goOnAt;
            return;
        }
        if (const std::optional<Chunk> hidden =
                m_streams ? ChunkHiddenByAFramesSize(m_file, chunk, m_end, *m_streams) : std::nullopt) {
            // Where no index names places, nothing but the frame's own bytes keeps its place.
            if (m_landings.empty() && IsFrameCutInside(m_file, chunk, *m_streams)) {
                m_listed.chunks.push_back({chunk.id, m_streams->frameSizes.frameBytes, chunk.position, {}});
                m_listed.resized.push_back(chunk.position);
            } else {
                m_listed.unreadable.push_back({chunk.position, hidden->position});
            }
            m_position = hidden->position;
            return;
        }
        if (m_streams && IsFrameChunk(chunk.id, *m_streams) && CanBeFrame(chunk.size, *m_streams)) {
            m_recordBytes = chunk.size;
            const std::optional<Chunk> header = m_header.At(chunk.position);
            if (!m_streams->frameSizes.holdsReferences && (!header || header->size != chunk.size))
                m_listed.resized.push_back(chunk.position);
        }
        m_listed.chunks.push_back(chunk);
        m_position = chunk.end();
        // A frame that a loss cut short, rather than one whose size is damaged, though a chunk that
        // an entry names, such as the standard index behind it, now starts inside its bytes: the
        // walk goes on at the first whole chunk inside them.
        if (pulledIn) {
            m_position = pulledIn->position;
        } else {
            LookAtTheFramesEnd(chunk);
        }
    }

    // A DV frame's last DIF blocks stand in front of the header behind it, which the walk reads
    // next: read with it, they tell whether the frame ends in a frame's order, as a damaged file's
    // open asks of every frame, without a read of their own.
    void LookAtTheFramesEnd(const Chunk& chunk) {
        if (!m_streams || m_streams->frameSizes.holdsReferences || !IsFrameChunk(chunk.id, *m_streams) ||
            chunk.size != m_streams->frameSizes.frameBytes || chunk.size % 2 != 0 || chunk.end() >= m_end)
            return;
        const ConstByteSpan end = m_header.BytesBefore(chunk.end());
        if (end.size() == kFrameEndBytes && EndsInAFramesOrder(end, chunk.size) &&
            !EndsInOtherPlacesBytes(end, chunk.size))
            m_listed.framesEndingInOrder.push_back({.position = chunk.position, .size = chunk.size});
    }

    // Bytes lost from inside a DV frame that an index names pull the chunks behind it into the
    // bytes that its size gives, and that size then leads into one of them, where no chunk starts,
    // though the index's stale entries may name that place. The frame stands at its place as the
    // index gives it; the walk goes on at the first stream's chunk that stands whole inside those
    // bytes and runs on past them, rather than lose it behind the frame's size.
    // So do bytes lost from inside a sound chunk, whose size no index needs to name: a sound chunk
    // that leads into bytes that are no chunk holds the chunks behind it in the bytes it claims.
    std::optional<Chunk> ChunkThatALossInsidePulledIn(const Chunk& chunk) const {
        if (!m_streams) return std::nullopt;
        const bool isNamedFrame = !m_streams->frameSizes.holdsReferences &&
                                  IsFrameChunk(chunk.id, *m_streams) &&
                                  chunk.size == m_streams->frameSizes.frameBytes &&
                                  std::ranges::binary_search(m_landings, chunk.position);
        if ((!isNamedFrame && !IsSoundChunk(chunk.id, *m_streams)) || GoesOnAt(chunk.end()))
            return std::nullopt;
        const std::optional<Chunk> inside =
            FindNextStreamChunk(m_file, chunk.position + kChunkHeaderBytes, m_end, m_landings,
                                chunk.end() - chunk.position - kChunkHeaderBytes, &*m_streams);
        if (!inside || inside->position >= chunk.end() || IsWrittenTwice(chunk, *inside)) return std::nullopt;
        // The first chunk pulled in may end inside those bytes, as the standard index that the writer
        // put behind the frame does: the chunks behind it lead on past them.
        std::optional<Chunk> across = inside;
        while (across && across->end() <= chunk.end() && across->end() < m_end)
            across = WholeChunkAt(m_file, across->end(), m_end);
        if (!across || across->end() <= chunk.end()) return std::nullopt;
        return inside;
    }

    // Bytes written twice inside a frame, its header among them, leave a copy of the frame's start
    // inside it, which the bytes behind the copy complete: that is no chunk that a loss pulled in.
    bool IsWrittenTwice(const Chunk& frame, const Chunk& inside) const {
        constexpr std::size_t kComparedBytes = kChunkHeaderBytes + 6 * kDifBlockBytes;
        std::array<std::uint8_t, kComparedBytes> own{};
        std::array<std::uint8_t, kComparedBytes> copy{};
        return m_file.ReadAt(frame.position, own) == own.size() &&
               m_file.ReadAt(inside.position, copy) == copy.size() && own == copy;
    }

    /// Whether the walk goes on at `position`, as `GoesOnAt` tells it.
    bool GoesOnAt(std::uint64_t position) const {
        if (position == m_end) return true;
        const std::optional<Chunk> chunk = m_header.At(position);
        return chunk && IsPrintable(chunk->id) && chunk->body() + chunk->size <= m_end;
    }

    const CNoBufferingFile& m_file;
    LastHeaders m_header{m_file};
    const Chunk& m_movie;
    std::span<const std::uint64_t> m_landings;
    const std::optional<MovieStreams>& m_streams;
    const std::uint64_t m_end;
    std::uint64_t m_position;
    /// The size of the last record of the video stream that was listed.
    std::uint32_t m_recordBytes = 0;
    ListedChunks m_listed;
};

}  // namespace

ListedChunks ListMovieChunks(const CNoBufferingFile& file, const Chunk& movie,
                             std::span<const std::uint64_t> landings,
                             const std::optional<MovieStreams>& streams, const WalkLimits& limits) {
    return MovieListWalk(file, movie, landings, streams).List(limits);
}

}  // namespace vindral
