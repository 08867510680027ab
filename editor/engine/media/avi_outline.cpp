#include "editor/engine/media/avi_outline.h"

#include <algorithm>

#include "editor/engine/media/avi_format.h"
#include "editor/engine/media/no_buffering_file.h"

namespace vindral {
namespace {

/// No file's top level holds more chunks: beyond them lie chunks of a movie list whose size is stale.
constexpr std::size_t kMaxTopLevelChunks = 4096;
/// Far more chunks than a movie list of the longest RIFF chunk holds.
constexpr std::size_t kMaxMovieChunks = 1 << 22;
/// Beyond the longest `idx1` that a reader takes.
constexpr std::uint64_t kMaxIndexSearchBytes = 64 << 20;

bool IsMovieList(const Chunk& chunk) { return chunk.type == "movi" && LooksLikeChunkId(chunk.id); }

/// Where the chunks of a movie list end, found by their headers: at the first that can't stand
/// in a movie list.
std::uint64_t EndOfMovieChunks(const CNoBufferingFile& file, const Chunk& movie) {
    std::uint64_t position = movie.firstChild();
    for (std::size_t walked = 0; walked < kMaxMovieChunks; ++walked) {
        const std::optional<Chunk> chunk = ReadWholeChunk(file, position);
        if (!chunk || chunk->id == "idx1" || chunk->id == "RIFF" || IsMovieList(*chunk)) break;
        position = chunk->isList("rec ") ? chunk->firstChild() : chunk->end();
    }
    return position;
}

class OutlineReader {
public:
    explicit OutlineReader(const CNoBufferingFile& file) : m_file(file), m_fileBytes(file.GetLength()) {}

    AviOutline Read() {
        std::uint64_t position = 0;
        std::optional<Chunk> previous;
        for (std::size_t walked = 0; position < m_fileBytes && walked < kMaxTopLevelChunks; ++walked) {
            std::optional<Chunk> chunk = ReadChunk(m_file, position);
            if (!chunk) break;
            if (!LooksLikeChunkId(chunk->id)) {
                // Zeros that nothing follows are padding at the end.
                const bool isPadding = chunk->id == ChunkId();
                chunk = FindNearbyChunk(m_file, position, previous ? previous->position + 1 : 0, m_fileBytes);
                if (!chunk && IsBehindIdx1(position)) chunk = FindNextRiff(position);
                if (chunk || !isPadding) TellDamageAt(position);
                if (!chunk) break;
            }
            previous = chunk;
            position = Take(*chunk);
        }
        EndRiff(position);
        m_outline.endsEarly = m_riff && m_riff->body() + m_riff->size > m_fileBytes;
        m_outline.riffEnd = m_riff ? m_riff->body() + m_riff->size : 0;
        return std::move(m_outline);
    }

private:
    /// Notes the chunk and returns where the next one starts.
    std::uint64_t Take(Chunk chunk) {
        if (chunk.id == "RIFF") {
            EndRiff(chunk.position);
            m_outline.hasRiffBehindIdx1 |= m_outline.idx1.has_value();
            m_riff = chunk;
            m_isFirstRiff = m_outline.movieLists.empty() && !m_outline.headerList;
            return chunk.firstChild();
        }
        m_riffContentEnd = chunk.end();
        if (m_isFirstRiff && !m_outline.headerList && chunk.type == "hdrl") {
            m_outline.headersWereDamaged |= chunk.id != "LIST";
            m_outline.headerList = chunk;
        } else if (IsMovieList(chunk) && m_moviesInRiff++ == 0) {
            m_outline.headersWereDamaged |= chunk.id != "LIST";
            chunk = WithItsChunks(chunk);
            m_riffContentEnd = chunk.end();
            m_outline.movieLists.push_back(chunk);
        } else if (chunk.id == "idx1" && m_isFirstRiff && !m_outline.idx1 && !m_outline.movieLists.empty()) {
            m_outline.idx1 = chunk;
            return EndOfIdx1(chunk);
        }
        return chunk.end();
    }

    // An `idx1` that claims more than its RIFF chunk holds, where that chunk ends at the file's end
    // or at the next RIFF chunk, has its own size wrong: the index, not the RIFF chunk, is damaged.
    std::uint64_t EndOfIdx1(const Chunk& index) {
        if (!RunsPastItsRiff(index)) return index.end();
        m_outline.idx1WasDamaged = true;
        m_riffContentEnd = RiffEnd();
        return m_riff->end();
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
        return chunk && chunk->id == "RIFF";
    }

    /// The `idx1` that ends the RIFF chunk, known by its id and by its size, which ends it there.
    std::optional<std::uint64_t> FindIdx1Ending(const Chunk& movie) const {
        constexpr std::uint64_t kBlockBytes = 1 << 20;
        const std::uint64_t end = RiffEnd();
        const std::uint64_t lowest =
            std::max(movie.firstChild(), end > kMaxIndexSearchBytes ? end - kMaxIndexSearchBytes : 0);
        Bytes block(kBlockBytes + kChunkHeaderBytes);
        std::uint64_t blockFrom = UINT64_MAX;
        std::size_t got = 0;
        for (std::uint64_t size = 0; lowest + kChunkHeaderBytes + size <= end; size += avi::kIdx1EntryBytes) {
            const std::uint64_t at = end - kChunkHeaderBytes - size;
            if (at < blockFrom) {
                blockFrom =
                    std::max(lowest, at + kChunkHeaderBytes - std::min(at + kChunkHeaderBytes, kBlockBytes));
                got = m_file.ReadAt(blockFrom, block);
            }
            const std::size_t i = at - blockFrom;
            if (i + kChunkHeaderBytes <= got && LoadLe<std::uint32_t>(&block[i]) == ChunkId("idx1").value &&
                LoadLe<std::uint32_t>(&block[i + 4]) == size) {
                return at;
            }
        }
        return std::nullopt;
    }

    // Damage inside a movie list that claims more than its RIFF chunk holds hides where its chunks
    // end; the `idx1` that ends the RIFF chunk follows them.
    Chunk UpToIdx1(Chunk movie) {
        m_outline.headersWereDamaged = true;
        const std::optional<std::uint64_t> index = FindIdx1Ending(movie);
        movie.size = static_cast<std::uint32_t>((index ? *index : RiffEnd()) - movie.body());
        return movie;
    }

    // A file cut short ends inside its movie list: its RIFF chunk claims more than the file holds.
    Chunk WithItsChunks(Chunk movie) {
        const std::uint64_t claimedEnd = movie.body() + movie.size;
        const bool isCut = claimedEnd > m_fileBytes && m_riff && m_riff->body() + m_riff->size > m_fileBytes;
        const bool isFollowed = claimedEnd == m_fileBytes || ReadWholeChunk(m_file, movie.end());
        if (isCut || (claimedEnd <= m_fileBytes && isFollowed)) return movie;
        // Chunks that end in bytes that are no chunk say nothing of the size: the list is damaged inside.
        const std::uint64_t end = EndOfMovieChunks(m_file, movie);
        if (end != m_fileBytes && !ReadWholeChunk(m_file, end)) {
            return RunsPastItsRiff(movie) ? UpToIdx1(movie) : movie;
        }
        m_outline.headersWereDamaged = true;
        movie.size = static_cast<std::uint32_t>(std::min<std::uint64_t>(end - movie.body(), UINT32_MAX));
        return movie;
    }

    bool IsBehindIdx1(std::uint64_t position) const {
        return m_isFirstRiff && m_outline.idx1 && position >= m_outline.idx1->body();
    }

    /// Bytes that are no chunk right behind the first movie list are where `idx1` belongs.
    void TellDamageAt(std::uint64_t position) {
        const bool isIdx1sPlace = m_isFirstRiff && !m_outline.idx1 && m_outline.movieLists.size() == 1 &&
                                  position == m_outline.movieLists.front().end();
        (IsBehindIdx1(position) || isIdx1sPlace ? m_outline.idx1WasDamaged : m_outline.headersWereDamaged) =
            true;
    }

    // An `idx1` of the wrong size leaves its entries where the next chunk should be. The next
    // RIFF chunk lies no further than the longest index ends.
    std::optional<Chunk> FindNextRiff(std::uint64_t from) const {
        constexpr std::uint64_t kBlockBytes = 1 << 20;
        const std::uint64_t last = std::min(m_fileBytes, from + kMaxIndexSearchBytes);
        Bytes block(kBlockBytes + kListHeaderBytes);
        for (std::uint64_t at = from; at < last; at += kBlockBytes) {
            const std::size_t got = m_file.ReadAt(at, block);
            for (std::size_t i = 0; i + kListHeaderBytes <= got && at + i < last; ++i) {
                if (block[i] != 'R' || LoadLe<std::uint32_t>(&block[i]) != ChunkId("RIFF").value) continue;
                if (LoadLe<std::uint32_t>(&block[i + 8]) == ChunkId("AVIX").value)
                    return ReadChunk(m_file, at + i);
            }
        }
        return std::nullopt;
    }

    /// A RIFF chunk that holds more than its size says.
    void EndRiff(std::uint64_t next) {
        if (!m_riff) return;
        const std::uint64_t claimedEnd = m_riff->body() + m_riff->size;
        if (claimedEnd < std::min(m_riffContentEnd, next)) m_outline.headersWereDamaged = true;
        m_moviesInRiff = 0;
    }

    const CNoBufferingFile& m_file;
    const std::uint64_t m_fileBytes;
    AviOutline m_outline;
    std::optional<Chunk> m_riff;
    bool m_isFirstRiff = true;
    int m_moviesInRiff = 0;
    std::uint64_t m_riffContentEnd = 0;
};

}  // namespace

AviOutline ReadAviOutline(const CNoBufferingFile& file) { return OutlineReader(file).Read(); }

}  // namespace vindral
