#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editor/engine/media/riff.h"

namespace vindral {

class CNoBufferingFile;

/// The chunks that give an AVI file its shape, found by their headers. Where a size disagrees
/// with what a list holds, what it holds counts: a size a few bytes off costs nothing behind it.
struct AviOutline {
    /// The first RIFF chunk's header list.
    std::optional<Chunk> headerList;
    /// The movie list of each RIFF chunk, in the file's order, each as long as the chunks it holds.
    std::vector<Chunk> movieLists;
    /// The first RIFF chunk's `idx1`, behind its movie list.
    std::optional<Chunk> idx1;
    /// Another RIFF chunk follows `idx1`.
    bool hasRiffBehindIdx1 = false;
    /// A list's or a RIFF chunk's size or id disagreed with what it holds.
    bool headersWereDamaged = false;
    /// `idx1`'s size led into bytes that are no chunk.
    bool idx1WasDamaged = false;
    /// The last RIFF chunk claims more bytes than the file has.
    bool endsEarly = false;
    /// A movie list claimed more than its RIFF chunk holds, whose own size ends at the file's end
    /// or at the next RIFF chunk: the list's size is damaged, and the RIFF chunk's stands.
    bool movieListRanPastItsRiff = false;
    /// The last RIFF chunk's size ends inside its movie list, whose own size ends at the file's end,
    /// past it, too near it for a chunk's header to stand behind it, or before bytes that start no
    /// chunk: as a writer writes both at once, one of them is damaged, and neither is the mark of a
    /// writer that stopped.
    bool riffEndedInsideItsMovieList = false;
    /// The last RIFF chunk is one whose sizes can tell where the file ends: not a list known by its
    /// type alone, its id damaged, that stands anywhere but at the even place where the RIFF chunk
    /// before it ends.
    bool lastRiffTellsTheEnd = true;
    /// Where the last RIFF chunk ends, as its size says.
    std::uint64_t riffEnd = 0;
    /// The first movie list's header was lost in damaged bytes, and its place was guessed: it lies
    /// at `earliest` or later, before the first of its chunks that was found.
    struct LostHeader {
        std::uint64_t earliest = 0;
        std::uint64_t firstChunk = 0;
    };
    std::optional<LostHeader> lostMovieHeader;
};

/// Reads the outline of the file whose first RIFF chunk starts at 0.
AviOutline ReadAviOutline(const CNoBufferingFile& file);

/// The `idx1` that ends at `end`, known by its id and by its size, which ends it there, and that
/// starts at `from` or later.
std::optional<std::uint64_t> FindIdx1Ending(const CNoBufferingFile& file, std::uint64_t from,
                                            std::uint64_t end);

/// Whether the file ends with an `idx1` that starts at `from` or later and that it holds whole,
/// followed by nothing, or by bytes that start no chunk: those that damage added inside the index,
/// which pushed its last entries past its size. Where its id is damaged, it is known by entries that
/// name chunks of `movie`, the first movie list, and it ends the file.
bool EndsWithAWholeIdx1(const CNoBufferingFile& file, std::uint64_t from, const Chunk& movie);

/// Whether the file ends with a whole run's chunk of a reference save that starts at `from` or
/// later: such a save writes its runs behind `idx1` as it closes the file, and nothing behind them.
bool EndsWithAWholeRun(const CNoBufferingFile& file, std::uint64_t from);

/// The type of a list. Where the type is damaged, the list is known by the chunk that it starts
/// with: a header list by its main header, a stream list by its stream header, a movie list by a
/// stream's chunk or an index of one.
ChunkId ListTypeOf(const CNoBufferingFile& file, const Chunk& list);
/// Whether the chunk is a list of that type, known by its type where its id is damaged.
bool IsListOfType(const Chunk& chunk, ChunkId type);

/// Whether the chunk holds a super index, whatever its id says: an index of indexes of a stream's
/// chunks whose first entry names a standard index of the same chunks.
bool HoldsSuperIndex(const CNoBufferingFile& file, const Chunk& chunk);

/// The chunks of a header list or of a list in it.
struct ListContents {
    /// The list, as long as the chunks that it holds.
    Chunk list;
    /// Its chunks; each list among them as long as the chunks that it holds.
    std::vector<Chunk> chunks;
    /// A size disagreed with the chunks: one of the lists was read by what it holds.
    bool wasMended = false;
};

/// Reads the chunks of `list`, which ends by `limit`. Where its size leads to bytes that are no
/// whole chunk, the list holds the chunks that follow its header up to the first that such a list
/// can't hold: a movie list, an index, a stream's chunk, and in a stream list, a list.
ListContents ReadListContents(const CNoBufferingFile& file, const Chunk& list, std::uint64_t limit);

}  // namespace vindral
