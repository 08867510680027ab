#pragma once

#include <span>
#include <vector>

#include "editor/engine/media/avi_format.h"
#include "editor/engine/media/movie_walk.h"

namespace vindral {

/// An index entry: the chunk that it names, and the id that it names it by.
struct NamedChunk {
    ChunkId id;
    /// A frame's entry of size 0 names no chunk: the frame repeats the one before.
    avi::IndexEntry chunk;
    /// An entry beside it, or between it and its stream's entries beside it, has no id: zeroed bytes
    /// took that entry from every stream, and this one is what is left of the run of them, no
    /// dropped frame. So is an entry whose own id the zeros reached, with all that follows it.
    bool isBesideZeroedEntries = false;
    /// How many entries of no stream, their ids damaged, lie between it and the stream's entry
    /// before it in the index: each may have been one of the stream's.
    std::size_t damagedBefore = 0;
    /// How many of those had their ids zeroed, and nothing of them but their place in the index read:
    /// zeroed bytes take whole runs of entries, where random bytes leave an entry that may have lost
    /// its place and size as well as its id, and named no chunk.
    std::size_t zeroedBefore = 0;
    /// Of those, how many kept a size that the zeros ended in front of or inside: where an entry
    /// was swapped far off, such a slot may be the entry whose place it took, which its size still
    /// tells of, where one of no size tells of nothing.
    std::size_t zeroedWithASizeBefore = 0;
};

/// A standard index found behind the place that the super index names for it: bytes written in front
/// of it pushed it, and every chunk between the two, that far.
struct MovedIndex {
    std::uint64_t namedAt = 0;
    std::uint64_t position = 0;
};

/// What an index gives for each stream, the entries in the index's order.
struct IndexedStreams {
    /// The file's streams.
    MovieStreams streams;
    /// Whether the index gives the audio stream's chunks, which are then checked too.
    bool givesSound = true;
    std::vector<NamedChunk> frames;
    std::vector<NamedChunk> sound;
    /// Entries of streams that are not read: the chunks that they name are no other stream's.
    std::vector<NamedChunk> others;
    /// How many entries of no stream, their ids zeroed, the index holds: each may have been one of
    /// the streams'.
    std::size_t zeroedEntries = 0;
    /// How many entries of no stream random bytes took, their ids neither zeroed nor any stream's:
    /// each may have been one of the streams', and have lost the place and size of its chunk.
    std::size_t garbledEntries = 0;
    /// Frame chunks that no entry names any more: copies written into a movie list at a chunk's
    /// place, which a moved standard index showed. They hold no frame.
    std::vector<avi::IndexEntry> framesWrittenIn;
    /// The frames' standard indexes found behind the places that the super index names for them.
    std::vector<MovedIndex> framesIndexesMoved;
};

/// Entries from `first` up to, but not including, `first + count`.
struct EntryRange {
    std::size_t first = 0;
    std::size_t count = 0;
};

/// A movie list and the entries that the index gives for it.
struct IndexedList {
    Chunk movie;
    EntryRange frames;
    EntryRange sound;
    /// Chunks of the list that the index knows of but does not name: its own, in OpenDML.
    std::vector<Chunk> indexChunks;
    /// Some of its entries are neither a frame's nor the sound's, or lie apart from the others:
    /// nothing says that they fill the list.
    bool isIrregular = false;
    /// Where bytes lost from the file in front of the list moved the code that its entries count
    /// from, how far before the list's start the first chunk's place now lies: an entry that names a
    /// place there named a chunk that the loss took.
    std::uint64_t lostInFront = 0;
};

/// The chunks that the streams are read from.
struct CheckedChunks {
    std::vector<avi::IndexEntry> frames;
    std::vector<avi::IndexEntry> sound;
    /// Some entries named no chunk of their stream and were replaced or dropped, or the list held
    /// chunks that no entry named and were taken.
    bool wasMended = false;
    /// Where the last list that each stream was checked against ends, 0 when none was. Chunks of the
    /// stream before it that no entry gives are left out on purpose.
    std::uint64_t framesCheckedTo = 0;
    std::uint64_t soundCheckedTo = 0;
    /// The video chunks that the movie lists hold whole, in the file's order, where the lists were
    /// walked: some of them no entry may name. Empty where the index was taken as it stands.
    std::vector<avi::IndexEntry> heldFrames;
    /// The movie lists whose chunks were taken as the index names them, with no chunk header read.
    std::vector<ByteRange> listsTakenByTheIndex;
    /// Where frames stand that name no chunk that the movie lists hold, in the file's order: each
    /// keeps its place, so that the frames behind it stay with their sound, but is no whole frame.
    std::vector<std::uint64_t> framesWithoutAChunk;
    /// Frame chunks that the walk found ending in a frame's order (`ListedChunks`), by place.
    std::vector<avi::IndexEntry> framesEndingInOrder;
};

/// The chunks that an index gives, checked against the chunks that the movie lists (in the file's
/// order) hold. Each entry that names a whole chunk of its stream stands as it is, wherever it
/// points and in whatever order. A list whose indexed chunks lie side by side and fill it is taken
/// as the index gives it, without reading the list.
CheckedChunks CheckIndex(const CNoBufferingFile& file, const IndexedStreams& index,
                         std::span<const IndexedList> lists);

}  // namespace vindral
