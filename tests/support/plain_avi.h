#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes.h"

// A reading of a DV AVI file that repairs nothing, as a judge of the reader that does: what each index
// entry names, which whole chunks the file holds, and where the RIFF sizes say that it ends. It trusts
// no size but those of index entries, and takes each entry at the chunk that it names.

namespace vindral::test {

/// What is known of the file beside its bytes.
struct PlainAviKind {
    /// Of a DV frame in the file's standard.
    std::uint32_t frameBytes = 0;
    /// The frames are records that name frames of a data file of this many bytes, by this name.
    std::optional<std::uint64_t> dataFileBytes;
    std::string dataFileName;
    /// How many streams the headers list, 0 where that is not known: a chunk id of a stream beyond
    /// them is a damaged one.
    int streams = 0;
};

/// What an index entry names.
enum class Named {
    /// A whole chunk of the entry's stream, its header as the entry says.
    WholeChunk,
    /// The bytes of such a chunk, whose header's id or size is damaged.
    DamagedHeader,
    /// Nothing that could be a chunk of its stream.
    Nothing,
    /// A reference record's place that holds no record that names a frame of the data file, where a
    /// record can stand: its frame can't be read, which is told when it is used.
    DamagedRecord,
    /// An entry of size 0: a dropped frame, or no sound.
    Dropped,
    /// A place of a reference capture's record that holds none, after a record that could be read:
    /// it stands for the data file's next frame, since a capture fills its data file in order, so
    /// that it need not be told; but a reader may as well mend it as an entry that names nothing.
    NotRead,
};

struct PlainEntry {
    /// The chunk header's place in the file, or for a reference record the place of the frame that
    /// it names in the data file.
    std::uint64_t position = 0;
    /// Where the chunk header stands in this file.
    std::uint64_t chunk = 0;
    std::uint32_t size = 0;
    Named named = Named::Nothing;
    /// Entries of `idx1` whose id is zero, which zeroed bytes took from their stream, that stand
    /// between this entry and the one of its stream before it.
    std::uint32_t zeroedBefore = 0;
    /// The size of the last of those, which zeros that ended in front of it left.
    std::uint32_t lastZeroedSize = 0;
    /// Whether the zeros ran on over that slot's flags and place into its size's first bytes: the
    /// size left is then the high bytes of the one that the slot had.
    bool lastZeroedSizeIsCut = false;
    /// A frame entry of `idx1` of size 0 whose zeroed bytes run on from its size into the next entry's
    /// id: no frame dropped, but an entry whose size the zeros took, and its place
    /// with it or not, which a reader may mend with a chunk that no entry names, such as the one that
    /// its place still names.
    bool lostToZeros = false;
    /// A sound entry of `idx1` of size 0 whose zeroed bytes run on from its size into the next
    /// entry's id, or whose place holds no empty sound chunk: no sound left out, but an entry whose
    /// size damage took, and its place with it or not, which a reader may mend with a chunk that no
    /// entry names, such as the one that its place still names.
    bool lostItsSize = false;
    /// A frame entry of size 0 whose place holds no frame chunk's header, not even an empty one's: no
    /// writer's dropped frame names such a place, so damage took its size, and its place with it or
    /// not. A reader may mend it, or drop it, as much as an entry that names nothing.
    bool namesNoPlace = false;
    /// A frame entry of `idx1` whose place and size are zero, its id whole or cut short by the zeros,
    /// its flags zero or the first bytes of them left by zeros that began inside them, or its place
    /// the low bytes that zeros which began inside it left, naming no chunk's header: no writer's
    /// dropped frame, which gives the place where its frame would stand or of the chunk that it
    /// repeats, but an entry that zeros took behind its id.
    bool isZeroedBehindItsId = false;
    /// A frame entry of `idx1` of size 0 whose place is the header of a whole frame chunk whose id
    /// damage changed: no writer's dropped frame names a chunk that no other entry names, so the
    /// entry lost its size, not its place, and stands for that frame. Nothing in it shows that zeros
    /// took the index: the id's damage is the chunk's.
    bool lostItsSizeAtADamagedId = false;
    /// A frame entry whose size garbage made other than a frame's, at the place where a frame's
    /// bytes fill the room between two whole chunks, a frame apart: it names no whole chunk, but a
    /// reader that keeps the frame there adds none.
    bool fillsAFramesPlace = false;
    /// A frame or sound entry whose chunk's header is damaged, where bytes written twice over the
    /// chunk's start stand inside the bytes that it names: the place of the chunk's header written
    /// again, from where its bytes run whole to the next chunk. The entry's place holds the chunk's
    /// first bytes and the stretch over again, the copy the whole picture or sound, and a reader may
    /// take either.
    std::optional<std::uint64_t> writtenAgainAt;
    /// A record that can't be read, in a chunk that stands whole, placed by the records beside it in
    /// a file whose main header no longer says that it was a capture: a save of records fills its
    /// data file only with the frames that it made, so nothing but the lost flag said that the
    /// records stand in the data file's order, and a reader may give the frame that can't be read at
    /// the record's own chunk as much as the frame that its neighbours give.
    bool mayStayUnread = false;

    bool NamesAChunk() const { return named == Named::WholeChunk || named == Named::DamagedHeader; }
};

/// A run of zeroed frame entries, between two entries that name whole chunks in the file's order,
/// and the whole frame chunks of the movie lists between those two that no entry names: no more of
/// them than the run has entries, so that each is a frame that the run stood for.
struct ZeroedRun {
    /// The entries on either side, in `frameEntries`: none before a run at the start, or after one
    /// at the end, which reaches to the movie lists' start or end.
    std::optional<std::size_t> before;
    std::optional<std::size_t> after;
    /// The places of those frames, as entries give them: a DV chunk's, or the data file's frame that
    /// a record names.
    std::vector<std::uint64_t> frames;
    /// The frame of an entry swapped in from far off that stands between `before` and the run: as
    /// the index has it, read behind the frame before and in front of the run's.
    std::optional<std::uint64_t> stray;
    /// Of those, how many an entry beside the run's neighbours may have named: one whose record
    /// can't be read because its own place was damaged. The run stands for the others, and which
    /// they are is not known.
    std::size_t namedBeside = 0;
    /// Of those, how many the entries of no id at the index's end may have stood for elsewhere: an
    /// entry deleted from `idx1` moves those behind it up and leaves the last slot zeroed, so such a
    /// slot stands for a chunk before the run that no entry names as much as for one of the run's.
    /// Which of the run's frames are of the file is then not known.
    std::size_t movedUpOver = 0;
    /// Of those, the chunks whose bytes are those of a frame that an entry names: a copy inserted
    /// among the run's frames, which the run may not have stood for, and which a reader may take
    /// or set aside. So is a copy of the run's own frame right in front of it, where the entries
    /// behind show the push.
    std::vector<std::uint64_t> copies;
    /// The run has a slot for every chunk of its hole that no entry names, of any stream: it stood
    /// for each of them, and none is a copy written in, whatever frames hold the same bytes.
    bool hasASlotForEachChunk = false;
    /// Of those, the one right behind the chunk of the entry before the run, where that entry is a
    /// copy of the one two before it, copied over the next before its original was swapped with the
    /// entry between: the copied-over entry named it, and a reader may show the copy in its stead.
    std::optional<std::uint64_t> copiedOver;
    /// Of those, the DV frames whose header, or its size alone, and first bytes zeros took, though
    /// each holds its place in the run.
    std::vector<std::uint64_t> overwritten;
};

struct PlainAvi {
    /// Where the reading took the first movie list's code to stand: the "movi" code, or where a
    /// list's lost type stood; none where it found no list.
    std::optional<std::uint64_t> movieCode;
    /// The video super index in the header list names standard indexes: the file is read by them.
    bool isOpenDml = false;
    /// The entries of the indexes that a reader takes, in their order: `idx1`'s, or the standard
    /// indexes' that the super indexes name (the sound's from `idx1` when it has no super index).
    std::vector<PlainEntry> frameEntries;
    std::vector<PlainEntry> soundEntries;
    /// Super index entries that name no standard index of their stream, or one named before.
    int lostIndexes = 0;
    /// Entries of `idx1` whose ids are no stream's, and those of nonzero size of a stream beside the
    /// video and the first sound that name no whole chunk of their id: damage that a reader may
    /// tell of, though this reading follows none of those streams.
    std::size_t otherEntriesNamingNothing = 0;
    /// An entry of `idx1` whose id is no stream's, where the place and size that it gives name a
    /// whole frame chunk of the file: the frame's entry whose id alone damage took.
    struct FrameOfADamagedId {
        std::uint64_t chunk = 0;
        /// The frame that a reader gives for it, as `PlainEntry::position`: the chunk's place, or
        /// for a reference record that can be read, the place of its frame in the data file.
        std::uint64_t position = 0;
        /// How many frame entries stand in front of it, in `frameEntries`.
        std::size_t entriesBefore = 0;
    };
    std::vector<FrameOfADamagedId> framesOfDamagedIds;
    /// Frame entries of size 0 that lost their sizes, and are taken as naming the whole chunks at
    /// their places: damage that a reader may tell of.
    std::size_t lostSizes = 0;
    /// Where the index read gives no frame entry, the frame entries of `idx1` at any place, which a
    /// reader may take instead: an index that the file holds, though the super index leads to none,
    /// or that a byte lost or gained before it moved to an odd place.
    std::size_t idx1FrameEntriesBesideTheIndexRead = 0;
    /// Where the whole video chunks (DV frames or reference records) stand, in the file's order,
    /// whatever their ids say; a DV frame whatever its header's size says.
    std::vector<std::uint64_t> frameChunks;
    /// Of those, the chunks that give a frame to show: each DV frame, and each reference record that
    /// names a frame of the data file. A record that names none is a frame that can't be read.
    std::size_t readableFrameChunks = 0;
    /// The same for the whole chunks of the first sound stream, by their ids.
    std::vector<std::uint64_t> soundChunks;
    /// Whole chunks whose ids are no listed stream's, index's or list's, standing where a whole chunk ends
    /// and up to where one starts: chunks whose ids are damaged, of either stream.
    std::vector<std::uint64_t> damagedChunks;
    /// Whole video chunks at odd places, known by their ids or by what they hold: where a byte lost
    /// or gained before them moved them, a reader may find them by the sizes of the chunks before.
    std::vector<std::uint64_t> shiftedFrameChunks;
    /// Whole DV frame chunks that an entry of a standard index of the video stream names at their
    /// place, by their id and size, wherever in the file that index stands and whether or not a super
    /// index names it: each is one of the file's frames, whichever index a reader takes.
    std::vector<std::uint64_t> framesNamedByAnyIndex;
    /// For each entry of the video stream's standard indexes, in the file's order of the indexes and
    /// of their entries, the whole DV frame chunk that it names as `framesNamedByAnyIndex` counts
    /// them, if any: the frame of that number as those indexes stand, which a reader that takes them
    /// where `idx1` disagrees gives as the file holds it.
    std::vector<std::optional<std::uint64_t>> framesInTheStandardIndexesOrder;
    /// The places that the entries of nonzero size of those indexes give, whether or not a chunk
    /// stands there: where bytes written twice in front of them pushed the chunks, they show how far
    /// though no super index leads to the indexes.
    std::vector<std::uint64_t> placesThatAnyIndexNames;
    /// DV frames that such an entry names at their place by their size, whose headers' id and size
    /// are both damaged, so that no walk knows them for chunks: a reader that takes that index gives
    /// them, the header being no part of the frame. So are the frames that an entry of an `idx1` at a
    /// place that no list leads to names between two whole chunks, where the index read gives no frame
    /// entry: a byte lost or gained before it moved the index, and a reader may take it.
    std::vector<std::uint64_t> framesNamedBehindDamagedHeaders;
    /// Frame chunks whose id stands where a whole chunk ends, and whose size and first bytes were
    /// damaged, that end exactly where the next whole chunk starts: the file's frames in their
    /// places, though no whole chunks.
    std::vector<std::uint64_t> framesOfDamagedSizes;
    /// Where the bytes between the chunks on either side of a run can be walked chunk by chunk.
    std::vector<ZeroedRun> zeroedRuns;
    /// Frames of the data file that entries stand for whose records can't be read where they stand
    /// (`Named::NotRead`), and that no whole chunk gives, with the zero-sized entries right behind
    /// such entries: frames that the file holds beside its whole chunks, which entries that name
    /// nothing may have left unnamed.
    std::size_t unreadRecordsBesideTheChunks = 0;
    /// Frames, records or DV frames whose headers were lost, that bytes which can't be read between
    /// whole chunks hold, as many as those bytes fill exactly, where zeroed entries of no id stood
    /// for them beyond the whole chunks that no entry names.
    std::size_t unreadFramesBetweenChunks = 0;
    /// Places that frame entries of a frame's size name side by side, in bytes that hold no whole
    /// chunk, the last right in front of the first frame that the file holds: frames whose headers
    /// and bytes the damage that took the movie list's header took with it. A reader keeps each at
    /// its place beside the whole chunks, so that the pictures behind them keep their sound.
    std::size_t framesInFrontOfTheFirstChunk = 0;
    /// Of those, each stretch behind a whole record, where the zeroed entries stood for every record
    /// that the stretches hold: the frames of the data file that the whole records on either side
    /// give, and how many records the stretch holds between them.
    struct UnreadRecords {
        std::uint64_t before = 0;
        std::uint64_t after = 0;
        std::size_t records = 0;
    };
    std::vector<UnreadRecords> unreadRecordStretches;
    /// Frames of `idx1` entries of a frame's size that name places in bytes that the walk can't read,
    /// between two of the frames that the file holds with room for them there: frames whose headers
    /// a loss took, which a reader keeps at their entries' places beside the whole chunks.
    std::size_t framesKeptInUnreadBytes = 0;
    /// Entries of `idx1` of no id, which zeroed bytes took, between its frame entries: of either
    /// stream, since the zeros took what told them apart.
    std::size_t zeroedSlots = 0;
    /// Of a reference capture, the whole records for which zeroed slots at the end of `idx1` count
    /// among `zeroedSlots`, where each is known to be the record of an entry deleted from the index:
    /// it lies between the records of two entries side by side, and no other entry stands for it.
    /// The frame of the data file that it names, and that of the entry in front of it.
    struct RecordOfADeletedEntry {
        std::uint64_t frame = 0;
        std::uint64_t behind = 0;
    };
    std::vector<RecordOfADeletedEntry> recordsOfDeletedEntries;
    /// Where super index entries lost standard indexes, the whole frame chunks of the RIFF chunks
    /// into which no frame entry points: a reader takes them from those chunks' movie lists beside
    /// the frames of the entries that it reads.
    std::size_t framesOfRiffsThatNoEntryNames = 0;
    /// Where super index entries lost standard indexes, the entries of the video stream's standard
    /// indexes that the movie lists hold and that no super index entry names, apart from copies of
    /// those read before: a reader that takes them for the lost ones keeps a frame's place for each,
    /// as it does for each entry of the indexes that it reads.
    std::size_t framesOfIndexesThatNoSuperIndexNames = 0;
    /// Where those indexes are read beside the others, the sum over the RIFF chunks of the larger of
    /// the entries of the frame indexes that each holds and the whole frame chunks of its movie list.
    std::size_t framesOfEachRiffByItsIndexOrList = 0;
    /// Of those, frames whose headers and entries were both lost, kept in unread bytes that fill a
    /// frame's chunk exactly between two whole frames of a RIFF chunk: no entry names them, so the
    /// entries behind each stand a slot in front of the frames that a reader gives for them.
    std::size_t framesKeptOfRiffsThatNoEntryNames = 0;
    /// The last RIFF chunk claims more bytes than the file holds; or the file holds more than its
    /// RIFF chunks, and ends inside a chunk, as a writer that stopped leaves it.
    bool endsBeforeRiffSizes = false;
    /// Frame indexes whose headers damage took that this reading read by the super index entries
    /// that name them (`DamagedIndexHeader::ReadBySuperIndex`).
    std::size_t indexesReadBySuperIndex = 0;
    /// Of those, the indexes that still give the frames' chunk id but whose word of entry size and
    /// type damage took: their counts say nothing of their entries.
    std::size_t damagedKindsReadBySuperIndex = 0;
    /// Copies of frames written in at a frame's place, and of sound chunks inserted at a sound chunk's
    /// place, that this reading set aside, its entries moved past each (`CopyWrittenIn::SetAside`).
    std::size_t copiesSetAside = 0;
    /// Copies of a frame chunk, each right behind the frame chunk whose bytes it holds in the stream,
    /// that an entry names where every entry of a place from it on names a place the copy's length
    /// in front of a whole frame chunk of its size: the entries stale by the insert. This reading
    /// reads each copy, and the whole chunk behind the last entry's place is the frame that it pushed
    /// off them, not one whose entry was lost: the copy holds no frame more than the entries.
    std::size_t copiesStalingTheEntriesBehind = 0;
    /// Empty places at the end of a standard index whose count says nothing of its entries, that
    /// bytes written twice among them pushed behind its size: no entries, but each stood for a frame
    /// that an entry deleted from the index named.
    std::size_t emptyPlacesSetAside = 0;
    /// The `idx1` read stands at an odd place, behind the chunks that a byte gained or lost moved
    /// there (`MovedIdx1::Read`).
    bool readsAMovedIdx1 = false;

    /// Whole chunks that no entry names.
    std::size_t UnnamedFrameChunks() const;
    /// The most frames that a reader may find: the entries, with those of no id that zeroed runs
    /// stood for, and the frames of the RIFF chunks that no entry names; or the whole chunks, at any
    /// place, with those that entries name whose headers are damaged, the frames that entries of
    /// unread records stand for and those in front of the first frame held; or the whole chunks with
    /// the frames kept in unread bytes, no more than the entries and the zeroed slots.
    std::size_t MostFrames() const;
    /// The most frames that a reader may give: as many as `MostFrames`, or where the super index
    /// lost standard indexes, one for each entry of those that it names and of those that the movie
    /// lists hold beside them, or for each RIFF chunk as many as its own indexes or its movie list
    /// give. A reader that takes those indexes need not, so no frame is asked for by them.
    std::size_t MostFramesGiven() const;
    /// As many as `MostFramesGiven` where no zeroed slot counted for `recordsOfDeletedEntries`: a
    /// reader that gives more gives those records.
    std::size_t MostFramesGivenBesideTheDeletedEntries() const;
    std::size_t UnnamedSoundChunks() const;
    /// Where the first whole sound chunk that no entry names stands, or the first chunk whose id is
    /// damaged that no entry names and that holds no frame, which may be the sound's; the file's end
    /// if none.
    std::uint64_t FirstUnnamedSoundChunk(std::uint64_t fileBytes) const;
};

/// How a reading takes a frame index whose header damage took, where the super index still names
/// its place, its size and how many frames it holds, and its base and entries stand whole behind
/// the header: the format allows both readings, and a reader may take either.
enum class DamagedIndexHeader {
    /// The index is lost, and its RIFF chunk's frames are those that its movie list holds.
    Lost,
    /// The index is read by its super index entry, its entries in their order.
    ReadBySuperIndex,
};

/// How a reading takes a copy of one of the stream's frames written into a movie list at a frame's
/// place, where the frames stand side by side with nothing between: each entry from that place on
/// then names the whole frame in front of its own, and the last of them, pushed behind, is named by
/// none. The entries name whole frames both as they stand and moved past the copy by its length, so
/// the format allows both readings, and a reader may take either: the first shows the copy and
/// leaves the last frame out, the second gives each frame of the file once, in its place.
enum class CopyWrittenIn {
    /// Each entry names the chunk at its place, the copy among them.
    Read,
    /// The entries from the copy's on are moved past it by its length, and the copy is no frame.
    SetAside,
};

/// How a reading takes an `idx1` that a byte gained or lost in front of it moved to an odd place with
/// the chunks behind that byte, where no index stands where the movie list ends: a walk by the sizes
/// of those moved chunks leads to its code, and its entries stand whole. No writer puts a chunk at an
/// odd place, and a reader need not look there, but one that walks on past the damage finds the
/// index as it was written, so the format allows both readings, and a reader may take either.
enum class MovedIdx1 {
    /// The index is not read; its frame entries bound the frames that a reader may give.
    Counted,
    /// The index is read as the file's own: each entry at the chunk that it names, or where that
    /// names nothing, at its frame chunk moved as far as the index moved.
    Read,
};

/// Where the movie list's header is lost, `movieCode` says where its code stood, as a reading of the
/// file implies it; otherwise the file's bytes say. Where bytes lost over the list's start took the
/// code, `codeMovedBack` says how far in front of `movieCode` the loss moved it, with every chunk
/// behind it: `idx1`'s offsets count from there, modulo 2^64, so that a code moved before the
/// file's start still gives the places of those chunks.
PlainAvi ReadPlainly(ConstByteSpan file, const PlainAviKind& kind,
                     std::optional<std::uint64_t> movieCode = std::nullopt,
                     DamagedIndexHeader damagedIndexHeader = DamagedIndexHeader::Lost,
                     CopyWrittenIn copyWrittenIn = CopyWrittenIn::Read,
                     MovedIdx1 movedIdx1 = MovedIdx1::Counted, std::uint64_t codeMovedBack = 0);

/// The whole video chunks that give the frame at `frame`, as a reader gives its place: the DV chunk
/// there, or the reference records that name that frame of the data file.
std::vector<std::uint64_t> ChunksThatGive(ConstByteSpan file, const PlainAviKind& kind, const PlainAvi& plain,
                                          std::uint64_t frame);

/// The tape frame that the time code of the DV frame chunk at `chunk` names, where it holds one.
std::optional<int> RecordedFrameOf(ConstByteSpan file, std::uint64_t chunk);

/// Where `chunk`, a whole DV frame chunk, is a copy written in at another frame's place: the whole
/// frame chunk right behind it, which no entry names, that the copy moved away by its length, or the
/// frame there whose header is damaged, between the copy and the next whole chunk. A copy
/// holds the bytes of another of the stream's frames, where neither is alike with a frame beside
/// it, as a still picture's frames are. An entry that names the copy's place may have meant either.
std::optional<std::uint64_t> ChunkThatACopyMoved(ConstByteSpan file, const PlainAvi& plain,
                                                 std::uint64_t chunk);

/// Where a stretch written twice, the copy right behind it, ended inside the body of `chunk`, a whole
/// DV frame chunk, and pushed every chunk behind it by its length: the place, that far behind, of the
/// same frame whole, which no entry names. From its header to the stretch's end, the bytes there are
/// the chunk's own; at the chunk's place the copy's first bytes follow, the stretch's start written
/// again. Both places start the frame that the entry names, and a reader may take either.
std::optional<std::uint64_t> FrameThatAStretchWrittenTwicePushed(ConstByteSpan file, const PlainAvi& plain,
                                                                 std::uint64_t chunk);

/// The first sound stream's samples, interleaved, as its entries name them in their order.
struct PlainSound {
    std::vector<std::int16_t> samples;
    /// Every entry names a whole chunk of the stream, which no chunk that no entry names stands
    /// before: the samples are all of the stream. Otherwise they end where that is first not so.
    bool isWhole = true;
};

/// Where an entry's chunk has a damaged header whose bytes were written again inside it, as
/// `PlainEntry::writtenAgainAt` gives them: the chunk read at the entry's place, or at the copy.
enum class WrittenAgain { AtTheEntry, AtTheCopy };

/// Where an entry's chunk has a damaged header, its size is known only where the header's size and
/// the entry's agree.
PlainSound StreamSoundOf(const PlainAvi& plain, ConstByteSpan file,
                         WrittenAgain writtenAgain = WrittenAgain::AtTheEntry);
/// The same chunks in the file's order, each once, which is the order in which a writer put them:
/// a reader that takes entries out of order back to it reads the stream no worse. Where an entry's
/// size disagrees with a whole chunk's header that has the sound's id, the chunk's size is its own.
PlainSound StreamSoundInFileOrder(const PlainAvi& plain, ConstByteSpan file);

/// Bytes from `first` up to, but not including, `end`.
struct ByteRange {
    std::uint64_t first = 0;
    std::uint64_t end = 0;
    bool contains(std::uint64_t at) const { return first <= at && at < end; }
};

/// The bytes of a whole file that say that it is an AVI file and what its streams are: the codes of
/// the RIFF chunk and of its header lists, and the main and stream headers and formats.
std::vector<ByteRange> IdentityOf(ConstByteSpan wholeFile);
/// Whether `file` holds those bytes of `whole` as they are.
bool KeepsBytes(ConstByteSpan whole, ConstByteSpan file, std::span<const ByteRange> ranges);

}  // namespace vindral::test
