#include "editor/engine/media/avi_parser.h"

#include <algorithm>

#include "editor/engine/media/movie_walk.h"
#include "editor/engine/media/no_buffering_file.h"

namespace vindral {
namespace {

using avi::IndexEntry;

constexpr std::size_t kMaxHeaderBytes = 64;
/// Far beyond any real index chunk or stream, and small enough to allocate for a forged one.
constexpr std::size_t kMaxIndexBytes = 64 << 20;
constexpr std::size_t kMaxStreamEntries = WalkLimits().maxEntries;
constexpr std::uint32_t kNotKeyFrameBit = 0x80000000;

struct Stream {
    int number = 0;
    ChunkId type;
    ChunkId handler;
    Bytes format;
    std::optional<Chunk> superIndex;
};

struct Headers {
    std::uint32_t flags = 0;
    std::uint32_t streamCount = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int streamLists = 0;
    std::optional<Stream> video;
    std::optional<Stream> audio;
};

std::optional<Stream> ReadStream(const CNoBufferingFile& file, const Chunk& list, int number) {
    Stream stream;
    stream.number = number;
    for (const Chunk& chunk : ReadChunks(file, list.firstChild(), list.end())) {
        const auto body = ReadBody(file, chunk, kMaxHeaderBytes);
        if (!body) {
            return std::nullopt;
        }
        if (chunk.id == "strh") {
            FieldReader fields(*body);
            stream.type = fields.Code();
            stream.handler = fields.Code();
        } else if (chunk.id == "strf") {
            stream.format = *body;
        } else if (chunk.id == "indx") {
            stream.superIndex = chunk;
        }
    }
    return stream.type == ChunkId() ? std::nullopt : std::optional(stream);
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

std::optional<Headers> ReadHeaders(const CNoBufferingFile& file, const Chunk& headerList) {
    const auto chunks = ReadChunks(file, headerList.firstChild(), headerList.end());
    if (chunks.empty() || chunks.front().id != "avih") {
        return std::nullopt;
    }
    const auto mainHeader = ReadBody(file, chunks.front(), kMaxHeaderBytes);
    if (!mainHeader) {
        return std::nullopt;
    }
    Headers headers = ParseMainHeader(*mainHeader);
    for (const Chunk& chunk : chunks) {
        if (!chunk.isList("strl")) {
            continue;
        }
        const auto stream = ReadStream(file, chunk, headers.streamLists++);
        if (!stream) {
            return std::nullopt;
        }
        if (!headers.video && (stream->type == "vids" || stream->type == "iavs")) {
            headers.video = stream;
        } else if (!headers.audio && stream->type == "auds" && headers.streamCount > 1) {
            headers.audio = stream;
        }
    }
    return headers;
}

/// Reads the fields that both kinds of OpenDML index start with, up to the chunk id.
/// The number of entries, or nothing when the index is of another kind or shorter than it claims.
std::optional<std::uint32_t> ReadIndexHeader(FieldReader& fields, std::uint8_t kind,
                                             std::uint32_t entryBytes) {
    const std::size_t size = fields.Remaining();
    const std::uint32_t longsPerEntry = fields.U16();
    fields.Skip(1);  // Sub type.
    const std::uint8_t type = fields.U8();
    const std::uint32_t count = fields.U32();
    fields.Skip(4);  // Chunk id.
    const bool fits = avi::kIndexHeaderBytes + std::uint64_t{count} * entryBytes <= size;
    return longsPerEntry * 4 == entryBytes && type == kind && fits ? std::optional(count) : std::nullopt;
}

bool ReadStandardIndex(const CNoBufferingFile& file, const Chunk& chunk, std::vector<IndexEntry>& entries) {
    const auto body = ReadBody(file, chunk, kMaxIndexBytes);
    if (!body) {
        return false;
    }
    FieldReader fields(*body);
    const auto count = ReadIndexHeader(fields, avi::kIndexOfChunks, avi::kStandardEntryBytes);
    if (!count || entries.size() + *count > kMaxStreamEntries) {
        return false;
    }
    const std::uint64_t base = fields.U64();
    fields.Skip(4);
    for (std::uint32_t i = 0; i < *count; ++i) {
        entries.push_back(
            {.position = base + fields.U32() - kChunkHeaderBytes, .size = fields.U32() & ~kNotKeyFrameBit});
    }
    return true;
}

bool ReadOpenDmlIndexes(const CNoBufferingFile& file, const Chunk& superIndex,
                        std::vector<IndexEntry>& entries) {
    const auto body = ReadBody(file, superIndex, kMaxIndexBytes);
    if (!body) {
        return false;
    }
    FieldReader fields(*body);
    const auto count = ReadIndexHeader(fields, avi::kIndexOfIndexes, avi::kSuperEntryBytes);
    if (!count) {
        return false;
    }
    fields.Skip(12);
    // Indexes that overlap would let a small file ask for any amount of work.
    std::uint64_t bytesLeft = file.GetLength();
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto chunk = ReadChunk(file, fields.U64());
        fields.Skip(8);  // Size and duration.
        if (!chunk || chunk->size > bytesLeft || !ReadStandardIndex(file, *chunk, entries)) {
            return false;
        }
        bytesLeft -= chunk->size;
    }
    return true;
}

bool BelongsTo(ChunkId id, const Stream& stream, char kind) {
    return id[0] == '0' + stream.number / 10 && id[1] == '0' + stream.number % 10 && id[2] == kind;
}

struct Idx1 {
    std::vector<IndexEntry> frames;
    std::vector<IndexEntry> audioChunks;
    std::uint64_t end = 0;
};

std::optional<Idx1> ReadIdx1(const CNoBufferingFile& file, const Chunk& headerList, const Headers& headers) {
    const auto chunks = ReadChunks(file, headerList.end(), file.GetLength());
    const auto movie = std::ranges::find_if(chunks, [](const Chunk& chunk) { return chunk.isList("movi"); });
    const auto index = std::ranges::find(movie, chunks.end(), ChunkId("idx1"), &Chunk::id);
    if (index == chunks.end() || index->size > kMaxIndexBytes) {
        return std::nullopt;
    }
    const auto body = ReadBody(file, *index, kMaxIndexBytes);
    if (!body) {
        return std::nullopt;
    }
    Idx1 result;
    result.end = index->end();
    std::optional<std::uint64_t> base;
    for (FieldReader fields(*body); fields.Remaining() >= avi::kIdx1EntryBytes;) {
        const ChunkId id = fields.Code();
        const bool isList = fields.U32() & avi::kEntryIsList;
        IndexEntry entry{.position = fields.U32(), .size = fields.U32()};
        if (!base) {
            // Offsets count from the file's start or from the "movi" code; the first one tells.
            base = entry.position < movie->body() ? movie->body() : 0;
        }
        entry.position += *base;
        if (headers.streamCount == 1 ? !isList : BelongsTo(id, *headers.video, 'd')) {
            result.frames.push_back(entry);
        } else if (headers.audio && BelongsTo(id, *headers.audio, 'w')) {
            result.audioChunks.push_back(entry);
        }
    }
    return result;
}

bool ReadIndexes(const CNoBufferingFile& file, const Chunk& headerList, const Headers& headers,
                 AviContents& contents) {
    if (!contents.isOpenDml) {
        auto index = ReadIdx1(file, headerList, headers);
        if (index) {
            contents.frames = std::move(index->frames);
            contents.audioChunks = std::move(index->audioChunks);
            contents.indexEnd = index->end;
        }
        return index.has_value();
    }
    if (!ReadOpenDmlIndexes(file, *headers.video->superIndex, contents.frames)) {
        return false;
    }
    if (!headers.audio) {
        return true;
    }
    if (headers.audio->superIndex) {
        return ReadOpenDmlIndexes(file, *headers.audio->superIndex, contents.audioChunks);
    }
    if (auto index = ReadIdx1(file, headerList, headers)) {
        contents.audioChunks = std::move(index->audioChunks);
    }
    return true;
}

std::uint64_t EndOf(const IndexEntry& chunk) { return chunk.position + kChunkHeaderBytes + chunk.size; }

/// Drops the entries at the end whose chunks the file does not hold whole. Whether there were any.
bool DropChunksPastTheEnd(std::uint64_t fileBytes, std::vector<IndexEntry>& chunks) {
    const auto kept = std::ranges::find_if(
        chunks.rbegin(), chunks.rend(), [&](const IndexEntry& chunk) { return EndOf(chunk) <= fileBytes; });
    const bool dropped = kept != chunks.rbegin();
    chunks.erase(kept.base(), chunks.end());
    return dropped;
}

/// Where the chunk that follows the last one indexed starts; 0 when none is.
std::uint64_t EndOfIndexed(std::span<const IndexEntry> chunks) {
    std::uint64_t end = 0;
    for (const IndexEntry& chunk : chunks) end = std::max(end, EndOf(chunk) + chunk.size % 2);
    return end;
}

/// Appends the chunks that lie behind the last one that `chunks` has.
void AppendLater(std::span<const IndexEntry> found, std::vector<IndexEntry>& chunks) {
    const std::uint64_t last = chunks.empty() ? 0 : chunks.back().position;
    for (const IndexEntry& chunk : found) {
        if (chunk.position > last && chunks.size() < kMaxStreamEntries) chunks.push_back(chunk);
    }
}

/// Adds the chunks that follow the last ones indexed, when an index ends before the file does.
/// Whether that found frames.
bool AddUnindexedChunks(const CNoBufferingFile& file, const Chunk& headerList, const Headers& headers,
                        bool allowOpenDml, AviContents& contents) {
    MovieStreams streams{.video = headers.video->number};
    std::uint64_t from = EndOfIndexed(contents.frames);
    if (headers.audio) {
        // Sound that no index gives is looked for from the start, so that it starts with the first frame.
        streams.audio = headers.audio->number;
        from = contents.audioChunks.empty() ? 0 : std::min(from, EndOfIndexed(contents.audioChunks));
    }
    if (from == 0) {
        const auto chunks = ReadChunks(file, headerList.end(), file.GetLength());
        const auto movie =
            std::ranges::find_if(chunks, [](const Chunk& chunk) { return chunk.isList("movi"); });
        if (movie == chunks.end()) return false;
        from = movie->firstChild();
    }
    const std::size_t indexedFrames = contents.frames.size();
    const WalkedChunks walked = WalkMovieChunks(file, from, streams, {.intoFollowingRiffs = allowOpenDml});
    AppendLater(walked.frames, contents.frames);
    AppendLater(walked.audioChunks, contents.audioChunks);
    return contents.frames.size() > indexedFrames;
}

/// Whether the last RIFF chunk claims more bytes than the file has: a cut behind the last frame.
bool EndsEarly(const CNoBufferingFile& file, std::uint64_t fileBytes) {
    const std::vector<Chunk> riffs = ReadChunks(file, 0, fileBytes);
    return !riffs.empty() && riffs.back().body() + riffs.back().size > fileBytes;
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
    FieldReader bitmapHeader(headers.video->format);
    bitmapHeader.Skip(16);  // Its size, width, height, planes and bit count.
    contents.videoCompression = bitmapHeader.Code();
    if (headers.audio) {
        contents.audioFormat = ParseWavFormat(headers.audio->format);
    }
    return contents;
}

}  // namespace

std::variant<AviContents, AviRefusal> ParseAvi(const CNoBufferingFile& file, bool allowOpenDml) {
    const std::uint64_t fileBytes = file.GetLength();
    const auto riff = ReadChunk(file, 0);
    const auto headerList = ReadChunk(file, kListHeaderBytes);
    if (!riff || riff->id != "RIFF" || riff->type != "AVI ") {
        return fileBytes == 0 ? AviRefusal::Empty : AviRefusal::NotAvi;
    }
    if (!headerList || !headerList->isList("hdrl")) {
        return AviRefusal::DamagedHeaders;
    }
    const auto headers = ReadHeaders(file, *headerList);
    if (!headers) {
        return AviRefusal::DamagedHeaders;
    }
    if (!headers->video) {
        return headers->streamLists == 0 ? AviRefusal::DamagedHeaders : AviRefusal::NotDv;
    }
    AviContents contents = Describe(*headers);
    contents.isOpenDml = allowOpenDml && headers->video->superIndex;
    // What an index that fails to read gave before it failed is kept: the walk goes on from there.
    const bool isIndexed = ReadIndexes(file, *headerList, *headers, contents);
    const bool droppedFrames = DropChunksPastTheEnd(fileBytes, contents.frames);
    DropChunksPastTheEnd(fileBytes, contents.audioChunks);
    const bool foundFrames = AddUnindexedChunks(file, *headerList, *headers, allowOpenDml, contents);
    contents.wasCutShort = !isIndexed || droppedFrames || foundFrames || EndsEarly(file, fileBytes);
    if (contents.frames.empty()) {
        return AviRefusal::NoFrames;
    }
    RepeatDroppedFrames(contents.frames);
    return contents;
}

}  // namespace vindral
