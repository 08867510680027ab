#include "editor/engine/media/avi_outline.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <utility>

#include "dv/dif.h"
#include "dv/standard.h"
#include "editor/engine/media/avi_format.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/reference_format.h"

namespace vindral {
namespace {

/// No file's top level holds more chunks: beyond them lie chunks of a movie list whose size is stale.
constexpr std::size_t kMaxTopLevelChunks = 4096;
/// Far more chunks than a movie list of the longest RIFF chunk holds.
constexpr std::size_t kMaxMovieChunks = 1 << 22;
/// Beyond the longest `idx1` that a reader takes.
constexpr std::uint64_t kMaxIndexSearchBytes = 64 << 20;
/// How much of the file a search for a chunk header reads at a time.
constexpr std::uint64_t kSearchBlockBytes = 1 << 20;
/// Far more chunks than any header list holds.
constexpr std::size_t kMaxHeaderChunks = 4096;
/// A header list holds stream lists, and they hold no list.
constexpr int kMaxListDepth = 2;
/// Fillers that may stand before the chunk that tells what a list is.
constexpr int kMaxFillersBeforeFirstChunk = 4;
/// The entries at the start of a chunk that are looked at to know it for an index.
constexpr std::size_t kEntriesThatTellAnIndex = 8;

constexpr std::array<ChunkId, 6> kListTypes{"hdrl", "strl", "movi", "odml", "INFO", "rec "};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The id of a stream's chunk ("00dc", "01wb") or of a stream's standard index ("ix00").
bool IsMovieChunkId(ChunkId id) {
    const bool isStreams = IsDigit(id[0]) && IsDigit(id[1]);
    const bool isIndex = id[0] == 'i' && id[1] == 'x' && IsDigit(id[2]) && IsDigit(id[3]);
    return isStreams || isIndex;
}

/// A stream's chunk, its index, or a list of a stream's chunks.
bool IsHeldByAMovieList(const Chunk& chunk) { return IsMovieChunkId(chunk.id) || chunk.isList("rec "); }

// The first chunk from `from` up to `end`, at a place as even as `alignedTo`'s, that the file holds
// whole and that a whole chunk or the file's end follows; no further from `from` than `reach`, by
// default a frame or two.
std::optional<Chunk> FindFollowedChunk(const CNoBufferingFile& file, std::uint64_t from, std::uint64_t end,
                                       std::uint64_t alignedTo, bool (*isWanted)(ChunkId) = LooksLikeChunkId,
                                       std::uint64_t reach = kSearchBlockBytes) {
    from += (from ^ alignedTo) & 1;
    const std::uint64_t last = std::min(end, from + reach + 1);
    Bytes block(kSearchBlockBytes + kChunkHeaderBytes);
    for (std::uint64_t at = from; at < last; at += kSearchBlockBytes) {
        block.resize(std::min(kSearchBlockBytes, last - at) + kChunkHeaderBytes);
        block.resize(file.ReadAt(at, block));
        for (std::size_t i = 0;
             i < kSearchBlockBytes && i + kChunkHeaderBytes <= block.size() && at + i < last; i += 2) {
            if (!isWanted(ChunkId(LoadLe<std::uint32_t>(&block[i])))) continue;
            const std::optional<Chunk> chunk = ReadWholeChunk(file, at + i);
            if (chunk && (chunk->end() >= file.GetLength() || ReadWholeChunk(file, chunk->end())))
                return chunk;
        }
    }
    return std::nullopt;
}

bool IsKnownListType(ChunkId type) { return std::ranges::find(kListTypes, type) != kListTypes.end(); }

/// Whether the chunk is a list: by its id, or where that is damaged, by its type. A filler that
/// took a list's place keeps the list's bytes, and is none.
bool IsList(const Chunk& chunk) {
    return chunk.id != "JUNK" &&
           (chunk.id == "LIST" || (IsKnownListType(chunk.type) && !IsMovieChunkId(chunk.id)));
}

// A movie list's id damaged into a stream chunk's is known by its type and by the whole stream's
// chunk that it starts with: a DV frame or a record starts with neither.
bool IsMovieListWithAStreamChunksId(const CNoBufferingFile& file, const Chunk& chunk) {
    if (chunk.type != "movi" || !IsMovieChunkId(chunk.id)) return false;
    const std::optional<Chunk> first = ReadWholeChunk(file, chunk.firstChild());
    return first && IsHeldByAMovieList(*first) && first->end() <= chunk.end();
}

bool IsMovieList(const CNoBufferingFile& file, const Chunk& chunk) {
    return IsListOfType(chunk, "movi") || (chunk.id == "LIST" && ListTypeOf(file, chunk) == "movi") ||
           IsMovieListWithAStreamChunksId(file, chunk);
}

/// Whether a chunk can stand in a list of `type`: a header list holds the main header, the stream
/// lists and fillers, and a stream list holds no list. Neither holds what belongs to a movie list.
bool CanHold(const CNoBufferingFile& file, ChunkId type, const Chunk& chunk) {
    if (chunk.id == "RIFF" || chunk.id == "idx1" || IsMovieChunkId(chunk.id)) return false;
    if (!IsList(chunk)) return true;
    return type == "hdrl" && ListTypeOf(file, chunk) != "movi";
}

// A chunk that claims more than a list whose size holds has its own size damaged: the chunks
// behind it stand where they stood, such as a stream's index behind its format, and where none
// does, it is the list's last chunk and ends with the list at `end`. Whether its size was mended.
bool EndInsideTheList(const CNoBufferingFile& file, Chunk& chunk, std::uint64_t end) {
    if (const auto next = FindNearbyChunk(file, chunk.body(), chunk.body(), end)) {
        chunk.size = static_cast<std::uint32_t>(next->position - chunk.body());
        return true;
    }
    if (chunk.body() > end) return false;
    chunk.size = static_cast<std::uint32_t>(end - chunk.body());
    return true;
}

/// Whether the id is that of a stream's chunks, such as "00dc" or "01wb".
bool IsStreamChunkId(ChunkId id) {
    return IsDigit(id[0]) && IsDigit(id[1]) && (id[2] == 'd' || id[2] == 'w');
}

/// Whether the chunk is one that only a list of `type` holds: in a header list a stream list or the
/// OpenDML header list, in a stream list a stream's header, format, data, name, super index or
/// video properties.
bool IsOnlyHeldBy(const CNoBufferingFile& file, ChunkId type, const Chunk& chunk) {
    if (IsList(chunk)) {
        const ChunkId listType = ListTypeOf(file, chunk);
        return type == "hdrl" && (listType == "strl" || listType == "odml");
    }
    const bool isOfAStream = chunk.id == "strh" || chunk.id == "strf" || chunk.id == "strd" ||
                             chunk.id == "strn" || chunk.id == "indx" || chunk.id == "vprp";
    return type == "strl" && isOfAStream;
}

/// Whether the id is that of a chunk of the file's information, such as "ISFT": an "I" and three
/// capitals.
bool IsInformationChunkId(ChunkId id) {
    const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
    return id[0] == 'I' && isCapital(id[1]) && isCapital(id[2]) && isCapital(id[3]);
}

// A stream's chunk that a writer or another program put into a header list or a stream list,
// leaving the lists' sizes as they were, is followed by what only such a list holds: the list goes
// on behind it. A stream's chunk followed by anything else is where the movie data starts.
bool IsStrayStreamChunk(const CNoBufferingFile& file, ChunkId type, const Chunk& chunk, std::uint64_t limit) {
    if (!IsStreamChunkId(chunk.id) || chunk.end() > limit) return false;
    const std::optional<Chunk> next = ReadChunk(file, chunk.end());
    if (!next || next->end() > limit) return false;
    if (IsOnlyHeldBy(file, type, *next)) return true;
    // The file's information list, its type damaged or not, goes on with an information chunk, which
    // no movie list holds.
    const bool isInformationList = type != "hdrl" && type != "strl" && type != "movi" && type != "rec ";
    return isInformationList && IsInformationChunkId(next->id);
}

/// The sizes that a stream header's fields take: without a frame rectangle, with one of shorts,
/// and with one of longs.
constexpr std::array<std::uint32_t, 3> kStreamHeaderSizes{48, 56, 64};

// A stream header's fields are those of its format's size. A larger size that leads over a chunk
// that only a stream list holds, such as the format right behind the fields, is damaged: the header
// ends at its fields, and the list goes on at that chunk. Whether its size was mended.
bool EndAtItsFields(const CNoBufferingFile& file, Chunk& header, std::uint64_t end) {
    if (header.id != "strh") return false;
    for (const std::uint32_t fields : kStreamHeaderSizes) {
        if (header.size <= fields) return false;
        const std::optional<Chunk> next = ReadWholeChunk(file, header.body() + fields);
        if (next && next->end() <= end && IsOnlyHeldBy(file, "strl", *next)) {
            header.size = fields;
            return true;
        }
    }
    return false;
}

/// Whether the body starts as an OpenDML index of that kind of the chunks of a stream does, and
/// with which of their ids.
std::optional<ChunkId> StartsIndexOf(ConstByteSpan body, std::uint8_t kind, std::uint32_t entryBytes) {
    FieldReader fields(body);
    const std::uint32_t longsPerEntry = fields.U16();
    fields.Skip(1);  // Sub type.
    const std::uint8_t type = fields.U8();
    fields.Skip(4);  // The count.
    const ChunkId id = fields.Code();
    const bool starts = body.size() >= avi::kIndexHeaderBytes && longsPerEntry * 4 == entryBytes &&
                        type == kind && IsStreamChunkId(id);
    return starts ? std::optional(id) : std::nullopt;
}

/// A filler that keeps the place of a stream list, as a file without sound keeps the sound's.
bool IsStreamListsFiller(const Chunk& chunk) { return chunk.id == "JUNK" && chunk.type == "strl"; }

/// The first list that starts from `from` up to `last`, ends by `limit`, and that only a header list
/// holds: a stream's list, the OpenDML header list, or the filler that keeps a stream list's place.
std::optional<Chunk> FindHeaderListsList(const CNoBufferingFile& file, std::uint64_t from, std::uint64_t last,
                                         std::uint64_t limit, std::uint64_t alignedTo) {
    const auto isList = [](ChunkId id) { return id == ChunkId("LIST") || id == ChunkId("JUNK"); };
    const auto isHeaderListsList = [&](const Chunk& list) {
        return IsStreamListsFiller(list) || (list.id == "LIST" && IsOnlyHeldBy(file, "hdrl", list));
    };
    while (from < last) {
        const std::optional<Chunk> list = FindFollowedChunk(file, from, last, alignedTo, isList, last - from);
        if (!list || (list->end() <= limit && isHeaderListsList(*list))) return list;
        from = list->position + 2;
    }
    return std::nullopt;
}

// A stream list whose size is lost ends where the next list of its header list starts, and so does
// its chunk whose size leads to no chunk there, such as a super index's grown, halved or zeroed: the
// next stream stays, read by its own list. A chunk that lies near where the size leads still ends
// the chunk before it. Whether the chunk's size was mended.
bool EndBeforeTheNextStreamList(const CNoBufferingFile& file, Chunk& chunk, std::uint64_t limit) {
    const std::uint64_t end = chunk.end();
    if (IsList(chunk) || end == limit || (end < limit && ReadWholeChunk(file, end))) return false;
    const std::uint64_t last = std::min(limit, chunk.body() + kSearchBlockBytes);
    const std::optional<Chunk> next = FindHeaderListsList(file, chunk.body(), last, limit, chunk.position);
    if (!next || (next->position > end && FindNearbyChunk(file, end, chunk.position + 1, limit)))
        return false;
    chunk.size = static_cast<std::uint32_t>(next->position - chunk.body());
    return true;
}

/// Whether a movie list's header, its id and type whole, starts from `begin` up to `end`.
/// Bounded by how far a search for a nearby chunk looks.
bool HoldsAMovieListHeader(const CNoBufferingFile& file, std::uint64_t begin, std::uint64_t end) {
    constexpr std::uint64_t kMostBytes = 4096;
    if (end <= begin || end - begin > kMostBytes) return false;
    Bytes bytes(end - begin + kListHeaderBytes);
    bytes.resize(file.ReadAt(begin, bytes));
    for (std::size_t at = 0; at + kListHeaderBytes <= bytes.size() && begin + at < end; ++at) {
        if (LoadLe<std::uint32_t>(&bytes[at]) == ChunkId("LIST").value &&
            LoadLe<std::uint32_t>(&bytes[at + kChunkHeaderBytes]) == ChunkId("movi").value)
            return true;
    }
    return false;
}

// A list's size that ends inside one of its own chunks, which stands whole and is followed by a
// chunk that only such a list holds, is damaged, though the bytes at its end may read as a chunk:
// a stream list's size that ends inside its header still holds that header and the format behind it.
bool EndsInsideAHeldChunk(const CNoBufferingFile& file, const Chunk& list, ChunkId type,
                          std::uint64_t limit) {
    if (type != "strl" && type != "hdrl") return false;  // No other list has chunks that only it holds.
    const std::uint64_t claimed = list.end();
    std::uint64_t position = list.firstChild();
    for (std::size_t walked = 0; position < claimed && walked < kMaxHeaderChunks; ++walked) {
        const std::optional<Chunk> chunk = ReadWholeChunk(file, position);
        if (!chunk || chunk->end() > limit) return false;
        if (chunk->end() > claimed) {
            const std::optional<Chunk> next = ReadWholeChunk(file, chunk->end());
            return next && next->end() <= limit && IsOnlyHeldBy(file, type, *next);
        }
        position = chunk->end();
    }
    return false;
}

ListContents ReadListContents(const CNoBufferingFile& file, const Chunk& list, std::uint64_t limit,
                              int depth) {
    ListContents contents{.list = list};
    const ChunkId type = ListTypeOf(file, list);
    // A size is right that leads to the end of what holds the list, or to a whole chunk. A stream
    // list's size is right too where it leads to the header of the next list of the header list,
    // whose own size may be damaged: that list is read by what it holds.
    const std::uint64_t claimed = list.end();
    const auto leadsToTheNextHeaderListsList = [&] {
        const std::optional<Chunk> next = ReadChunk(file, claimed);
        return type == "strl" && next && IsList(*next) && IsOnlyHeldBy(file, "hdrl", *next);
    };
    const bool sizeHolds =
        claimed >= list.firstChild() && claimed <= limit &&
        (claimed == limit || ReadWholeChunk(file, claimed).has_value() || leadsToTheNextHeaderListsList()) &&
        !EndsInsideAHeldChunk(file, list, type, limit);
    const std::uint64_t end = sizeHolds ? claimed : limit;
    std::uint64_t position = list.firstChild();
    for (std::size_t walked = 0; position < end && walked < kMaxHeaderChunks; ++walked) {
        std::optional<Chunk> chunk = ReadChunk(file, position);
        if (!chunk) break;
        // A stream list's super index whose id holds bytes that no id has is known by what it holds,
        // and stays in the list: where the list's size ends before it, that size is short.
        const bool isSuperIndex = !LooksLikeChunkId(chunk->id) && type == "strl" && chunk->end() <= limit &&
                                  HoldsSuperIndex(file, *chunk);
        if (!isSuperIndex && !LooksLikeChunkId(chunk->id)) {
            const std::uint64_t floor =
                contents.chunks.empty() ? list.firstChild() : contents.chunks.back().position + 1;
            chunk = FindNearbyChunk(file, position, floor, end);
            if (!chunk) break;
            // A chunk found past the movie list's header, which the search passes by where a cut
            // left that list short of its size, is the movie list's: the headers end before it.
            if (!sizeHolds && type != "movi" && HoldsAMovieListHeader(file, position, chunk->position)) break;
            contents.wasMended = true;
        }
        // Within a size that holds, a chunk that does not belong there is passed over; beyond it, the
        // list ends before a chunk that it can't hold or that does not end by `limit`. A list in it
        // is as long as what it holds, whatever its own size says. Beyond it, a stream list ends too
        // at a filler that keeps another stream list's place.
        const bool isNextStreamsFiller = type == "strl" && IsStreamListsFiller(*chunk);
        if (!sizeHolds && (!CanHold(file, type, *chunk) || isNextStreamsFiller)) {
            if (!IsStrayStreamChunk(file, type, *chunk, limit)) break;
            contents.wasMended = true;
            position = chunk->end();
            continue;
        }
        if (type == "strl") contents.wasMended |= EndAtItsFields(file, *chunk, end);
        if (type == "strl" && !sizeHolds)
            contents.wasMended |= EndBeforeTheNextStreamList(file, *chunk, limit);
        if (IsList(*chunk) && depth < kMaxListDepth) {
            ListContents inner = ReadListContents(file, *chunk, end, depth + 1);
            contents.wasMended |= inner.wasMended;
            chunk = inner.list;
        }
        if (!sizeHolds && chunk->end() > limit) break;
        if (sizeHolds && chunk->end() > end) contents.wasMended |= EndInsideTheList(file, *chunk, end);
        contents.chunks.push_back(*chunk);
        position = chunk->end();
    }
    if (!sizeHolds && position != claimed) {
        contents.list.size =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(position - list.body(), UINT32_MAX));
        contents.wasMended = true;
    }
    return contents;
}

// Zeros where a chunk's header stands behind the list's first chunks, as a failing disk or a
// program that cleared bytes leaves them, end no list where a stream's chunk follows them: the
// list's chunks go on behind the zeros. Zeros no longer than a list's header, right before a chunk,
// were the header of the next list. An entry of `idx1` reads as a chunk of its id whose size is
// its flags, none of a stream's sizes.
std::optional<Chunk> ChunkBehindZeros(const CNoBufferingFile& file, std::uint64_t position) {
    std::array<std::uint8_t, kListHeaderBytes + kChunkHeaderBytes> header{};
    if (file.ReadAt(position, header) != header.size() ||
        std::ranges::any_of(header, [](std::uint8_t byte) { return byte != 0; }))
        return std::nullopt;
    const std::optional<Chunk> behind =
        FindFollowedChunk(file, position, file.GetLength(), position, IsMovieChunkId, kMaxIndexSearchBytes);
    if (!behind || behind->size <= avi::kIdx1EntryBytes) return std::nullopt;
    // Zeros at a RIFF chunk's end took what stood there, such as its index: the next RIFF chunk's
    // header, whole between them and the chunk found, begins another list, which holds that chunk.
    const auto isRiff = [](ChunkId id) { return id == "RIFF"; };
    if (FindFollowedChunk(file, position, behind->position, position, isRiff, behind->position - position))
        return std::nullopt;
    return behind;
}

/// A RIFF chunk's header, its id whole or damaged: a RIFF chunk is known by its type too.
bool IsRiffHeader(const Chunk& chunk) { return chunk.id == "RIFF" || IsListOfType(chunk, "AVIX"); }

/// Whether a RIFF chunk's header starts from `from` on and before `until`: no movie list's chunks
/// run over it. One whose type is damaged too is known by its first chunk, its movie list's header.
bool HoldsARiffHeader(const CNoBufferingFile& file, std::uint64_t from, std::uint64_t until) {
    if (until <= from) return false;
    Bytes block(until - from + 2 * kListHeaderBytes);
    block.resize(file.ReadAt(from, block));
    const auto codeAt = [&](std::size_t at) {
        return at + 4 <= block.size() ? ChunkId(LoadLe<std::uint32_t>(&block[at])) : ChunkId();
    };
    for (std::size_t i = 0; i + kListHeaderBytes <= block.size() && from + i < until; ++i) {
        const ChunkId id = codeAt(i);
        const ChunkId type = codeAt(i + kChunkHeaderBytes);
        const bool startsAMovieList = codeAt(i + kListHeaderBytes) == "LIST" &&
                                      codeAt(i + kListHeaderBytes + kChunkHeaderBytes) == "movi";
        if ((id == "RIFF" && (LooksLikeChunkId(type) || startsAMovieList)) ||
            (type == "AVIX" && !IsMovieChunkId(id) && id != "JUNK"))
            return true;
    }
    return false;
}

/// Where the chunks of a movie list end, found by their headers: at the first that can't stand
/// in a movie list, or at a RIFF chunk's header. With `pastDamage`, a header whose size leads to no
/// chunk ends them only where no stream's chunk or `idx1` follows it within a frame or two, and no
/// RIFF chunk's header stands between: its size, not the list, is damaged.
std::uint64_t EndOfMovieChunks(const CNoBufferingFile& file, std::uint64_t from, bool pastDamage = false,
                               std::uint64_t* lastBody = nullptr) {
    const auto isNext = [](ChunkId id) { return IsMovieChunkId(id) || id == "idx1"; };
    std::uint64_t position = from;
    // The body of the chunk whose size led to `position`: a damaged size may have led over a header.
    std::uint64_t ledFrom = from;
    for (std::size_t walked = 0; walked < kMaxMovieChunks; ++walked) {
        std::optional<Chunk> chunk = ReadWholeChunk(file, position);
        if (!chunk && walked > 0) chunk = ChunkBehindZeros(file, position);
        if (!chunk && pastDamage && position != from) {
            chunk = FindFollowedChunk(file, position + kChunkHeaderBytes, file.GetLength(), position, isNext);
            if (chunk && HoldsARiffHeader(file, ledFrom, chunk->position)) break;
            if (chunk && chunk->id == "idx1") return chunk->position;
        }
        if (!chunk || chunk->id == "idx1" || IsRiffHeader(*chunk) || IsMovieList(file, *chunk)) break;
        if (lastBody) *lastBody = chunk->body();
        ledFrom = chunk->isList("rec ") ? chunk->firstChild() : chunk->body();
        position = chunk->isList("rec ") ? chunk->firstChild() : chunk->end();
    }
    return position;
}

/// A RIFF chunk is known by its type where its id is damaged, and so are the lists that give the
/// file its shape.
bool IsKnownByItsType(const Chunk& chunk) {
    return chunk.type == "AVIX" || chunk.type == "hdrl" || chunk.type == "movi";
}

/// Whether the chunk has a type that an AVI file's RIFF chunks have.
bool HasRiffType(const Chunk& chunk) { return chunk.type == "AVI " || chunk.type == "AVIX"; }

/// A place that an `idx1` entry can name, with the id and size that it gives the chunk there.
struct NamedPlace {
    ChunkId id;
    std::uint64_t at = 0;
    std::uint32_t size = 0;
};

/// Calls `visit` with each place that the `idx1` entries can name, in their order, until it returns
/// true, and says whether it did. Writers count an entry's offset from the movie list's "movi" code
/// or from the file's start, and a damaged file can't say which, so each entry names both places.
template <std::predicate<const NamedPlace&> Visit>
bool AnyPlaceNamed(ConstByteSpan entries, const Chunk& movie, Visit visit) {
    for (FieldReader fields(entries); fields.Remaining() >= avi::kIdx1EntryBytes;) {
        NamedPlace place;
        place.id = fields.Code();
        fields.Skip(4);  // The flags.
        const std::uint64_t offset = fields.U32();
        place.size = fields.U32();
        for (const std::uint64_t base : {movie.body(), std::uint64_t{0}}) {
            place.at = base + offset;
            if (visit(place)) return true;
        }
    }
    return false;
}

/// Whether one of the `idx1` entries that start at `from` names a chunk of the movie list by its id,
/// place and size, its offset counted from the "movi" code or from the file's start.
bool EntriesNameChunksOf(const CNoBufferingFile& file, const Chunk& movie, std::uint64_t from) {
    Bytes entries(kEntriesThatTellAnIndex * avi::kIdx1EntryBytes);
    entries.resize(file.ReadAt(from, entries));
    return AnyPlaceNamed(entries, movie, [&](const NamedPlace& place) {
        const std::optional<Chunk> named = ReadChunk(file, place.at);
        return named && named->position >= movie.firstChild() && named->position < movie.end() &&
               (named->id == place.id || named->isList(place.id)) && named->size == place.size;
    });
}

/// Whether the chunk holds a whole DV frame of either standard, whatever its id says: its size is a
/// frame's, and its bytes, which the file holds, start as a frame does.
bool HoldsADvFrame(const CNoBufferingFile& file, const Chunk& chunk) {
    const bool hasAFramesSize =
        chunk.size == FrameBytes(Standard::Ntsc) || chunk.size == FrameBytes(Standard::Pal);
    std::array<std::uint8_t, kDifBlockIdBytes> start{};
    return hasAFramesSize && chunk.body() + chunk.size <= file.GetLength() &&
           file.ReadAt(chunk.body(), start) == start.size() && StartsAsAFrame(start);
}

// A movie list known by its type alone, its id damaged, starts as one does: with a whole stream's
// chunk, index of one, or filler; or with a whole DV frame, whose own id damage may have taken as
// well. The type's letters inside a chunk, such as in the file name that a reference record holds,
// start no list.
bool StartsAsAMovieList(const CNoBufferingFile& file, const Chunk& list) {
    if (list.id == "LIST") return true;
    if (const std::optional<Chunk> first = ReadWholeChunk(file, list.firstChild()))
        return IsHeldByAMovieList(*first) || first->id == "JUNK";
    const std::optional<Chunk> first = ReadChunk(file, list.firstChild());
    return first && HoldsADvFrame(file, *first);
}

/// A chunk that gives the file its shape, whole or cut: a RIFF chunk, a list of a kind that stands
/// beside the movie lists, or `idx1`. Its header alone tells it, and the header and movie lists by
/// their types where their ids are damaged.
bool IsShapingChunk(const CNoBufferingFile& file, const Chunk& chunk) {
    const bool isShapingList = chunk.type == "hdrl" || chunk.type == "movi" || chunk.type == "INFO";
    return (chunk.id == "LIST" && isShapingList) || (chunk.id == "RIFF" && chunk.type == "AVIX") ||
           IsListOfType(chunk, "hdrl") || (IsListOfType(chunk, "movi") && StartsAsAMovieList(file, chunk)) ||
           chunk.id == "idx1";
}

/// The `idx1` that ends at `end`, known by its id and by its size, which ends it there or, with
/// `mayClaimMore`, claims more than lies before `end`; it starts at `from` or later.
std::optional<std::uint64_t> FindIdx1Through(const CNoBufferingFile& file, std::uint64_t from,
                                             std::uint64_t end, bool mayClaimMore) {
    const std::uint64_t lowest = std::max(from, end > kMaxIndexSearchBytes ? end - kMaxIndexSearchBytes : 0);
    Bytes block(kSearchBlockBytes + kChunkHeaderBytes);
    std::uint64_t blockFrom = UINT64_MAX;
    std::size_t got = 0;
    for (std::uint64_t size = 0; lowest + kChunkHeaderBytes + size <= end; size += avi::kIdx1EntryBytes) {
        const std::uint64_t at = end - kChunkHeaderBytes - size;
        if (at < blockFrom) {
            blockFrom = std::max(
                lowest, at + kChunkHeaderBytes - std::min(at + kChunkHeaderBytes, kSearchBlockBytes));
            got = file.ReadAt(blockFrom, block);
        }
        const std::size_t i = at - blockFrom;
        if (i + kChunkHeaderBytes <= got && LoadLe<std::uint32_t>(&block[i]) == ChunkId("idx1").value &&
            (LoadLe<std::uint32_t>(&block[i + 4]) == size ||
             (mayClaimMore && LoadLe<std::uint32_t>(&block[i + 4]) > size))) {
            return at;
        }
    }
    return std::nullopt;
}

class OutlineReader {
public:
    explicit OutlineReader(const CNoBufferingFile& file) : m_file(file), m_fileBytes(file.GetLength()) {}

    AviOutline Read() {
        std::uint64_t position = 0;
        std::optional<Chunk> previous;
        // Bytes near damage that read as an `idx1` that can't stand are more of that damage.
        const auto isShaping = [this](const Chunk& chunk) {
            // A header list known by its type alone, behind the one already read, is the letters of
            // a copy of the headers: only the first RIFF chunk's header list shapes the file.
            if (m_outline.headerList && chunk.id != "LIST" && IsListOfType(chunk, "hdrl")) return false;
            return IsShapingChunk(m_file, chunk) && (chunk.id != "idx1" || StandsAtTopLevel(chunk));
        };
        for (std::size_t walked = 0; position < m_fileBytes && walked < kMaxTopLevelChunks; ++walked) {
            m_walkedTo = position;
            std::optional<Chunk> chunk = ReadChunk(m_file, position);
            if (!chunk) break;
            if (IsDamagedIdx1(*chunk)) {
                m_outline.idx1WasDamaged = true;
                chunk->id = "idx1";
            }
            if (!StandsAtTopLevel(*chunk)) {
                // Zeros that nothing follows are padding at the end.
                const bool isPadding = chunk->id == ChunkId();
                const std::uint64_t floor = previous ? previous->position + 1 : 0;
                chunk = FindNearbyChunk(m_file, position, floor, isShaping);
                // A size that led past the first movie list's header into its chunks leaves that
                // header whole behind the walk: the list starts there, not at the chunk reached.
                if (!chunk && m_outline.movieLists.empty())
                    chunk = FindListHeader(floor, "LIST", "movi", position);
                if (!chunk) chunk = FindNearbyChunk(m_file, position, floor, m_fileBytes);
                if (!chunk && IsBehindIdx1(position)) chunk = FindListHeader(position, "RIFF", "AVIX");
                // A size far off may have led past the start of the first movie list, whose own id
                // may be damaged too: then its type alone tells it.
                if (!chunk && m_outline.movieLists.empty()) {
                    if (const std::optional<Chunk> first = FindLostMovieChunk(floor, position)) {
                        TellDamageAt(position, previous);
                        position = TakeLostMovieList(*first, m_typelessListAt.value_or(position));
                        previous = m_outline.movieLists.back();
                        continue;
                    }
                    chunk = FindListHeader(floor, "LIST", "movi");
                    if (!chunk) chunk = FindListOfType(floor, "movi");
                }
                // A size that leads into bytes that are no chunk, where a walk of the movie list
                // could not reach past them, may still lie before the next RIFF chunk's header.
                if (!chunk) chunk = FindListHeader(position, "RIFF", "AVIX");
                if (!chunk) chunk = Idx1FurtherOn(position);
                if (chunk || !isPadding) TellDamageAt(position, previous);
                if (!chunk) break;
            } else if (FollowsTheMovieList(*chunk) &&
                       (IsMovieChunkId(chunk->id) || IsDamagedMovieChunk(*chunk))) {
                previous = m_outline.movieLists.back();
                position = GrowTheMovieList(position);
                continue;
            } else if (IsMovieChunkId(chunk->id)) {
                // A stream's chunk belongs in a movie list: a damaged size may have led into one.
                const std::uint64_t floor = previous ? previous->position + 1 : 0;
                if (const auto shaping = FindNearbyChunk(m_file, position, floor, isShaping)) {
                    TellDamageAt(position, previous);
                    chunk = shaping;
                }
            }
            if (const std::optional<Chunk> riff = RiffHeaderBefore(*chunk)) {
                m_outline.headersWereDamaged = true;
                chunk = riff;
            }
            previous = chunk;
            position = Take(*chunk);
        }
        m_outline.riffEndedInsideItsMovieList = EndsInsideItsMovieList();
        EndRiff(std::nullopt);
        // The size of a RIFF chunk whose type is damaged is as little to be trusted: it tells no cut.
        m_outline.endsEarly = m_riff && HasRiffType(*m_riff) && m_outline.lastRiffTellsTheEnd &&
                              m_riff->body() + m_riff->size > m_fileBytes;
        m_outline.riffEnd = m_riff ? m_riff->body() + m_riff->size : 0;
        return std::move(m_outline);
    }

private:
    // Beside the RIFF chunks, their lists and `idx1`, nothing stands at the top level but a chunk that
    // the file holds whole: one that it does not is bytes that a damaged size led to.
    bool StandsAtTopLevel(const Chunk& chunk) const {
        if (IsKnownByItsType(chunk)) return true;
        if (!LooksLikeChunkId(chunk.id)) return false;
        // A file cut short ends inside one of these, and their sizes are checked against what they
        // hold. No cut ends inside an `idx1` before the movie list that it indexes: bytes that read
        // as one there, with a size past the file's end, are damage.
        if (chunk.id == "RIFF" || chunk.id == "LIST") return true;
        if (chunk.id == "idx1" && !m_outline.movieLists.empty()) return true;
        return chunk.body() + chunk.size <= m_fileBytes;
    }

    // A chunk where `idx1` belongs, right behind the first movie list, whose entries name that list's
    // chunks is `idx1` with its id damaged: it is read as the index, whatever its size says, and
    // the bytes that a short size leaves behind it are what is left of its entries.
    bool IsDamagedIdx1(const Chunk& chunk) const {
        return m_outline.movieLists.size() == 1 && IsDamagedIdx1Behind(m_outline.movieLists.front(), chunk);
    }

    /// Whether `chunk`, right behind the first RIFF chunk's movie list `movie`, is `idx1` with its id
    /// damaged: its first entries name chunks of that list.
    bool IsDamagedIdx1Behind(const Chunk& movie, const Chunk& chunk) const {
        if (!m_isFirstRiff || m_outline.idx1 || chunk.position != movie.end()) return false;
        const bool hasItsOwnMeaning = chunk.id == "idx1" || chunk.id == "JUNK" || chunk.id == "RIFF" ||
                                      IsList(chunk) || IsKnownByItsType(chunk) || IsMovieChunkId(chunk.id);
        return !hasItsOwnMeaning && NamesChunksOf(movie, chunk.body()) && !HasIdx1Behind(movie, chunk);
    }

    /// Whether an `idx1` whose id stands whole lies a few entries behind `chunk`, naming the chunks
    /// of `movie`: bytes written twice in front of the index pushed it there, and the entries that
    /// they copied are what read as an index whose id is damaged.
    bool HasIdx1Behind(const Chunk& movie, const Chunk& chunk) const {
        Bytes block(kEntriesThatTellAnIndex * avi::kIdx1EntryBytes + kChunkHeaderBytes);
        block.resize(m_file.ReadAt(chunk.position + 1, block));
        for (std::size_t i = 0; i + kChunkHeaderBytes <= block.size(); ++i) {
            if (LoadLe<std::uint32_t>(&block[i]) == ChunkId("idx1").value &&
                NamesChunksOf(movie, chunk.position + 1 + i + kChunkHeaderBytes))
                return true;
        }
        return false;
    }

    // A walk of the first movie list's chunks, where the list's size is damaged, passes over an
    // `idx1` whose id is damaged too, as a chunk of no stream: the list ends where that index starts,
    // which the walk of the top level then reads as the index.
    std::optional<std::uint64_t> DamagedIdx1Between(const Chunk& movie, std::uint64_t end) const {
        if (!m_isFirstRiff || m_outline.idx1 || !m_outline.movieLists.empty()) return std::nullopt;
        std::uint64_t position = movie.firstChild();
        for (std::size_t walked = 0; position < end && walked < kMaxMovieChunks; ++walked) {
            const std::optional<Chunk> chunk = ReadWholeChunk(m_file, position);
            if (!chunk) break;
            const bool isOfTheList = IsHeldByAMovieList(*chunk) || chunk->id == "JUNK" || chunk->id == "LIST";
            Chunk upToIt = movie;
            upToIt.size =
                static_cast<std::uint32_t>(std::min<std::uint64_t>(position - movie.body(), UINT32_MAX));
            if (!isOfTheList && NamesChunksOf(upToIt, chunk->body())) return position;
            position = chunk->isList("rec ") ? chunk->firstChild() : chunk->end();
        }
        return std::nullopt;
    }

    bool NamesChunksOf(const Chunk& movie, std::uint64_t from) const {
        return EntriesNameChunksOf(m_file, movie, from);
    }

    /// Whether the chunk starts where the first movie list ends, and stream's chunks lead from there
    /// to the `idx1` behind it. The walk is past that place once it has taken `idx1`.
    bool FollowsTheMovieList(const Chunk& chunk) const {
        if (!m_isFirstRiff || m_outline.movieLists.size() != 1 ||
            m_outline.movieLists.back().end() != chunk.position) {
            return false;
        }
        const std::optional<Chunk> next =
            ReadWholeChunk(m_file, EndOfMovieChunks(m_file, chunk.position, /*pastDamage=*/true));
        return next && next->id == "idx1";
    }

    // A chunk of no list, filler or index, right behind the movie list, that a stream's chunk
    // follows is one of the list's chunks with its id damaged: it does not end the list's chunks.
    bool IsDamagedMovieChunk(const Chunk& chunk) const {
        if (IsList(chunk) || IsShapingChunk(m_file, chunk) || chunk.id == "JUNK") return false;
        const std::optional<Chunk> next = ReadWholeChunk(m_file, chunk.end());
        return next && IsHeldByAMovieList(*next);
    }

    // Stream's chunks between the movie list and its index are its own, and its size is short:
    // another program added bytes to it and grew no size. Returns where they end.
    std::uint64_t GrowTheMovieList(std::uint64_t from) {
        Chunk& movie = m_outline.movieLists.back();
        const std::uint64_t end = EndOfMovieChunks(m_file, from, /*pastDamage=*/true);
        movie.size = static_cast<std::uint32_t>(std::min<std::uint64_t>(end - movie.body(), UINT32_MAX));
        m_outline.headersWereDamaged = true;
        m_riffContentEnd = end;
        return end;
    }

    /// Notes the chunk and returns where the next one starts.
    std::uint64_t Take(Chunk chunk) {
        const std::optional<std::uint64_t> typelessList = std::exchange(m_typelessListAt, std::nullopt);
        if (chunk.id == "RIFF" || IsListOfType(chunk, "AVIX")) {
            m_outline.headersWereDamaged |= chunk.id != "RIFF" || !HasRiffType(chunk);
            // A list known by its type alone is a RIFF chunk by the sizes that lead to it only where
            // the RIFF chunk before ends right in front of it, at an even place. One that starts
            // inside that chunk, that the walk met past bytes which no size leads over, or that
            // stands at an odd place, where no writer puts a chunk, may as well be the letters of a
            // copy of a RIFF chunk's start that damage wrote into the file: its own size says nothing
            // of where the file ends.
            m_outline.lastRiffTellsTheEnd =
                chunk.id == "RIFF" || !m_riff || (chunk.position == m_riff->end() && chunk.position % 2 == 0);
            EndRiff(chunk.position);
            m_outline.hasRiffBehindIdx1 |= m_outline.idx1.has_value();
            m_riff = chunk;
            m_isFirstRiff = m_outline.movieLists.empty() && !m_outline.headerList;
            return chunk.firstChild();
        }
        m_riffContentEnd = chunk.end();
        if (m_isFirstRiff && !m_outline.headerList && IsHeaderList(chunk)) {
            m_outline.headersWereDamaged |= chunk.id != "LIST" || chunk.type != "hdrl";
            ListContents contents = ReadListContents(m_file, chunk, m_fileBytes);
            m_outline.headersWereDamaged |= contents.wasMended;
            chunk = AsList(contents.list, "hdrl");
            m_riffContentEnd = chunk.end();
            m_outline.headerList = chunk;
        } else if ((IsMovieList(m_file, chunk) || IsFillerOverTheMovieList(chunk)) && m_moviesInRiff++ == 0) {
            m_outline.headersWereDamaged |= chunk.id != "LIST" || chunk.type != "movi";
            chunk = WithItsChunks(AsList(chunk, "movi"));
            m_riffContentEnd = chunk.end();
            m_outline.movieLists.push_back(chunk);
            // A list that a cut chunk ends holds the start of the index behind it, which ends the file.
            const auto& index = m_outline.idx1;
            if (index && index->position > chunk.position && index->position < chunk.end())
                return index->end();
        } else if (IsMovieChunkId(chunk.id) && StartsALostMovieList(chunk)) {
            // Where the walk found the chunk past damaged bytes, those bytes held the list's header
            // and may hold the chunks that its first entries name.
            const bool isPastDamage = m_walkedTo < chunk.position;
            return TakeLostMovieList(
                chunk, isPastDamage ? std::optional(typelessList.value_or(m_walkedTo)) : std::nullopt);
        } else if (const std::optional<Chunk> first = FirstChunkBehindALostHeader(chunk)) {
            return TakeLostMovieList(*first, chunk.position);
        } else if (chunk.id == "idx1" && m_isFirstRiff && !m_outline.idx1 && !m_outline.movieLists.empty()) {
            return EndOfIdx1(chunk);
        } else if (chunk.id == "LIST") {
            // Another list, such as the file's information, is as long as what it holds where its
            // size leads past it: into bytes that are no chunk, or beyond the file.
            const ListContents contents = ReadListContents(m_file, chunk, m_fileBytes);
            m_outline.headersWereDamaged |= contents.wasMended;
            m_riffContentEnd = contents.list.end();
            // A list of no kind that holds no chunk, where the movie list belongs, may be that list's
            // header with its size and type damaged: a movie list found behind it begins there.
            if (m_moviesInRiff == 0 && contents.chunks.empty() && !IsKnownListType(ListTypeOf(m_file, chunk)))
                m_typelessListAt = chunk.position;
            return contents.list.end();
        }
        return chunk.end();
    }

    // A movie list whose id became a filler's keeps its type and its chunks. It is the list where the
    // RIFF chunk holds no other and `idx1` behind it names its chunks: a true filler that holds stale
    // chunks stands beside the movie list that the index names, or before an index of none. Bytes
    // lost or gained inside the list move that index off the filler's end, to where it ends the RIFF
    // chunk, or the file where the bytes gained grew it past the RIFF chunk's size.
    bool IsFillerOverTheMovieList(const Chunk& chunk) const {
        if (chunk.id != "JUNK" || chunk.type != "movi" || !m_isFirstRiff || !m_outline.headerList ||
            m_moviesInRiff != 0) {
            return false;
        }
        const std::optional<Chunk> first = ReadWholeChunk(m_file, chunk.firstChild());
        const std::optional<Chunk> index = IndexBehindTheFiller(chunk);
        if (!first || !IsHeldByAMovieList(*first) || !index) return false;
        const std::optional<Chunk> nextRiff = FindListHeader(chunk.end(), "RIFF", "AVIX");
        const std::uint64_t end = nextRiff ? nextRiff->position : m_fileBytes;
        return !FindListHeader(chunk.end(), "LIST", "movi", end) &&
               !FindListOfType(chunk.end(), "movi", end) &&
               NamesChunksOf(AsList(chunk, "movi"), index->body());
    }

    std::optional<Chunk> IndexBehindTheFiller(const Chunk& filler) const {
        if (const std::optional<Chunk> index = ReadWholeChunk(m_file, filler.end());
            index && index->id == "idx1")
            return index;
        std::optional<std::uint64_t> index = FindIdx1Ending(filler.firstChild(), RiffEnd());
        if (!index && RiffEnd() != m_fileBytes) index = FindIdx1Ending(filler.firstChild(), m_fileBytes);
        return index ? ReadWholeChunk(m_file, *index) : std::nullopt;
    }

    /// A stream's chunk at the top level of a RIFF chunk that has its headers but no movie list yet
    /// starts that movie list, whose own header is damaged beyond knowing: unless the RIFF chunk
    /// holds a movie list's header further on, one known by its type where its id is damaged, or
    /// one known by its first chunk where its type is, right behind the chunks that follow this
    /// one; then the chunk is a stray before it.
    bool StartsALostMovieList(const Chunk& chunk) const {
        if (!m_riff || m_moviesInRiff != 0 || (m_isFirstRiff && !m_outline.headerList) ||
            chunk.position < m_riff->firstChild() + kListHeaderBytes ||
            (!ReadWholeChunk(m_file, chunk.position) && !IsRecordOfADamagedId(chunk))) {
            return false;
        }
        // A RIFF size that ends inside or before a chunk that the file holds whole is damaged, and
        // bounds nothing before the next RIFF chunk.
        const std::optional<Chunk> nextRiff =
            RiffEnd() < chunk.end() ? FindListHeader(chunk.position, "RIFF", "AVIX") : std::nullopt;
        const std::uint64_t end = RiffEnd() >= chunk.end() ? RiffEnd()
                                  : nextRiff               ? nextRiff->position
                                                           : m_fileBytes;
        if (FindListHeader(chunk.position, "LIST", "movi", end) ||
            FindListOfType(chunk.position, "movi", end))
            return false;
        // No walk of whole chunks passes a RIFF chunk's header: a movie list that one leads to is this
        // RIFF chunk's, wherever its size ends.
        const std::uint64_t behind = EndOfMovieChunks(m_file, chunk.position);
        const std::optional<Chunk> next = ReadChunk(m_file, behind);
        return (!next || !IsMovieList(m_file, *next)) && !IsLostListHeaderAt(behind);
    }

    // Bytes of a list header's length that are no chunk, with a stream's whole chunk right behind
    // them, are a movie list's header that zeros or garbage took: the chunks in front of them, such
    // as copies of records put into the headers, are strays before that list.
    bool IsLostListHeaderAt(std::uint64_t at) const {
        if (ReadWholeChunk(m_file, at)) return false;
        const std::optional<Chunk> first = ReadWholeChunk(m_file, at + kListHeaderBytes);
        return first && IsMovieChunkId(first->id);
    }

    /// Whether the chunk is a reference record whose id damage took: its id names no stream, but its
    /// size is a record's and its body a whole one, tag and name.
    bool IsRecordOfADamagedId(const Chunk& chunk) const {
        return !IsMovieChunkId(chunk.id) &&
               ReadReference(m_file, {.position = chunk.position, .size = chunk.size}).has_value();
    }

    // A movie list's header whose id and type are both damaged reads as a chunk of no known kind,
    // whose size may still be whole: where a stream's whole chunk, or a whole record whose id is damaged
    // too, stands where the list's first would, in a RIFF chunk that holds no movie list yet, the chunk
    // is that list, and its chunks are the list's.
    std::optional<Chunk> FirstChunkBehindALostHeader(const Chunk& chunk) const {
        const bool hasItsOwnMeaning = chunk.id == "LIST" || chunk.id == "RIFF" || chunk.id == "JUNK" ||
                                      chunk.id == "idx1" || IsMovieChunkId(chunk.id) || IsList(chunk) ||
                                      IsKnownByItsType(chunk);
        if (hasItsOwnMeaning || m_moviesInRiff != 0) return std::nullopt;
        const std::optional<Chunk> first = ReadChunk(m_file, chunk.firstChild());
        if (!first || !(IsMovieChunkId(first->id) || IsRecordOfADamagedId(*first)) ||
            !StartsALostMovieList(*first))
            return std::nullopt;
        return first;
    }

    // Damaged bytes where the walk looks for the first movie list may hide its header. One found
    // behind the next RIFF chunk's header is that chunk's list, which holds none of this one's: where
    // this RIFF chunk holds no movie list's header, the stream's chunks behind the damage are its list's.
    std::optional<Chunk> FindLostMovieChunk(std::uint64_t floor, std::uint64_t damage) const {
        const std::optional<Chunk> nextRiff = FindListHeader(floor, "RIFF", "AVIX");
        const std::uint64_t end = nextRiff ? nextRiff->position : m_fileBytes;
        if (FindListHeader(floor, "LIST", "movi", end) || FindListOfType(floor, "movi", end))
            return std::nullopt;
        // Zeros from the list's header on may cover many frames: the chunks behind them are looked
        // for as far as the list's header is.
        const std::optional<Chunk> first =
            FindFollowedChunk(m_file, damage, end, damage, IsMovieChunkId, kMaxIndexSearchBytes);
        return first && StartsALostMovieList(*first) ? first : std::nullopt;
    }

    // The list's header is taken to stand right before its first chunk, where the code that offsets
    // in `idx1` may count from lies; or where the walk met damaged bytes in its place, which are the
    // header, and the chunks that they hide are the list's too. The list's size was lost with its
    // header, so nothing but its chunks says where it ends: a chunk whose header is damaged among
    // them ends it no more than it ends a list whose size stands, and `idx1` behind them is found.
    std::uint64_t TakeLostMovieList(const Chunk& first, std::optional<std::uint64_t> damage = std::nullopt) {
        // A record whose id is damaged is passed by its size, which stands whole.
        const std::uint64_t end = EndOfMovieChunks(
            m_file, IsRecordOfADamagedId(first) ? first.end() : first.position, /*pastDamage=*/true);
        const std::uint64_t header = damage && *damage + kListHeaderBytes <= first.position
                                         ? *damage
                                         : first.position - kListHeaderBytes;
        Chunk movie{.id = "LIST", .position = header, .type = "movi"};
        movie.size = static_cast<std::uint32_t>(std::min<std::uint64_t>(end - movie.body(), UINT32_MAX));
        if (m_outline.movieLists.empty()) {
            m_outline.lostMovieHeader = {.earliest = std::min(header, m_walkedTo),
                                         .firstChunk = first.position};
        }
        m_outline.headersWereDamaged = true;
        ++m_moviesInRiff;
        m_riffContentEnd = end;
        m_outline.movieLists.push_back(movie);
        return end;
    }

    bool IsHeaderList(const Chunk& chunk) const {
        return IsListOfType(chunk, "hdrl") || (chunk.id == "LIST" && ListTypeOf(m_file, chunk) == "hdrl");
    }

    /// The list as its header should have been.
    static Chunk AsList(Chunk chunk, ChunkId type) {
        chunk.id = "LIST";
        chunk.type = type;
        return chunk;
    }

    // An `idx1` that claims more than its RIFF chunk holds, where that chunk ends at the file's end
    // or at the next RIFF chunk, has its own size wrong: the index, not the RIFF chunk, is damaged,
    // and its entries are those that the RIFF chunk holds.
    std::uint64_t EndOfIdx1(Chunk index) {
        if (RunsPastItsRiff(index)) {
            m_outline.idx1WasDamaged = true;
            index.size = static_cast<std::uint32_t>(RiffEnd() - index.body());
            m_outline.idx1 = index;
            m_riffContentEnd = RiffEnd();
            return m_riff->end();
        }
        if (const std::optional<Chunk> nextRiff = RiffHeaderInside(index)) {
            m_outline.idx1WasDamaged = true;
            index.size = static_cast<std::uint32_t>(nextRiff->position - index.body());
            m_outline.idx1 = index;
            m_riffContentEnd = nextRiff->position;
            return nextRiff->position;
        }
        m_outline.idx1 = index;
        return index.end();
    }

    // Where bytes inserted before `idx1` or a damaged RIFF size leave no end to trust, an index that
    // claims bytes that are no chunk still ends at the next RIFF chunk's header: no chunk of this RIFF
    // chunk runs over the next one. The header that the chunk's body holds, if any.
    std::optional<Chunk> RiffHeaderInside(const Chunk& chunk) const {
        const std::uint64_t claimedEnd = chunk.body() + chunk.size;
        if (claimedEnd == m_fileBytes || ReadWholeChunk(m_file, chunk.end())) return std::nullopt;
        return FindListHeader(chunk.body(), "RIFF", "AVIX", std::min(claimedEnd, m_fileBytes));
    }

    std::uint64_t RiffEnd() const { return m_riff->body() + m_riff->size; }

    /// The chunk claims more than the RIFF chunk holds, whose own size ends at the file's end or
    /// at the next RIFF chunk: the chunk's size is wrong, not the RIFF chunk's.
    bool RunsPastItsRiff(const Chunk& chunk) const {
        return m_riff && chunk.body() <= RiffEnd() && chunk.body() + chunk.size > RiffEnd() &&
               (RiffEnd() == m_fileBytes || IsRiffAt(m_riff->end()));
    }

    bool IsRiffAt(std::uint64_t position) const {
        const std::optional<Chunk> chunk = ReadChunk(m_file, position);
        return chunk && (chunk->id == "RIFF" || IsListOfType(*chunk, "AVIX"));
    }

    std::optional<std::uint64_t> FindIdx1Ending(std::uint64_t from, std::uint64_t end) const {
        return vindral::FindIdx1Ending(m_file, from, end);
    }

    // Damage inside a movie list that claims more than its RIFF chunk holds hides where its chunks
    // end; the `idx1` that ends the RIFF chunk follows them.
    Chunk UpToIdx1(Chunk movie) {
        m_outline.headersWereDamaged = true;
        const std::optional<std::uint64_t> index = FindIdx1Ending(movie.firstChild(), RiffEnd());
        movie.size = static_cast<std::uint32_t>((index ? *index : RiffEnd()) - movie.body());
        return movie;
    }

    // A movie list whose size leads into bytes that are no chunk, and whose chunks end in damage
    // before `walked`, holds the chunks up to the `idx1` behind them that ends the RIFF chunk, or
    // the file where another program added bytes without growing the RIFF chunk. Bytes lost from
    // inside a chunk near the end leave its size running on over that index, as they do in a file
    // whose sizes overrun it: the list holds such a chunk whole.
    std::optional<Chunk> UpToIdx1Behind(Chunk movie, std::uint64_t walked) {
        if (!m_riff || !m_isFirstRiff) return std::nullopt;
        std::optional<std::uint64_t> index = FindIdx1Ending(walked, RiffEnd());
        if (!index && RiffEnd() != m_fileBytes) index = FindIdx1Ending(walked, m_fileBytes);
        if (!index || *index - movie.body() > UINT32_MAX) return std::nullopt;
        const std::optional<Chunk> cut = ChunkOverTheIndex(movie, *index, EntriesOfIdx1At(*index));
        movie.size = static_cast<std::uint32_t>((cut ? cut->end() : *index) - movie.body());
        if (cut) m_outline.idx1 = ReadChunk(m_file, *index);
        return movie;
    }

    // Bytes lost from inside a movie list pull the RIFF chunk behind it in front of the end that the
    // list's size gives, and that size leads into the next list's chunks. The list ends where the
    // next RIFF chunk's header stands, past the body of the last chunk, `lastBody`, of those that
    // end in damage at `walked`; or, in the first RIFF chunk, where the `idx1` in front of that
    // header starts. Where the loss was inside that last chunk, its size runs on over both.
    std::optional<Chunk> UpToARiffPulledIn(Chunk movie, std::uint64_t lastBody, std::uint64_t walked,
                                           std::uint64_t claimedEnd) const {
        if (claimedEnd <= walked) return std::nullopt;
        const std::uint64_t lowest =
            claimedEnd > kMaxIndexSearchBytes ? claimedEnd - kMaxIndexSearchBytes : 0;
        std::optional<Chunk> riff = FindListHeader(std::max(walked, lowest), "RIFF", "AVIX", claimedEnd);
        if (!riff) riff = FindListHeader(std::max(lastBody, lowest), "RIFF", "AVIX", walked);
        if (!riff || riff->position - movie.body() > UINT32_MAX) return std::nullopt;
        const std::optional<std::uint64_t> index =
            m_isFirstRiff ? FindIdx1Ending(riff->position < walked ? lastBody : walked, riff->position)
                          : std::nullopt;
        movie.size = static_cast<std::uint32_t>(index.value_or(riff->position) - movie.body());
        return movie;
    }

    /// The bytes behind the header of the `idx1` at `index`, up to the file's end.
    Bytes EntriesOfIdx1At(std::uint64_t index) const {
        Bytes entries(m_fileBytes - std::min(m_fileBytes, index + kChunkHeaderBytes));
        entries.resize(m_file.ReadAt(index + kChunkHeaderBytes, entries));
        return entries;
    }

    // A file whose sizes claim more than it holds, and that still ends with a whole `idx1` behind
    // the list, was not cut: bytes were lost from inside it, and the list ends where the index starts.
    // An index moved to an odd place by an odd number of bytes lost stands where no chunk can: it is
    // not taken, and neither are the chunks that moved with it. One whose ids zeros took is taken:
    // what its whole entries in front of the loss say of a swap or a repeated frame stands, and the
    // index check finds the chunks of the zeroed entries and of those behind the loss in the list.
    // So is one whose index's size was damaged to claim more than the file holds: its entries, which
    // run to the file's end and name the list's chunks, still tell it.
    std::optional<Chunk> UpToAnIdx1AtTheEnd(Chunk movie) {
        if (!m_isFirstRiff) return std::nullopt;
        std::optional<std::uint64_t> index = FindIdx1Ending(movie.firstChild(), m_fileBytes);
        if (!index) {
            index = FindIdx1Through(m_file, movie.firstChild(), m_fileBytes, /*mayClaimMore=*/true);
            if (index && !NamesChunksOf(movie, *index + kChunkHeaderBytes)) index.reset();
        }
        if (!index) index = Idx1InFrontOfRuns(movie);
        if (!index || (*index - movie.position) % 2 != 0 || *index - movie.body() > UINT32_MAX)
            return std::nullopt;
        const Bytes entries = EntriesOfIdx1At(*index);
        m_outline.headersWereDamaged = true;
        const std::optional<Chunk> cut = ChunkOverTheIndex(movie, *index, entries);
        movie.size = static_cast<std::uint32_t>((cut ? cut->end() : *index) - movie.body());
        // The list then holds the start of the index, which the walk of the top level can't reach.
        if (cut) m_outline.idx1 = ReadChunk(m_file, *index);
        return movie;
    }

    /// A reference save writes its runs behind `idx1`, so that its index ends at the first run's
    /// chunk, not at the file's end: an `idx1` that a run's chunk follows, and whose entries name the
    /// list's chunks, is the index; the one nearest the file's end, which the runs end. No reach short
    /// of the list's first chunk is sound: each frame may stand in a run of its own, and a run's chunk
    /// can be longer than the frame's record, so the runs can take more of the file than the list.
    /// The search is read from the end back, a block at a time, and only where no other finds `idx1`
    /// and the list starts with a record, as a reference save's does: in a capture that stopped,
    /// which ends inside its list with no `idx1`, it would read the whole list for nothing.
    std::optional<std::uint64_t> Idx1InFrontOfRuns(const Chunk& movie) const {
        if (!StartsWithARecord(movie)) return std::nullopt;
        const std::uint64_t lowest = movie.firstChild();
        Bytes block(kSearchBlockBytes + kChunkHeaderBytes);
        for (std::uint64_t end = m_fileBytes; end > lowest;) {
            const std::uint64_t from = std::max(lowest, end - std::min(end, kSearchBlockBytes));
            block.resize(std::min(end + kChunkHeaderBytes, m_fileBytes) - from);
            block.resize(m_file.ReadAt(from, block));
            for (std::size_t i = end - from; i-- > 0;) {
                if ((from + i - movie.position) % 2 != 0 || i + kChunkHeaderBytes > block.size() ||
                    LoadLe<std::uint32_t>(&block[i]) != ChunkId("idx1").value)
                    continue;
                const std::optional<Chunk> index = ReadChunk(m_file, from + i);
                const std::optional<Chunk> run = index ? ReadChunk(m_file, index->end()) : std::nullopt;
                if (run && IsReferenceInfo(*run) && NamesChunksOf(movie, from + i + kChunkHeaderBytes))
                    return from + i;
            }
            end = from;
        }
        return std::nullopt;
    }

    /// Whether the list's first chunk holds a record's tag, whatever its header says.
    bool StartsWithARecord(const Chunk& movie) const {
        std::array<std::uint8_t, 4> tag{};
        return m_file.ReadAt(movie.firstChild() + kChunkHeaderBytes, tag) == tag.size() &&
               LoadLe<std::uint32_t>(tag.data()) == ChunkId("REF ").value;
    }

    // Bytes written twice inside the first movie list, its size kept, push `idx1` further from the
    // list's end than a search nearby reaches. Where the walk ends in such bytes behind the list, an
    // `idx1` further on whose entries name the list's chunks is the index, whatever its size says.
    std::optional<Chunk> Idx1FurtherOn(std::uint64_t position) const {
        if (!m_isFirstRiff || m_outline.idx1 || m_outline.movieLists.size() != 1 ||
            position < m_outline.movieLists.front().end())
            return std::nullopt;
        const Chunk& movie = m_outline.movieLists.front();
        const std::uint64_t end = std::min(m_fileBytes, position + kMaxIndexSearchBytes);
        Bytes block(kSearchBlockBytes + kChunkHeaderBytes);
        for (std::uint64_t at = position; at + kChunkHeaderBytes <= end; at += kSearchBlockBytes) {
            block.resize(kSearchBlockBytes + kChunkHeaderBytes);
            block.resize(m_file.ReadAt(at, block));
            // The bytes written twice may be of either parity, and so may the index's place behind them.
            for (std::size_t i = 0; i < kSearchBlockBytes && i + kChunkHeaderBytes <= block.size(); ++i) {
                if (LoadLe<std::uint32_t>(&block[i]) == ChunkId("idx1").value &&
                    NamesChunksOf(movie, at + i + kChunkHeaderBytes))
                    return ReadChunk(m_file, at + i);
            }
        }
        return std::nullopt;
    }

    /// Whether `end`, short of the file's end, lies inside a whole `idx1` that ends the file.
    bool EndsInsideAnIdx1EndingTheFile(const Chunk& movie, std::uint64_t end) const {
        if (!m_isFirstRiff || end >= m_fileBytes) return false;
        const std::optional<std::uint64_t> index = FindIdx1Ending(movie.firstChild(), m_fileBytes);
        return index && *index < end;
    }

    // Bytes lost from inside a chunk near the end leave its size running on over the index behind
    // it. Where the file still holds as many bytes as the chunk claims, and an entry names it in its
    // place, the list holds it whole, as a walk of the chunks takes it: the list ends where the
    // furthest of such chunks does.
    std::optional<Chunk> ChunkOverTheIndex(const Chunk& movie, std::uint64_t index,
                                           ConstByteSpan entries) const {
        std::optional<Chunk> furthest;
        AnyPlaceNamed(entries, movie, [&](const NamedPlace& place) {
            const std::uint64_t at = place.at;
            if (at < movie.firstChild() || at >= index || at + kChunkHeaderBytes + place.size <= index)
                return false;
            const std::optional<Chunk> named = ReadWholeChunk(m_file, at);
            if (named && named->id == place.id && named->size == place.size &&
                (!furthest || named->end() > furthest->end()))
                furthest = named;
            return false;  // Every entry is looked at.
        });
        return furthest;
    }

    // A file cut short ends inside its movie list: its RIFF chunk claims more than the file holds.
    // So does one that lost bytes inside the list, whose size then runs on to the file's end over
    // the index behind it, or, where fewer bytes were lost than the index holds, into that index:
    // the bytes there, read as a chunk, are its entries, and the whole index is the file's.
    Chunk WithItsChunks(Chunk movie) {
        const std::uint64_t claimedEnd = movie.body() + movie.size;
        const bool riffClaimsMore = m_riff && m_riff->body() + m_riff->size > m_fileBytes;
        if (riffClaimsMore && claimedEnd >= m_fileBytes) return UpToAnIdx1AtTheEnd(movie).value_or(movie);
        if (riffClaimsMore && EndsInsideAnIdx1EndingTheFile(movie, claimedEnd)) {
            if (const std::optional<Chunk> upToIdx1 = UpToAnIdx1AtTheEnd(movie)) return *upToIdx1;
        }
        // A list ends where `idx1` starts, whatever the index's own size says; and where the index's
        // id is damaged, where a chunk whose entries name the list's chunks ends the RIFF chunk or the
        // file: a last chunk whose size runs on over such an index is damaged, not the list. Bytes
        // inside the index that a loss pulled the list's end onto end neither.
        const std::optional<Chunk> behind = ReadChunk(m_file, movie.end());
        const bool isADamagedIdx1Behind = m_outline.movieLists.empty() && behind && m_riff &&
                                          (behind->end() == RiffEnd() || behind->end() == m_fileBytes) &&
                                          IsDamagedIdx1Behind(movie, *behind);
        const bool isFollowed = claimedEnd == m_fileBytes || ReadWholeChunk(m_file, movie.end()) ||
                                IsIdx1At(movie.end()) || isADamagedIdx1Behind;
        if (claimedEnd <= m_fileBytes && isFollowed) return movie;
        m_outline.movieListRanPastItsRiff |= RunsPastItsRiff(movie);
        // Chunks that end in bytes that are no chunk say nothing of the size: the list is damaged inside.
        std::uint64_t lastBody = movie.firstChild();
        const std::uint64_t end =
            EndOfMovieChunks(m_file, movie.firstChild(), /*pastDamage=*/false, &lastBody);
        if (end != m_fileBytes && !ReadWholeChunk(m_file, end) && !IsIdx1At(end)) {
            // A damaged size among the chunks can carry their walk over the next RIFF chunk's whole
            // header, though the list's own size ends in front of it: the chunks end no further than
            // the RIFF chunk, whose `idx1` the walk passed.
            const bool walkRunsPastItsRiff = m_riff && end > RiffEnd() && IsRiffAt(m_riff->end());
            if (RunsPastItsRiff(movie) || walkRunsPastItsRiff) return UpToIdx1(movie);
            const std::optional<Chunk> upToIdx1 = UpToIdx1Behind(movie, end);
            if (upToIdx1) {
                m_outline.headersWereDamaged = true;
                return *upToIdx1;
            }
            if (const std::optional<Chunk> upToRiff = UpToARiffPulledIn(movie, lastBody, end, claimedEnd)) {
                m_outline.headersWereDamaged = true;
                return *upToRiff;
            }
            // A size that ends inside a stream's chunk that the file holds whole is short: the list
            // holds that chunk, and the whole chunks behind it. A header among them whose size leads
            // to no chunk is damaged as much as the list's size: the chunks go on behind it. A size a
            // few bytes too large leads into the header of the chunk behind it, so that chunk may
            // start before where the walk ended, though no further back than the last chunk's body.
            const std::optional<Chunk> cutOff =
                end > claimedEnd ? std::nullopt
                                 : ChunkAcross(claimedEnd, std::max(lastBody, movie.firstChild()));
            if (end <= claimedEnd && !cutOff) return movie;
            m_outline.headersWereDamaged = true;
            const std::uint64_t from = cutOff ? cutOff->position : movie.firstChild();
            movie.size = static_cast<std::uint32_t>(std::min<std::uint64_t>(
                std::max(end, EndOfMovieChunks(m_file, from, /*pastDamage=*/true)) - movie.body(),
                UINT32_MAX));
            return movie;
        }
        m_outline.headersWereDamaged = true;
        const std::uint64_t chunksEnd = DamagedIdx1Between(movie, end).value_or(end);
        movie.size =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(chunksEnd - movie.body(), UINT32_MAX));
        return movie;
    }

    // The stream's chunk that starts after `floor` and before `place`, no further back than a
    // search reaches, and that the file holds whole across `place`: a chunk whose size leads to a
    // chunk header, whose own size leads to a whole chunk or the file's end, or to the file's end.
    std::optional<Chunk> ChunkAcross(std::uint64_t place, std::uint64_t floor) const {
        const std::uint64_t first =
            std::max(floor, place > kSearchBlockBytes ? place - kSearchBlockBytes : 0);
        if (place < first + kChunkHeaderBytes) return std::nullopt;
        Bytes block(place - first);
        block.resize(m_file.ReadAt(first, block));
        const auto isFollowed = [&](std::uint64_t at) {
            if (at >= m_fileBytes) return at == m_fileBytes;
            const std::optional<Chunk> next = ReadChunk(m_file, at);
            return next && (next->end() >= m_fileBytes ? next->body() + next->size == m_fileBytes
                                                       : ReadWholeChunk(m_file, next->end()).has_value());
        };
        // Chunks start at places as even as the list's, unless an odd number of bytes lost or
        // written twice in front of them moved them all.
        const std::uint64_t even = (place ^ floor) & 1;
        for (const std::uint64_t parity : {even, even ^ 1}) {
            if (place < first + kChunkHeaderBytes + parity) continue;
            for (std::uint64_t at = place - kChunkHeaderBytes - parity; at >= first; at -= 2) {
                const std::size_t i = at - first;
                if (i + kChunkHeaderBytes <= block.size() &&
                    IsMovieChunkId(ChunkId(LoadLe<std::uint32_t>(&block[i])))) {
                    const std::optional<Chunk> chunk = ReadWholeChunk(m_file, at);
                    if (chunk && chunk->end() > place && isFollowed(chunk->end())) return chunk;
                }
                if (at < first + 2) break;
            }
        }
        return std::nullopt;
    }

    bool IsIdx1At(std::uint64_t position) const {
        const std::optional<Chunk> chunk = ReadChunk(m_file, position);
        return chunk && chunk->id == "idx1";
    }

    bool IsBehindIdx1(std::uint64_t position) const {
        return m_isFirstRiff && m_outline.idx1 && position >= m_outline.idx1->body();
    }

    /// Bytes that are no chunk right behind the first movie list are where `idx1` belongs, and
    /// behind it they are its entries, unless the size of a chunk that stands behind it led there.
    void TellDamageAt(std::uint64_t position, const std::optional<Chunk>& ledHere) {
        const bool isIdx1sPlace = m_isFirstRiff && !m_outline.idx1 && m_outline.movieLists.size() == 1 &&
                                  position == m_outline.movieLists.front().end();
        const bool isLedByAChunkBehindIdx1 = ledHere && IsBehindIdx1(ledHere->position) &&
                                             ledHere->id != "idx1" && !IsMovieChunkId(ledHere->id);
        const bool isIdx1s = IsBehindIdx1(position) && !isLedByAChunkBehindIdx1;
        (isIdx1s || isIdx1sPlace ? m_outline.idx1WasDamaged : m_outline.headersWereDamaged) = true;
    }

    // An `idx1` of the wrong size leaves its entries where the next chunk should be, and a header
    // of the wrong size its bytes: the next RIFF chunk or movie list lies no further than the
    // longest index ends.
    std::optional<Chunk> FindListHeader(std::uint64_t from, ChunkId id, ChunkId type,
                                        std::uint64_t until = UINT64_MAX) const {
        return FindList(from, type, until, [id](const Chunk& list) { return list.id == id; });
    }

    /// The first list from `from` on, no further than the longest index, known by its type alone. A
    /// movie list whose id damage made a stream chunk's is known by its whole first chunk as well.
    std::optional<Chunk> FindListOfType(std::uint64_t from, ChunkId type,
                                        std::uint64_t until = UINT64_MAX) const {
        return FindList(from, type, until, [&](const Chunk& list) {
            if (type == "movi" && IsMovieListWithAStreamChunksId(m_file, list)) return true;
            return IsListOfType(list, type) && (type != "movi" || StartsAsAMovieList(m_file, list));
        });
    }

    /// The first header from `from` on, before `until` and the longest index's end, whose type
    /// field holds `type` and that `isWanted` takes.
    template <class IsWanted>
    std::optional<Chunk> FindList(std::uint64_t from, ChunkId type, std::uint64_t until,
                                  IsWanted isWanted) const {
        const std::uint64_t last = std::min({m_fileBytes, from + kMaxIndexSearchBytes, until});
        Bytes block(kSearchBlockBytes + kListHeaderBytes);
        for (std::uint64_t at = from; at < last; at += kSearchBlockBytes) {
            const std::size_t got = m_file.ReadAt(at, block);
            for (std::size_t i = 0; i + kListHeaderBytes <= got && at + i < last; ++i) {
                if (LoadLe<std::uint32_t>(&block[i + kChunkHeaderBytes]) != type.value) continue;
                const std::optional<Chunk> list = ReadChunk(m_file, at + i);
                if (list && isWanted(*list)) return list;
            }
        }
        return std::nullopt;
    }

    bool EndsInsideItsMovieList() const {
        if (!m_riff || m_moviesInRiff == 0) return false;
        const Chunk& movie = m_outline.movieLists.back();
        if (movie.position <= m_riff->position || RiffEnd() >= movie.end()) return false;
        // Bytes behind the list that start no chunk are no chunks that a writer added behind sizes
        // it had not yet brought up to date.
        const std::optional<Chunk> behind =
            movie.end() + kChunkHeaderBytes > m_fileBytes ? std::nullopt : ReadChunk(m_file, movie.end());
        return !behind || !LooksLikeChunkId(behind->id);
    }

    /// A RIFF chunk that holds more than its size says, or whose size runs over the next one.
    void EndRiff(std::optional<std::uint64_t> nextRiff) {
        if (!m_riff) return;
        const bool runsOver = nextRiff && RiffEnd() > *nextRiff;
        if (RiffEnd() < m_riffContentEnd || runsOver) m_outline.headersWereDamaged = true;
        m_moviesInRiff = 0;
    }

    // A size that led past the header of the next RIFF chunk leaves the walk at the list that it
    // starts with: the RIFF chunk is what stands there.
    std::optional<Chunk> RiffHeaderBefore(const Chunk& chunk) const {
        if (!IsList(chunk) || chunk.position < kListHeaderBytes) return std::nullopt;
        const std::optional<Chunk> riff = ReadChunk(m_file, chunk.position - kListHeaderBytes);
        const bool isNextRiff = riff && riff->id == "RIFF" && riff->type == "AVIX" &&
                                (!m_riff || riff->position > m_riff->position);
        return isNextRiff ? riff : std::nullopt;
    }

    const CNoBufferingFile& m_file;
    const std::uint64_t m_fileBytes;
    AviOutline m_outline;
    std::optional<Chunk> m_riff;
    bool m_isFirstRiff = true;
    int m_moviesInRiff = 0;
    std::uint64_t m_riffContentEnd = 0;
    /// Where the walk stood when it read the chunk that it takes.
    std::uint64_t m_walkedTo = 0;
    /// The list of no kind that holds no chunk, if the walk took one last.
    std::optional<std::uint64_t> m_typelessListAt;
};

}  // namespace

// A super index is known by what it holds, whatever its id says: a header of an index of indexes
// of a stream's chunks, no more entries than it holds, and a first entry that names a standard
// index of the same chunks. Random bytes, or a filler that keeps a super index's room, hold no such.
bool HoldsSuperIndex(const CNoBufferingFile& file, const Chunk& chunk) {
    Bytes start(avi::kIndexHeaderBytes + avi::kSuperEntryBytes);
    if (chunk.size < start.size() || file.ReadAt(chunk.body(), start) != start.size()) return false;
    const std::optional<ChunkId> id = StartsIndexOf(start, avi::kIndexOfIndexes, avi::kSuperEntryBytes);
    FieldReader fields(start);
    fields.Skip(4);  // Longs per entry, sub type and type.
    const std::uint32_t count = fields.U32();
    fields.Skip(16);  // The id and the reserved words.
    const std::optional<Chunk> index = ReadChunk(file, fields.U64());
    if (!id || count == 0 || count > (chunk.size - avi::kIndexHeaderBytes) / avi::kSuperEntryBytes || !index)
        return false;
    Bytes indexStart(avi::kIndexHeaderBytes);
    indexStart.resize(file.ReadAt(index->body(), indexStart));
    return StartsIndexOf(indexStart, avi::kIndexOfChunks, avi::kStandardEntryBytes) == id;
}

AviOutline ReadAviOutline(const CNoBufferingFile& file) { return OutlineReader(file).Read(); }

std::optional<std::uint64_t> FindIdx1Ending(const CNoBufferingFile& file, std::uint64_t from,
                                            std::uint64_t end) {
    return FindIdx1Through(file, from, end, /*mayClaimMore=*/false);
}

bool EndsWithAWholeIdx1(const CNoBufferingFile& file, std::uint64_t from, const Chunk& movie) {
    const std::uint64_t end = file.GetLength();
    const auto startsNoChunk = [&](std::uint64_t at) {
        std::array<std::uint8_t, 4> id{};
        const std::size_t got = file.ReadAt(at, id);
        return !StartsLikeChunkId(ConstByteSpan(id).first(got));
    };
    const auto isWhole = [&](std::uint64_t at, std::uint32_t size) {
        const std::uint64_t behind = at + kChunkHeaderBytes + size;
        return size % avi::kIdx1EntryBytes == 0 && behind <= end && (behind == end || startsNoChunk(behind));
    };
    // Bytes added or lost may leave the index at a place of either parity.
    Bytes block(kSearchBlockBytes + kChunkHeaderBytes);
    for (std::uint64_t at = std::max(from, end > kMaxIndexSearchBytes ? end - kMaxIndexSearchBytes : 0);
         at + kChunkHeaderBytes <= end; at += kSearchBlockBytes) {
        block.resize(kSearchBlockBytes + kChunkHeaderBytes);
        block.resize(file.ReadAt(at, block));
        for (std::size_t i = 0; i < kSearchBlockBytes && i + kChunkHeaderBytes <= block.size(); ++i) {
            const std::uint32_t size = LoadLe<std::uint32_t>(&block[i + 4]);
            if (LoadLe<std::uint32_t>(&block[i]) == ChunkId("idx1").value && isWhole(at + i, size))
                return true;
            // Its id damaged, the index is still the chunk that ends the file with entries that
            // name the movie list's chunks.
            const bool endsTheFile = at + i + kChunkHeaderBytes + size == end;
            if (endsTheFile && size > 0 && isWhole(at + i, size) &&
                EntriesNameChunksOf(file, movie, at + i + kChunkHeaderBytes))
                return true;
        }
    }
    return false;
}

bool EndsWithAWholeRun(const CNoBufferingFile& file, std::uint64_t from) {
    const std::uint64_t end = file.GetLength();
    // A run's chunk holds its tag, its file's name and its count in front of its places.
    constexpr std::uint64_t kRunStart = kChunkHeaderBytes + 8;
    Bytes block(kSearchBlockBytes + kRunStart);
    // Bytes added or lost may leave the runs at a place of either parity.
    for (std::uint64_t at = std::max(from, end > kMaxIndexSearchBytes ? end - kMaxIndexSearchBytes : 0);
         at + kRunStart <= end; at += kSearchBlockBytes) {
        block.resize(kSearchBlockBytes + kRunStart);
        block.resize(file.ReadAt(at, block));
        for (std::size_t i = 0; i < kSearchBlockBytes && i + kRunStart <= block.size(); ++i) {
            if (LoadLe<std::uint32_t>(&block[i]) != ChunkId("JUNK").value ||
                LoadLe<std::uint32_t>(&block[i + kChunkHeaderBytes]) != ChunkId("REFI").value)
                continue;
            const std::optional<Chunk> run = ReadChunk(file, at + i);
            if (run && run->end() == end && ReadReferenceInfo(file, *run, run->size / 4)) return true;
        }
    }
    return false;
}

ChunkId ListTypeOf(const CNoBufferingFile& file, const Chunk& list) {
    if (IsKnownListType(list.type)) return list.type;
    std::uint64_t position = list.firstChild();
    for (int fillers = 0; fillers <= kMaxFillersBeforeFirstChunk; ++fillers) {
        const std::optional<Chunk> chunk = ReadWholeChunk(file, position);
        if (!chunk) break;
        if (chunk->id == "JUNK") {
            position = chunk->end();
            continue;
        }
        if (chunk->id == "avih") return "hdrl";
        if (chunk->id == "strh") return "strl";
        if (chunk->id == "dmlh") return "odml";
        // A stream's chunk that a program put into the information list is followed by the list's
        // own chunks, which no movie list holds.
        if (IsMovieChunkId(chunk->id)) {
            const std::optional<Chunk> next = ReadWholeChunk(file, chunk->end());
            if (next && IsInformationChunkId(next->id)) return "INFO";
        }
        if (IsHeldByAMovieList(*chunk)) return "movi";
        break;
    }
    // The chunk that would tell is damaged too: the next one that the list holds whole tells a movie
    // list, whose chunks are all of one kind, and zeros may cover many of them. A header list or a
    // stream list is known by its first.
    const std::uint64_t end = std::min(list.end(), file.GetLength());
    const std::optional<Chunk> next =
        FindFollowedChunk(file, position + 2, end, list.firstChild(), LooksLikeChunkId, kMaxIndexSearchBytes);
    return next && IsHeldByAMovieList(*next) ? ChunkId("movi") : list.type;
}

bool IsListOfType(const Chunk& chunk, ChunkId type) {
    return chunk.type == type && chunk.id != "JUNK" && !IsMovieChunkId(chunk.id);
}

ListContents ReadListContents(const CNoBufferingFile& file, const Chunk& list, std::uint64_t limit) {
    return ReadListContents(file, list, limit, 1);
}

}  // namespace vindral
