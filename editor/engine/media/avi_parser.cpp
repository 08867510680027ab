#include "editor/engine/media/avi_parser.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "dv/subcode.h"
#include "editor/engine/media/avi_outline.h"
#include "editor/engine/media/frame_copies.h"
#include "editor/engine/media/index_check.h"
#include "editor/engine/media/movie_walk.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/reference_format.h"

namespace vindral {
namespace {

using avi::IndexEntry;

constexpr std::size_t kMaxHeaderBytes = 64;
/// Far beyond any real index chunk or stream, and small enough to allocate for a forged one.
constexpr std::size_t kMaxIndexBytes = 64 << 20;
constexpr std::size_t kMaxStreamEntries = WalkLimits().maxEntries;
constexpr std::uint32_t kNotKeyFrameBit = 0x80000000;
/// An OpenDML index of each field's chunks gives an offset, a size and the second field's offset,
/// and says so by its sub type as well.
constexpr std::uint32_t kFieldEntryBytes = 12;
constexpr std::uint8_t kIndexOfFields = 1;

struct Stream {
    int number = 0;
    ChunkId type;
    ChunkId handler;
    Bytes format;
    std::optional<Chunk> superIndex;
    /// The super index was known by what it holds: its id is damaged.
    bool superIndexWasDamaged = false;
    /// Where the stream's format ends in its list; 0 where it has none.
    std::uint64_t formatEnd = 0;
};

struct Headers {
    std::uint32_t flags = 0;
    std::uint32_t streamCount = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int streamLists = 0;
    /// A list's size disagreed with the chunks that it holds.
    bool wereMended = false;
    std::optional<Stream> video;
    std::optional<Stream> audio;
};

/// A stream header holds the fields up to the sample size, and most also a frame rectangle.
constexpr std::uint32_t kLeastStreamHeaderBytes = 48;
constexpr std::uint32_t kBitmapHeaderBytes = 40;

/// The stream types that a DV AVI file holds.
bool IsStreamType(ChunkId type) { return type == "vids" || type == "auds" || type == "iavs"; }

/// A handler is a code, or none, or for sound the tag of its format.
bool IsHandler(ChunkId handler) { return handler.value <= UINT16_MAX || LooksLikeChunkId(handler); }

/// Whether the body can be the format of a stream of this type.
bool IsFormatOf(ChunkId type, ConstByteSpan body) {
    if (type == "auds") {
        const WavFormat format = ParseWavFormat(body);
        return format.channels != 0 && format.rate != 0;
    }
    FieldReader fields(body);
    const std::uint32_t ownSize = fields.U32();
    return body.size() >= kBitmapHeaderBytes && ownSize >= kBitmapHeaderBytes && ownSize <= body.size();
}

/// The chunk at `position` in the list whose id is damaged, when its body is what `fits` asks.
std::optional<Chunk> ChunkWhoseIdIsDamaged(const CNoBufferingFile& file, const Chunk& list,
                                           std::uint64_t position,
                                           const std::function<bool(const Chunk&, ConstByteSpan)>& fits) {
    const std::optional<Chunk> chunk = ReadChunk(file, position);
    if (!chunk || chunk->end() > list.end()) return std::nullopt;
    const auto body = ReadBody(file, *chunk, kMaxHeaderBytes);
    return body && fits(*chunk, *body) ? chunk : std::nullopt;
}

/// The id of a stream's frames or sound chunks: its number in two digits, then "d" or "w".
bool IsFrameOrSoundId(ChunkId id) {
    return id[0] >= '0' && id[0] <= '9' && id[1] >= '0' && id[1] <= '9' && (id[2] == 'd' || id[2] == 'w');
}

/// Whether the body starts as a super index of a stream's chunks does: entries of four longs, an
/// index of indexes, and a stream chunk's id, with a first entry that names a place. A writer that
/// keeps the room for a super index in a filler writes the same header there, but no entry.
bool StartsSuperIndex(ConstByteSpan body) {
    FieldReader fields(body);
    const std::uint32_t longsPerEntry = fields.U16();
    fields.Skip(1);  // Sub type.
    const std::uint8_t type = fields.U8();
    const std::uint32_t count = fields.U32();
    const ChunkId id = fields.Code();
    fields.Skip(12);  // Reserved.
    const std::uint64_t firstIndex = fields.U64();
    return body.size() >= avi::kIndexHeaderBytes + avi::kSuperEntryBytes &&
           longsPerEntry == avi::kSuperEntryBytes / 4 && type == avi::kIndexOfIndexes &&
           IsFrameOrSoundId(id) && count != 0 && firstIndex != 0;
}

std::optional<Chunk> FindChunk(std::span<const Chunk> chunks, ChunkId id) {
    const auto found = std::ranges::find(chunks, id, &Chunk::id);
    return found == chunks.end() ? std::nullopt : std::optional(*found);
}

/// The count of entries that an OpenDML index's header gives, unless the file ends before it.
std::optional<std::uint32_t> EntryCountOf(const CNoBufferingFile& file, const Chunk& index) {
    std::array<std::uint8_t, 8> start{};
    if (file.ReadAt(index.body(), start) != start.size()) return std::nullopt;
    FieldReader fields(start);
    fields.Skip(4);  // Longs per entry, sub type and type.
    return fields.U32();
}

/// Whether the super index names chunks of the other kind than the stream's: sound chunks for a
/// stream of pictures, or frames for one of sound.
bool IndexesAnotherKind(const CNoBufferingFile& file, const Chunk& index, ChunkId streamType) {
    std::array<std::uint8_t, 12> start{};
    if (file.ReadAt(index.body(), start) != start.size()) return false;
    FieldReader fields(start);
    fields.Skip(8);  // Longs per entry, sub type, type and count.
    const ChunkId id = fields.Code();
    const char kind = streamType == "auds" ? 'w' : 'd';
    return IsFrameOrSoundId(id) && id[2] != kind;
}

/// The first chunk of the stream list, from `from` on, whose body starts as a super index of the
/// stream's own kind, whatever its id says; a filler that holds one was set aside by its writer.
std::optional<Chunk> SuperIndexInList(const CNoBufferingFile& file, const Chunk& list, std::uint64_t from,
                                      ChunkId streamType) {
    constexpr std::uint64_t kMaxSearchedBytes = 64 << 10;
    const std::uint64_t end = std::min({list.end(), file.GetLength(), from + kMaxSearchedBytes});
    if (from >= end) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(end - from));
    if (file.ReadAt(from, bytes) != bytes.size()) return std::nullopt;
    const ConstByteSpan span(bytes);
    for (std::size_t at = 0; at + kChunkHeaderBytes < span.size(); at += 2) {
        if (!StartsSuperIndex(span.subspan(at + kChunkHeaderBytes))) continue;
        const std::optional<Chunk> chunk = ReadChunk(file, from + at);
        if (chunk && chunk->id != "JUNK" && chunk->end() <= list.end() && HoldsSuperIndex(file, *chunk) &&
            !IndexesAnotherKind(file, *chunk, streamType))
            return chunk;
    }
    return std::nullopt;
}

// A super index whose size leads into bytes that are no chunk has its size damaged: it holds the
// entries that its count gives, where they end by the next chunk of its stream list or the list's end.
// One of the other kind's chunks is another stream's, whose list's header was lost and whose chunks
// this list took in: it is passed over, and told.
std::optional<Chunk> SuperIndexOf(const CNoBufferingFile& file, const ListContents& list, ChunkId streamType,
                                  bool& wasMended) {
    const auto isOwn = [&](const Chunk& chunk) {
        return chunk.id == "indx" && !IndexesAnotherKind(file, chunk, streamType);
    };
    const auto index = std::ranges::find_if(list.chunks, isOwn);
    if (index == list.chunks.end()) {
        wasMended |= std::ranges::find(list.chunks, ChunkId("indx"), &Chunk::id) != list.chunks.end();
        return std::nullopt;
    }
    const std::uint64_t end =
        std::min(std::next(index) == list.chunks.end() ? list.list.end() : std::next(index)->position,
                 file.GetLength());
    if (index->end() == end || ReadWholeChunk(file, index->end())) return *index;
    const std::optional<std::uint32_t> count = EntryCountOf(file, *index);
    if (!count) return *index;
    const std::uint64_t bytes = avi::kIndexHeaderBytes + std::uint64_t{avi::kSuperEntryBytes} * *count;
    if (index->body() + bytes > end) return *index;
    Chunk mended = *index;
    mended.size = static_cast<std::uint32_t>(bytes);
    wasMended = true;
    return mended;
}

// A sound whose format was lost is still told by its stream header, where that says what a DV
// file's sound is, and the only sound that the engines take: 16-bit stereo samples, four bytes
// each, at one of the DV rates.
std::optional<Bytes> FormatByStreamHeader(ConstByteSpan header) {
    FieldReader fields(header);
    const ChunkId type = fields.Code();
    fields.Skip(16);  // Handler, flags, priority, language and initial frames.
    const std::uint32_t scale = fields.U32();
    const std::uint32_t rate = fields.U32();
    fields.Skip(16);  // Start, length, buffer size and quality.
    const std::uint32_t sampleBytes = fields.U32();
    const bool isStereo = header.size() >= kLeastStreamHeaderBytes && type == "auds" && scale != 0 &&
                          rate % scale == 0 && sampleBytes == kStereoSampleBytes;
    const WavFormat format{.channels = 2, .rate = isStereo ? rate / scale : 0, .bitsPerSample = 16};
    if (!format.isDvCompatible()) return std::nullopt;
    FieldWriter pcm;
    AddPcmFormat(pcm, static_cast<int>(format.rate));
    return pcm.Take();
}

// By the format, a stream list starts with its header and the format follows it, so a chunk there
// whose id is damaged is known by its size and by what it says.
std::optional<Stream> ReadStream(const CNoBufferingFile& file, const ListContents& list, int number,
                                 bool& wasMended) {
    Stream stream;
    stream.number = number;
    std::optional<Chunk> header = FindChunk(list.chunks, "strh");
    if (!header) {
        header = ChunkWhoseIdIsDamaged(
            file, list.list, list.list.firstChild(), [](const Chunk& chunk, ConstByteSpan body) {
                FieldReader fields(body);
                return chunk.size >= kLeastStreamHeaderBytes && chunk.size <= kMaxHeaderBytes &&
                       IsStreamType(fields.Code()) && IsHandler(fields.Code());
            });
        wasMended |= header.has_value();
    }
    const auto headerBody = header ? ReadBody(file, *header, kMaxHeaderBytes) : std::nullopt;
    if (!headerBody) {
        return std::nullopt;
    }
    FieldReader fields(*headerBody);
    stream.type = fields.Code();
    stream.handler = fields.Code();
    std::optional<Chunk> format = FindChunk(list.chunks, "strf");
    if (!format) {
        format = ChunkWhoseIdIsDamaged(file, list.list, header->end(), [&](const Chunk&, ConstByteSpan body) {
            return IsFormatOf(stream.type, body);
        });
    }
    // Every stream list holds a format: one that can't be found is damage, and costs the stream
    // unless its header tells it.
    wasMended |= !format || format->id != "strf";
    if (!format) {
        stream.format = FormatByStreamHeader(*headerBody).value_or(Bytes());
    } else {
        const auto body = ReadBody(file, *format, kMaxHeaderBytes);
        if (!body) {
            return std::nullopt;
        }
        stream.format = *body;
        stream.formatEnd = format->end();
    }
    stream.superIndex = SuperIndexOf(file, list, stream.type, wasMended);
    // A stream list holds nothing else of a super index's kind: a chunk behind the format that
    // starts as one is the super index, its id damaged. An id of bytes that no id holds ends the
    // walk of the list there, so the chunk behind the format is read where the walk gives none.
    if (!stream.superIndex && format) {
        const auto startsSuperIndex = [](const Chunk& chunk, ConstByteSpan body) {
            return chunk.id != "JUNK" && StartsSuperIndex(body);
        };
        const auto listed = std::ranges::find(list.chunks, format->end(), &Chunk::position);
        if (listed == list.chunks.end()) {
            stream.superIndex = ChunkWhoseIdIsDamaged(file, list.list, format->end(), startsSuperIndex);
        } else if (const auto body = ReadBody(file, *listed, kMaxHeaderBytes);
                   body && startsSuperIndex(*listed, *body)) {
            stream.superIndex = *listed;
        }
        // A format whose size is damaged leads past the super index or into it; the super index
        // still stands in the list, known by what it holds.
        if (!stream.superIndex)
            stream.superIndex = SuperIndexInList(file, list.list, format->body(), stream.type);
        stream.superIndexWasDamaged = stream.superIndex.has_value();
    }
    return stream.type == ChunkId() ? std::nullopt : std::optional(stream);
}

/// The format that the sound's stream header at `position` tells, where it ends by `end`.
std::optional<Bytes> FormatByHeaderAt(const CNoBufferingFile& file, std::uint64_t position,
                                      std::uint64_t end) {
    const std::optional<Chunk> header = ReadChunk(file, position);
    if (!header || header->id != "strh" || header->end() > end) return std::nullopt;
    const auto body = ReadBody(file, *header, kMaxHeaderBytes);
    return body ? FormatByStreamHeader(*body) : std::nullopt;
}

/// Far beyond the chunks of any stream list, which a walk can pass over.
constexpr std::size_t kMaxPassedOverBytes = 64 << 10;

/// Where a stream header's id stands in the bytes from `from` to `to`, if it does.
std::optional<std::uint64_t> FindStreamHeaderId(const CNoBufferingFile& file, std::uint64_t from,
                                                std::uint64_t to) {
    Bytes bytes(std::min<std::uint64_t>(to - from, kMaxPassedOverBytes));
    bytes.resize(file.ReadAt(from, bytes));
    constexpr std::string_view kId = "strh";
    const auto found = std::ranges::search(bytes, kId);
    return found.empty() ? std::nullopt : std::optional(from + (found.begin() - bytes.begin()));
}

using ChunkPlace = std::vector<Chunk>::const_iterator;

/// The format that a sound's stream header behind `from` in the list tells, where the walk of the
/// list found that header or passed over it, and the first of the list's chunks behind the header.
std::pair<std::optional<Bytes>, ChunkPlace> FormatBySoundHeaderBehind(const CNoBufferingFile& file,
                                                                      const ListContents& list,
                                                                      std::uint64_t from) {
    const std::uint64_t end = list.list.end();
    std::uint64_t walked = from;
    for (auto chunk = list.chunks.begin();; ++chunk) {
        const bool isLast = chunk == list.chunks.end();
        const std::uint64_t next = isLast ? end : chunk->position;
        const auto passedOver = next > walked ? FindStreamHeaderId(file, walked, next) : std::nullopt;
        if (auto format = passedOver ? FormatByHeaderAt(file, *passedOver, end) : std::nullopt) {
            return {format, chunk};
        }
        if (isLast) return {std::nullopt, chunk};
        if (auto format =
                chunk->position >= from ? FormatByHeaderAt(file, chunk->position, end) : std::nullopt) {
            return {format, std::next(chunk)};
        }
        walked = std::max(walked, chunk->end());
    }
}

// A stream list holds one format. Where the list behind it lost its header, this list read on into
// that one's chunks, so a sound format behind its own is the next stream's, with the sound's super
// index among the chunks behind it: the sound is read by them, and told. Where that format was lost
// too, the sound's stream header tells it; a walk passes over a header whose next chunk is damaged,
// so the header is looked for by its id, a rare pattern, in the bytes that the walk passed over too.
std::optional<Stream> SoundTakenIn(const CNoBufferingFile& file, const ListContents& list, const Stream& own,
                                   int number, bool& wasMended) {
    if (own.type == "auds" || own.formatEnd == 0) return std::nullopt;
    const auto isSoundFormat = [&](const Chunk& chunk) {
        if (chunk.id != "strf" || chunk.position < own.formatEnd) return false;
        const auto body = ReadBody(file, chunk, kMaxHeaderBytes);
        return body && IsFormatOf("auds", *body);
    };
    std::optional<Bytes> format;
    ChunkPlace behind = std::ranges::find_if(list.chunks, isSoundFormat);
    if (behind != list.chunks.end()) {
        format = ReadBody(file, *behind++, kMaxHeaderBytes);
    } else {
        std::tie(format, behind) = FormatBySoundHeaderBehind(file, list, own.formatEnd);
    }
    if (!format) return std::nullopt;
    Stream sound{.number = number, .type = "auds", .format = *format};
    sound.superIndex =
        SuperIndexOf(file, {.list = list.list, .chunks = {behind, list.chunks.end()}}, sound.type, wasMended);
    wasMended = true;
    return sound;
}

Headers ParseMainHeader(ConstByteSpan body) {
    Headers headers;
    FieldReader fields(body);
    fields.Skip(12);  // Frame period, data rate, padding.
    headers.flags = fields.U32();
    fields.Skip(8);  // Total and initial frames: the index is what counts.
    headers.streamCount = fields.U32();
    fields.Skip(4);  // Buffer size.
    headers.width = fields.U32();
    headers.height = fields.U32();
    return headers;
}

// A stream list is known by its type where its id is damaged, and by its stream header where its
// type is; a filler that took a list's place keeps the type. A stream list holds no other: one in it
// is the next stream's, whose header the list's grown size swallowed, and is read as that stream's.
// The grown size may end anywhere in it, in its stream header or its format, so it is read by its
// own size up to the header list's end, not by where the grown list ends. Only the lists that a
// header list holds are looked into so: a held list's own are no stream's, and a file can't nest
// lists deeper than the stack goes.
void ReadStreamList(const CNoBufferingFile& file, const Chunk& chunk, std::uint64_t headersEnd,
                    Headers& headers, bool isHeld = false) {
    const bool isStreamList =
        IsListOfType(chunk, "strl") || (chunk.id == "LIST" && ListTypeOf(file, chunk) == "strl");
    if (!isStreamList) {
        return;
    }
    headers.wereMended |= chunk.id != "LIST" || chunk.type != "strl";
    const ListContents list = ReadListContents(file, chunk, isHeld ? headersEnd : chunk.end());
    const auto stream = ReadStream(file, list, headers.streamLists++, headers.wereMended);
    if (!stream) {
        headers.wereMended = true;
        return;
    }
    if (!headers.video && (stream->type == "vids" || stream->type == "iavs")) {
        headers.video = stream;
    } else if (!headers.audio && stream->type == "auds") {
        headers.audio = stream;
    }
    for (const Chunk& held : list.chunks) {
        // Nor does it hold a list of any other kind: one there is told, though no stream needs it.
        headers.wereMended |= held.id == "LIST";
        if (isHeld || !IsListOfType(held, "strl")) continue;
        headers.wereMended = true;
        if (const std::optional<Chunk> own = ReadChunk(file, held.position)) {
            ReadStreamList(file, *own, headersEnd, headers, true);
        }
    }
    // A sound that a held list gives is read by its list; the chunks of one are looked for only
    // where no list gives it.
    if (!headers.audio) {
        headers.audio = SoundTakenIn(file, list, *stream, headers.streamLists, headers.wereMended);
        headers.streamLists += headers.audio.has_value();
    }
}

std::optional<Headers> ReadHeaders(const CNoBufferingFile& file, const Chunk& headerList) {
    const ListContents contents = ReadListContents(file, headerList, headerList.end());
    const std::vector<Chunk>& chunks = contents.chunks;
    if (chunks.empty() || chunks.front().id != "avih") {
        return std::nullopt;
    }
    const auto mainHeader = ReadBody(file, chunks.front(), kMaxHeaderBytes);
    if (!mainHeader) {
        return std::nullopt;
    }
    Headers headers = ParseMainHeader(*mainHeader);
    headers.wereMended = contents.wasMended;
    for (const Chunk& chunk : chunks) {
        ReadStreamList(file, chunk, contents.list.end(), headers);
    }
    // A stream that the main header counts and no list gives is told, not dropped in silence; so is
    // a list that it does not count, whose stream the lists still give.
    headers.wereMended |= static_cast<std::uint32_t>(headers.streamLists) != headers.streamCount;
    return headers;
}

/// The fields that both kinds of OpenDML index start with, up to the chunk id.
struct IndexHeader {
    std::uint32_t count = 0;
    ChunkId chunkId;
    /// The count gave more entries than the index's size holds, and was cut to those.
    bool countedMore = false;
};

// An index of each field's chunks, or of another kind, gives an entry size of its own, and is no
// damaged index. Of a field index the sub type tells too: one bit lost from a standard index's
// entry size gives a field index's, which its sub type then denies.
bool TellsAnotherKind(std::uint32_t entryBytes, std::uint8_t subType) {
    return entryBytes == avi::kStandardEntryBytes || entryBytes == avi::kSuperEntryBytes ||
           (entryBytes == kFieldEntryBytes && subType == kIndexOfFields);
}

/// Nothing when the index is of another kind. The kind is given twice, by the entries' size and by
/// the type: where one of them is damaged, the other tells, as long as the index names a stream's
/// chunks; random bytes seldom give both. A count of more entries than the index holds is damage
/// too: it counts those that it holds.
std::optional<IndexHeader> ReadIndexHeader(FieldReader& fields, std::uint8_t kind, std::uint32_t entryBytes,
                                           bool& wasDamaged) {
    const std::size_t size = fields.Remaining();
    const std::uint32_t longsPerEntry = fields.U16();
    const std::uint8_t subType = fields.U8();
    const std::uint8_t type = fields.U8();
    IndexHeader header{.count = fields.U32(), .chunkId = fields.Code()};
    const bool hasItsEntrySize = longsPerEntry * 4 == entryBytes;
    const bool isOfAnotherKind = !hasItsEntrySize && TellsAnotherKind(longsPerEntry * 4, subType);
    const bool isKindDamaged = !hasItsEntrySize || type != kind;
    if (isOfAnotherKind || (!hasItsEntrySize && type != kind) ||
        (isKindDamaged && !IsFrameOrSoundId(header.chunkId)) || size < avi::kIndexHeaderBytes)
        return std::nullopt;
    wasDamaged |= isKindDamaged;
    const std::uint64_t held = (size - avi::kIndexHeaderBytes) / entryBytes;
    if (header.count > held) {
        header.count = static_cast<std::uint32_t>(held);
        header.countedMore = true;
        wasDamaged = true;
    }
    return header;
}

/// An OpenDML standard index: the chunks of one stream in one RIFF chunk.
struct StandardIndex {
    Chunk chunk;
    /// Its entries in the list of all the stream's.
    EntryRange entries;
};

/// Whether the id is that of a stream's chunks of another kind than `own`: sound for pictures.
bool IsOfAnotherKind(ChunkId id, ChunkId own) { return IsFrameOrSoundId(id) && id[2] != own[2]; }

/// The chunk that the standard index entry names, where its header gives the entry's size.
std::optional<Chunk> ChunkOfItsSize(const CNoBufferingFile& file, ConstByteSpan entry, std::uint64_t base) {
    FieldReader fields(entry);
    const std::uint64_t position = base + fields.U32() - kChunkHeaderBytes;
    const std::uint32_t size = fields.U32() & ~kNotKeyFrameBit;
    std::optional<Chunk> chunk = ReadChunk(file, position);
    if (!chunk || chunk->size != size) return std::nullopt;
    return chunk;
}

/// Whether the standard index entry names a chunk of `id` of its size.
bool NamesAChunkOf(const CNoBufferingFile& file, ConstByteSpan entry, std::uint64_t base, ChunkId id) {
    const std::optional<Chunk> chunk = ChunkOfItsSize(file, entry, base);
    return chunk && chunk->id == id;
}

/// Whether the standard index entry's offset gives the start of a chunk of `id`, whatever size the
/// entry gives.
bool PlacesAChunkOf(const CNoBufferingFile& file, ConstByteSpan entry, std::uint64_t base, ChunkId id) {
    const std::optional<Chunk> chunk =
        ReadChunk(file, base + LoadLe<std::uint32_t>(entry.data()) - kChunkHeaderBytes);
    return chunk && chunk->id == id;
}

// Where an index's count gives more entries than its size holds, neither can be believed: the size
// may have been cut at the next index, which the file's own chunks may lie before, as where each
// index stands behind its run. Its entries then end where a whole chunk starts among them, at an
// entry's stride, since a chunk of even size ends the index there; an entry whose offset happens to
// read as a chunk's id still names its chunk, and stands. So the bytes behind an index are never
// read as its entries, wherever it lies and however long it is.
std::uint32_t EntriesBeforeAChunk(const CNoBufferingFile& file, const Chunk& index, ConstByteSpan entries,
                                  std::uint32_t count, std::uint64_t base, ChunkId id) {
    for (std::uint32_t i = 0; i < count; ++i) {
        const ConstByteSpan entry =
            entries.subspan(std::size_t{i} * avi::kStandardEntryBytes, avi::kStandardEntryBytes);
        if (!LooksLikeChunkId(ChunkId(LoadLe<std::uint32_t>(entry.data())))) continue;
        const std::uint64_t position =
            index.body() + avi::kIndexHeaderBytes + std::uint64_t{i} * avi::kStandardEntryBytes;
        if (ReadWholeChunk(file, position) && !NamesAChunkOf(file, entry, base, id)) return i;
    }
    return count;
}

/// Whether a writer gives chunks of the id a meaning of their own: a list's, a filler's, an
/// index's, or a stream's.
bool IsWritersId(ChunkId id) {
    const bool isStandardIndex =
        id[0] == 'i' && id[1] == 'x' && id[2] >= '0' && id[2] <= '9' && id[3] >= '0' && id[3] <= '9';
    return id == "LIST" || id == "RIFF" || id == "JUNK" || id == "idx1" || id == "indx" || isStandardIndex ||
           IsFrameOrSoundId(id);
}

// Bytes written twice over an index, or a chunk put into one, leave a whole chunk among its entries
// that its size and count still cover: those bytes are that chunk's, a copy of the index's own
// start as often as not, so its entries end in front of it, at whatever place in an entry it starts.
// An entry whose offset happens to read as such an id still names its chunk, and stands.
std::uint32_t EntriesBeforeAWritersChunk(const CNoBufferingFile& file, const Chunk& index,
                                         ConstByteSpan entries, std::uint32_t count, std::uint64_t base,
                                         ChunkId id) {
    const std::uint64_t first = index.body() + avi::kIndexHeaderBytes;
    const std::size_t bytes =
        std::min<std::size_t>(entries.size(), std::size_t{count} * avi::kStandardEntryBytes);
    constexpr std::size_t kIdBytes = 4;
    // Chunks start at even places of the file.
    for (std::size_t at = first % 2; at + kIdBytes <= bytes; at += 2) {
        if (!IsWritersId(ChunkId(LoadLe<std::uint32_t>(entries.data() + at))) ||
            !ReadWholeChunk(file, first + at))
            continue;
        const bool isAnEntry = at % avi::kStandardEntryBytes == 0;
        if (isAnEntry && NamesAChunkOf(file, entries.subspan(at, avi::kStandardEntryBytes), base, id))
            continue;
        return static_cast<std::uint32_t>(at / avi::kStandardEntryBytes);
    }
    return count;
}

/// How many of a standard index's first entries are looked at to know it by what it indexes.
constexpr std::uint32_t kEntriesThatTellAnIndex = 8;

// Random bytes over a standard index's header may take both signs of its kind, and the chunk id
// with them. One that a super index names is still known by what it indexes: one of its first
// entries names a whole chunk of the stream's id and of the entry's size, counted from the base that
// the header keeps. Bytes that are no standard index of the stream seldom do; the count is then the
// index's least believed field, and the stream's id is its chunks'. Nor can its size be believed:
// the entries that the super index gives it bound it, so that the chunks behind it are never read
// as its entries.
std::optional<IndexHeader> ReadStandardIndexHeader(const CNoBufferingFile& file, ConstByteSpan body,
                                                   ChunkId streamsId, std::uint32_t listedEntries,
                                                   bool& wasDamaged) {
    FieldReader fields(body);
    bool isDamaged = false;
    if (auto header = ReadIndexHeader(fields, avi::kIndexOfChunks, avi::kStandardEntryBytes, isDamaged)) {
        wasDamaged |= isDamaged;
        return header;
    }
    if (body.size() < avi::kIndexHeaderBytes) return std::nullopt;
    FieldReader start(body);
    // An entry size that an index of another kind has tells that kind, and no damage.
    const std::uint32_t entryBytes = start.U16() * 4u;
    const std::uint8_t subType = start.U8();
    if (entryBytes != avi::kStandardEntryBytes && TellsAnotherKind(entryBytes, subType)) return std::nullopt;
    start.Skip(1);  // Type.
    IndexHeader header{.count = start.U32(), .chunkId = start.Code()};
    const std::uint64_t base = start.U64();
    const std::uint64_t held = (body.size() - avi::kIndexHeaderBytes) / avi::kStandardEntryBytes;
    // Where the header still gives the kind of the stream's chunks, such as "wb", whole or but for the
    // stream's number that random bytes over the header took with its size and count, that is a sign
    // of its own: the chunk that an entry names tells the index then by its size alone, as damage may
    // have taken its id too, as long as that id is none that a writer gives another chunk. So may the
    // chunk keep the kind, whose stream's number alone damage took: a chunk of another kind, a
    // frame's for a sound index, still tells none.
    const auto isOfTheStreamsKind = [&](ChunkId id) {
        return IsFrameOrSoundId(id) && id[2] == streamsId[2] && id[3] == streamsId[3];
    };
    const bool keepsTheStreamsKind = header.chunkId[2] == streamsId[2] && header.chunkId[3] == streamsId[3];
    const auto tells = [&](std::uint64_t i) {
        const ConstByteSpan entry =
            body.subspan(avi::kIndexHeaderBytes + i * avi::kStandardEntryBytes, avi::kStandardEntryBytes);
        const std::optional<Chunk> chunk = ChunkOfItsSize(file, entry, base);
        return chunk && (chunk->id == streamsId ||
                         (keepsTheStreamsKind && (!IsWritersId(chunk->id) || isOfTheStreamsKind(chunk->id))));
    };
    bool namesAChunk = false;
    for (std::uint64_t i = 0; i < std::min<std::uint64_t>(held, kEntriesThatTellAnIndex) && !namesAChunk; ++i)
        namesAChunk = tells(i);
    if (!namesAChunk) return std::nullopt;
    header.chunkId = streamsId;
    // The random bytes took the count too, so it is no more believed than a count that gives more
    // entries than the index holds: the entries end where a whole chunk starts among them.
    header.count = static_cast<std::uint32_t>(std::min<std::uint64_t>({header.count, held, listedEntries}));
    header.countedMore = true;
    wasDamaged = true;
    return header;
}

/// A stretch of an index's entries that a disk wrote twice: the copy holds `copied` entries of the
/// index grown to `size`, from `firstCopied` on. Once it is set aside, the places from `entries` on
/// are empty.
struct EntriesWrittenTwice {
    std::uint32_t size = 0;
    std::uint32_t firstCopied = 0;
    std::uint32_t copied = 0;
    std::uint32_t entries = UINT32_MAX;
};

/// The offsets of the standard index entries in `body` from `from` up to `to`, but for those from
/// `skipped` up to `skippedEnd`. An offset of 0 gives the place in front of the base, which is no
/// chunk of the list: zeros took that entry's offset, and entries that zeros took alike name no
/// chunk in common.
std::set<std::uint32_t> OffsetsOf(ConstByteSpan body, std::uint64_t from, std::uint64_t to,
                                  std::uint64_t skipped = 0, std::uint64_t skippedEnd = 0) {
    std::set<std::uint32_t> offsets;
    for (std::uint64_t at = from; at + avi::kStandardEntryBytes <= to; at += avi::kStandardEntryBytes) {
        const std::uint32_t offset = LoadLe<std::uint32_t>(body.data() + at);
        if (offset != 0 && (at < skipped || at >= skippedEnd)) offsets.insert(offset);
    }
    return offsets;
}

/// Whether the standard index entry is all zeros: a place that holds no entry.
bool IsEmptyEntry(ConstByteSpan entry) {
    return std::ranges::all_of(entry, [](std::uint8_t byte) { return byte == 0; });
}

/// Whether the standard index entry's offset gives the start of a chunk of the stream whose chunks
/// have `id`: one of that id, whatever size the entry gives, or one of the entry's size whose id
/// damage took, such as a frame chunk's under another number. A chunk of another kind, a list's, a
/// filler's or an index's is none.
bool PlacesAStreamsChunk(const CNoBufferingFile& file, ConstByteSpan entry, std::uint64_t base, ChunkId id) {
    if (PlacesAChunkOf(file, entry, base, id)) return true;
    const std::optional<Chunk> chunk = ChunkOfItsSize(file, entry, base);
    const auto isOfItsKind = [&](ChunkId other) {
        return IsFrameOrSoundId(other) && other[2] == id[2] && other[3] == id[3];
    };
    return chunk && (!IsWritersId(chunk->id) || isOfItsKind(chunk->id));
}

// Whether the `pushed` bytes in `body` from `size`, the index's size as its writer gave it, are
// entries that a stretch written twice pushed there: each gives the place of a chunk of the stream,
// whatever size random bytes left it, or, where random bytes took its place too, of no whole chunk
// at all, though the last one, which ends where the next chunk starts whole, still gives its
// chunk's place; a stretch of their length stands right in front of an equal
// one, the copy names no chunk but those that the entries kept name too, and the pushed entries
// none of theirs. An entry deleted from the index leaves its last place empty, behind the count:
// the copy may push that place, or places that the writer left empty, behind the size, where they
// are no chunk either. The count, which the deletion may have left as it was, then ends in front
// of every empty place once the copy is set aside, so that none of them is read as an entry.
std::optional<EntriesWrittenTwice> PushedByACopy(const CNoBufferingFile& file, ConstByteSpan body,
                                                 std::uint64_t size, std::uint64_t pushed,
                                                 ChunkId streamsId) {
    const std::uint64_t first = avi::kIndexHeaderBytes;
    const std::uint64_t end = size + pushed;
    if (end > body.size()) return std::nullopt;
    const std::uint64_t base = LoadLe<std::uint64_t>(body.data() + 12);
    const auto entryAt = [&](std::uint64_t at) { return body.subspan(at, avi::kStandardEntryBytes); };
    std::uint64_t named = end;
    while (named > size && IsEmptyEntry(entryAt(named - avi::kStandardEntryBytes)))
        named -= avi::kStandardEntryBytes;
    if (named > size &&
        !PlacesAStreamsChunk(file, entryAt(named - avi::kStandardEntryBytes), base, streamsId))
        return std::nullopt;
    for (std::uint64_t at = size; at < named; at += avi::kStandardEntryBytes) {
        const ConstByteSpan entry = entryAt(at);
        if (!PlacesAStreamsChunk(file, entry, base, streamsId) &&
            ReadWholeChunk(file, base + LoadLe<std::uint32_t>(entry.data()) - kChunkHeaderBytes))
            return std::nullopt;
    }
    std::uint32_t entriesKept = UINT32_MAX;
    if (named < end) {
        std::uint64_t entries = end;
        while (entries > first && IsEmptyEntry(entryAt(entries - avi::kStandardEntryBytes)))
            entries -= avi::kStandardEntryBytes;
        if (entries < first + pushed) return std::nullopt;
        entriesKept = static_cast<std::uint32_t>((entries - first - pushed) / avi::kStandardEntryBytes);
    }
    const std::set<std::uint32_t> pushedOffsets = OffsetsOf(body, size, named);
    for (std::uint64_t from = 0; from + 2 * pushed <= end; ++from) {
        if (!std::ranges::equal(body.subspan(from, pushed), body.subspan(from + pushed, pushed))) continue;
        // Setting aside any stretch of the copy's length among the repeated bytes gives the same
        // entries, so the one that starts at an entry's place is set aside.
        const std::uint64_t copy = first + (std::max(from, first) - first + avi::kStandardEntryBytes - 1) /
                                               avi::kStandardEntryBytes * avi::kStandardEntryBytes;
        if (copy > from + pushed || copy + pushed > end) continue;
        // Zeros repeat themselves: a run of zeroed entries names no chunk, so it shows no copy.
        if (IsEmptyEntry(body.subspan(copy, pushed))) continue;
        const std::set<std::uint32_t> kept = OffsetsOf(body, first, end, copy, copy + pushed);
        const std::set<std::uint32_t> keptInTheSize = OffsetsOf(body, first, size, copy, copy + pushed);
        // A copy that starts inside an entry or in the header leaves one entry of the stretch set
        // aside made of two, which names no chunk of the stream: made of the header's zeros, it
        // may read as an empty chunk of zeros in the headers.
        bool copiesKept = true;
        for (std::uint64_t at = copy; at < copy + pushed && copiesKept; at += avi::kStandardEntryBytes) {
            const ConstByteSpan entry = body.subspan(at, avi::kStandardEntryBytes);
            copiesKept = kept.contains(LoadLe<std::uint32_t>(entry.data())) ||
                         !NamesAChunkOf(file, entry, base, streamsId);
        }
        const bool namedElsewhere = std::ranges::any_of(
            pushedOffsets, [&](std::uint32_t offset) { return keptInTheSize.contains(offset); });
        if (!copiesKept || namedElsewhere) continue;
        return EntriesWrittenTwice{
            .size = static_cast<std::uint32_t>(end),
            .firstCopied = static_cast<std::uint32_t>((copy - first) / avi::kStandardEntryBytes),
            .copied = static_cast<std::uint32_t>(pushed / avi::kStandardEntryBytes),
            .entries = entriesKept};
    }
    return std::nullopt;
}

// Bytes written twice inside a standard index's entries, its size kept, push as many of its last
// entries behind the end that its size gives, into bytes that are no chunk, up to where the next
// chunk starts whole or the file ends; or the index was grown there already, by a count that gives
// them. Those entries name the stream's whole chunks that no other entry names, and the copy, right
// behind the stretch that it repeats, names chunks named before: read as they stand, the entries
// would show the copied frames twice and lose the pushed ones, every frame in between off its
// sound, or play a sound chunk twice. Set aside, the copy leaves the entries as the writer wrote
// them.
//
//   entries   5  6  7 | 8       size's end: |     ->   5  6  7  8
//   file      5  6  7   6  7  8  chunk
std::optional<EntriesWrittenTwice> FindEntriesWrittenTwice(const CNoBufferingFile& file, const Chunk& index,
                                                           ChunkId streamsId) {
    std::array<std::uint8_t, 4> sizeField{};
    if (file.ReadAt(index.position + 4, sizeField) != sizeField.size()) return std::nullopt;
    const std::uint32_t written = std::min(LoadLe<std::uint32_t>(sizeField.data()), index.size);
    if (written < avi::kIndexHeaderBytes + avi::kStandardEntryBytes || written % 2 != 0) return std::nullopt;
    // The copy repeats bytes that the written size holds, so it is no longer than its entries.
    const std::uint64_t most = std::min<std::uint64_t>(written - avi::kIndexHeaderBytes, kMaxIndexBytes);
    Bytes body(std::uint64_t{index.size} + most + kChunkHeaderBytes);
    body.resize(file.ReadAt(index.body(), body));
    const ConstByteSpan bytes(body);
    if (written < index.size) {
        const std::uint64_t pushed = index.size - written;
        if (pushed % avi::kStandardEntryBytes != 0 || pushed > most) return std::nullopt;
        return PushedByACopy(file, bytes, written, pushed, streamsId);
    }
    if (index.end() >= file.GetLength() || ReadWholeChunk(file, index.end())) return std::nullopt;
    for (std::uint64_t pushed = avi::kStandardEntryBytes; pushed <= most;
         pushed += avi::kStandardEntryBytes) {
        const std::uint64_t end = written + pushed;
        // An index that ends the file, as the last sound index of a capture does, has its pushed
        // entries run up to the file's end, with no chunk behind them.
        if (index.body() + end == file.GetLength())
            return PushedByACopy(file, bytes, written, pushed, streamsId);
        if (end + kChunkHeaderBytes > bytes.size()) break;
        if (LooksLikeChunkId(ChunkId(LoadLe<std::uint32_t>(bytes.data() + end))) &&
            ReadWholeChunk(file, index.body() + end))
            return PushedByACopy(file, bytes, written, pushed, streamsId);
    }
    return std::nullopt;
}

/// Appends the index's entries to `entries`. An index that names another stream's chunks than the
/// super index that lists it is damaged; one that names chunks of another kind, such as a sound
/// index where a frame index belongs, gives none of this stream's.
std::optional<StandardIndex> ReadStandardIndex(const CNoBufferingFile& file, const Chunk& chunk,
                                               ChunkId streamsId, std::uint32_t listedEntries,
                                               std::vector<NamedChunk>& entries, bool& wasDamaged) {
    const std::optional<EntriesWrittenTwice> writtenTwice = FindEntriesWrittenTwice(file, chunk, streamsId);
    Chunk grown = chunk;
    if (writtenTwice) grown.size = writtenTwice->size;
    auto body = ReadBody(file, grown, kMaxIndexBytes);
    if (!body) {
        return std::nullopt;
    }
    if (writtenTwice) {
        const auto copy = body->begin() + avi::kIndexHeaderBytes +
                          std::ptrdiff_t{writtenTwice->firstCopied} * avi::kStandardEntryBytes;
        body->erase(copy, copy + std::ptrdiff_t{writtenTwice->copied} * avi::kStandardEntryBytes);
        wasDamaged = true;
    }
    const auto header = ReadStandardIndexHeader(file, *body, streamsId, listedEntries, wasDamaged);
    if (!header || entries.size() + header->count > kMaxStreamEntries ||
        IsOfAnotherKind(header->chunkId, streamsId)) {
        return std::nullopt;
    }
    wasDamaged |= header->chunkId != streamsId;
    FieldReader fields(*body);
    fields.Skip(12);  // The header read above.
    const std::uint64_t base = fields.U64();
    fields.Skip(4);
    const ConstByteSpan held = ConstByteSpan(*body).subspan(avi::kIndexHeaderBytes);
    // Entries set aside as a copy leave the others no longer at their places in the file: they end
    // where the next chunk starts, which is what the copy was found by.
    const std::uint32_t counted =
        header->countedMore && !writtenTwice
            ? EntriesBeforeAChunk(file, chunk, held, header->count, base, header->chunkId)
            : header->count;
    const std::uint32_t count =
        writtenTwice ? std::min(counted, writtenTwice->entries)
                     : EntriesBeforeAWritersChunk(file, chunk, held, counted, base, header->chunkId);
    wasDamaged |= count < counted;
    // An index whose header random bytes took has no size to believe either: it ends behind the
    // entries that it holds, so that the chunks behind them stay the list's to be found.
    Chunk extent = grown;
    if (header->countedMore && !writtenTwice) {
        extent.size = static_cast<std::uint32_t>(std::min<std::uint64_t>(
            chunk.size, avi::kIndexHeaderBytes + std::uint64_t{count} * avi::kStandardEntryBytes));
    }
    const StandardIndex index{.chunk = extent, .entries = {entries.size(), count}};
    entries.reserve(entries.size() + count);
    // A writer's dropped frame names the chunk of the frame that it repeats, or an empty chunk of its
    // own; so, as the format stands, does an entry of place 0 and size 0. But where the zeros run on
    // into the low bytes of the next entry's offset, or from the high bytes of the one before's
    // size, and that entry no longer gives its chunk, zeros took another frame entry with this one:
    // it is what is left of a run of them, and stands for a chunk of the hole they leave.
    const std::optional<Chunk> atTheBase = ReadChunk(file, base - kChunkHeaderBytes);
    const bool isAChunkAtTheBase = atTheBase && atTheBase->id == header->chunkId;
    const auto entryAt = [&](std::uint32_t i) {
        return held.subspan(std::size_t{i} * avi::kStandardEntryBytes, avi::kStandardEntryBytes);
    };
    const auto isHeld = [&](std::uint64_t i) { return (i + 1) * avi::kStandardEntryBytes <= held.size(); };
    const auto isTakenWithANeighbour = [&](std::uint32_t i) {
        if (isAChunkAtTheBase || !isHeld(i) || !IsEmptyEntry(entryAt(i))) return false;
        const bool intoTheNext = i + 1 < count && isHeld(i + 1) && entryAt(i + 1)[0] == 0 &&
                                 !PlacesAChunkOf(file, entryAt(i + 1), base, header->chunkId);
        const bool fromTheOneBefore = i > 0 && entryAt(i - 1)[avi::kStandardEntryBytes - 1] == 0 &&
                                      !NamesAChunkOf(file, entryAt(i - 1), base, header->chunkId);
        return intoTheNext || fromTheOneBefore;
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t position = base + fields.U32() - kChunkHeaderBytes;
        entries.push_back({header->chunkId,
                           {.position = position, .size = fields.U32() & ~kNotKeyFrameBit},
                           isTakenWithANeighbour(i)});
    }
    return index;
}

/// The movie list of the RIFF chunk that holds the index: the list that holds it, or the last one
/// before it.
std::optional<std::size_t> ListOfIndex(std::span<const Chunk> movieLists, std::uint64_t position) {
    const auto after =
        std::ranges::find_if(movieLists, [&](const Chunk& movie) { return movie.firstChild() > position; });
    if (after == movieLists.begin()) return std::nullopt;
    return after - movieLists.begin() - 1;
}

/// Where the chunks of the RIFF chunk whose movie list is `list` lie: from its first chunk up to
/// the next RIFF chunk's movie list.
bool LiesInRiffOf(std::span<const Chunk> movieLists, std::size_t list, std::uint64_t position) {
    const std::uint64_t end = list + 1 < movieLists.size() ? movieLists[list + 1].position : UINT64_MAX;
    return position >= movieLists[list].firstChild() && position < end;
}

/// Whether every entry of the index that names a chunk names one of another RIFF chunk than the
/// one whose movie list is `own`: such an index, a copy of another's, is no index of its own list.
bool NamesAnotherRiffsChunks(std::span<const Chunk> movieLists, std::size_t own,
                             std::span<const NamedChunk> entries) {
    bool namesAny = false;
    for (const NamedChunk& entry : entries) {
        if (entry.chunk.size == 0) continue;
        const std::uint64_t at = entry.chunk.position;
        if (LiesInRiffOf(movieLists, own, at)) return false;
        bool isInAnother = false;
        for (std::size_t list = 0; list < movieLists.size() && !isInAnother; ++list) {
            isInAnother = LiesInRiffOf(movieLists, list, at);
        }
        if (!isInAnother) return false;
        namesAny = true;
    }
    return namesAny;
}

/// The places of the chunks that the indexes read so far name, sorted: kept from one index to the
/// next, so that telling a copy costs each index a look-up of its own entries alone.
class NamedBefore {
public:
    void Add(std::span<const NamedChunk> entries) {
        const auto added = static_cast<std::ptrdiff_t>(m_places.size());
        for (const NamedChunk& entry : entries) {
            if (entry.chunk.size != 0) m_places.push_back(entry.chunk.position);
        }
        const auto middle = m_places.begin() + added;
        if (!std::is_sorted(middle, m_places.end())) std::sort(middle, m_places.end());
        if (middle != m_places.begin() && middle != m_places.end() && *middle < *(middle - 1))
            std::inplace_merge(m_places.begin(), middle, m_places.end());
    }
    bool Has(std::uint64_t position) const { return std::ranges::binary_search(m_places, position); }

private:
    std::vector<std::uint64_t> m_places;
};

/// Whether the entry names a chunk that the file could hold: one of size 0 is a dropped frame, and
/// one that runs past the file's end, as bytes written over an index's last entries leave it, or
/// that stands in front of its start, as a zeroed offset counted from a base of 0 leaves it, names
/// nothing, so none tells whether its index is a copy of another.
bool NamesAHeldPlace(const NamedChunk& entry, std::uint64_t fileLength) {
    const std::uint64_t place = entry.chunk.position;
    return entry.chunk.size != 0 && place < fileLength &&
           fileLength - place >= kChunkHeaderBytes + std::uint64_t{entry.chunk.size};
}

/// Whether every entry of the index that names a chunk names one that an index read before named
/// too: such an index, a copy of another's put elsewhere, gives no chunk of its own, and reading it
/// would give its chunks twice.
bool NamesOnlyChunksNamedBefore(std::span<const NamedChunk> own, const NamedBefore& named,
                                std::uint64_t fileLength) {
    bool namesAny = false;
    for (const NamedChunk& entry : own) {
        if (!NamesAHeldPlace(entry, fileLength)) continue;
        if (!named.Has(entry.chunk.position)) return false;
        namesAny = true;
    }
    return namesAny;
}

/// Whether the chunk begins as a standard index of the stream whose chunks have `streamsId` does.
bool StartsStandardIndex(const CNoBufferingFile& file, const Chunk& chunk, ChunkId streamsId) {
    // Of a cut index, the entries that the file holds.
    const std::uint64_t held = file.GetLength() > chunk.body() ? file.GetLength() - chunk.body() : 0;
    const auto start =
        ReadBody(file, chunk,
                 std::min<std::uint64_t>(
                     held, avi::kIndexHeaderBytes + kEntriesThatTellAnIndex * avi::kStandardEntryBytes));
    if (!start || start->size() < avi::kIndexHeaderBytes) return false;
    bool ignored = false;
    return ReadStandardIndexHeader(file, *start, streamsId, UINT32_MAX, ignored).has_value();
}

/// Where the zeroed entries from `at` end: a writer that keeps room for more entries than it has
/// used leaves them zero behind the count's.
std::uint64_t BehindUnusedEntries(const CNoBufferingFile& file, std::uint64_t at, std::uint64_t end) {
    constexpr std::size_t kBlockBytes = std::size_t{avi::kStandardEntryBytes} * 4096;
    Bytes block;
    while (at + avi::kStandardEntryBytes <= end) {
        block.resize(std::min<std::uint64_t>(kBlockBytes, end - at));
        block.resize(file.ReadAt(at, block) / avi::kStandardEntryBytes * avi::kStandardEntryBytes);
        if (block.empty()) break;
        const auto used = std::ranges::find_if(block, [](std::uint8_t byte) { return byte != 0; });
        const std::size_t zeroed = static_cast<std::size_t>(used - block.begin());
        at += zeroed / avi::kStandardEntryBytes * avi::kStandardEntryBytes;
        if (used != block.end()) break;
    }
    return at;
}

// Whether `id`, of a chunk that an entry of the stream whose chunks have `own` names at its size, is
// that chunk's id as damage left it: one that no writer gives a chunk, or a stream's id of the same
// kind that no stream the headers list writes, such as a sound chunk's under the pictures' number.
// A list's, a filler's, an index's, or a chunk of another kind or of another listed stream is none.
bool IsTheStreamsDamagedId(ChunkId id, ChunkId own, const MovieStreams& streams) {
    if (!IsWritersId(id)) return true;
    if (!IsFrameOrSoundId(id) || IsOfAnotherKind(id, own)) return false;
    const int number = (id[0] - '0') * 10 + (id[1] - '0');
    const bool isSound = id[2] == 'w';
    const bool isWrittenByAListedStream = number < streams.count && !IsOfStream(own, number) &&
                                          !(number == streams.video && isSound) &&
                                          !(streams.audio && number == *streams.audio && !isSound);
    return !isWrittenByAListedStream;
}

// What the chunk that a standard index entry names is to the stream whose chunks have `id`.
enum class Named { Nothing, OwnChunk, OthersChunk };

// A chunk of the stream, whose header may be damaged: the place holds the stream's id, whatever the
// size says, or a chunk of the entry's size whose id damage took. Another listed stream's chunk, an
// index, a list or a filler is another's; bytes that are no header are nothing.
Named WhatTheEntryNames(const CNoBufferingFile& file, ConstByteSpan entry, std::uint64_t base, ChunkId id,
                        const MovieStreams& streams) {
    FieldReader fields(entry);
    const std::uint64_t position = base + fields.U32() - kChunkHeaderBytes;
    const std::optional<Chunk> chunk = ReadChunk(file, position);
    if (!chunk) return Named::Nothing;
    if (chunk->id == id) return Named::OwnChunk;
    if (ChunkOfItsSize(file, entry, base))
        return IsTheStreamsDamagedId(chunk->id, id, streams) ? Named::OwnChunk : Named::OthersChunk;
    return IsWritersId(chunk->id) ? Named::OthersChunk : Named::Nothing;
}

// Whether the entries that a count gives beyond its index's size stand: the last of them that
// names a chunk at all, past the dropped frames that a writer may end with, names a chunk of the
// stream, or names nothing where the one before it does, as one damaged entry among the index's
// own leaves it. An index whose count was damaged would otherwise take the bytes behind it as its
// entries: zeros over the next index's header, as often as not, read as dropped frames, and its
// entries naming another stream's chunks, or random bytes naming nothing, entry after entry.
bool CountStandsBeyondItsSize(const CNoBufferingFile& file, const Chunk& index, std::uint32_t count,
                              ChunkId streamsId, const MovieStreams& streams) {
    const std::uint32_t held = index.size > avi::kIndexHeaderBytes
                                   ? (index.size - avi::kIndexHeaderBytes) / avi::kStandardEntryBytes
                                   : 0;
    if (count <= held) return true;
    // Dropped frames that a writer ends a run with are few: a longer run of zeros is no entries.
    constexpr std::uint32_t kEntriesLookedAt = 4096;
    // One entry more than the count gives beyond the size: the one before a damaged last entry.
    const std::uint32_t looked = std::min({count - held + 1, count, kEntriesLookedAt});
    Bytes entries(std::size_t{looked} * avi::kStandardEntryBytes);
    const std::uint64_t first =
        index.body() + avi::kIndexHeaderBytes + std::uint64_t{count - looked} * avi::kStandardEntryBytes;
    std::array<std::uint8_t, 8> baseField{};
    if (file.ReadAt(first, entries) != entries.size() ||
        file.ReadAt(index.body() + 12, baseField) != baseField.size())
        return false;
    const std::uint64_t base = LoadLe<std::uint64_t>(baseField.data());
    bool lastNamesNothing = false;
    for (std::uint32_t i = looked; i-- > 0;) {
        const ConstByteSpan entry = ConstByteSpan(entries).subspan(std::size_t{i} * avi::kStandardEntryBytes,
                                                                   avi::kStandardEntryBytes);
        if ((LoadLe<std::uint32_t>(entry.data() + 4) & ~kNotKeyFrameBit) == 0) continue;
        // Zeros alone beyond the size are no dropped frames of the index's own.
        if (!lastNamesNothing && count - looked + i < held) return false;
        const Named named = WhatTheEntryNames(file, entry, base, streamsId, streams);
        if (named != Named::Nothing || lastNamesNothing) return named == Named::OwnChunk;
        lastNamesNothing = true;
    }
    return false;
}

// A standard index whose size leads into bytes that are no chunk holds as many entries as its count
// says, where those and the unused entries behind them lead to the next chunk or to the end of its
// movie list, and where those entries stand. The list's end is one only where a chunk, or the
// file's end, follows it: bytes written twice inside the list move what follows, and the last
// entries that the count gives with it.
Chunk WithItsEntries(const CNoBufferingFile& file, Chunk index, const Chunk& movie, ChunkId streamsId,
                     const MovieStreams& streams, bool& wasDamaged) {
    const std::uint64_t listEnd = std::min(movie.end(), file.GetLength());
    const bool endsTheList = listEnd == file.GetLength() || ReadWholeChunk(file, listEnd).has_value();
    const auto isFollowed = [&](std::uint64_t end) {
        return (end == listEnd && endsTheList) || ReadWholeChunk(file, end).has_value();
    };
    if (isFollowed(index.end())) return index;
    const std::optional<std::uint32_t> count = EntryCountOf(file, index);
    if (!count) return index;
    const std::uint64_t counted = avi::kIndexHeaderBytes + std::uint64_t{avi::kStandardEntryBytes} * *count;
    if (counted > kMaxIndexBytes) return index;
    const std::uint64_t end =
        BehindUnusedEntries(file, index.body() + counted, std::min(listEnd, index.body() + kMaxIndexBytes));
    // Where the count is not believed, the index holds what its size holds, and is told as damaged
    // when it is read; the movie list gives the chunks that it names no more.
    if (!isFollowed(end) || !CountStandsBeyondItsSize(file, index, *count, streamsId, streams)) return index;
    index.size = static_cast<std::uint32_t>(end - index.body());
    wasDamaged = true;
    return index;
}

// An index whose size runs over the next one, or over the next RIFF chunk's movie list, has its
// size wrong and holds what lies before them: so the indexes read no byte twice, and a small file
// asks for little work. The next one may be another stream's, whose super index names it: a frame
// index whose size and count were damaged would read that sound index's header as its entries, and
// its zeros as a dropped frame. `indexes` are in the file's order.
void EndBeforeWhatFollows(const CNoBufferingFile& file, std::span<const Chunk> movieLists,
                          std::span<Chunk> indexes, std::span<const Chunk> othersIndexes, bool& wasDamaged) {
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        Chunk& index = indexes[i];
        const std::size_t list = *ListOfIndex(movieLists, index.position);
        std::uint64_t limit = list + 1 < movieLists.size() ? movieLists[list + 1].position : UINT64_MAX;
        if (i + 1 < indexes.size()) limit = std::min(limit, indexes[i + 1].position);
        for (const Chunk& other : othersIndexes) {
            if (other.position > index.position) limit = std::min(limit, other.position);
        }
        // One that the file's end cuts holds the entries that it holds whole, as a cut movie list
        // holds its whole chunks.
        limit = std::min(limit, file.GetLength());
        limit = std::max(limit, index.body());
        if (index.body() + index.size <= limit) continue;
        index.size = static_cast<std::uint32_t>(limit - index.body());
        wasDamaged = true;
    }
}

/// A place that a super index entry names where no standard index stands, and the size that the
/// entry gives the index, its chunk header counted.
struct LostPlace {
    std::uint64_t position = 0;
    std::uint32_t size = 0;
};

/// The standard indexes of one stream that a super index lists, in the file's order, and the id of
/// the chunks that they index.
struct ListedIndexes {
    ChunkId chunkId;
    std::vector<Chunk> chunks;
    /// Some entry names a place in the movie lists, whether or not a standard index stands there.
    bool namesAPlace = false;
    /// It counts no entry, though it still gives the id of the chunks that it indexes: damage to
    /// its count, since a writer gives the frames' index a place as soon as it writes one, and the
    /// movie lists and their standard indexes still give the frames. Where its chunk id is lost as
    /// well, zeros took the super index itself, which then says nothing of the frames.
    bool countsNone = false;
    /// By each index's place, the most entries that the super index gives it: by its size, or by
    /// its duration, whichever allows more.
    std::map<std::uint64_t, std::uint32_t> listedEntries;
    /// Some entry names no standard index of the stream: a place outside the movie lists, one named
    /// before, or one that holds none.
    bool lostAnIndex = false;
    /// The places in the movie lists that entries name where no standard index stands.
    std::vector<LostPlace> lostPlaces;
    /// By the place of a standard index that the movie lists hold and no entry names, the lost place
    /// nearest in front of it in its RIFF chunk: where the index once stood, had bytes written in
    /// moved it.
    std::map<std::uint64_t, std::uint64_t> namedAt;
    /// Standard indexes that the movie lists hold and that give no chunk of their own, found as far
    /// behind a lost place as every chunk that their entries name stands behind the entry's place:
    /// bytes written in front of them pushed them with their chunks, away from the base that their
    /// entries count from. None is read, but each shows the push.
    std::vector<MovedIndex> pushedUnread;
};

/// The most entries that a super index entry of `size` and `duration` gives its standard index.
std::uint32_t ListedEntries(std::uint32_t size, std::uint32_t duration) {
    const std::uint32_t headerBytes = kChunkHeaderBytes + avi::kIndexHeaderBytes;
    const std::uint32_t bySize = size > headerBytes ? (size - headerBytes) / avi::kStandardEntryBytes : 0;
    return std::max(bySize, duration);
}

/// The standard indexes that the super index names. A place that holds none, or that another entry
/// named already, is damage. Nothing when the super index could not be read.
std::optional<ListedIndexes> ListStandardIndexes(const CNoBufferingFile& file, const Chunk& superIndex,
                                                 std::span<const Chunk> movieLists,
                                                 const MovieStreams& streams, bool& wasDamaged) {
    const auto body = ReadBody(file, superIndex, kMaxIndexBytes);
    if (!body) {
        return std::nullopt;
    }
    FieldReader fields(*body);
    const auto header = ReadIndexHeader(fields, avi::kIndexOfIndexes, avi::kSuperEntryBytes, wasDamaged);
    if (!header) {
        return std::nullopt;
    }
    fields.Skip(12);  // Reserved.
    ListedIndexes listed{.chunkId = header->chunkId,
                         .countsNone = header->count == 0 && IsFrameOrSoundId(header->chunkId)};
    wasDamaged |= listed.countsNone;
    std::set<std::uint64_t> named;
    for (std::uint32_t i = 0; i < header->count; ++i) {
        const std::uint64_t place = fields.U64();
        const std::uint32_t size = fields.U32();
        const std::uint32_t duration = fields.U32();
        // A place named again costs nothing, however often a forged super index repeats it.
        const auto chunk = named.contains(place) ? std::nullopt : ReadChunk(file, place);
        const auto list = chunk ? ListOfIndex(movieLists, chunk->position) : std::nullopt;
        if (!list) {
            wasDamaged = true;
            listed.lostAnIndex = true;
            continue;
        }
        listed.namesAPlace = true;
        const Chunk index =
            WithItsEntries(file, *chunk, movieLists[*list], header->chunkId, streams, wasDamaged);
        if (!StartsStandardIndex(file, index, header->chunkId)) {
            wasDamaged = true;
            listed.lostAnIndex = true;
            listed.lostPlaces.push_back({.position = place, .size = size});
            continue;
        }
        named.insert(index.position);
        listed.chunks.push_back(index);
        listed.listedEntries.emplace(index.position, ListedEntries(size, duration));
    }
    std::ranges::sort(listed.chunks, {}, &Chunk::position);
    return listed;
}

/// The id of the chunks that the index's header says that it indexes.
ChunkId IndexedChunkId(const CNoBufferingFile& file, const Chunk& index) {
    const auto start = ReadBody(file, index, avi::kIndexHeaderBytes);
    if (!start || start->size() < avi::kIndexHeaderBytes) return {};
    FieldReader fields(*start);
    fields.Skip(8);  // Longs per entry, sub type, type and count.
    return fields.Code();
}

/// Whether the chunk is a standard index: by its id, or, where damage took the id, by a header that
/// names a stream's chunks and entries that name that stream's chunks, as a writer left it.
bool IsStandardIndex(const CNoBufferingFile& file, const Chunk& chunk, const MovieStreams& streams) {
    if (chunk.id[0] == 'i' && chunk.id[1] == 'x') return true;
    if (chunk.id == "LIST" || IsFrameChunk(chunk.id, streams) || IsSoundChunk(chunk.id, streams))
        return false;
    const ChunkId id = IndexedChunkId(file, chunk);
    return (IsFrameChunk(id, streams) || IsSoundChunk(id, streams)) && StartsStandardIndex(file, chunk, id);
}

/// The list, grown to end at `end`.
Chunk ReachingTo(Chunk list, std::uint64_t end) {
    list.size = static_cast<std::uint32_t>(std::min<std::uint64_t>(end - list.body(), UINT32_MAX));
    return list;
}

/// The movie list, grown up to the RIFF chunk behind it where its size ends short of that: bytes
/// put into a list whose size was left as it was push its last chunks, and the standard index that
/// the writer put at its end, behind the end that its size gives. The last list is grown so up to
/// the file's end, which such bytes push its last chunks towards as well.
Chunk ReachingToTheNextRiff(std::span<const Chunk> movieLists, std::size_t list, std::uint64_t fileEnd) {
    const Chunk& movie = movieLists[list];
    const std::uint64_t nextRiff =
        list + 1 == movieLists.size() ? fileEnd : movieLists[list + 1].position - kListHeaderBytes;
    return nextRiff > movie.end() ? ReachingTo(movie, nextRiff) : movie;
}

/// Whether a later RIFF chunk's header whose id damage took stands at the place: the outline knows
/// it by no id, and its type tells it.
bool HoldsADamagedRiffHeader(const CNoBufferingFile& file, std::uint64_t place) {
    std::array<std::uint8_t, 12> header{};
    if (file.ReadAt(place, header) != header.size()) return false;
    FieldReader fields(header);
    const ChunkId id = fields.Code();
    fields.Skip(4);  // Size.
    return id != "RIFF" && fields.Code() == "AVIX";
}

/// The chunks of the movie list, and of the movie list of a RIFF chunk whose header it took in
/// where that header's id was damaged: a list grown over it to what follows hides its chunks, the
/// standard indexes among them.
std::vector<Chunk> ChunksOfTheMovieList(const CNoBufferingFile& file, const Chunk& movie,
                                        const MovieStreams& streams) {
    std::vector<Chunk> chunks = ListMovieChunks(file, movie, {}, streams).chunks;
    const std::size_t own = chunks.size();
    for (std::size_t i = 0; i < own; ++i) {
        if (!HoldsADamagedRiffHeader(file, chunks[i].position)) continue;
        const auto inner = ReadChunk(file, chunks[i].firstChild());
        if (!inner || !inner->isList("movi")) continue;
        const auto hidden = ListMovieChunks(file, *inner, {}, streams).chunks;
        chunks.insert(chunks.end(), hidden.begin(), hidden.end());
    }
    return chunks;
}

/// Whether the standard index in a movie list is another stream's than the video's: its id names
/// another stream ("ix01"), or, where damage took its id, its header names another stream's chunks.
bool IsAnotherStreamsIndex(const CNoBufferingFile& file, const Chunk& index, const MovieStreams& streams) {
    if (index.id[0] == 'i' && index.id[1] == 'x')
        return index.id[2] != '0' + streams.video / 10 || index.id[3] != '0' + streams.video % 10;
    return IsSoundChunk(IndexedChunkId(file, index), streams);
}

/// Where entries that zeros or garbage took leave a super index naming no place, the standard
/// indexes of the video stream that the movie lists hold still index their RIFF chunks, as a writer
/// left them: each is taken as the super index would have listed it, as long as its own size says.
/// Where the super index's chunk id was lost too, each index's own tells the chunks it indexes. The
/// sound's indexes stand in the same lists, and are passed over whatever chunk id is given: taken for
/// the video's, their entries would be read as frames.
void ListStandardIndexesOfTheMovieLists(const CNoBufferingFile& file, std::span<const Chunk> movieLists,
                                        const MovieStreams& streams, ListedIndexes& listed,
                                        bool& wasDamaged) {
    std::set<std::uint64_t> named;
    for (std::size_t list = 0; list < movieLists.size(); ++list) {
        const Chunk movie = ReachingToTheNextRiff(movieLists, list, file.GetLength());
        for (const Chunk& chunk : ChunksOfTheMovieList(file, movie, streams)) {
            if (!IsStandardIndex(file, chunk, streams) || IsAnotherStreamsIndex(file, chunk, streams))
                continue;
            const ChunkId id =
                IsFrameChunk(listed.chunkId, streams) ? listed.chunkId : IndexedChunkId(file, chunk);
            if (!IsFrameChunk(id, streams) || !StartsStandardIndex(file, chunk, id)) continue;
            listed.chunkId = id;
            const Chunk index = WithItsEntries(file, chunk, movie, id, streams, wasDamaged);
            if (!named.insert(index.position).second) continue;
            listed.namesAPlace = true;
            listed.chunks.push_back(index);
            listed.listedEntries.emplace(index.position, ListedEntries(kChunkHeaderBytes + index.size, 0));
        }
    }
}

/// How far the index stands from the chunks that it names, nearest first: a writer puts a standard
/// index behind the chunks that it names, so one behind them comes before one in front of or among
/// them, and of two on the same side the nearer comes first.
std::pair<bool, std::uint64_t> DistanceFromItsChunks(const Chunk& index, std::span<const NamedChunk> own,
                                                     std::uint64_t fileLength) {
    std::uint64_t first = UINT64_MAX;
    std::uint64_t last = 0;
    for (const NamedChunk& entry : own) {
        if (!NamesAHeldPlace(entry, fileLength)) continue;
        first = std::min(first, entry.chunk.position);
        last = std::max(last, entry.chunk.position);
    }
    if (first == UINT64_MAX) return {false, 0};
    if (index.position >= last) return {false, index.position - last};
    return {true, first > index.position ? first - index.position : 0};
}

/// The places of the chunks that the file could hold that the index's entries name, sorted.
std::vector<std::uint64_t> PlacesNamed(std::span<const NamedChunk> own, std::uint64_t fileLength) {
    std::vector<std::uint64_t> places;
    for (const NamedChunk& entry : own) {
        if (NamesAHeldPlace(entry, fileLength)) places.push_back(entry.chunk.position);
    }
    std::ranges::sort(places);
    places.erase(std::ranges::unique(places).begin(), places.end());
    return places;
}

/// Of each index, another that names every chunk that it names and more, if any: a copy of an index
/// taken before an entry of it was lost, or zeros took the offsets of a run of its entries, or the
/// index whose copy that is, gives nothing that the other does not, whichever stands nearer its
/// chunks.
std::vector<std::optional<std::size_t>> NamedWithMoreByAnother(
    std::span<const std::vector<std::uint64_t>> places) {
    std::multimap<std::uint64_t, std::size_t> byPlace;
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (const std::uint64_t place : places[i]) byPlace.emplace(place, i);
    }
    std::vector<std::optional<std::size_t>> namedWithMoreBy(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i].empty()) continue;
        const auto [first, last] = byPlace.equal_range(places[i].front());
        const auto more = std::find_if(first, last, [&](const auto& other) {
            const std::vector<std::uint64_t>& its = places[other.second];
            return its.size() > places[i].size() && std::ranges::includes(its, places[i]);
        });
        if (more != last) namedWithMoreBy[i] = more->second;
    }
    return namedWithMoreBy;
}

/// Of the indexes read, with their entries in `read`, those that give chunks of their own, in the
/// order in which they are read: one whose every entry names a chunk that `named`, another index
/// with more entries, or an index nearer its chunks names is a copy, put in front of them or over
/// another index's place, and reading it would give those chunks twice. The index it copies may
/// stand later in the file than the copy, so nearness decides, not the order. Indexes are read in
/// their order, but one read in the stead of another that lost an entry is read where that one
/// is, where that one stands nearer its chunks, as a writer put it: a copy put in behind a later
/// run's index would otherwise give its frames behind that run's.
std::vector<std::size_t> OwnIndexes(std::span<const StandardIndex> indexes, std::span<const NamedChunk> read,
                                    NamedBefore named, std::uint64_t fileLength) {
    const auto entriesOf = [&](const StandardIndex& index) {
        return read.subspan(index.entries.first, index.entries.count);
    };
    std::vector<std::vector<std::uint64_t>> places;
    std::vector<std::pair<std::pair<bool, std::uint64_t>, std::size_t>> byNearness;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        places.push_back(PlacesNamed(entriesOf(indexes[i]), fileLength));
        byNearness.emplace_back(DistanceFromItsChunks(indexes[i].chunk, entriesOf(indexes[i]), fileLength),
                                i);
    }
    std::ranges::sort(byNearness);
    const std::vector<std::optional<std::size_t>> namedWithMoreBy = NamedWithMoreByAnother(places);
    std::vector<bool> isOwn(indexes.size(), false);
    for (const auto& [nearness, i] : byNearness) {
        const auto own = entriesOf(indexes[i]);
        if (namedWithMoreBy[i] || NamesOnlyChunksNamedBefore(own, named, fileLength)) continue;
        named.Add(own);
        isOwn[i] = true;
    }
    std::vector<std::size_t> nearness(indexes.size());
    for (std::size_t rank = 0; rank < byNearness.size(); ++rank) nearness[byNearness[rank].second] = rank;
    std::vector<std::size_t> readAt(indexes.size());
    std::iota(readAt.begin(), readAt.end(), std::size_t{0});
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        const std::optional<std::size_t> more = namedWithMoreBy[i];
        if (more && isOwn[*more] && nearness[i] < nearness[*more]) readAt[*more] = std::min(readAt[*more], i);
    }
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < indexes.size(); ++i)
        if (isOwn[i]) order.push_back(i);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return readAt[i]; });
    return order;
}

/// Whether the entry of nonzero size names a whole chunk of its id and size at its place.
bool NamesItsWholeChunk(const CNoBufferingFile& file, const NamedChunk& entry) {
    if (entry.chunk.size == 0) return false;
    const std::optional<Chunk> chunk = ReadWholeChunk(file, entry.chunk.position);
    return chunk && chunk->id == entry.id && chunk->size == entry.chunk.size;
}

/// The stream's chunks beside the entry's, as the entries in front of and behind it name them.
FrameBeside BesideInTheIndex(std::span<const NamedChunk> entries, std::size_t entry) {
    FrameBeside beside{.frame = entries[entry].chunk};
    if (entry > 0 && entries[entry - 1].chunk.size != 0) beside.before = entries[entry - 1].chunk;
    if (entry + 1 < entries.size() && entries[entry + 1].chunk.size != 0)
        beside.after = entries[entry + 1].chunk;
    return beside;
}

/// Where the chunk behind the entry's starts: behind its body and the pad byte of an odd size.
std::uint64_t PaddedEnd(const IndexEntry& chunk) {
    return chunk.position + kChunkHeaderBytes + chunk.size + chunk.size % 2;
}

/// The tape frame that a DV frame chunk's time code names, where the chunk is a frame of either
/// standard and its first subcode block holds a time code.
std::optional<int> RecordedFrameOf(const CNoBufferingFile& file, const IndexEntry& chunk) {
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        if (chunk.size != FrameBytes(standard)) continue;
        // The header block and the two subcode blocks behind it hold every time code of the first half.
        std::array<std::uint8_t, 3 * kDifBlockBytes> start{};
        if (file.ReadAt(chunk.position + kChunkHeaderBytes, start) != start.size()) return std::nullopt;
        const std::optional<RecordedTimecode> timecode = ReadFrameTimecode(start, standard);
        return timecode ? std::optional(timecode->frameNumber(standard)) : std::nullopt;
    }
    return std::nullopt;
}

// The copy and its original may stand a few chunks apart, each named by an entry: a copy of a
// later frame written in front of the chunks between them leaves the same bytes as a copy of an
// earlier one written behind them. Where the time codes of the chunks between run in order and
// stop short of the copy's, and each entry from the earlier chunk's on names a whole chunk moved,
// the earlier chunk is the one out of its place: the copy, written in front of them. Returns the
// entry of the earlier chunk, or `copy`.
//
//   entries   14  15  16  17           entries   14  15  16  17
//   file      14  16' 15  16  17  ->   read      14  15  16  17
std::size_t CopyInFrontOfTheChunksBetween(const CNoBufferingFile& file, std::span<const NamedChunk> own,
                                          std::size_t copy, std::uint64_t distance) {
    const std::optional<int> copied = copy >= 2 ? RecordedFrameOf(file, own[copy].chunk) : std::nullopt;
    if (!copied) return copy;
    const auto namesItsChunkMoved = [&](std::size_t entry) {
        NamedChunk moved = own[entry];
        moved.chunk.position += distance;
        return NamesItsWholeChunk(file, moved);
    };
    // A few chunks between: a copy farther from its original is known by the index's move alone.
    constexpr std::size_t kMostBetween = 4;
    for (std::size_t earlier = copy - 1; earlier-- > 0 && copy - earlier <= kMostBetween + 1;) {
        if (!HoldTheSameBytes(file, own[earlier].chunk, own[copy].chunk)) continue;
        std::optional<int> last = earlier > 0 ? RecordedFrameOf(file, own[earlier - 1].chunk) : std::nullopt;
        bool runsInOrder = namesItsChunkMoved(earlier);
        for (std::size_t between = earlier + 1; between < copy && runsInOrder; ++between) {
            const std::optional<int> frame = RecordedFrameOf(file, own[between].chunk);
            runsInOrder =
                frame && (!last || *last < *frame) && *frame < *copied && namesItsChunkMoved(between);
            last = frame;
        }
        return runsInOrder ? earlier : copy;
    }
    return copy;
}

// A chunk written into a movie list in front of its standard index moves the index by the chunk's
// length from the place that the super index names, and every chunk between the two with it. Where
// the chunk is a copy of one of the stream's, written in at a chunk's place, the entries from that
// place on name what stands one copy's length in front of their own chunks: each still names a
// whole chunk where the chunks are of one size, so only the index's move shows it. The copy is the
// entry's chunk whose length is the move's, that holds the bytes of another chunk that the entries
// name, where each entry from it on names a whole chunk of its own at the moved place, or one whose
// header is damaged between two that do: it is the later of the two where both stand in front of
// the named place, as a copy repeats what came before, unless the time codes show the earlier one
// out of its place.
//
//   entries   9  10  11  12  ix         entries   9  10  11  12  ix
//   file      9  10   x' 11  12  ix ->  read      9  10  11  12
std::optional<IndexEntry> PointPastACopyWrittenIn(const CNoBufferingFile& file, std::span<NamedChunk> own,
                                                  std::span<const NamedChunk> all, std::uint64_t namedAt,
                                                  std::uint64_t distance) {
    // Only an index whose entries stand as a writer left them, each naming the next chunk, shows a
    // copy by its move alone: where entries were copied or swapped, they tell nothing of where the
    // bytes went in.
    const auto isInOrder = [](const NamedChunk& entry, const NamedChunk& next) {
        return entry.chunk.position < next.chunk.position;
    };
    if (std::adjacent_find(own.begin(), own.end(), std::not_fn(isInOrder)) != own.end()) return std::nullopt;
    std::unordered_multimap<std::size_t, std::size_t> byStart;
    const auto startsOf = [&](std::size_t other) {
        const auto hash = all[other].chunk.size != 0 ? StartHash(file, all[other].chunk) : std::nullopt;
        if (hash) byStart.emplace(*hash, other);
    };
    for (std::size_t other = 0; other < all.size(); ++other) startsOf(other);
    const auto isCopy = [&](std::size_t entry) {
        const IndexEntry& chunk = own[entry].chunk;
        FrameBeside copied = BesideInTheIndex(own, entry);
        copied.after = IndexEntry{.position = chunk.position + distance, .size = chunk.size};
        const auto hash = StartHash(file, chunk);
        if (!hash) return false;
        const auto [first, last] = byStart.equal_range(*hash);
        return std::any_of(first, last, [&](const auto& other) {
            const IndexEntry& original = all[other.second].chunk;
            const bool isLaterInTheMove = original.position > chunk.position && original.position < namedAt;
            return original.position != chunk.position && !isLaterInTheMove &&
                   IsCopyOf(file, copied, BesideInTheIndex(all, other.second));
        });
    };
    const auto movedBy = [&](std::size_t entry) {
        NamedChunk moved = own[entry];
        moved.chunk.position += distance;
        return moved;
    };
    // A chunk whose header alone damage took, between two that the moved entries name whole,
    // stands where they leave it room: it neither shows the move nor hides it. So does the index's
    // last one, behind a whole chunk that the moved entry before it names, where a whole chunk
    // starts right behind it, or the file ends.
    const auto isBetweenWholeNeighbours = [&](std::size_t entry) {
        if (entry == 0) return false;
        const NamedChunk before = movedBy(entry - 1);
        const NamedChunk moved = movedBy(entry);
        if (before.chunk.size == 0 || !NamesItsWholeChunk(file, before) ||
            PaddedEnd(before.chunk) != moved.chunk.position)
            return false;
        if (entry + 1 == own.size()) {
            const std::uint64_t end = PaddedEnd(moved.chunk);
            return end == file.GetLength() || ReadWholeChunk(file, end).has_value();
        }
        const NamedChunk after = movedBy(entry + 1);
        return PaddedEnd(moved.chunk) == after.chunk.position && NamesItsWholeChunk(file, after);
    };
    // From the last entry back, as long as each names a whole chunk of its own at the moved place.
    for (std::size_t copy = own.size(); copy-- > 0;) {
        const NamedChunk moved = movedBy(copy);
        if (moved.chunk.size == 0) return std::nullopt;
        if (!NamesItsWholeChunk(file, moved) && !isBetweenWholeNeighbours(copy)) return std::nullopt;
        const IndexEntry& chunk = own[copy].chunk;
        const std::uint64_t length = kChunkHeaderBytes + std::uint64_t{chunk.size} + chunk.size % 2;
        if (length != distance || chunk.position >= namedAt || !NamesItsWholeChunk(file, own[copy]) ||
            !isCopy(copy))
            continue;
        const std::size_t first = CopyInFrontOfTheChunksBetween(file, own, copy, distance);
        const IndexEntry written = own[first].chunk;
        for (auto entry = own.begin() + static_cast<std::ptrdiff_t>(first); entry != own.end(); ++entry)
            entry->chunk.position += distance;
        return written;
    }
    return std::nullopt;
}

// A copy of a chunk written in right behind it moves the standard index behind them by the copy's
// length from the place that the super index names, and every chunk between the two with it. Where
// damage took the entries that named the copied chunk and those behind it, no entry names the copy
// for `PointPastACopyWrittenIn` to find; nor where the copy went in at its original's own place,
// the entries standing as the writer left them: the original's entry names the first of the two
// alike, the next entry the second, and the frame that the copy pushed behind them is named by
// none. The copy is then the one chunk, from the movie list's start up to the named place, that is
// as long as the move and holds the bytes of the chunk that ends right in front of it, where every
// entry that names a place in the file behind the copy's start names a whole chunk of its own as
// far behind that place: it is the later of the two alike, as a copy follows what it repeats. Where
// two such pairs stand, as a still's frames do, neither is known for the copy. Entries that name no
// place in the file tell nothing of the move, nor do those whose place damage took, that name a
// whole chunk neither as they stand nor moved.
//
//   entries   0  x  x  x  x  5          x: damaged; 5 names the place where 4 now stands
//   file      0  1  1' 2  3  4  5  ix   ->   read   0  1  2  3  4  5
//
//   entries   0  1  2  3                3 names the place where 2 now stands
//   file      0  1  1' 2  3  ix         ->   read   0  1  2  3
std::optional<IndexEntry> PointPastACopyOfTheChunkInFront(const CNoBufferingFile& file,
                                                          std::span<NamedChunk> own, const Chunk& movie,
                                                          std::uint64_t namedAt, std::uint64_t distance) {
    const std::vector<Chunk> chunks = ReadChunks(file, movie.firstChild(), namedAt + kChunkHeaderBytes);
    std::optional<IndexEntry> copy;
    for (std::size_t i = 1; i < chunks.size() && chunks[i].position <= namedAt; ++i) {
        const Chunk& inFront = chunks[i - 1];
        const Chunk& chunk = chunks[i];
        const IndexEntry copied{.position = inFront.position, .size = inFront.size};
        const IndexEntry written{.position = chunk.position, .size = chunk.size};
        if (chunk.end() - chunk.position != distance || inFront.end() != chunk.position ||
            inFront.id != chunk.id || inFront.size != chunk.size || !HoldTheSameBytes(file, copied, written))
            continue;
        if (copy) return std::nullopt;
        copy = written;
    }
    if (!copy) return std::nullopt;
    // An entry that names the copy shows it for the later of the two alike only beside one that names
    // the original: where damage took the original's entry, nothing tells which of the two the entry
    // that names the later one meant, and that chunk is read where the format has it.
    const auto namesThePlace = [&](std::uint64_t place) {
        return [place](const NamedChunk& entry) { return entry.chunk.position == place; };
    };
    if (std::ranges::any_of(own, namesThePlace(copy->position)) &&
        std::ranges::none_of(own, namesThePlace(copy->position - distance)))
        return std::nullopt;
    const auto isBehind = [&](const NamedChunk& entry) {
        return entry.chunk.size != 0 && entry.chunk.position >= copy->position &&
               entry.chunk.position < file.GetLength();
    };
    const auto namesItsChunkMoved = [&](NamedChunk entry) {
        entry.chunk.position += distance;
        return NamesItsWholeChunk(file, entry);
    };
    const auto tellsOfTheMove = [&](const NamedChunk& entry) {
        return isBehind(entry) && (NamesItsWholeChunk(file, entry) || namesItsChunkMoved(entry));
    };
    const bool isShown =
        std::ranges::any_of(own, tellsOfTheMove) && std::ranges::all_of(own, [&](const NamedChunk& entry) {
            return !tellsOfTheMove(entry) || namesItsChunkMoved(entry);
        });
    if (!isShown) return std::nullopt;
    for (NamedChunk& entry : own) {
        if (isBehind(entry)) entry.chunk.position += distance;
    }
    return copy;
}

// Where an entry was copied over the next before a copy pushed the entries' chunks, moving them past
// the copy leaves that entry naming the chunk that the entry in front names, and the whole chunk right
// behind that one, which the next entry's stale place still names, named by none: the frame that the
// entry named before it was copied over. It takes that chunk, where the next entry, moved, names the
// chunk right behind it, so that no frame that the index named as it stood is lost to the move.
//
//   as they stood   ~  ~  2  3  4      ~: a place inside the chunk in front, entry 0 copied over 1
//   moved           1  1  3  4  5  ->  1  2  3  4  5
void GiveEachEntryCopiedOverTheNextTheChunkItNamed(const CNoBufferingFile& file, std::span<NamedChunk> own,
                                                   std::span<const NamedChunk> asTheyStood) {
    const auto isNamedByAMovedEntry = [&](std::uint64_t place) {
        return std::ranges::any_of(own,
                                   [&](const NamedChunk& entry) { return entry.chunk.position == place; });
    };
    const auto wasNamed = [&](std::uint64_t place) {
        return std::ranges::any_of(asTheyStood,
                                   [&](const NamedChunk& entry) { return entry.chunk.position == place; });
    };
    for (std::size_t entry = 1; entry < own.size(); ++entry) {
        const IndexEntry& inFront = own[entry - 1].chunk;
        NamedChunk behind = own[entry];
        if (behind.chunk.size == 0 || behind.chunk.position != inFront.position ||
            behind.chunk.size != inFront.size)
            continue;
        behind.chunk.position = PaddedEnd(inFront);
        const bool isNextInItsPlace =
            entry + 1 == own.size() || own[entry + 1].chunk.position == PaddedEnd(behind.chunk);
        if (isNextInItsPlace && wasNamed(behind.chunk.position) &&
            !isNamedByAMovedEntry(behind.chunk.position) && NamesItsWholeChunk(file, behind))
            own[entry] = behind;
    }
}

// Where an entry of an index read by a moved base was copied over the next, moved it names the chunk
// that the entry in front of it names, and the whole chunk of its id and size right behind that one,
// which no moved entry names but a stale place does, is the one that it named before: where the bytes
// written in are a frame chunk long and the frames lie side by side, the stale place of the entry
// behind is that chunk's. A writer's dropped frame repeats the entry in front too, but the chunk behind
// that one is the next entry's, or, behind the index's last entry, one that no stale place names. Of
// each such entry of `own` as they stand, the entry and the place of the chunk it hid.
//
//   moved     0  1  1' 3  4        1': a copy of 1, which named 2
//   stale  x  0  0  2  3           -> read   0  1  2  3  4
std::vector<std::pair<std::size_t, std::uint64_t>> ChunksHiddenByCopiesOverTheNext(
    const CNoBufferingFile& file, std::span<const NamedChunk> own, std::uint64_t distance) {
    std::set<std::uint64_t> movedPlaces;
    std::set<std::uint64_t> stalePlaces;
    for (const NamedChunk& entry : own) {
        movedPlaces.insert(entry.chunk.position + distance);
        stalePlaces.insert(entry.chunk.position);
    }
    std::vector<std::pair<std::size_t, std::uint64_t>> hidden;
    for (std::size_t entry = 1; entry < own.size(); ++entry) {
        const IndexEntry& before = own[entry - 1].chunk;
        const IndexEntry& copy = own[entry].chunk;
        if (copy.size == 0 || before.size == 0 || copy.position != before.position) continue;
        NamedChunk behind = own[entry];
        behind.chunk.position = PaddedEnd(before) + distance;
        if (!movedPlaces.contains(behind.chunk.position) && stalePlaces.contains(behind.chunk.position) &&
            NamesItsWholeChunk(file, behind))
            hidden.emplace_back(entry, behind.chunk.position);
    }
    return hidden;
}

// Whether bytes written in front of the RIFF chunk whose movie list is `list` moved that whole chunk,
// its standard index with it, so that every entry counts from a base `distance` in front of the one
// that its writer gave: the first place that the entries give lies in front of the list's first
// chunk, where bytes written inside the list would leave it at that chunk, and the move takes it into
// the list; and most of the entries name whole chunks of their size at their moved places. Where the
// frames lie side by side and the bytes are a frame chunk long, a stale place is still the start of
// the frame in front, so that reading it as it stands would show that frame twice. Each whole chunk
// that an entry names as it stands must be named by an entry moved too: where an entry was copied
// over another, the moved reading names the copy's chunk twice and the other's none, and the frame
// that a stale place still names is all that the index holds of it. A zero-sized entry, a dropped
// frame or one whose size damage took, shows nothing of the move, but names its moved place too: read
// as it stands, the entry behind it would name the chunk there. An index behind one that moved
// whole in the same RIFF chunk, found as far behind its named place, moved with it: its first place
// lies inside the list as it stands, and it shows the move by its moved places alone; the move being
// known, a chunk that a stale place names and that an entry copied over the next hid is that entry's
// own, which the moved reading gives it, not a frame that only the stale reading keeps.
bool IsMovedWhole(const CNoBufferingFile& file, std::span<const NamedChunk> own,
                  std::span<const Chunk> movieLists, std::size_t list, std::uint64_t distance,
                  bool followsAMovedIndex) {
    std::uint64_t first = UINT64_MAX;
    std::size_t placed = 0;
    std::size_t named = 0;
    std::set<std::uint64_t> movedPlaces;
    const std::uint64_t firstChunk = movieLists[list].firstChild();
    // A place in front of the one where the list's first chunk stood before the move lay in front of
    // the list then too: damage took that entry's place, as zeros over its high bytes leave the
    // RIFF chunk's own start, and it tells nothing of the move.
    const auto isInFrontOfTheList = [&](const NamedChunk& entry) {
        return entry.chunk.position + distance < firstChunk;
    };
    for (const NamedChunk& entry : own) {
        if (isInFrontOfTheList(entry)) continue;
        if (entry.chunk.size == 0) {
            movedPlaces.insert(entry.chunk.position + distance);
            continue;
        }
        first = std::min(first, entry.chunk.position);
        ++placed;
        NamedChunk moved = entry;
        moved.chunk.position += distance;
        named += LiesInRiffOf(movieLists, list, moved.chunk.position) && NamesItsWholeChunk(file, moved);
        movedPlaces.insert(moved.chunk.position);
    }
    const bool isMoved = placed != 0 &&
                         (followsAMovedIndex || (first < firstChunk && first + distance >= firstChunk)) &&
                         2 * named > placed;
    if (!isMoved) return false;
    // The frame of an entry whose place damage took lies between the moved places of its neighbours,
    // where the entry behind, read as it stands, still names it: the moved reading hides it not, as
    // the check of the index mends the damaged entry to it. Damage left the entry's place in front of
    // the list, or, as random bytes leave it, one that names a whole chunk neither as it stands nor
    // moved; the neighbours of a run of the latter are the nearest entries that name a place. Such a
    // run is only known to hold the frames up to its neighbours where each of them starts a chunk at
    // its moved place: a zero-sized entry whose place zeros took as well bounds nothing, and the
    // frames behind it may be its own, the one that the entry behind names as it stands among them.
    const auto namesNothingEitherWay = [&](const NamedChunk& entry) {
        NamedChunk moved = entry;
        moved.chunk.position += distance;
        return entry.chunk.size != 0 && !isInFrontOfTheList(entry) && !NamesItsWholeChunk(file, entry) &&
               !NamesItsWholeChunk(file, moved);
    };
    const auto startsAChunkMoved = [&](const NamedChunk& entry) {
        return ReadWholeChunk(file, entry.chunk.position + distance).has_value();
    };
    const auto isLeftToADamagedEntry = [&](std::uint64_t place) {
        for (std::size_t i = 0; i < own.size(); ++i) {
            if (own[i].chunk.size == 0 || (!isInFrontOfTheList(own[i]) && !namesNothingEitherWay(own[i])))
                continue;
            std::size_t inFront = i;
            while (inFront > 0 && namesNothingEitherWay(own[inFront - 1])) --inFront;
            std::size_t behind = i + 1;
            while (behind < own.size() && namesNothingEitherWay(own[behind])) ++behind;
            if (!isInFrontOfTheList(own[i]) && ((inFront > 0 && !startsAChunkMoved(own[inFront - 1])) ||
                                                (behind < own.size() && !startsAChunkMoved(own[behind]))))
                continue;
            const bool isBehindTheOneInFront =
                inFront == 0 || own[inFront - 1].chunk.position + distance < place;
            const bool isInFrontOfTheNext =
                behind == own.size() || place < own[behind].chunk.position + distance;
            if (isBehindTheOneInFront && isInFrontOfTheNext) return true;
        }
        return false;
    };
    if (followsAMovedIndex) {
        for (const auto& [entry, place] : ChunksHiddenByCopiesOverTheNext(file, own, distance))
            movedPlaces.insert(place);
    }
    return std::ranges::all_of(own, [&](const NamedChunk& entry) {
        return entry.chunk.size == 0 || isInFrontOfTheList(entry) ||
               movedPlaces.contains(entry.chunk.position) || !NamesItsWholeChunk(file, entry) ||
               isLeftToADamagedEntry(entry.chunk.position);
    });
}

// Zeros that took the place of an entry of an index read by the moved base, leaving it in front of
// the list, and that began in front of its offset took the size of the entry in front as well. That
// entry, zero-sized, reads as a writer's dropped frame; but a writer's dropped frame names the chunk
// of the frame that it repeats, or an empty chunk of its own, and never a whole frame that no other
// entry names. Where the moved place of a zero-sized entry right in front of a damaged one holds such
// a frame, of the entry's id, in its own RIFF chunk, that frame is the entry's: shown as a repeat of
// the one before, it would be lost, and the damaged entry behind, mended to the first frame between
// its neighbours, would take it and lose its own. Where the zeros began further in front, over the
// high bytes of the zero-sized entry's offset, both entries lost their places: the zero-sized one's
// moved place starts no chunk of its id, neither the frame that it would repeat nor an empty one of
// its own. Random bytes may have taken more entries in front of them. Where the whole frames of
// their id that no entry names, between the nearest entries in front and behind that still name
// their whole frames, are as many as the entries between those that lost their places, the frames
// are theirs in order: the zero-sized entry takes its own, and the check of the index mends each
// other one between the frames of its neighbours. The moved entries must stand in `own` already.
void GiveBackSizesThatZerosTookWithTheNextPlace(const CNoBufferingFile& file, std::span<NamedChunk> own,
                                                std::span<const Chunk> movieLists, std::size_t list,
                                                std::uint64_t distance) {
    const std::uint64_t firstChunk = movieLists[list].firstChild();
    const auto isNamed = [&](std::uint64_t place) {
        return std::ranges::any_of(own, [&](const NamedChunk& entry) {
            return entry.chunk.size != 0 && entry.chunk.position == place;
        });
    };
    // The places of the whole frames of `id` that no entry names between `from` and `to`, walked
    // chunk by chunk.
    const auto unnamedFramesBetween = [&](ChunkId id, std::uint64_t from, std::uint64_t to) {
        std::vector<IndexEntry> frames;
        for (std::uint64_t at = from; at < to;) {
            const std::optional<Chunk> chunk = ReadWholeChunk(file, at);
            if (!chunk || chunk->end() > to) return std::vector<IndexEntry>{};
            if (chunk->id == id && chunk->size != 0 && !isNamed(at))
                frames.push_back({.position = at, .size = chunk->size});
            at = chunk->end();
        }
        return frames;
    };
    const auto startsAChunkOfItsId = [&](const NamedChunk& entry) {
        if (entry.chunk.size == 0 || entry.chunk.position < firstChunk) return false;
        const std::optional<Chunk> chunk = ReadWholeChunk(file, entry.chunk.position);
        return chunk && chunk->id == entry.id;
    };
    for (std::size_t i = 0; i + 1 < own.size(); ++i) {
        const NamedChunk& next = own[i + 1];
        if (own[i].chunk.size != 0 || next.chunk.size == 0 || next.chunk.position >= firstChunk) continue;
        const std::uint64_t place = own[i].chunk.position + distance;
        const std::optional<Chunk> chunk = ReadWholeChunk(file, place);
        if (chunk && chunk->id == own[i].id) {
            if (chunk->size != 0 && LiesInRiffOf(movieLists, list, place) && !isNamed(place))
                own[i].chunk = {.position = place, .size = chunk->size};
        } else {
            std::size_t inFront = i;
            while (inFront > 0 && !NamesItsWholeChunk(file, own[inFront - 1])) --inFront;
            std::size_t behind = i + 2;
            while (behind < own.size() && !NamesItsWholeChunk(file, own[behind])) ++behind;
            if (inFront == 0 || behind == own.size()) continue;
            const std::vector<IndexEntry> frames = unnamedFramesBetween(
                own[i].id, PaddedEnd(own[inFront - 1].chunk), own[behind].chunk.position);
            // The entries between that lost their places, the two in order among them.
            std::size_t lost = 0;
            std::size_t rank = 0;
            for (std::size_t at = inFront; at < behind; ++at) {
                if (at == i) rank = lost;
                if (at == i || at == i + 1 || !startsAChunkOfItsId(own[at])) ++lost;
            }
            if (frames.size() == lost) own[i].chunk = frames[rank];
        }
    }
}

// Bytes written in front of a standard index move it from the place that the super index names, and
// every chunk between the two with it: all of its RIFF chunk's where they went in in an earlier one.
// Its entries still count from the base that their writer gave, so each names a place that far in
// front of its chunk. Where they stand in their writer's order, the walk of the movie list tells
// where each went. Where some were swapped and the move took the whole RIFF chunk, every entry is
// read by the moved base, as a moved `idx1` is: a stale place that is still the start of a chunk of
// the stream's, as where one frame follows another, is the frame in front. Otherwise a stale place
// that is a chunk's start stands as the index gives it; but one that now lies inside another chunk
// names none, and a frame read there would be that chunk's bytes off their edges. Such an entry
// names the whole chunk of its id and size that stands as far behind its place as the index moved,
// in its own RIFF chunk, where the entries beside it name whole chunks that far behind theirs too: a
// frame whose header alone is damaged names nothing at its place either, but the entry in front of
// it, moved, names that damaged header.
//
//   file    | x | 0 | 1 | ... | 8 | 9 |       x: the bytes written in
//   index     ^ 9   0   ...   7   ^ 8         entries 0 and 9 swapped; 0's place lies inside x
//                                   -> entry 0 is read at chunk 0, and each other entry at its
//                                      own chunk, not at the one in front
//
// Every index behind one that was read by the moved base in the same RIFF chunk, found as far
// behind its named place, moved with it and is read by that base too, its entries in order or not:
// read as they stand, each would name the frame in front of its own, or bytes inside another chunk,
// every frame behind stand a slot early against its sound, and the RIFF chunk's last be lost.
//
// Returns whether it moved an entry; `movedWhole` tells whether it read the index by the moved base.
bool PointStrandedEntriesWhereTheMoveLeads(const CNoBufferingFile& file, std::span<NamedChunk> own,
                                           std::span<const Chunk> movieLists, std::size_t list,
                                           std::uint64_t distance, bool followsAMovedIndex,
                                           bool& movedWhole) {
    const auto moved = [&](NamedChunk entry) {
        entry.chunk.position += distance;
        return entry;
    };
    const auto readByTheMovedBase = [&] {
        for (NamedChunk& entry : own) {
            if (entry.chunk.size != 0) entry = moved(entry);
        }
        GiveBackSizesThatZerosTookWithTheNextPlace(file, own, movieLists, list, distance);
        movedWhole = true;
        return true;
    };
    movedWhole = false;
    if (followsAMovedIndex && IsMovedWhole(file, own, movieLists, list, distance, true)) {
        const auto hidden = ChunksHiddenByCopiesOverTheNext(file, own, distance);
        readByTheMovedBase();
        for (const auto& [entry, place] : hidden) own[entry].chunk.position = place;
        return true;
    }
    const auto isInOrder = [](const NamedChunk& entry, const NamedChunk& next) {
        return entry.chunk.position < next.chunk.position;
    };
    if (std::adjacent_find(own.begin(), own.end(), std::not_fn(isInOrder)) == own.end()) return false;
    const auto namesItsChunkMoved = [&](const NamedChunk& entry) {
        return entry.chunk.size != 0 && LiesInRiffOf(movieLists, list, entry.chunk.position + distance) &&
               NamesItsWholeChunk(file, moved(entry));
    };
    const auto isMovedWithItsNeighbours = [&](std::size_t entry) {
        const bool hasBefore = entry > 0 && own[entry - 1].chunk.size != 0;
        const bool hasAfter = entry + 1 < own.size() && own[entry + 1].chunk.size != 0;
        return (hasBefore || hasAfter) && (!hasBefore || namesItsChunkMoved(own[entry - 1])) &&
               (!hasAfter || namesItsChunkMoved(own[entry + 1]));
    };
    if (IsMovedWhole(file, own, movieLists, list, distance, false)) return readByTheMovedBase();
    std::vector<std::size_t> stranded;
    for (std::size_t entry = 0; entry < own.size(); ++entry) {
        if (own[entry].chunk.size != 0 && !NamesItsWholeChunk(file, own[entry]) &&
            namesItsChunkMoved(own[entry]) && isMovedWithItsNeighbours(entry))
            stranded.push_back(entry);
    }
    for (const std::size_t entry : stranded) own[entry] = moved(own[entry]);
    return !stranded.empty();
}

/// The entries of one stream's standard indexes, appended to `entries`, and the indexes that gave
/// them. Each RIFF chunk's movie list holds one or more of them, which together index its chunks:
/// an entry that names none, or an index that another entry named already, is damage, and the
/// chunks of a list without an index are found by walking it. No index reads into the other
/// stream's, `othersIndexes`. The copies that an index's move showed go to `writtenIn`, and the
/// indexes found behind the places named for them, read or pushed away from their base, to `moved`.
void ReadOpenDmlIndexes(const CNoBufferingFile& file, ListedIndexes listed, std::span<const Chunk> movieLists,
                        std::span<const Chunk> othersIndexes, std::vector<StandardIndex>& indexes,
                        std::vector<NamedChunk>& entries, bool& wasDamaged,
                        std::vector<IndexEntry>* writtenIn = nullptr,
                        std::vector<MovedIndex>* moved = nullptr) {
    EndBeforeWhatFollows(file, movieLists, listed.chunks, othersIndexes, wasDamaged);
    std::vector<NamedChunk> read;
    std::vector<StandardIndex> readIndexes;
    for (const Chunk& chunk : listed.chunks) {
        const auto index = ReadStandardIndex(file, chunk, listed.chunkId,
                                             listed.listedEntries.at(chunk.position), read, wasDamaged);
        if (!index) {
            wasDamaged = true;
            continue;
        }
        // The chunks that a copy names are given by their own RIFF chunk's index or movie list, and
        // the list that holds the copy by its own index, or by walking it.
        const auto own = std::span(read).subspan(index->entries.first, index->entries.count);
        if (NamesAnotherRiffsChunks(movieLists, *ListOfIndex(movieLists, chunk.position), own)) {
            read.resize(index->entries.first);
            wasDamaged = true;
            continue;
        }
        readIndexes.push_back(*index);
    }
    // The distance by which an index of each movie list was found moved whole.
    std::map<std::size_t, std::uint64_t> movedWholeBy;
    for (const StandardIndex& index : readIndexes) {
        const auto namedAt = listed.namedAt.find(index.chunk.position);
        if (namedAt == listed.namedAt.end()) continue;
        const auto own = std::span(read).subspan(index.entries.first, index.entries.count);
        const std::uint64_t distance = index.chunk.position - namedAt->second;
        if (moved) moved->push_back({.namedAt = namedAt->second, .position = index.chunk.position});
        const std::size_t list = *ListOfIndex(movieLists, index.chunk.position);
        const std::vector<NamedChunk> asTheyStood(own.begin(), own.end());
        auto copy = PointPastACopyWrittenIn(file, own, read, namedAt->second, distance);
        if (!copy)
            copy = PointPastACopyOfTheChunkInFront(file, own, movieLists[list], namedAt->second, distance);
        if (copy) {
            GiveEachEntryCopiedOverTheNextTheChunkItNamed(file, own, asTheyStood);
            wasDamaged = true;
            if (writtenIn) writtenIn->push_back(*copy);
            continue;
        }
        const auto movedInFront = movedWholeBy.find(list);
        const bool followsAMovedIndex =
            movedInFront != movedWholeBy.end() && movedInFront->second == distance;
        bool movedWhole = false;
        wasDamaged |= PointStrandedEntriesWhereTheMoveLeads(file, own, movieLists, list, distance,
                                                            followsAMovedIndex, movedWhole);
        if (movedWhole) movedWholeBy.emplace(list, distance);
    }
    if (moved) moved->insert(moved->end(), listed.pushedUnread.begin(), listed.pushedUnread.end());
    NamedBefore namedBefore;
    namedBefore.Add(entries);
    const std::vector<std::size_t> given = OwnIndexes(readIndexes, read, namedBefore, file.GetLength());
    wasDamaged |= given.size() < readIndexes.size();
    for (const std::size_t i : given) {
        StandardIndex index = readIndexes[i];
        const auto own = std::span(read).subspan(index.entries.first, index.entries.count);
        index.entries.first = entries.size();
        entries.insert(entries.end(), own.begin(), own.end());
        indexes.push_back(index);
    }
}

/// Whether some entry of the listed standard indexes names a whole chunk of its id and size.
bool NamesAWholeChunk(const CNoBufferingFile& file, const ListedIndexes& listed,
                      std::span<const Chunk> movieLists) {
    std::vector<StandardIndex> indexes;
    std::vector<NamedChunk> entries;
    bool ignored = false;
    ReadOpenDmlIndexes(file, listed, movieLists, {}, indexes, entries, ignored);
    return std::ranges::any_of(entries,
                               [&](const NamedChunk& entry) { return NamesItsWholeChunk(file, entry); });
}

/// Whether no entry of the standard index `index` names a whole chunk, and a zero-sized one names no
/// place in the movie lists: zeros took its entries, since a writer's dropped frame names the frame
/// shown.
bool NamesNoWholeChunkAndLostEntriesToZeros(const CNoBufferingFile& file, const ListedIndexes& listed,
                                            const Chunk& index, std::span<const Chunk> movieLists) {
    ListedIndexes alone{.chunkId = listed.chunkId, .chunks = {index}, .listedEntries = listed.listedEntries};
    std::vector<StandardIndex> indexes;
    std::vector<NamedChunk> entries;
    bool ignored = false;
    ReadOpenDmlIndexes(file, alone, movieLists, {}, indexes, entries, ignored);
    if (std::ranges::any_of(entries,
                            [&](const NamedChunk& entry) { return NamesItsWholeChunk(file, entry); }))
        return false;
    const auto isInAList = [&](std::uint64_t place) {
        return std::ranges::any_of(movieLists, [&](const Chunk& movie) {
            return place >= movie.firstChild() && place < std::min(movie.end(), file.GetLength());
        });
    };
    return std::ranges::any_of(entries, [&](const NamedChunk& entry) {
        return entry.chunk.size == 0 && !isInAList(entry.chunk.position);
    });
}

/// Whether the movie lists' own standard indexes, read where the super index names none, give the
/// frames: not where each names no whole chunk and zeros took its entries, which name no place. Such
/// entries are no writer's dropped frames, which name the frame shown; read as frames, each whose
/// chunk was lost with them would show the last frame again. The lists are then walked.
bool GivesAFrameBesideItsList(const CNoBufferingFile& file, const ListedIndexes& listed,
                              std::span<const Chunk> movieLists) {
    return !std::ranges::all_of(listed.chunks, [&](const Chunk& index) {
        return NamesNoWholeChunkAndLostEntriesToZeros(file, listed, index, movieLists);
    });
}

/// Whether one of the movie lists' own standard indexes gives nothing beside the others: a copy of
/// an index that the super index lists or that the movie lists hold, put in front of the chunks that
/// it names or over another index's place, or one that can't be read.
auto CopiesAmong(const CNoBufferingFile& file, std::span<const Chunk> movieLists, const ListedIndexes& listed,
                 const ListedIndexes& own) {
    ListedIndexes all = listed;
    all.chunks.insert(all.chunks.end(), own.chunks.begin(), own.chunks.end());
    all.listedEntries.insert(own.listedEntries.begin(), own.listedEntries.end());
    std::ranges::sort(all.chunks, {}, &Chunk::position);
    std::vector<StandardIndex> indexes;
    std::vector<NamedChunk> entries;
    bool ignored = false;
    ReadOpenDmlIndexes(file, all, movieLists, {}, indexes, entries, ignored);
    std::set<std::uint64_t> given;
    for (const StandardIndex& index : indexes) given.insert(index.chunk.position);
    return [given = std::move(given)](const Chunk& index) { return !given.contains(index.position); };
}

/// The lost place in front of the standard index in its RIFF chunk where the super index named it,
/// had bytes written in front of it moved it. Bytes written in move every index behind them as far,
/// so where several places were lost it is the one from which the most of the others, moved as far,
/// lead to a chunk of the size that the super index gives them, damaged or not: the nearest alone
/// would be the next index's place, and its distance would be short by the room between the two.
/// Of places that tell no more than another, the nearest.
//
//   named     a  b             found   x  a' b'       (b' damaged: no standard index)
//   a' is a's, moved as far as b' stands behind b; not b's, which would leave a' at no place
std::optional<std::uint64_t> LostPlaceInFront(const CNoBufferingFile& file, const ListedIndexes& listed,
                                              std::span<const Chunk> movieLists, const Chunk& index) {
    const std::size_t list = *ListOfIndex(movieLists, index.position);
    const auto isOfTheList = [&](const LostPlace& lost) {
        return ListOfIndex(movieLists, lost.position) == list;
    };
    const auto othersMovedAsFar = [&](const LostPlace& candidate) {
        const std::uint64_t distance = index.position - candidate.position;
        return std::ranges::count_if(listed.lostPlaces, [&](const LostPlace& other) {
            if (other.position == candidate.position || !isOfTheList(other)) return false;
            const std::optional<Chunk> moved = ReadChunk(file, other.position + distance);
            return moved && kChunkHeaderBytes + std::uint64_t{moved->size} == other.size;
        });
    };
    const LostPlace* lost = nullptr;
    std::ptrdiff_t told = 0;
    for (const LostPlace& place : listed.lostPlaces) {
        if (place.position >= index.position || !isOfTheList(place)) continue;
        const std::ptrdiff_t tells = othersMovedAsFar(place);
        if (!lost || tells > told || (tells == told && place.position > lost->position)) {
            lost = &place;
            told = tells;
        }
    }
    if (!lost) return std::nullopt;
    return lost->position;
}

/// Whether every entry of the standard index that gives a chunk names a whole chunk of its RIFF
/// chunk `distance` behind its place: bytes of that length written in front of the index pushed it
/// with the chunks, and its base stayed where the writer left it.
bool NamesItsChunksPushed(const CNoBufferingFile& file, const Chunk& index, const ListedIndexes& listed,
                          std::span<const Chunk> movieLists, std::uint64_t distance) {
    std::vector<NamedChunk> entries;
    bool ignored = false;
    if (!ReadStandardIndex(file, index, listed.chunkId, listed.listedEntries.at(index.position), entries,
                           ignored))
        return false;
    const std::size_t list = *ListOfIndex(movieLists, index.position);
    bool namesAny = false;
    for (NamedChunk entry : entries) {
        if (entry.chunk.size == 0) continue;
        entry.chunk.position += distance;
        if (!LiesInRiffOf(movieLists, list, entry.chunk.position) || !NamesItsWholeChunk(file, entry))
            return false;
        namesAny = true;
    }
    return namesAny;
}

/// Where a super index entry lost the place of its standard index, moved by bytes lost or gained
/// before it or with its header damaged, the standard indexes that the movie lists hold and that no
/// entry names still index their RIFF chunks as the writer left them: each is taken beside those
/// that the super index names, so that a frame that only it names is read at its place.
void AddTheMovieListsOwnIndexes(const CNoBufferingFile& file, std::span<const Chunk> movieLists,
                                const MovieStreams& streams, ListedIndexes& listed, bool& wasDamaged) {
    ListedIndexes own{.chunkId = listed.chunkId};
    bool ignored = false;
    ListStandardIndexesOfTheMovieLists(file, movieLists, streams, own, ignored);
    // A listed index whose size damage took reaches no further than the entries that the super index
    // gives it: the size would hide the indexes behind it in the list.
    const auto endOf = [&](const Chunk& index) {
        const auto entries = listed.listedEntries.find(index.position);
        if (entries == listed.listedEntries.end()) return index.end();
        const std::uint64_t given =
            index.body() + avi::kIndexHeaderBytes + std::uint64_t{avi::kStandardEntryBytes} * entries->second;
        return std::min(index.end(), given);
    };
    const auto isListed = [&](const Chunk& index) {
        return std::ranges::any_of(listed.chunks, [&](const Chunk& chunk) {
            return index.position < endOf(chunk) && chunk.position < index.end();
        });
    };
    // A sound index whose header zeros took says nothing of its kind but its id: "ix", then the
    // number of its stream.
    const auto isOfAnotherStream = [&](const Chunk& index) {
        const int number = streams.video;
        return index.id[2] != '0' + number / 10 || index.id[3] != '0' + number % 10;
    };
    std::erase_if(own.chunks, isListed);
    std::erase_if(own.chunks, isOfAnotherStream);
    // An index that gives nothing beside the others may be one that a push moved away from its
    // entries' base: the chunks that it names stand as far behind as it stands behind its place.
    const auto isCopy = CopiesAmong(file, movieLists, listed, own);
    for (const Chunk& index : own.chunks) {
        if (!isCopy(index)) continue;
        const auto lost = LostPlaceInFront(file, listed, movieLists, index);
        if (lost && NamesItsChunksPushed(file, index, own, movieLists, index.position - *lost))
            listed.pushedUnread.push_back({.namedAt = *lost, .position = index.position});
    }
    std::erase_if(own.chunks, isCopy);
    // Bytes lost or gained in front of a movie list move its chunks away from every place that its
    // indexes give: where none of them names a whole chunk, the list is walked.
    std::vector<Chunk> added;
    for (std::size_t list = 0; list < movieLists.size(); ++list) {
        ListedIndexes ofTheList{.chunkId = own.chunkId, .listedEntries = own.listedEntries};
        std::ranges::copy_if(own.chunks, std::back_inserter(ofTheList.chunks), [&](const Chunk& index) {
            return ListOfIndex(movieLists, index.position) == list;
        });
        if (ofTheList.chunks.empty() || !NamesAWholeChunk(file, ofTheList, movieLists)) continue;
        // Of such a list, an index that names no whole chunk and whose entries zeros took gives no
        // frame that the list does not: its zeroed entries are dropped frames that name no place,
        // which read beside the index that names the list's chunks give its frames twice.
        std::ranges::copy_if(ofTheList.chunks, std::back_inserter(added), [&](const Chunk& index) {
            return !NamesNoWholeChunkAndLostEntriesToZeros(file, own, index, movieLists);
        });
    }
    for (const Chunk& index : added) {
        listed.chunks.push_back(index);
        listed.listedEntries.emplace(index.position, own.listedEntries.at(index.position));
        if (const auto lost = LostPlaceInFront(file, listed, movieLists, index))
            listed.namedAt.emplace(index.position, *lost);
        wasDamaged = true;
    }
    std::ranges::sort(listed.chunks, {}, &Chunk::position);
}

/// Whether the standard indexes give a frame of the first RIFF chunk, a whole chunk that they name,
/// that no entry of `idx1Frames` names: one that a copy over the next entry, or a lost entry, took.
/// A zero-sized entry of `idx1` names no chunk, whatever place it gives: where the standard index
/// names a whole chunk for it, the two disagree, and that index holds the frame.
bool NamesAFrameThatIdx1Lost(const CNoBufferingFile& file, const ListedIndexes& listed,
                             std::span<const Chunk> movieLists, std::span<const IndexEntry> idx1Frames) {
    std::vector<StandardIndex> indexes;
    std::vector<NamedChunk> entries;
    bool ignored = false;
    ReadOpenDmlIndexes(file, listed, movieLists, {}, indexes, entries, ignored);
    std::set<std::uint64_t> named;
    for (const IndexEntry& frame : idx1Frames)
        if (frame.size != 0) named.insert(frame.position);
    return std::ranges::any_of(entries, [&](const NamedChunk& entry) {
        return LiesInRiffOf(movieLists, 0, entry.chunk.position) && !named.contains(entry.chunk.position) &&
               NamesItsWholeChunk(file, entry);
    });
}

bool IsOfStream(ChunkId id, const Stream& stream) { return vindral::IsOfStream(id, stream.number); }

bool BelongsTo(ChunkId id, const Stream& stream, char kind) {
    return IsOfStream(id, stream) && id[2] == kind;
}

/// Whether the id is that of a chunk of a stream that the headers list and that is not read. An
/// entry of a read stream whose id was damaged seldom gives another stream's number and kind.
bool IsOfAnotherStream(ChunkId id, const Headers& headers) {
    const int number = (id[0] - '0') * 10 + (id[1] - '0');
    const bool isRead = number == headers.video->number || (headers.audio && number == headers.audio->number);
    return IsFrameOrSoundId(id) && number < headers.streamLists && !isRead;
}

/// The streams that the lists give, or that the main header counts where lists were lost.
int StreamCount(const Headers& headers) {
    // A chunk's id gives its stream's number in two digits.
    constexpr std::uint32_t kMostStreams = 100;
    return static_cast<int>(
        std::max<std::uint32_t>(headers.streamLists, std::min(headers.streamCount, kMostStreams)));
}

/// Whether an `idx1` entry is one of the video stream's. In a file of one stream, every entry that
/// is no list is, whatever its id says, but for one whose id plainly names a chunk of another
/// stream: that stream's list was lost, and its chunks are no frames. Nor is an entry of size 0
/// whose id is not the stream's: it names no chunk that would make it one, and as a dropped frame
/// it would add a frame that no entry of the stream gives.
bool IsFrameEntry(ChunkId id, bool isList, std::uint32_t size, const Headers& headers) {
    if (StreamCount(headers) > 1) return BelongsTo(id, *headers.video, 'd');
    if (size == 0) return !isList && IsOfStream(id, *headers.video) && id[2] != 'w';
    return !isList && !(IsFrameOrSoundId(id) && !IsOfStream(id, *headers.video));
}

MovieStreams StreamsOf(const Headers& headers, const FrameSizes& frameSizes) {
    MovieStreams streams{
        .video = headers.video->number, .frameSizes = frameSizes, .count = StreamCount(headers)};
    if (headers.audio) streams.audio = headers.audio->number;
    return streams;
}

/// Whether the entry names a chunk of a record's size whose header gives that size: an entry whose
/// size alone was damaged to a record's names a frame, and says nothing of what the file holds.
bool NamesARecord(const CNoBufferingFile& file, const IndexEntry& entry) {
    if (!IsReferenceSize(entry.size)) return false;
    const std::optional<Chunk> chunk = ReadChunk(file, entry.position);
    return chunk && chunk->size == entry.size;
}

/// A file holds references where its index names a record, as well as where its header says so.
void NoteReferences(const CNoBufferingFile& file, IndexedStreams& index) {
    index.streams.frameSizes.holdsReferences |= std::ranges::any_of(
        index.frames, [&](const NamedChunk& entry) { return NamesARecord(file, entry.chunk); });
}

// Each writer puts a RIFF chunk's standard indexes at the end of its movie list, so the list that
// holds an index is the one whose chunks it names, and the one that it must fill. A list without an
// index before or among lists with one is walked for its chunks; those behind the last are left to
// the walk for chunks that no index gives. Whether a list's size was short of its index.
CheckedChunks CheckOpenDmlIndexes(const CNoBufferingFile& file, std::span<const Chunk> movieLists,
                                  const IndexedStreams& index, std::span<const StandardIndex> video,
                                  std::span<const StandardIndex> sound, bool& wasAListShort) {
    std::vector<IndexedList> lists;
    for (const Chunk& movie : movieLists) lists.push_back({.movie = movie});
    const auto add = [&](std::span<const StandardIndex> indexes, EntryRange IndexedList::*range) {
        for (const StandardIndex& standard : indexes) {
            const std::uint64_t at = standard.chunk.position;
            const auto number = ListOfIndex(movieLists, at);
            if (!number) continue;
            IndexedList& list = lists[*number];
            EntryRange& into = list.*range;
            list.isIrregular |= into.count != 0 && into.first + into.count != standard.entries.first;
            if (into.count == 0) into.first = standard.entries.first;
            into.count += standard.entries.count;
            // An index behind the end that the list's size gives shows that size short: the list
            // holds the chunks up to it, which its entries name.
            if (at >= list.movie.end()) {
                list.movie = ReachingTo(list.movie, standard.chunk.end());
                wasAListShort = true;
            }
            list.indexChunks.push_back(standard.chunk);
        }
    };
    add(video, &IndexedList::frames);
    add(sound, &IndexedList::sound);
    const auto isIndexed = [](const IndexedList& list) { return list.frames.count + list.sound.count != 0; };
    const auto lastIndexed = std::ranges::find_if(lists.rbegin(), lists.rend(), isIndexed).base();
    lists.erase(lastIndexed, lists.end());
    CheckedChunks checked = CheckIndex(file, index, lists);
    // A stream's chunks behind the last list that its indexes give, say where a cut took its last
    // index, are left to the walk.
    const auto checkedTo = [&](EntryRange IndexedList::*range) -> std::uint64_t {
        const auto last = std::ranges::find_if(
            lists.rbegin(), lists.rend(), [&](const IndexedList& list) { return (list.*range).count != 0; });
        return last == lists.rend() ? 0 : std::min(file.GetLength(), last->movie.end());
    };
    checked.framesCheckedTo = std::min(checked.framesCheckedTo, checkedTo(&IndexedList::frames));
    checked.soundCheckedTo = std::min(checked.soundCheckedTo, checkedTo(&IndexedList::sound));
    return checked;
}

struct Idx1 {
    std::vector<IndexEntry> frames;
    std::vector<IndexEntry> audioChunks;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    /// Entries that named no chunk of their stream were replaced or dropped, or chunks that no entry
    /// named were taken.
    bool wasMended = false;
    std::uint64_t framesCheckedTo = 0;
    std::uint64_t soundCheckedTo = 0;
    /// How many frames' entries the end of the file can have taken: those that its size claims
    /// beyond what the file holds. Any number where the file holds the whole index.
    std::size_t framesCutOff = kMaxStreamEntries;
    std::vector<IndexEntry> heldFrames;
    std::vector<ByteRange> listsTakenByTheIndex;
    std::vector<std::uint64_t> framesWithoutAChunk;
    std::vector<IndexEntry> framesEndingInOrder;
    std::uint64_t lostBefore = 0;
};

/// Whether the `idx1` entry names a whole chunk of its id and size where its offset counts from `base`.
bool NamesItsChunk(const CNoBufferingFile& file, ConstByteSpan entry, std::uint64_t base) {
    FieldReader fields(entry);
    const ChunkId id = fields.Code();
    fields.Skip(4);  // The flags.
    const std::uint64_t offset = fields.U32();
    const std::uint32_t size = fields.U32();
    const std::optional<Chunk> chunk = ReadChunk(file, base + offset);
    return size != 0 && chunk && (chunk->id == id || chunk->isList(id)) && chunk->size == size &&
           chunk->body() + size <= file.GetLength();
}

/// Whether the `idx1` entry's offset, counted from `base`, lands on a chunk (or list) of its id.
bool GivesAChunkOfItsId(const CNoBufferingFile& file, ConstByteSpan entry, std::uint64_t base) {
    FieldReader fields(entry);
    const ChunkId id = fields.Code();
    const bool isList = fields.U32() & avi::kEntryIsList;
    const std::optional<Chunk> chunk = ReadChunk(file, base + fields.U32());
    return chunk && (isList ? chunk->isList(id) : chunk->id == id);
}

// Offsets count from the file's start or from the "movi" code. The entries tell which: the base
// at which one of the first that give a place names the movie list's first chunk whole, since bytes
// put into the list later can move the chunks behind them under the other base's places, never that
// one; else the base at which more of them name whole chunks of their ids. An entry that gives no
// place, zero-sized for a dropped frame or zeroed, tells nothing: its offset of 0 lies below the
// code whichever base the others count from. Where the entries tell neither, the first that gives a
// place does: an offset below the code counts from it, and an index that lists a later stream first
// may begin past the code and still count from it, which the base at which that entry gives a chunk
// of its id tells, or, where it gives one from neither, the next that gives one; so too where an
// offset below the code gives none from it, since damaged bytes may fall anywhere.
std::uint64_t Idx1Base(const CNoBufferingFile& file, const Chunk& movie, ConstByteSpan entries) {
    constexpr std::size_t kEntriesThatTell = 16;
    const auto givesAPlace = [](ConstByteSpan entry) {
        return LoadLe<std::uint32_t>(&entry[0]) != 0 && LoadLe<std::uint32_t>(&entry[12]) != 0;
    };
    std::optional<ConstByteSpan> first;
    std::size_t namedFromTheCode = 0;
    std::size_t namedFromTheStart = 0;
    bool firstFromTheCode = false;
    bool firstFromTheStart = false;
    std::size_t told = 0;
    for (std::size_t at = 0; at + avi::kIdx1EntryBytes <= entries.size() && told < kEntriesThatTell;
         at += avi::kIdx1EntryBytes) {
        const ConstByteSpan entry = entries.subspan(at, avi::kIdx1EntryBytes);
        if (!givesAPlace(entry)) continue;
        if (!first) first = entry;
        namedFromTheCode += NamesItsChunk(file, entry, movie.body());
        namedFromTheStart += NamesItsChunk(file, entry, 0);
        const std::uint64_t offset = LoadLe<std::uint32_t>(&entry[8]);
        firstFromTheCode |=
            movie.body() + offset == movie.firstChild() && NamesItsChunk(file, entry, movie.body());
        firstFromTheStart |= offset == movie.firstChild() && NamesItsChunk(file, entry, 0);
        ++told;
    }
    if (firstFromTheCode != firstFromTheStart) return firstFromTheCode ? movie.body() : 0;
    if (namedFromTheCode != namedFromTheStart) return namedFromTheCode > namedFromTheStart ? movie.body() : 0;
    if (!first && entries.size() >= avi::kIdx1EntryBytes) first = entries.first(avi::kIdx1EntryBytes);
    if (!first) return 0;
    const bool isFirstBelowTheCode = LoadLe<std::uint32_t>(&(*first)[8]) < movie.body();
    if (isFirstBelowTheCode && GivesAChunkOfItsId(file, *first, movie.body())) return movie.body();
    // An entry whose bytes were damaged gives a chunk of its id from neither base and tells nothing,
    // however many of them lead the index, and though its offset fell below the code: the next entry
    // that gives a place does. Counted from the file's start, an offset below the code lands in the
    // headers, where no chunk of the movie list lies.
    const std::size_t from = static_cast<std::size_t>(first->data() - entries.data());
    for (std::size_t at = from; at + avi::kIdx1EntryBytes <= entries.size(); at += avi::kIdx1EntryBytes) {
        const ConstByteSpan entry = entries.subspan(at, avi::kIdx1EntryBytes);
        if (at != from && !givesAPlace(entry)) continue;
        if (at == from && isFirstBelowTheCode) continue;
        const bool fromTheCode = GivesAChunkOfItsId(file, entry, movie.body());
        const bool fromTheStart = GivesAChunkOfItsId(file, entry, 0);
        if (fromTheCode || fromTheStart) return fromTheCode && !fromTheStart ? movie.body() : 0;
    }
    return isFirstBelowTheCode ? movie.body() : 0;
}

// Another program may put a filler at the start of the movie list after the index was written, so
// that every chunk lies the filler's length behind the place that its entry gives, and the first
// entry names the filler, which no writer indexes as a stream's chunk. The offsets then count from
// the filler's end, where more of the entries, taken across the whole index, name their chunks. The
// first entry may name the filler from the file's start while offsets from the "movi" code land some
// of the others on chunks behind it, a filler's length that is a whole number of chunks off: the
// place of the filler that it names tells which base it counts from. Gives the base to count from.
std::uint64_t FillerInFront(const CNoBufferingFile& file, const Chunk& movie, ConstByteSpan entries,
                            std::uint64_t base) {
    constexpr std::size_t kEntriesThatTell = 16;
    const std::size_t count = entries.size() / avi::kIdx1EntryBytes;
    const auto entry = [&](std::size_t i) {
        return entries.subspan(i * avi::kIdx1EntryBytes, avi::kIdx1EntryBytes);
    };
    // The first entry that zeros left whole: its id and its size are not zero.
    std::size_t first = 0;
    std::uint64_t firstOffset = 0;
    for (; first < count; ++first) {
        FieldReader fields(entry(first));
        const std::uint32_t id = fields.U32();
        fields.Skip(4);  // The flags.
        firstOffset = fields.U32();
        if (id != 0 && fields.U32() != 0) break;
    }
    const std::optional<Chunk> filler = ReadChunk(file, movie.firstChild());
    if (first == count || !filler || filler->id != "JUNK") return base;
    const std::array<std::uint64_t, 3> bases{base, 0, movie.body()};
    const auto fillersBase = std::ranges::find_if(
        bases, [&](std::uint64_t from) { return from + firstOffset == filler->position; });
    if (fillersBase == bases.end()) return base;
    const std::uint64_t pastIt = *fillersBase + (filler->end() - filler->position);
    std::size_t named = 0;
    std::size_t namedPastIt = 0;
    const std::size_t step = std::max<std::size_t>(1, count / kEntriesThatTell);
    for (std::size_t i = first; i < count; i += step) {
        named += NamesItsChunk(file, entry(i), base);
        namedPastIt += NamesItsChunk(file, entry(i), pastIt);
    }
    return namedPastIt > named ? pastIt : base;
}

// Bytes put in front of the movie list after the index was written, the lists grown to hold them,
// move every chunk the same way from the place that its entry gives, so that offsets from the file's
// start name none, nor do those from the "movi" code. The offsets then count from where one of the
// first entries names the list's first chunk, as long as most of the entries name their chunks from
// there: a shift that only one entry's place gives by chance names few others.
std::uint64_t MovedBase(const CNoBufferingFile& file, const Chunk& movie, ConstByteSpan entries,
                        std::uint64_t base) {
    constexpr std::size_t kEntriesThatTell = 16;
    constexpr std::size_t kEntriesThatJudge = 1024;
    const std::size_t count = entries.size() / avi::kIdx1EntryBytes;
    const std::size_t step = std::max<std::size_t>(1, (count + kEntriesThatJudge - 1) / kEntriesThatJudge);
    const auto entry = [&](std::size_t i) {
        return entries.subspan(i * avi::kIdx1EntryBytes, avi::kIdx1EntryBytes);
    };
    const auto givesAPlace = [&](std::size_t i) {
        return LoadLe<std::uint32_t>(&entry(i)[0]) != 0 && LoadLe<std::uint32_t>(&entry(i)[12]) != 0;
    };
    const auto namedFrom = [&](std::uint64_t from) {
        std::size_t named = 0;
        for (std::size_t i = 0; i < count; i += step) named += NamesItsChunk(file, entry(i), from);
        return named;
    };
    const auto namesAnyFrom = [&](std::uint64_t from) {
        for (std::size_t i = 0; i < count; i += step) {
            if (NamesItsChunk(file, entry(i), from)) return true;
        }
        return false;
    };
    if (namesAnyFrom(base) || namesAnyFrom(0) || namesAnyFrom(movie.body())) return base;
    std::size_t placed = 0;
    for (std::size_t i = 0; i < count; i += step) placed += givesAPlace(i);
    std::uint64_t best = base;
    std::size_t bestNamed = 0;
    for (std::size_t i = 0, told = 0; i < count && told < kEntriesThatTell; ++i) {
        if (!givesAPlace(i)) continue;
        ++told;
        const std::uint64_t offset = LoadLe<std::uint32_t>(&entry(i)[8]);
        if (offset > movie.firstChild()) continue;
        const std::uint64_t from = movie.firstChild() - offset;
        if (const std::size_t named = namedFrom(from); 2 * named > placed && named > bestNamed) {
            best = from;
            bestNamed = named;
        }
    }
    return best;
}

/// The first movie list as a lost header leaves it, and where the "movi" code stood from which the
/// offsets in `idx1` count.
struct FirstList {
    Chunk movie;
    std::uint64_t code = 0;
    /// Where bytes lost from the file moved the code in front of the list, how far before the list's
    /// start the place of its first chunk now lies.
    std::uint64_t lostInFront = 0;
};

// Where the first movie list's header was lost, its place is where the entries tell that the
// "movi" code stood, from which their offsets count: a code at which one of the first entries names
// the first chunk found behind the damage. The entries across the whole index judge it, since the
// first ones may all name chunks that the damage took, and a code that shifts each entry onto a
// later chunk of its kind then names them all. It must name more than the place that the walk
// found, and more than offsets from the file's start do: in a tie, the format's own reading stands.
// Where bytes were lost from the file, the code moved back with the chunks behind it, as far as the
// file falls short of its RIFF size, and may now lie in the headers or before the file's start: the
// offsets count from it, and the list is still the one that the walk found. Offsets that count from
// the file's start moved back as far, which the first entries can't show where they all name chunks
// that the loss took.
FirstList FirstMovieList(const CNoBufferingFile& file, const AviOutline& outline, ConstByteSpan entries) {
    constexpr std::size_t kEntriesThatTell = 16;
    constexpr std::size_t kEntriesThatJudge = 1024;
    const Chunk& movie = outline.movieLists.front();
    const auto& lost = outline.lostMovieHeader;
    const std::optional<Chunk> first = lost ? ReadChunk(file, lost->firstChunk) : std::nullopt;
    if (!first) return {.movie = movie, .code = movie.body()};
    const std::uint64_t missing =
        outline.endsEarly && outline.riffEnd > file.GetLength() ? outline.riffEnd - file.GetLength() : 0;
    const std::size_t count = entries.size() / avi::kIdx1EntryBytes;
    const std::size_t told = std::min(kEntriesThatTell, count);
    const std::size_t step = std::max<std::size_t>(1, (count + kEntriesThatJudge - 1) / kEntriesThatJudge);
    const auto entry = [&](std::size_t i) {
        return entries.subspan(i * avi::kIdx1EntryBytes, avi::kIdx1EntryBytes);
    };
    const auto namedFrom = [&](std::uint64_t code) {
        std::size_t named = 0;
        for (std::size_t i = 0; i < count; i += step) named += NamesItsChunk(file, entry(i), code);
        return named;
    };
    // Codes count modulo 2^64: one that lost bytes moved before the file's start still gives the
    // places of the chunks behind it.
    const auto isAfter = [](std::uint64_t place, std::uint64_t from) {
        return static_cast<std::int64_t>(place - from) >= 0;
    };
    std::uint64_t best = movie.body();
    std::size_t bestNamed = std::max(namedFrom(best), namedFrom(0));
    for (std::size_t i = 0; i < told; ++i) {
        FieldReader fields(entry(i));
        fields.Skip(8);  // The id and the flags.
        const std::uint64_t code = first->position - fields.U32();
        if (!NamesItsChunk(file, entry(i), code)) continue;
        if (!isAfter(code + missing, lost->earliest + kChunkHeaderBytes) ||
            !isAfter(first->position, code + 4))
            continue;
        if (const std::size_t named = namedFrom(code); named > bestNamed) {
            best = code;
            bestNamed = named;
        }
    }
    // Offsets that count from the file's start moved back with every chunk behind the loss; that
    // code lies in front of the damage, where no list's code stood.
    if (const std::uint64_t start = 0 - missing; missing > 0 && isAfter(first->position, start + 4)) {
        if (const std::size_t named = namedFrom(start); named > bestNamed) {
            best = start;
            bestNamed = named;
        }
    }
    if (!isAfter(best, lost->earliest + kChunkHeaderBytes))
        return {.movie = movie, .code = best, .lostInFront = movie.firstChild() - (best + 4)};
    Chunk found = movie;
    found.position = best - kChunkHeaderBytes;
    found.size = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(movie.body() + movie.size - found.body(), UINT32_MAX));
    return {.movie = found, .code = best};
}

// Where the movie list's type is damaged, or its whole header lost, the file no longer says where
// the "movi" code stood from which the offsets count, nor whether bytes put in front of the list
// moved its chunks: the code stood where the first entry that gives a place names the list's first
// chunk, when from there more of the entries name whole chunks of their ids than from the list's
// header or from the file's start. Bytes put into the headers so move every chunk behind them, and
// the entries still give each in its place, though offsets from the file's start that a record's
// length moved name the record before each. Where the type stands, the offsets count as they are.
std::optional<std::uint64_t> CodeOfALostType(const CNoBufferingFile& file, const Chunk& movie,
                                             ConstByteSpan entries) {
    constexpr std::size_t kEntriesThatJudge = 1024;
    const std::optional<Chunk> header = ReadChunk(file, movie.position);
    if (!header || header->type == "movi") return std::nullopt;
    const std::size_t count = entries.size() / avi::kIdx1EntryBytes;
    const auto entry = [&](std::size_t i) {
        return entries.subspan(i * avi::kIdx1EntryBytes, avi::kIdx1EntryBytes);
    };
    std::size_t telling = 0;
    while (telling < count && (LoadLe<std::uint32_t>(&entry(telling)[0]) == 0 ||
                               LoadLe<std::uint32_t>(&entry(telling)[12]) == 0))
        ++telling;
    if (telling == count) return std::nullopt;
    const std::uint64_t offset = LoadLe<std::uint32_t>(&entry(telling)[8]);
    if (offset > movie.firstChild() || !NamesItsChunk(file, entry(telling), movie.firstChild() - offset))
        return std::nullopt;
    const std::uint64_t code = movie.firstChild() - offset;
    const std::size_t step = std::max<std::size_t>(1, (count + kEntriesThatJudge - 1) / kEntriesThatJudge);
    const auto namedFrom = [&](std::uint64_t base) {
        std::size_t named = 0;
        for (std::size_t i = 0; i < count; i += step) named += NamesItsChunk(file, entry(i), base);
        return named;
    };
    const std::size_t named = namedFrom(code);
    if (named <= namedFrom(movie.body()) || named <= namedFrom(0)) return std::nullopt;
    return code;
}

/// Whether zeroed bytes took the id of `idx1` entry `entry`: all of it, or the part that a zeroed
/// range covers where it reaches into the id from a whole zeroed entry before it, or runs on from the
/// id over the rest of the entry and the next one's id, the bytes left being those of a frame's id of
/// stream `video` in their places. No stream's id holds a zero byte.
bool IsIdThatZerosTook(ConstByteSpan entries, std::size_t entry, int video) {
    const auto isZero = [&](std::size_t at, std::size_t count) {
        return at + count <= entries.size() &&
               std::ranges::all_of(entries.subspan(at, count), [](auto b) { return b == 0; });
    };
    const std::size_t at = entry * avi::kIdx1EntryBytes;
    // The file may end inside the last entry: the bytes of it that it holds tell as far as they go.
    if (at + avi::kIdx1EntryBytes > entries.size())
        return isZero(at, std::max<std::size_t>(4, entries.size() - at));
    const ChunkId id(LoadLe<std::uint32_t>(&entries[at]));
    if (id.value == 0) return true;
    int kept = 0;
    while (id[kept] == 0) ++kept;
    int keptEnd = 4;
    while (id[keptEnd - 1] == 0) --keptEnd;
    const bool isReached =
        (kept > 0 && entry > 0 && isZero(at - avi::kIdx1EntryBytes, avi::kIdx1EntryBytes)) ||
        (keptEnd < 4 && isZero(at + 4, avi::kIdx1EntryBytes));
    if (!isReached) return false;
    const char number[] = {static_cast<char>('0' + video / 10), static_cast<char>('0' + video % 10), 'd'};
    for (int i = kept; i < keptEnd; ++i) {
        if (i < 3 ? id[i] != number[i] : id[i] != 'b' && id[i] != 'c') return false;
    }
    return true;
}

/// Whether zeroed bytes took all of an `idx1` entry behind its id, or behind its id's first bytes:
/// its offset and size are zero, and its flags too where the zeros began in front of them; zeros
/// that began inside the flags leave their first bytes, a key frame's flag among them, and zeros
/// that began inside the offset leave its low bytes. A writer's dropped frame gives the offset of
/// the place where the frame would stand, or of the chunk that it repeats, under the stream's whole
/// id; an offset of 0 names the movie list's code or the file's start, no chunk, and low bytes left
/// of an offset name a place inside some chunk, where no writer's chunk starts. So such an entry is
/// one that zeros took, no dropped frame. `base`: where the index's offsets count from.
bool IsZeroedBehindItsId(const CNoBufferingFile& file, std::uint64_t base, ChunkId id, std::uint64_t offset,
                         std::uint32_t size) {
    if (id.value == 0 || size != 0) return false;
    if (offset == 0) return true;
    constexpr std::uint64_t kLowBytesOfAnOffset = std::uint64_t{1} << 24;
    if (offset >= kLowBytesOfAnOffset) return false;
    const std::optional<Chunk> named = ReadChunk(file, base + offset);
    return !named || !IsWritersId(named->id);
}

/// Of each `idx1` entry, whether it is a frame's entry whose id was given the sound's: a sound entry
/// of a DV frame's size, which few of the sound's entries have, that names a whole chunk of that size
/// that no frame entry names, that is no sound chunk by its own id, and that lies between the chunks
/// that the frame entries on either side of it name. The entry stands in its place among the frames'
/// entries, so that the frames behind it stay with their sound.
std::vector<bool> FrameEntriesGivenTheSoundsId(const CNoBufferingFile& file, ConstByteSpan body,
                                               std::uint64_t base, const Headers& headers,
                                               const FrameSizes& frameSizes) {
    const std::size_t count = body.size() / avi::kIdx1EntryBytes;
    std::vector<bool> given(count, false);
    if (!headers.audio || frameSizes.holdsReferences || frameSizes.frameBytes == 0) return given;
    struct Entry {
        ChunkId id;
        std::uint64_t position;
        std::uint32_t size;
    };
    std::vector<Entry> entries;
    entries.reserve(count);
    for (FieldReader fields(body); fields.Remaining() >= avi::kIdx1EntryBytes;) {
        const ChunkId id = fields.Code();
        fields.Skip(4);  // The flags.
        const std::uint64_t offset = fields.U32();
        entries.push_back({id, base + offset, fields.U32()});
    }
    std::set<std::uint64_t> framePlaces;
    std::size_t sounds = 0;
    std::size_t soundsOfAFramesSize = 0;
    for (const Entry& entry : entries) {
        if (BelongsTo(entry.id, *headers.video, 'd') && entry.size != 0) framePlaces.insert(entry.position);
        if (!BelongsTo(entry.id, *headers.audio, 'w')) continue;
        ++sounds;
        soundsOfAFramesSize += entry.size == frameSizes.frameBytes;
    }
    if (2 * soundsOfAFramesSize >= sounds) return given;
    const auto isFrame = [&](const Entry& entry) {
        return BelongsTo(entry.id, *headers.video, 'd') && entry.size != 0;
    };
    // Where the frame entries before and behind each entry name their chunks.
    std::vector<std::optional<std::uint64_t>> before(count);
    std::vector<std::optional<std::uint64_t>> behind(count);
    for (std::size_t i = 1; i < count; ++i)
        before[i] = isFrame(entries[i - 1]) ? std::optional(entries[i - 1].position) : before[i - 1];
    for (std::size_t i = count; i-- > 1;)
        behind[i - 1] = isFrame(entries[i]) ? std::optional(entries[i].position) : behind[i];
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries[i];
        if (!BelongsTo(entry.id, *headers.audio, 'w') || entry.size != frameSizes.frameBytes ||
            framePlaces.contains(entry.position) || (before[i] && *before[i] >= entry.position) ||
            (behind[i] && *behind[i] <= entry.position))
            continue;
        const std::optional<Chunk> chunk = ReadChunk(file, entry.position);
        given[i] = chunk && chunk->size == entry.size && chunk->body() + chunk->size <= file.GetLength() &&
                   !BelongsTo(chunk->id, *headers.audio, 'w') && !IsOfAnotherStream(chunk->id, headers);
    }
    return given;
}

/// An `idx1` entry's fields, its place counted from `base`.
struct Idx1Fields {
    ChunkId id;
    bool isList = false;
    std::uint64_t position = 0;
    std::uint32_t size = 0;
};

Idx1Fields Idx1FieldsOf(ConstByteSpan body, std::size_t entry, std::uint64_t base) {
    FieldReader fields(body.subspan(entry * avi::kIdx1EntryBytes, avi::kIdx1EntryBytes));
    Idx1Fields read{.id = fields.Code()};
    read.isList = fields.U32() & avi::kEntryIsList;
    read.position = base + fields.U32();
    read.size = fields.U32();
    return read;
}

/// Of each `idx1` entry, whether it is a frame's entry whose id alone damage took: an entry of no
/// stream's id, and none that zeros took from a run of its neighbours, whose place and size name a
/// whole frame chunk of the video stream that no frame entry names. Zeros that reach into the id of
/// the entry behind a run leave it its place and size, which a swap may then carry far off; random
/// bytes over its id alone do the same. Dropped, it would move every frame between its place and the
/// chunk's own slot in the file a frame off its sound. It stands where it is, told as damage.
std::vector<bool> FrameEntriesOfDamagedIds(const CNoBufferingFile& file, ConstByteSpan body,
                                           std::uint64_t base, const Headers& headers) {
    const std::size_t count = body.size() / avi::kIdx1EntryBytes;
    std::vector<bool> found(count, false);
    std::set<std::uint64_t> framePlaces;
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [id, isList, position, size] = Idx1FieldsOf(body, i, base);
        if (size == 0 || isList) continue;
        if (BelongsTo(id, *headers.video, 'd')) {
            framePlaces.insert(position);
        } else if (!(headers.audio && BelongsTo(id, *headers.audio, 'w')) &&
                   !IsOfAnotherStream(id, headers) && !IsIdThatZerosTook(body, i, headers.video->number)) {
            candidates.push_back(i);
        }
    }
    for (const std::size_t i : candidates) {
        const auto [id, isList, position, size] = Idx1FieldsOf(body, i, base);
        if (framePlaces.contains(position)) continue;
        const std::optional<Chunk> chunk = ReadChunk(file, position);
        found[i] = chunk && BelongsTo(chunk->id, *headers.video, 'd') && chunk->size == size &&
                   chunk->body() + size <= file.GetLength();
    }
    return found;
}

/// Whether a writer gives chunks the id: a list's, a filler's or an index's, or a stream chunk's of
/// the kinds that it writes, pictures or sound. A stream chunk's id of another kind, such as "00ds",
/// is damage.
bool IsWritersExactId(ChunkId id) {
    if (!IsFrameOrSoundId(id)) return IsWritersId(id);
    return (id[2] == 'd' && (id[3] == 'b' || id[3] == 'c')) || (id[2] == 'w' && id[3] == 'b');
}

/// Of each `idx1` entry, the size of the frame chunk that it names where damage took its size: a
/// zero-sized frame entry whose place holds the header of a whole chunk that can be a frame, and
/// that no frame entry of a size names. A writer's dropped frame names the chunk of the frame that
/// it repeats, which its own entry names, or the place where the frame would stand; zeros that
/// began inside the place leave low bytes that name the inside of some chunk, no header. Neither
/// names a header of its own, so the chunk there is the entry's frame, and the entry stands for it,
/// told as damage. So it is under an id that no writer gives, where damage took the chunk's id too;
/// under the frames' own id only where zeros took a frame entry behind its id, as the index is then
/// known to be damaged and that entry stood for a chunk that no entry of a size names: showing the
/// frame before again in the stead of the whole chunk at the zero-sized entry's place would lose
/// it. Elsewhere a zero-sized entry at a chunk of the frames' id is read as the writer's dropped
/// frame that it says it is. 0 for every other entry.
std::vector<std::uint32_t> SizesOfFramesWhoseEntryLostItsSize(const CNoBufferingFile& file,
                                                              ConstByteSpan body, std::uint64_t base,
                                                              const Headers& headers,
                                                              const FrameSizes& frameSizes) {
    const std::size_t count = body.size() / avi::kIdx1EntryBytes;
    std::vector<std::uint32_t> sizes(count, 0);
    std::set<std::uint64_t> framePlaces;
    std::vector<std::size_t> candidates;
    // Whether zeros took a frame entry behind its id.
    bool isZeroed = false;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [id, isList, position, size] = Idx1FieldsOf(body, i, base);
        if (isList || !BelongsTo(id, *headers.video, 'd')) continue;
        if (size != 0) {
            framePlaces.insert(position);
        } else if (position != base) {
            candidates.push_back(i);
        }
        isZeroed |= IsZeroedBehindItsId(file, base, id, position - base, size);
    }
    const MovieStreams streams = StreamsOf(headers, frameSizes);
    for (const std::size_t i : candidates) {
        const std::uint64_t position = Idx1FieldsOf(body, i, base).position;
        if (framePlaces.contains(position)) continue;
        const std::optional<Chunk> chunk = ReadChunk(file, position);
        const bool isFramesId = chunk && (!IsWritersExactId(chunk->id) ||
                                          (isZeroed && BelongsTo(chunk->id, *headers.video, 'd')));
        if (isFramesId && CanBeFrame(chunk->size, streams) && chunk->body() + chunk->size <= file.GetLength())
            sizes[i] = chunk->size;
    }
    return sizes;
}

/// The places that the `idx1` entries in `body` from `from` up to `to` give, but those from
/// `skipped` up to `skippedEnd`.
std::set<std::uint32_t> Idx1OffsetsOf(ConstByteSpan body, std::uint64_t from, std::uint64_t to,
                                      std::uint64_t skipped = 0, std::uint64_t skippedEnd = 0) {
    std::set<std::uint32_t> offsets;
    for (std::uint64_t at = from; at + avi::kIdx1EntryBytes <= to; at += avi::kIdx1EntryBytes) {
        if (at < skipped || at >= skippedEnd) offsets.insert(LoadLe<std::uint32_t>(body.data() + at + 8));
    }
    return offsets;
}

/// Whether the `pushed` bytes of `entries` behind `size`, the size of `idx1` as its writer gave it,
/// are entries that a stretch written twice in front of them pushed there, and where the copy that
/// is then set aside starts: each pushed entry names a whole chunk of its id that no entry kept
/// inside the size names, and every entry of the copy names a chunk that a kept entry names, or
/// none. A copy longer than the entries behind it pushes some of its own entries behind the size.
std::optional<std::uint64_t> CopyAmongIdx1Entries(const CNoBufferingFile& file, ConstByteSpan entries,
                                                  std::uint64_t size, std::uint64_t pushed,
                                                  std::uint64_t base) {
    const auto entryAt = [&](std::uint64_t at) { return entries.subspan(at, avi::kIdx1EntryBytes); };
    std::optional<bool> namesWholeChunks;
    const auto pushedNameWholeChunks = [&] {
        if (!namesWholeChunks) {
            namesWholeChunks = true;
            for (std::uint64_t at = size; at < size + pushed && *namesWholeChunks; at += avi::kIdx1EntryBytes)
                namesWholeChunks = NamesItsChunk(file, entryAt(at), base);
        }
        return *namesWholeChunks;
    };
    const std::set<std::uint32_t> pushedOffsets = Idx1OffsetsOf(entries, size, size + pushed);
    for (std::uint64_t from = 0; from + 2 * pushed <= size + pushed; ++from) {
        if (!std::ranges::equal(entries.subspan(from, pushed), entries.subspan(from + pushed, pushed)))
            continue;
        // Setting aside any stretch of the copy's length among the repeated bytes gives the same
        // entries, so the one that starts at an entry's place is set aside.
        const std::uint64_t copy =
            (from + avi::kIdx1EntryBytes - 1) / avi::kIdx1EntryBytes * avi::kIdx1EntryBytes;
        if (copy > from + pushed || copy + pushed > size + pushed) continue;
        // Zeros repeat themselves: a run of zeroed entries names no chunk, so it shows no copy.
        if (IsEmptyEntry(entries.subspan(copy, pushed))) continue;
        if (!pushedNameWholeChunks()) return std::nullopt;
        const std::set<std::uint32_t> kept = Idx1OffsetsOf(entries, 0, size + pushed, copy, copy + pushed);
        const std::set<std::uint32_t> keptInTheSize = Idx1OffsetsOf(entries, 0, size, copy, copy + pushed);
        bool copiesKept = true;
        for (std::uint64_t at = copy; at < copy + pushed && copiesKept; at += avi::kIdx1EntryBytes) {
            copiesKept = kept.contains(LoadLe<std::uint32_t>(entries.data() + at + 8)) ||
                         !NamesItsChunk(file, entryAt(at), base);
        }
        const bool namedElsewhere = std::ranges::any_of(
            pushedOffsets, [&](std::uint32_t offset) { return keptInTheSize.contains(offset); });
        if (copiesKept && !namedElsewhere) return copy;
    }
    return std::nullopt;
}

// Bytes written twice among the entries of `idx1`, its size kept, push as many of its last entries
// behind the end that its size gives, up to where the file ends or the next chunk starts whole.
// Those entries name whole chunks that no entry kept inside the size names, and the copy, right
// behind the stretch that it repeats, names chunks named before: read as they stand, the entries
// would show the copied frames twice and lose the pushed ones, every frame in between off its
// place. Set aside, as a standard index's copy is, the copy leaves the entries as the writer wrote
// them: `body` and `index` then hold them. Each entry behind the size starts with a stream's id and
// a flags word that read as a stream chunk's header, so only a chunk of another id, or the file's
// end, shows where the pushed entries end. Whether a copy was set aside.
//
//   entries   5  6  7 | 8       size's end: |     ->   5  6  7  8
//   file      5  6  7   6  7  8  end
bool SetAsideIdx1EntriesWrittenTwice(const CNoBufferingFile& file, Chunk& index, std::uint64_t base,
                                     Bytes& body) {
    const std::uint64_t size = body.size();
    const std::uint64_t end = index.body() + size;
    if (size < 2 * avi::kIdx1EntryBytes || size % avi::kIdx1EntryBytes != 0 || end >= file.GetLength())
        return false;
    const std::uint64_t most = std::min<std::uint64_t>({size, kMaxIndexBytes - size, file.GetLength() - end});
    Bytes grown(size + most + kChunkHeaderBytes);
    grown.resize(file.ReadAt(index.body(), grown));
    if (grown.size() < size + most) return false;
    for (std::uint64_t pushed = avi::kIdx1EntryBytes; pushed <= most; pushed += avi::kIdx1EntryBytes) {
        if (end + pushed != file.GetLength()) {
            if (size + pushed + kChunkHeaderBytes > grown.size()) break;
            const ChunkId id(LoadLe<std::uint32_t>(grown.data() + size + pushed));
            if (!LooksLikeChunkId(id) || IsFrameOrSoundId(id) || !ReadWholeChunk(file, end + pushed))
                continue;
        }
        const std::optional<std::uint64_t> copy =
            CopyAmongIdx1Entries(file, ConstByteSpan(grown).first(size + pushed), size, pushed, base);
        if (!copy) continue;
        grown.resize(size + pushed);
        const auto start = grown.begin() + static_cast<std::ptrdiff_t>(*copy);
        grown.erase(start, start + static_cast<std::ptrdiff_t>(pushed));
        body = std::move(grown);
        index.size = static_cast<std::uint32_t>(size + pushed);
        return true;
    }
    return false;
}

std::optional<Idx1> ReadIdx1(const CNoBufferingFile& file, const AviOutline& outline, const Headers& headers,
                             const FrameSizes& frameSizes) {
    if (!outline.idx1 || outline.movieLists.empty()) {
        return std::nullopt;
    }
    // An index that claims more than the file holds, cut or with its size damaged, still gives the
    // entries that the file holds.
    Chunk index = *outline.idx1;
    index.size = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(index.size, file.GetLength() - std::min(file.GetLength(), index.body())));
    if (index.size > kMaxIndexBytes) {
        return std::nullopt;
    }
    auto body = ReadBody(file, index, kMaxIndexBytes);
    if (!body) {
        return std::nullopt;
    }
    const FirstList first = FirstMovieList(file, outline, *body);
    const Chunk& movie = first.movie;
    IndexedStreams entries{.streams = StreamsOf(headers, frameSizes)};
    IndexedList list{.movie = movie, .lostInFront = first.lostInFront};
    const std::optional<std::uint64_t> codeOfALostType =
        first.code != movie.body() ? std::optional(first.code) : CodeOfALostType(file, movie, *body);
    const std::uint64_t listedBase = codeOfALostType ? *codeOfALostType : Idx1Base(file, movie, *body);
    const std::uint64_t base = MovedBase(file, movie, *body, FillerInFront(file, movie, *body, listedBase));
    const bool setACopyAside = SetAsideIdx1EntriesWrittenTwice(file, index, base, *body);
    // An entry whose id is zero is one that zeroed bytes took from its stream.
    const auto hasNoId = [&](std::size_t entry) {
        return IsIdThatZerosTook(*body, entry, headers.video->number);
    };
    // Zeroed bytes take entries of every stream: a frame entry is beside them where one lies between
    // it and the frame entry before or after it.
    bool isBehindZeroed = false;
    std::size_t damaged = 0;
    std::size_t zeroed = 0;
    std::size_t zeroedWithASize = 0;
    // An entry of no stream whose id is not zeroed, and that names no chunk of its id and size, is
    // garbage: the index is damaged, though every chunk may still be found without it.
    bool holdsGarbage = false;
    const std::vector<bool> givenTheSoundsId =
        FrameEntriesGivenTheSoundsId(file, *body, base, headers, frameSizes);
    const std::vector<bool> ofADamagedId = FrameEntriesOfDamagedIds(file, *body, base, headers);
    const std::vector<std::uint32_t> lostSizes =
        SizesOfFramesWhoseEntryLostItsSize(file, *body, base, headers, frameSizes);
    for (FieldReader fields(*body); fields.Remaining() >= avi::kIdx1EntryBytes;) {
        const std::size_t number = (body->size() - fields.Remaining()) / avi::kIdx1EntryBytes;
        const ChunkId id = fields.Code();
        const std::uint32_t flags = fields.U32();
        const bool isList = flags & avi::kEntryIsList;
        const std::uint64_t offset = fields.U32();
        const std::uint32_t givenSize = fields.U32();
        // A size that damage took with the id of the chunk named is that chunk's.
        const std::uint32_t size = lostSizes[number] != 0 ? lostSizes[number] : givenSize;
        holdsGarbage |= lostSizes[number] != 0;
        const bool isFrame =
            IsFrameEntry(id, isList, size, headers) || givenTheSoundsId[number] || ofADamagedId[number];
        holdsGarbage |= givenTheSoundsId[number] || ofADamagedId[number];
        if (hasNoId(number) && !isFrame) {
            if (!entries.frames.empty()) entries.frames.back().isBesideZeroedEntries = true;
            isBehindZeroed = true;
        }
        const NamedChunk entry{id,
                               {.position = base + offset, .size = size},
                               (isFrame && isBehindZeroed) || (number > 0 && hasNoId(number - 1)) ||
                                   hasNoId(number + 1) ||
                                   (isFrame && IsZeroedBehindItsId(file, base, id, offset, size)),
                               damaged,
                               zeroed,
                               zeroedWithASize};
        if (isFrame) {
            isBehindZeroed = false;
            entries.frames.push_back(entry);
            damaged = 0;
            zeroed = 0;
            zeroedWithASize = 0;
        } else if (headers.audio && BelongsTo(id, *headers.audio, 'w')) {
            entries.sound.push_back(entry);
        } else {
            if (!isList && IsOfAnotherStream(id, headers)) {
                entries.others.push_back(entry);
            } else if (!isList || !LooksLikeChunkId(id)) {
                ++damaged;
                if (hasNoId(number)) {
                    ++zeroed;
                    zeroedWithASize += size != 0;
                    ++entries.zeroedEntries;
                } else {
                    ++entries.garbledEntries;
                    holdsGarbage |= !NamesItsChunk(
                        file,
                        ConstByteSpan(*body).subspan(number * avi::kIdx1EntryBytes, avi::kIdx1EntryBytes),
                        base);
                }
            }
            list.isIrregular = true;
        }
        list.isIrregular |= isList;
    }
    list.frames.count = entries.frames.size();
    list.sound.count = entries.sound.size();
    NoteReferences(file, entries);
    CheckedChunks checked = CheckIndex(file, entries, std::span(&list, 1));
    // Where the file ends inside the index, the entries of the chunks behind the last that it gives
    // are lost, and those chunks are left to the walk: as many frames as the lost entries can have
    // named. An entry that the file ends inside is a frame's only where the id that it holds can be.
    const bool isCut = index.size < outline.idx1->size;
    std::size_t framesCutOff = kMaxStreamEntries;
    if (isCut) {
        const std::size_t whole = body->size() / avi::kIdx1EntryBytes;
        framesCutOff = outline.idx1->size / avi::kIdx1EntryBytes - whole;
        const std::size_t held = body->size() % avi::kIdx1EntryBytes;
        if (held >= 4 && framesCutOff > 0 && !hasNoId(whole)) {
            const ChunkId id(LoadLe<std::uint32_t>(&(*body)[whole * avi::kIdx1EntryBytes]));
            framesCutOff -= !BelongsTo(id, *headers.video, 'd');
        }
    }
    return Idx1{.frames = std::move(checked.frames),
                .audioChunks = std::move(checked.sound),
                .start = index.position,
                .end = index.end(),
                .wasMended = checked.wasMended || base != listedBase || holdsGarbage || setACopyAside,
                .framesCheckedTo = isCut ? 0 : checked.framesCheckedTo,
                .soundCheckedTo = isCut ? 0 : checked.soundCheckedTo,
                .framesCutOff = framesCutOff,
                .heldFrames = std::move(checked.heldFrames),
                .listsTakenByTheIndex = std::move(checked.listsTakenByTheIndex),
                .framesWithoutAChunk = std::move(checked.framesWithoutAChunk),
                .framesEndingInOrder = std::move(checked.framesEndingInOrder),
                .lostBefore = first.lostInFront > 0 ? movie.firstChild() : 0};
}

/// Whether the entry's place holds a whole chunk of the entry's size, whatever its header's id says:
/// damage to an id takes nothing of the chunk that an entry names by its place and size, so the id
/// is not asked even to look like one (a letter of no chunk id, such as "00d`", is damage too).
bool NamesAWholeChunkOfItsSize(const CNoBufferingFile& file, const NamedChunk& entry) {
    if (entry.chunk.size == 0) return false;
    const std::optional<Chunk> chunk = ReadChunk(file, entry.chunk.position);
    return chunk && chunk->size == entry.chunk.size && chunk->body() + chunk->size <= file.GetLength();
}

/// The frame entries of `idx1` as they stand, each place counted from the base that the entries
/// tell; none where the file holds no readable `idx1`.
std::vector<NamedChunk> Idx1FrameEntries(const CNoBufferingFile& file, const AviOutline& outline,
                                         const Headers& headers) {
    if (!outline.idx1 || outline.movieLists.empty()) return {};
    Chunk index = *outline.idx1;
    index.size = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(index.size, file.GetLength() - std::min(file.GetLength(), index.body())));
    if (index.size > kMaxIndexBytes) return {};
    auto body = ReadBody(file, index, kMaxIndexBytes);
    if (!body) return {};
    const FirstList first = FirstMovieList(file, outline, *body);
    const std::optional<std::uint64_t> codeOfALostType = first.code != first.movie.body()
                                                             ? std::optional(first.code)
                                                             : CodeOfALostType(file, first.movie, *body);
    const std::uint64_t listedBase = codeOfALostType ? *codeOfALostType : Idx1Base(file, first.movie, *body);
    const std::uint64_t base =
        MovedBase(file, first.movie, *body, FillerInFront(file, first.movie, *body, listedBase));
    SetAsideIdx1EntriesWrittenTwice(file, index, base, *body);
    const auto entryAt = [&](std::size_t at) {
        FieldReader fields(ConstByteSpan(*body).subspan(at, avi::kIdx1EntryBytes));
        const ChunkId id = fields.Code();
        const bool isList = fields.U32() & avi::kEntryIsList;
        const std::uint64_t offset = fields.U32();
        const std::uint32_t size = fields.U32();
        return std::tuple(NamedChunk{id, {.position = base + offset, .size = size}}, isList);
    };
    // Of an entry that is no frame's, whether a list's or another stream's, the id is a writer's. The
    // list flag of an entry whose id damage took tells nothing: the damage took the flags as often.
    const auto isOfAnotherKind = [&](const NamedChunk& entry, bool isList) {
        return (IsWritersId(entry.id) || entry.id == "rec ") &&
               !IsFrameEntry(entry.id, isList, entry.chunk.size, headers);
    };
    const std::size_t end = body->size() / avi::kIdx1EntryBytes * avi::kIdx1EntryBytes;
    bool holdsOtherKinds = false;
    for (std::size_t at = 0; at < end; at += avi::kIdx1EntryBytes) {
        const auto [entry, isList] = entryAt(at);
        holdsOtherKinds |= isOfAnotherKind(entry, isList);
    }
    // A frame's entry is the one in its slot among the frame entries. An entry whose id damage took
    // keeps its slot: where idx1 holds entries of no other kind it was a frame's, and where it does,
    // which kind it was is not known, so that no slot behind it is known either.
    std::vector<NamedChunk> frames;
    for (std::size_t at = 0; at < end; at += avi::kIdx1EntryBytes) {
        const auto [entry, isList] = entryAt(at);
        if (isOfAnotherKind(entry, isList)) continue;
        if (!IsFrameEntry(entry.id, isList, entry.chunk.size, headers) && holdsOtherKinds) break;
        frames.push_back(entry);
    }
    return frames;
}

// A zero-sized entry of a standard index names no chunk: it is a dropped frame, which repeats the
// one before, where nothing else names a chunk for that frame. But idx1 indexes the first RIFF chunk
// too, and a writer gives a dropped frame a zero-sized entry in both. Where idx1's entry of that
// frame names a whole chunk of the first RIFF chunk that no other entry names, the two disagree, and
// idx1 holds the frame: damage took the standard index's size, as it takes idx1's where a standard
// index's whole chunk holds the frame. So too for an entry of the first RIFF chunk's index whose
// place lies in no RIFF chunk, such as the file's start that zeros over its offset leave beside the
// zero-sized entries they made: it names no frame at all, and idx1's entry still names the frame in
// its slot.
// The frames of the first RIFF chunk are those of its movie list's standard indexes, in the order
// that the super index gives them.
void TakeIdx1sWholeChunksForFramesTheIndexLost(const CNoBufferingFile& file, const AviOutline& outline,
                                               const Headers& headers, std::span<const StandardIndex> video,
                                               std::vector<NamedChunk>& frames, bool& wasDamaged) {
    std::vector<std::size_t> ofTheFirstRiff;
    for (const StandardIndex& index : video) {
        if (ListOfIndex(outline.movieLists, index.chunk.position) != 0) continue;
        for (std::size_t entry = index.entries.first;
             entry < index.entries.first + index.entries.count && entry < frames.size(); ++entry)
            ofTheFirstRiff.push_back(entry);
    }
    // A run of zero-sized entries is what zeros leave of an index, no dropped frames: the movie list
    // holds its frames.
    const auto isZeroSized = [&](std::size_t entry) {
        return entry < frames.size() && frames[entry].chunk.size == 0;
    };
    const auto isALoneDroppedFrame = [&](std::size_t entry) {
        return isZeroSized(entry) && !(entry > 0 && isZeroSized(entry - 1)) && !isZeroSized(entry + 1);
    };
    // A place in front of the first movie list or past the file's end lies in no RIFF chunk: no
    // move or swap of chunks among the RIFF chunks leads there. Beside a run of zero-sized entries,
    // it is what the zeros left of the entry's offset.
    const std::uint64_t length = file.GetLength();
    const auto isZeroedBesideARun = [&](std::size_t entry) {
        if (entry >= frames.size() || frames[entry].chunk.size == 0) return false;
        const std::uint64_t place = frames[entry].chunk.position;
        const bool isOfNoRiff = place < outline.movieLists.front().firstChild() || place >= length;
        return isOfNoRiff && ((entry > 0 && isZeroSized(entry - 1)) || isZeroSized(entry + 1));
    };
    const auto lostItsFrame = [&](std::size_t entry) {
        return isALoneDroppedFrame(entry) || isZeroedBesideARun(entry);
    };
    if (std::ranges::none_of(ofTheFirstRiff, lostItsFrame)) return;
    const std::vector<NamedChunk> idx1 = Idx1FrameEntries(file, outline, headers);
    const auto namedBy = [](std::span<const NamedChunk> entries, std::uint64_t position) {
        return std::ranges::count_if(entries, [&](const NamedChunk& entry) {
            return entry.chunk.size != 0 && entry.chunk.position == position;
        });
    };
    // The entry in the frame's slot is a frame's by its own id or, where damage took that, by the id
    // of the chunk it names.
    const auto isAFramesEntry = [&](const NamedChunk& named) {
        if (BelongsTo(named.id, *headers.video, 'd')) return true;
        const std::optional<Chunk> chunk = ReadChunk(file, named.chunk.position);
        return chunk && BelongsTo(chunk->id, *headers.video, 'd');
    };
    for (std::size_t frame = 0; frame < std::min(ofTheFirstRiff.size(), idx1.size()); ++frame) {
        NamedChunk& entry = frames[ofTheFirstRiff[frame]];
        const NamedChunk& named = idx1[frame];
        if (!lostItsFrame(ofTheFirstRiff[frame]) || !NamesAWholeChunkOfItsSize(file, named) ||
            !isAFramesEntry(named) || !LiesInRiffOf(outline.movieLists, 0, named.chunk.position) ||
            namedBy(frames, named.chunk.position) != 0 || namedBy(idx1, named.chunk.position) != 1)
            continue;
        entry.chunk = named.chunk;
        wasDamaged = true;
    }
}

/// For each stream, where the chunks that its index gives and the check of them end: a walk takes
/// the stream's chunks from there on.
struct IndexedTo {
    std::uint64_t frames = 0;
    std::uint64_t sound = 0;
    /// How many frames the walk may add behind them: where the file ends inside `idx1`, no more
    /// than the entries that the end took.
    std::size_t framesToAdd = kMaxStreamEntries;
};

/// Takes the chunks that `idx1` gives.
void TakeIdx1(Idx1 index, AviContents& contents, IndexedTo& checkedTo) {
    contents.frames = std::move(index.frames);
    contents.audioChunks = std::move(index.audioChunks);
    contents.indexStart = index.start;
    contents.indexEnd = index.end;
    contents.heldFrames = std::move(index.heldFrames);
    contents.listsTakenByTheIndex = std::move(index.listsTakenByTheIndex);
    contents.framesWithoutAChunk = std::move(index.framesWithoutAChunk);
    contents.framesEndingInOrder = std::move(index.framesEndingInOrder);
    contents.lostBefore = index.lostBefore;
    checkedTo = {index.framesCheckedTo, index.soundCheckedTo, index.framesCutOff};
}

// The sound's super index stands apart from the pictures': where the pictures' is lost and idx1,
// which indexes the first RIFF chunk alone, gives the frames, the sound's standard indexes still give
// its chunks in every RIFF chunk, at the places and sizes that they name, as the format reads them.
// A walk would lose a chunk whose id is damaged, and every later sample would play early.
void TakeTheSoundsOwnIndexes(const CNoBufferingFile& file, std::span<const Chunk> movieLists,
                             const Chunk& superIndex, const MovieStreams& streams,
                             std::span<const Chunk> videoIndexes, AviContents& contents,
                             IndexedTo& checkedTo) {
    // The file is told as damaged already, since the pictures' super index was lost.
    bool wasSoundDamaged = false;
    auto listed = ListStandardIndexes(file, superIndex, movieLists, streams, wasSoundDamaged);
    if (!listed || !listed->namesAPlace) return;
    IndexedStreams index{.streams = streams};
    std::vector<StandardIndex> sound;
    ReadOpenDmlIndexes(file, std::move(*listed), movieLists, videoIndexes, sound, index.sound,
                       wasSoundDamaged);
    if (index.sound.empty()) return;
    bool wasAListShort = false;
    CheckedChunks checked = CheckOpenDmlIndexes(file, movieLists, index, {}, sound, wasAListShort);
    if (checked.sound.empty()) return;
    contents.audioChunks = std::move(checked.sound);
    checkedTo.sound = checked.soundCheckedTo;
    contents.headersWereDamaged |= wasAListShort;
}

bool ReadIndexes(const CNoBufferingFile& file, const AviOutline& outline, const Headers& headers,
                 const FrameSizes& frameSizes, AviContents& contents, IndexedTo& checkedTo) {
    if (!contents.isOpenDml) {
        auto index = ReadIdx1(file, outline, headers, frameSizes);
        contents.indexWasDamaged = index && index->wasMended;
        if (index) TakeIdx1(std::move(*index), contents, checkedTo);
        return index.has_value();
    }
    std::vector<StandardIndex> video;
    std::vector<StandardIndex> sound;
    IndexedStreams index{.streams = StreamsOf(headers, frameSizes)};
    const bool hasSoundIndex = headers.audio && headers.audio->superIndex;
    bool wasDamaged =
        headers.video->superIndexWasDamaged || (headers.audio && headers.audio->superIndexWasDamaged);
    auto videoIndexes =
        ListStandardIndexes(file, *headers.video->superIndex, outline.movieLists, index.streams, wasDamaged);
    const bool isRead = videoIndexes.has_value();
    // A super index that can't be read, or whose entries name no place in the movie lists, such as
    // one that zeros took, leaves the file as a reader that knows no super index reads it: by idx1,
    // whose entries stand as they are, and the chunks of the RIFF chunks behind it are walked. One
    // that counts no entry is walked whole, so that no standard index loses the frames it names to
    // idx1, which indexes the first RIFF chunk alone; and so is one whose movie lists' own standard
    // indexes name a frame that idx1 lost, which those indexes then give.
    if (!videoIndexes || (!videoIndexes->namesAPlace && !videoIndexes->countsNone)) {
        std::optional<ListedIndexes> listsOwn;
        if (videoIndexes) {
            listsOwn = ListedIndexes{.chunkId = videoIndexes->chunkId};
            ListStandardIndexesOfTheMovieLists(file, outline.movieLists, index.streams, *listsOwn,
                                               wasDamaged);
        }
        if (auto idx1 = ReadIdx1(file, outline, headers, frameSizes);
            idx1 && !idx1->frames.empty() &&
            (!listsOwn || !NamesAFrameThatIdx1Lost(file, *listsOwn, outline.movieLists, idx1->frames))) {
            TakeIdx1(std::move(*idx1), contents, checkedTo);
            contents.indexWasDamaged = true;
            if (hasSoundIndex) {
                TakeTheSoundsOwnIndexes(
                    file, outline.movieLists, *headers.audio->superIndex, index.streams,
                    listsOwn ? std::span<const Chunk>(listsOwn->chunks) : std::span<const Chunk>(), contents,
                    checkedTo);
            }
            return true;
        }
        // The super index that named none of them is damaged, whatever they give.
        if (listsOwn && listsOwn->namesAPlace &&
            GivesAFrameBesideItsList(file, *listsOwn, outline.movieLists)) {
            videoIndexes = std::move(listsOwn);
            wasDamaged = true;
        }
    } else if (videoIndexes->lostAnIndex) {
        AddTheMovieListsOwnIndexes(file, outline.movieLists, index.streams, *videoIndexes, wasDamaged);
    }
    const auto soundIndexes = isRead && hasSoundIndex
                                  ? ListStandardIndexes(file, *headers.audio->superIndex, outline.movieLists,
                                                        index.streams, wasDamaged)
                                  : std::nullopt;
    const bool isSoundRead = soundIndexes.has_value();
    const std::span<const Chunk> noIndexes;
    if (isRead) {
        ReadOpenDmlIndexes(file, *videoIndexes, outline.movieLists,
                           soundIndexes ? std::span<const Chunk>(soundIndexes->chunks) : noIndexes, video,
                           index.frames, wasDamaged, &index.framesWrittenIn, &index.framesIndexesMoved);
        TakeIdx1sWholeChunksForFramesTheIndexLost(file, outline, headers, video, index.frames, wasDamaged);
    }
    if (isSoundRead) {
        ReadOpenDmlIndexes(file, *soundIndexes, outline.movieLists, videoIndexes->chunks, sound, index.sound,
                           wasDamaged);
    }
    // The sound of a file cut short in its indexes is taken as far as they go, and then from the
    // chunks that follow, as the frames are.
    index.givesSound = isSoundRead;
    NoteReferences(file, index);
    bool wasAListShort = false;
    CheckedChunks checked = CheckOpenDmlIndexes(file, outline.movieLists, index, video, sound, wasAListShort);
    contents.headersWereDamaged = wasAListShort;
    contents.frames = std::move(checked.frames);
    contents.audioChunks = std::move(checked.sound);
    contents.heldFrames = std::move(checked.heldFrames);
    contents.listsTakenByTheIndex = std::move(checked.listsTakenByTheIndex);
    contents.framesWithoutAChunk = std::move(checked.framesWithoutAChunk);
    contents.framesEndingInOrder = std::move(checked.framesEndingInOrder);
    contents.framesIndexesMoved = std::move(index.framesIndexesMoved);
    contents.indexWasDamaged = checked.wasMended || wasDamaged;
    checkedTo = {checked.framesCheckedTo, checked.soundCheckedTo};
    if (isRead && headers.audio && !hasSoundIndex) {
        if (auto idx1 = ReadIdx1(file, outline, headers, frameSizes)) {
            contents.indexWasDamaged |= idx1->wasMended;
            contents.audioChunks = std::move(idx1->audioChunks);
            checkedTo.sound = idx1->soundCheckedTo;
        }
    }
    return isRead && (isSoundRead || !hasSoundIndex);
}

std::uint64_t EndOf(const IndexEntry& chunk) { return chunk.position + kChunkHeaderBytes + chunk.size; }

/// Drops the entries at the end whose chunks the file does not hold whole.
void DropChunksPastTheEnd(std::uint64_t fileBytes, std::vector<IndexEntry>& chunks) {
    const auto kept = std::ranges::find_if(
        chunks.rbegin(), chunks.rend(), [&](const IndexEntry& chunk) { return EndOf(chunk) <= fileBytes; });
    chunks.erase(kept.base(), chunks.end());
}

/// Where the chunk that follows the last one indexed starts; 0 when none is. An entry whose chunk
/// the file does not hold, one that keeps a frame's place behind a damaged entry, ends nothing.
/// Nor does one run on past the next movie list's header: a frame that bytes lost inside it cut
/// short in front of the next RIFF chunk, whose chunks follow it from there.
std::uint64_t EndOfIndexed(std::span<const IndexEntry> chunks, std::uint64_t fileBytes,
                           std::span<const Chunk> movieLists = {}) {
    std::uint64_t end = 0;
    for (const IndexEntry& chunk : chunks) {
        if (EndOf(chunk) > fileBytes) continue;
        std::uint64_t chunkEnd = EndOf(chunk) + chunk.size % 2;
        if (const auto list = ListOfIndex(movieLists, chunk.position); list && *list + 1 < movieLists.size())
            chunkEnd = std::min(chunkEnd, movieLists[*list + 1].position);
        end = std::max(end, chunkEnd);
    }
    return end;
}

/// Appends the chunks that start at `from` or later, at most `most` of them.
void AppendFrom(std::uint64_t from, std::span<const IndexEntry> found, std::vector<IndexEntry>& chunks,
                std::size_t most = kMaxStreamEntries) {
    for (const IndexEntry& chunk : found) {
        if (most == 0 || chunks.size() >= kMaxStreamEntries) break;
        if (chunk.position < from) continue;
        chunks.push_back(chunk);
        --most;
    }
}

/// What the walk for chunks that no index gives found.
struct Unindexed {
    bool foundFrames = false;
    /// The walk ended at a chunk that the file holds only the start of.
    bool endsInACutChunk = false;
    /// It found frames behind the end that the RIFF chunks' sizes give, or in a last movie list that
    /// the file ends in and that no index gives: a writer stopped before it finished. Frames behind
    /// a copy of a file's start inside the last movie list are that copy's, and tell no stop.
    bool foundFramesOfAnUnfinishedFile = false;
};

bool IsCutChunk(const CNoBufferingFile& file, std::uint64_t position) {
    const std::uint64_t fileBytes = file.GetLength();
    if (position >= fileBytes) return false;
    if (fileBytes - position < kChunkHeaderBytes) {
        // A writer that stopped inside a header wrote a chunk's id, and maybe a part of its size.
        // Fewer bytes than an id tell no chunk: a byte that damage added behind the last one starts
        // an id as well as a cut does.
        std::array<std::uint8_t, 4> id{};
        return file.ReadAt(position, id) == id.size() &&
               LooksLikeChunkId(ChunkId(LoadLe<std::uint32_t>(id.data())));
    }
    const std::optional<Chunk> chunk = ReadChunk(file, position);
    return chunk && LooksLikeChunkId(chunk->id) && chunk->body() + chunk->size > fileBytes;
}

/// Whether a RIFF header of the type that starts a file stands in [from, to): a writer begins a file
/// with that type alone, and one behind the first RIFF chunk is a copy of a file's start that damage
/// wrote there.
bool HoldsACopyOfAFilesStart(const CNoBufferingFile& file, std::uint64_t from, std::uint64_t to) {
    constexpr std::uint64_t kBlockBytes = 1 << 20;
    constexpr std::uint64_t kHeaderBytes = 12;
    Bytes block;
    for (std::uint64_t at = from; at < to; at += kBlockBytes) {
        block.resize(std::min(kBlockBytes, to - at) + kHeaderBytes - 1);
        block.resize(file.ReadAt(at, block));
        for (std::size_t i = 0; i + kHeaderBytes <= block.size() && i < kBlockBytes; ++i) {
            if (LoadLe<std::uint32_t>(&block[i]) == ChunkId("RIFF").value &&
                LoadLe<std::uint32_t>(&block[i + 8]) == ChunkId("AVI ").value) {
                return true;
            }
        }
    }
    return false;
}

/// The walked frames but for copies that stand between two movie lists: a writer puts every frame
/// into a movie list, and a DV frame chunk outside them, in front of a RIFF chunk that follows, whose
/// bytes are those of a frame that the index gives or that the walk found before it, is a copy that a
/// program that copied bytes within the file left there: it shows no moment of its own. The walk
/// trusts no list's size, and the lists' ends are where their chunks end, so a frame of a writer
/// that stopped before it set a list's size stands inside its list.
std::vector<IndexEntry> WithoutCopiesBetweenLists(const CNoBufferingFile& file, const AviContents& contents,
                                                  std::span<const Chunk> movieLists,
                                                  std::span<const IndexEntry> walked) {
    const auto isBetweenLists = [&](const IndexEntry& frame) {
        const auto isInside = [&](const Chunk& list) {
            return list.position < EndOf(frame) && frame.position < list.end();
        };
        return std::ranges::none_of(movieLists, isInside) &&
               std::ranges::any_of(movieLists,
                                   [&](const Chunk& list) { return list.position >= EndOf(frame); });
    };
    std::vector<IndexEntry> frames;
    for (const IndexEntry& frame : walked) {
        const auto isItsCopy = [&](const IndexEntry& original) {
            return original.position != frame.position && HoldTheSameBytes(file, original, frame);
        };
        const bool isCopy =
            !contents.holdsReferences && isBetweenLists(frame) &&
            (std::ranges::any_of(contents.frames, isItsCopy) || std::ranges::any_of(frames, isItsCopy));
        if (!isCopy) frames.push_back(frame);
    }
    return frames;
}

/// The walked frames but for copies written right behind their originals that a standard index
/// shows: found as far behind the place that the super index names for it as the copies in front of
/// that place are long together, it was pushed by them, and a walk, which no entry leads, would take
/// each copy for a moment of its own, every picture behind it a frame late against its sound. Frames
/// alike, as a still's are, stand side by side too: only a copy that makes up the whole push is one.
std::vector<IndexEntry> WithoutCopiesThatPushedAnIndex(const CNoBufferingFile& file,
                                                       std::span<const MovedIndex> indexesMoved,
                                                       std::span<const IndexEntry> walked) {
    std::vector<IndexEntry> frames;
    std::uint64_t copied = 0;
    for (const IndexEntry& frame : walked) {
        const bool isRightBehind = !frames.empty() && EndOf(frames.back()) == frame.position;
        const std::uint64_t length = isRightBehind ? frame.position - frames.back().position : 0;
        const auto showsTheCopy = [&](const MovedIndex& index) {
            return index.namedAt >= frame.position && index.position - index.namedAt == copied + length;
        };
        if (isRightBehind && std::ranges::any_of(indexesMoved, showsTheCopy) &&
            HoldTheSameBytes(file, frames.back(), frame)) {
            copied += length;
            continue;
        }
        frames.push_back(frame);
    }
    return frames;
}

/// Adds the chunks that follow the last ones indexed, when an index ends before the file does.
/// A chunk in a list that the index was checked against is not added: where no entry kept it, the
/// index gave another in its place. Nor is one behind `idx1`, which ends the movie data of a file
/// that has no further RIFF chunk.
Unindexed AddUnindexedChunks(const CNoBufferingFile& file, const AviOutline& outline, const Headers& headers,
                             bool allowOpenDml, std::uint32_t frameBytes, const IndexedTo& checkedTo,
                             AviContents& contents) {
    MovieStreams streams{
        .video = headers.video->number,
        .frameSizes = {.frameBytes = frameBytes, .holdsReferences = contents.holdsReferences},
        .count = StreamCount(headers)};
    const std::uint64_t framesFrom =
        std::max(EndOfIndexed(contents.frames, file.GetLength(), outline.movieLists), checkedTo.frames);
    std::uint64_t soundFrom = 0;
    std::uint64_t from = framesFrom;
    if (headers.audio) {
        // Sound that no index gives is looked for from the start, so that it starts with the first frame.
        streams.audio = headers.audio->number;
        soundFrom = std::max(EndOfIndexed(contents.audioChunks, file.GetLength(), outline.movieLists),
                             checkedTo.sound);
        from = std::min(from, soundFrom);
    }
    if (outline.movieLists.empty()) return {};
    if (from == 0) from = outline.movieLists.front().firstChild();
    WalkLimits limits{.intoFollowingRiffs = allowOpenDml};
    if (outline.idx1 && (!allowOpenDml || !outline.hasRiffBehindIdx1)) limits.end = outline.idx1->position;
    const std::size_t indexedFrames = contents.frames.size();
    const Chunk& lastList = outline.movieLists.back();
    const bool isLastListIndexed = std::ranges::any_of(contents.frames, [&](const IndexEntry& chunk) {
        return chunk.position >= lastList.firstChild() && chunk.position < lastList.end();
    });
    const bool isLastListUnfinished = !isLastListIndexed && lastList.end() >= file.GetLength();
    // Behind a last movie list that the index gives frames in, as behind `idx1`, the movie data
    // has ended: a chunk there is no frame, whichever RIFF chunk holds it.
    if (isLastListIndexed) limits.end = std::min(limits.end, lastList.end());
    const WalkedChunks walked = WalkMovieChunks(file, from, streams, limits);
    AppendFrom(framesFrom,
               WithoutCopiesThatPushedAnIndex(
                   file, contents.framesIndexesMoved,
                   WithoutCopiesBetweenLists(file, contents, outline.movieLists, walked.frames)),
               contents.frames, checkedTo.framesToAdd);
    AppendFrom(soundFrom, walked.audioChunks, contents.audioChunks);
    // A frame that the walk took at another size than its header's is whole where its bytes start
    // as a frame's, which is asked of it as of one that stands at no chunk.
    std::vector<std::uint64_t>& unsure = contents.framesWithoutAChunk;
    unsure.insert(unsure.end(), walked.resized.begin(), walked.resized.end());
    std::ranges::sort(unsure);
    unsure.erase(std::ranges::unique(unsure).begin(), unsure.end());
    const auto found = std::span(contents.frames).subspan(indexedFrames);
    const auto firstBehindTheSizes =
        std::ranges::find_if(found, [&](const IndexEntry& chunk) { return EndOf(chunk) > outline.riffEnd; });
    return {.foundFrames = !found.empty(),
            .endsInACutChunk = !found.empty() && IsCutChunk(file, walked.end),
            .foundFramesOfAnUnfinishedFile =
                !found.empty() &&
                (isLastListUnfinished ||
                 (firstBehindTheSizes != found.end() &&
                  !HoldsACopyOfAFilesStart(file, lastList.firstChild(), firstBehindTheSizes->position)))};
}

/// How many standard indexes the super index says that it lists.
std::uint32_t CountOfSuperIndex(const CNoBufferingFile& file, const Chunk& superIndex) {
    const auto start = ReadBody(file, superIndex, avi::kIndexHeaderBytes);
    if (!start || start->size() < avi::kIndexHeaderBytes) return 0;
    FieldReader fields(*start);
    fields.Skip(4);  // Longs per entry, sub type and type.
    return fields.U32();
}

bool HoldsStandardIndex(const CNoBufferingFile& file, const Chunk& movie, const MovieStreams& streams) {
    const ListedChunks listed = ListMovieChunks(file, movie, {}, streams);
    return std::ranges::any_of(listed.chunks,
                               [&](const Chunk& chunk) { return IsStandardIndex(file, chunk, streams); });
}

// A writer that has not closed its file sets a RIFF chunk's size and its movie list's at once, each
// to the end of the last chunk written. A single RIFF chunk whose own size claims room for a chunk
// behind where its movie list's own size ends, and which the file holds, was closed with what a
// writer puts there, `idx1`, whatever damage left of that index's header and entries.
bool RiffHoldsMoreThanItsMovieList(const CNoBufferingFile& file, const AviOutline& outline) {
    const std::optional<Chunk> movie = ReadChunk(file, outline.movieLists.front().position);
    if (!movie || movie->id != "LIST") return false;
    const std::uint64_t movieEnd = movie->end();
    return movieEnd + kChunkHeaderBytes <= outline.riffEnd && outline.riffEnd <= file.GetLength();
}

// A writer ends each RIFF chunk with the index of its chunks: `idx1` behind the first movie list,
// standard indexes at the end of each later one, which the super index then counts. Until it
// has, the sizes in the headers are those of the last time it wrote them, and the file holds more.
// An `idx1` that the file ends with, whole, behind the last of the chunks that `chunksEnd` ends,
// closed it, wherever sizes that it never brought up to date, or damaged ones, leave the lists;
// so it did where bytes that start no chunk follow that index: no writer adds them as it stops.
// A reference save writes its runs behind `idx1` as it closes the file, so a whole run that the file
// ends with closed it too, though damage took the index or grew the file past its sizes, or put a
// copy of a record over the run.
bool ClosedItsLastRiff(const CNoBufferingFile& file, const AviOutline& outline, const Headers& headers,
                       const FrameSizes& frameSizes, bool holdsReferences, std::uint64_t chunksEnd) {
    if (outline.movieLists.empty()) return false;
    if (outline.movieLists.size() == 1 && (outline.idx1 || outline.idx1WasDamaged)) return true;
    if (outline.movieLists.size() == 1 && RiffHoldsMoreThanItsMovieList(file, outline)) return true;
    // No writer that stopped ends with an index of its chunks, in whichever RIFF chunk it wrote them.
    const std::uint64_t behindTheChunks = std::max(outline.movieLists.front().firstChild(), chunksEnd);
    if (EndsWithAWholeIdx1(file, behindTheChunks, outline.movieLists.front())) return true;
    // A stray record that the walk took behind the sizes may run over the run that ends the file: the
    // run closed it all the same, as no writer that stopped leaves a whole run at its end.
    const std::uint64_t insideTheLastRecord =
        std::max(outline.movieLists.front().firstChild(),
                 chunksEnd - std::min<std::uint64_t>(chunksEnd, kChunkHeaderBytes + kMaxReferenceBytes));
    if (holdsReferences && EndsWithAWholeRun(file, insideTheLastRecord)) return true;
    const std::optional<Chunk>& superIndex = headers.video->superIndex;
    if (superIndex && CountOfSuperIndex(file, *superIndex) >= outline.movieLists.size()) return true;
    return HoldsStandardIndex(file, outline.movieLists.back(), StreamsOf(headers, frameSizes));
}

void RepeatDroppedFrames(std::vector<IndexEntry>& frames) {
    IndexEntry previous;
    for (IndexEntry& frame : frames) {
        if (frame.size == 0) {
            frame = previous;
        }
        previous = frame;
    }
}

AviContents Describe(const Headers& headers) {
    AviContents contents;
    contents.width = headers.width;
    contents.height = headers.height;
    contents.isCaptureFile = headers.flags & avi::kWasCaptureFile;
    contents.isInterleaved = headers.video->type == "iavs";
    contents.videoHandler = headers.video->handler;
    contents.videoStream = headers.video->number;
    FieldReader bitmapHeader(headers.video->format);
    bitmapHeader.Skip(16);  // Its size, width, height, planes and bit count.
    contents.videoCompression = bitmapHeader.Code();
    contents.holdsReferences = IsReferenceSize(bitmapHeader.U32());
    if (headers.audio) {
        contents.audioFormat = ParseWavFormat(headers.audio->format);
        contents.audioStream = headers.audio->number;
    }
    return contents;
}

}  // namespace

std::variant<AviContents, AviRefusal> ParseAvi(const CNoBufferingFile& file, bool allowOpenDml,
                                               Standard standard) {
    const std::uint64_t fileBytes = file.GetLength();
    const auto riff = ReadChunk(file, 0);
    if (!riff || riff->id != "RIFF" || riff->type != "AVI ") {
        return fileBytes == 0 ? AviRefusal::Empty : AviRefusal::NotAvi;
    }
    const AviOutline outline = ReadAviOutline(file);
    if (!outline.headerList) {
        return AviRefusal::DamagedHeaders;
    }
    const auto headers = ReadHeaders(file, *outline.headerList);
    if (!headers) {
        return AviRefusal::DamagedHeaders;
    }
    if (!headers->video) {
        return headers->streamLists == 0 ? AviRefusal::DamagedHeaders : AviRefusal::NotDv;
    }
    AviContents contents = Describe(*headers);
    contents.isOpenDml = allowOpenDml && headers->video->superIndex;
    // What an index that fails to read gave before it failed is kept: the walk goes on from there.
    IndexedTo checkedTo;
    const auto frameBytes = static_cast<std::uint32_t>(FrameBytes(standard));
    const FrameSizes frameSizes{.frameBytes = frameBytes, .holdsReferences = contents.holdsReferences};
    const bool isIndexed = ReadIndexes(file, outline, *headers, frameSizes, contents, checkedTo);
    DropChunksPastTheEnd(fileBytes, contents.frames);
    DropChunksPastTheEnd(fileBytes, contents.audioChunks);
    // A file is a reference file by what its header and its index say; a chunk that no index
    // gives is never taken for a reference.
    contents.holdsReferences |= std::ranges::any_of(
        contents.frames, [&](const IndexEntry& entry) { return NamesARecord(file, entry); });
    const Unindexed unindexed =
        AddUnindexedChunks(file, outline, *headers, allowOpenDml, frameBytes, checkedTo, contents);

    if (contents.frames.empty()) {
        return AviRefusal::NoFrames;
    }
    // A file ends early when its last RIFF chunk claims more than it holds, or when a writer stopped
    // before it closed that chunk. Where the writer did, a chunk that claims more than the file
    // holds, or chunks behind the sizes, are damage: its sizes still say where the file ends. So
    // they do where a movie list claims more than its RIFF chunk, or a RIFF chunk less than the
    // movie list that ends with the file, or past it: a writer writes both sizes at once.
    contents.wasCutShort =
        outline.endsEarly ||
        (unindexed.foundFrames && (unindexed.endsInACutChunk || unindexed.foundFramesOfAnUnfinishedFile) &&
         outline.lastRiffTellsTheEnd && !outline.movieListRanPastItsRiff &&
         !outline.riffEndedInsideItsMovieList &&
         !ClosedItsLastRiff(file, outline, *headers, frameSizes, contents.holdsReferences,
                            std::max(EndOfIndexed(contents.frames, fileBytes),
                                     EndOfIndexed(contents.audioChunks, fileBytes))));
    contents.headersWereDamaged =
        !contents.wasCutShort &&
        (contents.headersWereDamaged || outline.headersWereDamaged || headers->wereMended);
    contents.indexWasDamaged = !contents.wasCutShort && (contents.indexWasDamaged || outline.idx1WasDamaged ||
                                                         !isIndexed || unindexed.foundFrames);
    RepeatDroppedFrames(contents.frames);
    return contents;
}

}  // namespace vindral
