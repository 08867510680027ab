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

bool IsOfStream(ChunkId id, const Stream& stream) {
    return id[0] == '0' + stream.number / 10 && id[1] == '0' + stream.number % 10;
}

bool BelongsTo(ChunkId id, const Stream& stream, char kind) {
    return IsOfStream(id, stream) && id[2] == kind;
}

struct Idx1 {
    std::vector<IndexEntry> frames;
    std::vector<IndexEntry> audioChunks;
    std::uint64_t end = 0;
    /// Entries that gave other chunks than the movie list holds, or missed some, were replaced by
    /// the chunks that it holds.
    bool wasMended = false;
};

/// An entry of `idx1`.
struct Idx1Entry {
    enum class Holds { Frame, Sound, Other };

    ChunkId id;
    bool isList = false;
    IndexEntry chunk;
    Holds holds = Holds::Other;

    /// It gives no chunk: its frame repeats the one before.
    bool repeatsFrame() const { return chunk.size == 0 && !isList; }
};

std::uint64_t EndOfChunk(const IndexEntry& chunk) {
    return chunk.position + kChunkHeaderBytes + chunk.size + chunk.size % 2;
}

// A damaged entry drops a frame or gives the wrong bytes for it, and from there every picture
// plays ahead of its sound. So each entry is checked against the chunk that it gives, and where
// they disagree, or the movie list holds a chunk of the stream that no entry gives, the stream's
// chunks between the entries around are taken from the list. Where the list itself is damaged
// there, the entries stand, and a frame whose chunk is damaged reads as black.
//
// An index may list the streams in any order, all the frames and then all the sound, say, so
// each stream's entries are judged in their own order, apart from the other stream's.
class StreamMender {
public:
    StreamMender(const CNoBufferingFile& file, const Chunk& movie, const MovieStreams& streams,
                 Idx1Entry::Holds holds)
        : m_file(file), m_movie(movie), m_streams(streams), m_holds(holds), m_next(movie.firstChild()) {}

    void Take(const Idx1Entry& entry) {
        // An entry may also give an earlier chunk of its stream again, to repeat it.
        const bool isRepeat = entry.repeatsFrame() || entry.chunk.position < m_next;
        if (!Agrees(entry) || (isRepeat && !m_pending.empty())) {
            m_pending.push_back(entry);
        } else if (isRepeat) {
            m_chunks.push_back(entry.chunk);
        } else {
            Mend(entry.chunk.position);
            m_chunks.push_back(entry.chunk);
            m_next = EndOfChunk(entry.chunk);
        }
    }

    /// The stream's chunks; `wasMended` is set when some were taken from the movie list.
    std::vector<IndexEntry> Finish(bool& wasMended) && {
        Mend(m_movie.end());
        wasMended |= m_wasMended;
        return std::move(m_chunks);
    }

private:
    bool Agrees(const Idx1Entry& entry) const {
        const std::uint64_t position = entry.chunk.position;
        const std::optional<Chunk> chunk = ReadChunk(m_file, position);
        const bool inMovie = position >= m_movie.firstChild() && position < m_movie.end();
        return chunk && inMovie && chunk->id == entry.id && chunk->size == entry.chunk.size;
    }

    /// Settles the entries since the last one that agreed, whose chunks lie before `to`.
    void Mend(std::uint64_t to) {
        const bool disagrees =
            std::ranges::any_of(m_pending, [](const Idx1Entry& entry) { return !entry.repeatsFrame(); });
        const bool repeats = std::ranges::any_of(m_pending, &Idx1Entry::repeatsFrame);
        WalkedChunks walked;
        if (!repeats && m_next <= to) {
            walked = WalkMovieChunks(m_file, m_next, m_streams, {.intoFollowingRiffs = false, .end = to});
        }
        const std::vector<IndexEntry>& found =
            m_holds == Idx1Entry::Holds::Frame ? walked.frames : walked.audioChunks;
        const bool walkedAll = !repeats && m_next <= to && walked.end >= to && walked.end <= to + 1;
        if (walkedAll && (disagrees || !found.empty())) {
            m_chunks.insert(m_chunks.end(), found.begin(), found.end());
            m_wasMended = true;
        } else {
            for (const Idx1Entry& entry : m_pending) m_chunks.push_back(entry.chunk);
        }
        m_pending.clear();
    }

    const CNoBufferingFile& m_file;
    const Chunk& m_movie;
    const MovieStreams m_streams;
    const Idx1Entry::Holds m_holds;
    /// Where the chunk after the last one of the stream that an agreeing entry gave begins.
    std::uint64_t m_next;
    std::vector<Idx1Entry> m_pending;
    std::vector<IndexEntry> m_chunks;
    bool m_wasMended = false;
};

// Checking each entry against its chunk reads a little of every chunk of the file, which on a slow
// disk takes longer than reading the index. An index whose entries give frames and sound, each
// stream's chunks in the file's order, and whose chunks, taken together in that order, start each
// where the one before ends, from the start of the movie list to its end, gives every offset and
// size right, and so needs no check. Most indexes list the chunks in the file's order; some list
// one stream's after the other's.
bool TilesTheMovieList(std::span<const Idx1Entry> entries, const Chunk& movie) {
    std::vector<IndexEntry> chunks;
    chunks.reserve(entries.size());
    std::uint64_t nextFrame = 0;
    std::uint64_t nextSound = 0;
    for (const Idx1Entry& entry : entries) {
        if (entry.repeatsFrame()) continue;
        if (entry.isList || entry.holds == Idx1Entry::Holds::Other) return false;
        std::uint64_t& next = entry.holds == Idx1Entry::Holds::Frame ? nextFrame : nextSound;
        if (entry.chunk.position < next) return false;
        next = EndOfChunk(entry.chunk);
        chunks.push_back(entry.chunk);
    }
    if (!std::ranges::is_sorted(chunks, {}, &IndexEntry::position)) {
        std::ranges::sort(chunks, {}, &IndexEntry::position);
    }
    std::uint64_t next = movie.firstChild();
    for (const IndexEntry& chunk : chunks) {
        if (chunk.position != next) return false;
        next = EndOfChunk(chunk);
    }
    return next == movie.end();
}

// Offsets count from the file's start or from the "movi" code, and the first entry tells: an offset
// below the code counts from it. An index that lists a later stream first may begin past the code
// and still count from it; then the base at which the first entry gives a chunk of its id tells.
std::uint64_t Idx1Base(const CNoBufferingFile& file, const Chunk& movie, const Idx1Entry& first) {
    const auto givesItsChunk = [&](std::uint64_t base) {
        const std::optional<Chunk> chunk = ReadChunk(file, base + first.chunk.position);
        return chunk && (first.isList ? chunk->isList(first.id) : chunk->id == first.id);
    };
    const bool countsFromTheCode =
        first.chunk.position < movie.body() || (givesItsChunk(movie.body()) && !givesItsChunk(0));
    return countsFromTheCode ? movie.body() : 0;
}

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
    std::vector<Idx1Entry> entries;
    for (FieldReader fields(*body); fields.Remaining() >= avi::kIdx1EntryBytes;) {
        Idx1Entry entry;
        entry.id = fields.Code();
        entry.isList = fields.U32() & avi::kEntryIsList;
        entry.chunk = {.position = fields.U32(), .size = fields.U32()};
        if (headers.streamCount == 1 ? !entry.isList : BelongsTo(entry.id, *headers.video, 'd')) {
            entry.holds = Idx1Entry::Holds::Frame;
        } else if (headers.audio && BelongsTo(entry.id, *headers.audio, 'w')) {
            entry.holds = Idx1Entry::Holds::Sound;
        }
        entries.push_back(entry);
    }
    if (!entries.empty()) {
        const std::uint64_t base = Idx1Base(file, *movie, entries.front());
        for (Idx1Entry& entry : entries) entry.chunk.position += base;
    }
    Idx1 result;
    if (TilesTheMovieList(entries, *movie)) {
        for (const Idx1Entry& entry : entries) {
            if (entry.holds == Idx1Entry::Holds::Frame) result.frames.push_back(entry.chunk);
            if (entry.holds == Idx1Entry::Holds::Sound) result.audioChunks.push_back(entry.chunk);
        }
    } else {
        MovieStreams streams{.video = headers.video->number};
        if (headers.audio) streams.audio = headers.audio->number;
        StreamMender frames(file, *movie, streams, Idx1Entry::Holds::Frame);
        StreamMender sound(file, *movie, streams, Idx1Entry::Holds::Sound);
        for (const Idx1Entry& entry : entries) {
            if (entry.holds == Idx1Entry::Holds::Frame) frames.Take(entry);
            if (entry.holds == Idx1Entry::Holds::Sound) sound.Take(entry);
        }
        result.frames = std::move(frames).Finish(result.wasMended);
        if (headers.audio) result.audioChunks = std::move(sound).Finish(result.wasMended);
    }
    result.end = index->end();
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
        contents.indexWasDamaged = index && index->wasMended;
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
        contents.indexWasDamaged = index->wasMended;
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
    contents.wasCutShort &= !contents.indexWasDamaged;
    if (contents.frames.empty()) {
        return AviRefusal::NoFrames;
    }
    RepeatDroppedFrames(contents.frames);
    return contents;
}

}  // namespace vindral
