#include <limits>
#include <numeric>

#include "tests/editor/engine/media/damage_campaign.h"

// Damage to reference captures, whose records name frames in a data file beside the AVI file,
// judged against a plain reading of the damaged bytes.

namespace vindral::test {
namespace {

// Entries of the 28th and 29th records swapped, the first of them then given a place inside an
// earlier record, and zeros over the ids of the 30th record's entry and of the sound's behind it:
// the first can't be read, and it stands in front of the run's neighbour in the file's order. The
// run's stretch holds the 29th record, which that entry named, and the 30th, but the run stood for
// one frame and the sound: a reader that gives both, beside the frame kept for the damaged entry,
// adds a frame.
TEST_F(DamageCampaign, ARunBesideAnEntryWhosePlaceWasDamagedStandsForNoChunkThatItNamed) {
    const Subject subject = DescribeAReferenceCapture();
    const std::size_t entries = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi")) + 8;
    const auto entry = [&](std::size_t i) { return entries + 16 * i; };
    // The 31st entry is the sound's, behind the 30th record.
    constexpr std::size_t kSound = 30;
    ASSERT_EQ(AsText(subject.bytes).substr(entry(kSound), 4), "01wb");
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::swap_ranges(at(entry(27) + 8), at(entry(27) + 12), at(entry(28) + 8));
    StoreLe<std::uint32_t>(&file[entry(27) + 8], U32(file, entry(20) + 8) + 8);
    for (const std::size_t zeroed : {std::size_t{29}, kSound})
        std::fill_n(at(entry(zeroed)), 4, std::uint8_t{0});

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    ASSERT_EQ(plain.frameEntries.size(), kReferenceFrames - 1);
    EXPECT_EQ(plain.frameEntries[27].named, Named::NotRead);
    ASSERT_EQ(plain.zeroedRuns.size(), 1u);
    EXPECT_EQ(plain.zeroedRuns[0].frames.size(), 2u);
    EXPECT_EQ(plain.zeroedRuns[0].namedBeside, 1u);
    EXPECT_EQ(plain.MostFrames(), kReferenceFrames);
    EXPECT_THAT(Judge(subject, file, "reference-swapped"), testing::IsEmpty());
}

// Zeros from behind the id of record 15's entry up into record 32's, and that entry, zeroed behind
// its id, then swapped with record 13's: record 13's entry stands right in front of the run, far
// behind record 14's, and no entry names record 15. The run stands for records 16 to 31 behind record
// 13, and record 15 for the zeroed entry in record 13's old place: each record keeps its place.
TEST_F(DamageCampaign, AnEntrySwappedWithAZeroedOneKeepsItsPlaceInFrontOfTheRun) {
    const Subject subject = DescribeAReferenceCapture();
    const std::size_t entries = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi")) + 8;
    const auto entry = [&](std::size_t i) { return entries + 16 * i; };
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::fill(at(entry(15) + 4), at(entry(32) + 14), std::uint8_t{0});
    std::swap_ranges(at(entry(13)), at(entry(14)), at(entry(15)));
    EXPECT_THAT(Judge(subject, file, "reference-swapped-with-a-zeroed-entry"), testing::IsEmpty());

    const auto damaged =
        OpenDamaged(file, "reference-swapped-with-a-zeroed-entry", m_folder / "reference.avi");
    ASSERT_TRUE(damaged);
    const CAVIThread& whole = damaged->whole;
    const CAVIThread& engine = damaged->engine;
    ASSERT_EQ(engine.GetFrameCount(), whole.GetFrameCount());
    for (int i = 0; i < whole.GetFrameCount(); ++i) {
        const int own = i == 13 ? 15 : i == 15 ? 13 : i;
        EXPECT_EQ(engine.GetFramePosition(i), whole.GetFramePosition(own)) << i;
    }
}

// Far entries of records swapped, then zeros over a stretch of idx1 that holds the entries that
// took the swapped records' places: the run lies between two entries that stand in order, and the
// records between theirs that no entry names are the run's, though the swapped entries name records
// among them. Each is read there in its order, and no other gap takes it first.
TEST_F(DamageCampaign, AZeroedRunStandsForItsRecordsThoughSwappedEntriesNameOthersAmongThem) {
    const Subject subject = DescribeAReferenceCapture();
    const std::vector<std::size_t> records = RecordEntriesOf(subject);
    ASSERT_EQ(records.size(), kReferenceFrames);
    const struct {
        const char* what;
        std::vector<std::pair<std::size_t, std::size_t>> swapped;
        /// The records whose entries, and all between them, are zeroed.
        std::size_t firstZeroed;
        std::size_t lastZeroed;
    } cases[] = {
        {"records 3 and 32, then 2 and 16, swapped; entries 13 to 33 zeroed", {{3, 32}, {2, 16}}, 13, 33},
        {"records 4 and 30, then 3 and 12, swapped; entries 10 to 30 zeroed", {{4, 30}, {3, 12}}, 10, 30},
        {"records 3 and 32, then 2 and 16, swapped; entries 13 to the last zeroed",
         {{3, 32}, {2, 16}},
         13,
         39},
        {"records 2 and 20 swapped; entries 12 to 24 zeroed", {{2, 20}}, 12, 24},
    };
    for (const auto& [what, swapped, firstZeroed, lastZeroed] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        for (const auto& [one, other] : swapped)
            std::swap_ranges(at(records[one] + 8), at(records[one] + 16), at(records[other] + 8));
        std::fill(at(records[firstZeroed]), at(records[lastZeroed] + 16), std::uint8_t{0});
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        ASSERT_EQ(plain.zeroedRuns.size(), 1u);
        EXPECT_EQ(plain.zeroedRuns[0].namedBeside, 0u);
        EXPECT_THAT(Judge(subject, file, "reference-swapped-zeroed"), testing::IsEmpty());
    }
}

// A record's entry zeroed behind its id together with the entries behind it, then swapped with a
// far record's entry: the swapped-in entry keeps its record in its slot, in front of the run; the
// zeroed entry stands for the record that the swapped-in one took the slot of, the first of the
// run's stretch; and the run for the rest. Taken as dropped in front of the swapped-in entry, the
// run's records moved its record past them; and the run left its last record over for the zeroed
// entry. Either moved two pictures off their sound by the length of the run.
TEST_F(DamageCampaign, ARecordsEntryZeroedBehindItsIdAndSwappedFarLeavesEveryRecordInItsSlot) {
    const Subject subject = DescribeAReferenceCapture();
    const std::vector<std::size_t> records = RecordEntriesOf(subject);
    ASSERT_EQ(records.size(), kReferenceFrames);
    const struct {
        const char* what;
        /// The record whose entry is zeroed behind its id, with all behind it up to `lastZeroed`'s.
        std::size_t zeroed;
        std::size_t lastZeroed;
        /// The record whose entry is swapped with the zeroed one.
        std::size_t far;
    } cases[] = {
        {"record 17's entry zeroed behind its id up to record 34's, swapped with record 12's", 17, 34, 12},
        {"record 8's entry zeroed behind its id up to record 15's, swapped with record 30's", 8, 15, 30},
        {"record 29's entry zeroed behind its id up to record 38's, swapped with record 27's", 29, 38, 27},
    };
    for (const auto& [what, zeroed, lastZeroed, far] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        std::fill(at(records[zeroed] + 4), at(records[lastZeroed] + 16), std::uint8_t{0});
        std::swap_ranges(at(records[zeroed]), at(records[zeroed] + 16), at(records[far]));
        EXPECT_THAT(Judge(subject, file, "reference-zeroed-behind-the-id-swapped"), testing::IsEmpty());

        const auto damaged = OpenDamaged(file, "reference-zeroed-behind-the-id-swapped");
        ASSERT_TRUE(damaged);
        const CAVIThread& engine = damaged->engine;
        ASSERT_EQ(engine.GetFrameCount(), static_cast<int>(kReferenceFrames));
        for (std::size_t i = 0; i < kReferenceFrames; ++i) {
            const std::size_t record = i == zeroed ? far : i == far ? zeroed : i;
            EXPECT_EQ(engine.GetFramePosition(static_cast<int>(i)), record * (subject.kind.frameBytes + 8))
                << i;
        }
        EXPECT_FALSE(damaged->ui.Messages().empty());
    }
}

// A record's entry copied over the next, and zeros over every entry behind the copy: the copy
// shows its record again, as the index has it, and holds the place of the record behind, which the
// copied-over entry named; the run stands for the records behind that. So where the original was
// then swapped with the entry before it, which leaves the copy two behind it: read as a frame of
// its own, the copy had moved every frame of the run a place late and lost the last record.
TEST_F(DamageCampaign, ARecordsEntryCopiedOverTheNextHoldsThePlaceOfTheRecordBehindBeforeAZeroedRun) {
    const Subject subject = DescribeAReferenceCapture();
    const std::vector<std::size_t> records = RecordEntriesOf(subject);
    ASSERT_EQ(records.size(), kReferenceFrames);
    const std::size_t idx1 = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
    for (const bool isSwapped : {false, true}) {
        SCOPED_TRACE(isSwapped ? "the original swapped with the entry before it" : "the copy beside it");
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        std::copy(at(records[15]), at(records[15] + 16), at(records[16]));
        if (isSwapped) std::swap_ranges(at(records[14]), at(records[14] + 16), at(records[15]));
        std::fill(at(records[17]), at(idx1 + 8 + U32(file, idx1 + 4)), std::uint8_t{0});
        EXPECT_THAT(Judge(subject, file, "reference-copied-over-the-next"), testing::IsEmpty());

        const auto damaged = OpenDamaged(file, "reference-copied-over-the-next");
        ASSERT_TRUE(damaged);
        std::vector<std::size_t> expected(kReferenceFrames);
        std::iota(expected.begin(), expected.end(), std::size_t{0});
        expected[16] = 15;
        if (isSwapped) std::swap(expected[14], expected[15]);
        std::vector<std::size_t> read;
        for (int i = 0; i < damaged->engine.GetFrameCount(); ++i)
            read.push_back(damaged->engine.GetFramePosition(i) / (subject.kind.frameBytes + 8));
        EXPECT_THAT(read, testing::ElementsAreArray(expected));
        EXPECT_FALSE(damaged->ui.Messages().empty());
    }
}

// Zeros over two records and the header of the sound chunk behind them leave a hole that the walk
// can't read, and garbled entries around it leave fewer entries than the records beside the hole:
// a reader may take those records as ones whose entries were deleted. Zeros over a run of entries
// later on still stand for the records between the run's neighbours, each read there in its order:
// the zeroed entries count their records, and a guess at deleted entries takes none of them first.
TEST_F(DamageCampaign, AZeroedRunKeepsItsRecordsBeforeEntriesDeletedFromAnUnreadHole) {
    const Subject subject = DescribeAReferenceCapture();
    const std::vector<std::size_t> records = RecordEntriesOf(subject);
    ASSERT_EQ(records.size(), kReferenceFrames);
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    // Its entries count from the file's start; the first sound chunk stands behind record 29.
    const std::size_t sound = FindCode(file, "01wb", U32(file, records[29] + 8));
    std::fill(at(U32(file, records[28] + 8)), at(sound + 1'076), std::uint8_t{0});
    // From the place in record 27's entry to the id in record 31's, the sound's entry among them.
    std::fill(at(records[27] + 8), at(records[31] + 4), std::uint8_t{0xA5});
    // From the size in record 34's entry to the id in record 37's.
    std::fill(at(records[34] + 12), at(records[37] + 4), std::uint8_t{0});
    const PlainAvi plain = ReadPlainly(file, subject.kind);
    ASSERT_EQ(plain.zeroedRuns.size(), 1u);
    EXPECT_EQ(plain.zeroedRuns[0].frames.size(), 4u);
    EXPECT_THAT(Judge(subject, file, "reference-zeroed-beside-a-hole"), testing::IsEmpty());
}

// An entry copied over the next repeats the frame before, and holds the place of the chunk that
// its next entry named. Where that chunk's id is damaged too, it is a chunk that no repeat takes,
// so the repeat takes none that the list holds for the entries: the records behind the last whole
// entry, whose entries zeros took, are still theirs.
TEST_F(DamageCampaign, ACopyOverARecordWhoseIdIsDamagedLeavesTheZeroedEntriesTheirRecords) {
    const Subject subject = DescribeAReferenceCapture();
    const std::size_t index = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
    std::vector<std::size_t> records;
    for (std::size_t at = index + 8; at + 16 <= index + 8 + U32(subject.bytes, index + 4); at += 16) {
        if (AsText(subject.bytes).substr(at, 4) == "00db") records.push_back(at);
    }
    ASSERT_EQ(records.size(), kReferenceFrames);
    const struct {
        const char* what;
        /// The record whose id is damaged, and over whose entry the one before is copied.
        std::size_t copiedOver;
        /// The entries zeroed, from the last.
        std::size_t zeroed;
    } cases[] = {
        {"record 30, the last entry zeroed", 30, 1},
        {"record 12, the last two entries zeroed", 12, 2},
    };
    for (const auto& [what, copiedOver, zeroed] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        // Its entries count from the file's start.
        file[U32(file, records[copiedOver] + 8)] = '1';
        std::copy_n(at(records[copiedOver - 1]), 16, at(records[copiedOver]));
        std::fill(at(records[kReferenceFrames - zeroed]), at(records.back() + 16), std::uint8_t{0});
        EXPECT_THAT(Judge(subject, file, "reference-copied-zeroed"), testing::IsEmpty());
    }
}

// A filler put at the start of the movie list after the index was written, the lists grown to hold
// it, leaves every offset stale; a reader takes the records from the filler's end. Where the filler
// is as long as the offset of the "movi" code and a whole number of records, a stale entry counted
// from that code lands on the first record by chance, which says nothing of the offsets' base.
TEST_F(DamageCampaign, AFillerInFrontOfTheRecordsIsJudgedByTheEntryThatNamesIt) {
    const Subject subject = DescribeAReferenceCapture();
    const std::size_t movi = FindCode(subject.bytes, "movi");
    const std::size_t firstRecord = FindCode(subject.bytes, "00db", movi);
    ASSERT_EQ(firstRecord, movi + 4);
    const std::uint32_t record = 8 + U32(subject.bytes, firstRecord + 4);
    const auto withFiller = [&](std::uint64_t chunkBytes) {
        Bytes file = subject.bytes;
        Bytes filler(chunkBytes);
        std::ranges::copy(std::string_view("JUNK"), filler.begin());
        StoreLe<std::uint32_t>(&filler[4], static_cast<std::uint32_t>(chunkBytes - 8));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(firstRecord), filler.begin(), filler.end());
        for (const std::size_t size : {std::size_t{4}, movi - 4})
            StoreLe<std::uint32_t>(&file[size], U32(file, size) + static_cast<std::uint32_t>(chunkBytes));
        return file;
    };
    const struct {
        const char* what;
        std::uint64_t fillerBytes;
    } cases[] = {
        {"as long as 14 records and the code's offset", movi + 14 * record},
        {"as long as 14 records", 14 * record},
        {"of no whole number of records", 3110},
    };
    for (const auto& [what, fillerBytes] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THAT(Judge(subject, withFiller(fillerBytes), "reference-filler"), testing::IsEmpty());
    }
}

// Zeros over the last records before the first sound chunk, from the first one's size into the
// sound's samples, leave entries that name records that can't be read, each standing for the data
// file's frame after the one before it; bytes of no meaning over five frame entries of idx1 leave
// their records whole in the movie list, and named by none. The file holds every frame: the whole
// records, and those that the entries of the unread ones stand for. A reader that gives some of each
// adds none. So where the zeros take the first records, from inside the first one's name, whose
// entries stand in front of every record read, and a later record's entry is deleted, the entries
// behind it moved up: the first records hold the frames in front of the first one read.
TEST_F(DamageCampaign, EntriesOfUnreadRecordsStandForFramesBesideTheWholeRecords) {
    const Subject subject = DescribeAReferenceCapture();
    std::vector<Piece> records;
    std::ranges::copy_if(subject.pieces, std::back_inserter(records),
                         [](const Piece& piece) { return piece.id == "00db"; });
    const auto sound = std::ranges::find(subject.pieces, "01wb", &Piece::id);
    const auto index = std::ranges::find(subject.pieces, "idx1", &Piece::id);
    ASSERT_EQ(records.size(), kReferenceFrames);
    ASSERT_NE(sound, subject.pieces.end());
    ASSERT_NE(index, subject.pieces.end());
    const auto beforeSound = static_cast<std::size_t>(std::ranges::count_if(
        records, [&](const Piece& record) { return record.position < sound->position; }));
    ASSERT_GT(beforeSound, 10u);
    const std::uint64_t firstEntry = index->position + 8;
    const std::uint64_t indexEnd = index->end();
    const struct {
        const char* what;
        /// From where in which record the zeros run, to 72 bytes into the first sound chunk.
        std::size_t zerosFromRecord;
        std::uint64_t zerosFromByte;
        /// Frame entries given bytes of no meaning, from the first; or, where none, the one deleted.
        std::size_t firstLostEntry;
        std::size_t lostEntries;
        std::size_t wholeRecords;
    } cases[] = {
        {"the last records before the sound zeroed, five entries garbled", beforeSound - 3, 4, 8, 5,
         kReferenceFrames - 3},
        // The first record's header stays whole.
        {"the first records zeroed from inside the first one's name, a later entry deleted", 0, 51,
         beforeSound + 2, 0, kReferenceFrames - beforeSound + 1},
    };
    for (const auto& [what, zerosFromRecord, zerosFromByte, firstLostEntry, lostEntries, wholeRecords] :
         cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto begin = [&](std::uint64_t at) { return file.begin() + static_cast<std::ptrdiff_t>(at); };
        std::fill(begin(records[zerosFromRecord].position + zerosFromByte), begin(sound->position + 72),
                  std::uint8_t{0});
        const std::uint64_t lost = firstEntry + 16 * firstLostEntry;
        ASSERT_EQ(AsText(file).substr(lost, 4), "00db");
        if (lostEntries > 0) {
            for (std::uint64_t at = lost; at < lost + 16 * lostEntries; ++at)
                file[at] = static_cast<std::uint8_t>(0x80 | (at * 37 % 127));
        } else {
            std::copy(begin(lost + 16), begin(indexEnd), begin(lost));
            std::fill(begin(indexEnd - 16), begin(indexEnd), std::uint8_t{0});
        }

        const PlainAvi plain = ReadPlainly(file, subject.kind);
        EXPECT_EQ(plain.frameChunks.size(), wholeRecords);
        EXPECT_EQ(plain.frameEntries.size(), kReferenceFrames - std::max<std::size_t>(lostEntries, 1));
        EXPECT_EQ(plain.MostFrames(), kReferenceFrames);
        EXPECT_THAT(Judge(subject, file, "reference-unread"), testing::IsEmpty());
    }
}

// Zeros over the movie list's header and its first records leave the list's start to the first whole
// record behind them. The entries, counted from the file's start, still name the zeroed records'
// places: those frames can't be read, and keep their places, so that the frames behind them stay
// with their sound. A capture named for movies holds the list's type in each record's file name,
// where it starts no list.
TEST_F(DamageCampaign, ZerosOverTheMovieListsHeaderAndFirstRecordsKeepTheirFramesPlaces) {
    for (const std::string name : {"reference", "movie"}) {
        SCOPED_TRACE(name);
        const Subject subject = DescribeAReferenceCapture(name);
        const std::size_t movi = FindCode(subject.bytes, "movi");
        const std::size_t firstRecord = FindCode(subject.bytes, "00db", movi);
        ASSERT_EQ(firstRecord, movi + 4);
        const std::size_t record = 8 + U32(subject.bytes, firstRecord + 4);
        const std::size_t list = movi - 8;
        const std::size_t sound = FindCode(subject.bytes, "01wb", movi);
        const struct {
            const char* what;
            std::size_t from;
            std::size_t to;
            /// Cut where the index begins, as a writer stopped there leaves it.
            bool isCut = false;
        } cases[] = {
            {"from the list's id on, over a record and all but the end of the next", list + 2,
             firstRecord + 2 * record - 10},
            {"from the list's size on, over one record", list + 4, firstRecord + record},
            {"from the list's id on, over three records and a fourth's header", list,
             firstRecord + 3 * record + 8},
            // The list's id left whole, its size and type damaged, so that it holds no chunk, and
            // more records lost than the first entries that tell where the list's code stood.
            {"from the list's size's second byte on, over 21 records and a 22nd's id", list + 5,
             firstRecord + 21 * record + 4},
            {"from the list's size on, over 18 records", list + 4, firstRecord + 18 * record},
            {"from the list's size's second byte on, over 20 records and into a 21st", list + 5,
             firstRecord + 20 * record + 30},
            {"from the list's type on, over 19 records", list + 8, firstRecord + 19 * record},
            // Then no whole chunk stands near the list's end: the records are found further on.
            {"from the list's size's second byte on, over the records and the header of the sound "
             "behind them",
             list + 5, sound + 8},
            // Then the records run to the file's end.
            {"from the list's id on, over three records, and the file cut where the index begins", list,
             firstRecord + 3 * record, true},
        };
        for (const auto& [what, from, to, isCut] : cases) {
            SCOPED_TRACE(what);
            Bytes file = subject.bytes;
            std::fill(file.begin() + static_cast<std::ptrdiff_t>(from),
                      file.begin() + static_cast<std::ptrdiff_t>(to), std::uint8_t{0});
            if (isCut) file.resize(FindCode(file, "idx1"));
            EXPECT_THAT(Judge(subject, file, name + "-zeroed"), testing::IsEmpty());
        }
    }
}

// Bytes lost from the filler in front of the movie list on, over the list's header and the first
// records, move every record behind them back by as much as the file falls short of its RIFF size.
// Our capture's entries count from the file's start, which the loss moved as far back: from there
// each entry of a record behind the loss names it, though the first entries, more than tell where a
// list's code stood, all name lost records. A reader that counts the offsets from a record that the
// stride of the records lets an early entry name gives only the records behind the first sound
// chunk, and the two entries swapped among the lost ones two of those frames in their order. Where
// the loss starts inside the headers and takes so many records that the first frames' places lie
// in front of the file's start, and garbled entries leave whole records that no entry names, the
// reader's first frame is such a place, which no record gives: the file is judged from the base
// that it tells, where each lost record's entry holds a frame's slot beside the whole records, and
// no frame more.
TEST_F(DamageCampaign, ALossOverTheListsHeaderAndMoreRecordsThanTellLeavesEachRecordBehindItsEntry) {
    const Subject subject = DescribeAReferenceCapture();
    const ReferenceParts parts = PartsOf(subject);
    const std::size_t list = FindCode(subject.bytes, "movi") - 8;
    const struct {
        const char* what;
        std::size_t lostRecords;
        bool swapsEntries4And5 = false;
        std::size_t lostInFrontOfTheList = 1'481;
        std::size_t keptInFrontOfTheRecord = 41;
        std::size_t entriesGarbledFrom32 = 0;
    } cases[] = {
        {"3 records lost", 3},
        {"19 records lost", 19},
        {"19 records lost, entries 4 and 5 swapped", 19, true},
        {"21 records lost, from inside the headers, 7 entries garbled", 21, false, 1'751, 5, 7},
    };
    for (const auto& [what, lostRecords, swapsEntries4And5, lostInFrontOfTheList, keptInFrontOfTheRecord,
                      entriesGarbledFrom32] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        if (swapsEntries4And5)
            std::swap_ranges(at(parts.slots[4]), at(parts.slots[4] + 16), at(parts.slots[5]));
        if (entriesGarbledFrom32 > 0)
            std::fill(at(parts.slots[32]), at(parts.slots[32 + entriesGarbledFrom32]), std::uint8_t{0xB5});
        file.erase(at(list - lostInFrontOfTheList),
                   at(parts.records[lostRecords].position - keptInFrontOfTheRecord));
        EXPECT_THAT(Judge(subject, file, "reference-list-lost"), testing::IsEmpty());
        const auto damaged = OpenDamaged(file, "reference-list-lost-read");
        ASSERT_TRUE(damaged);
        const CAVIThread& engine = damaged->engine;
        EXPECT_EQ(engine.GetFrameCount(), static_cast<int>(kReferenceFrames));
        if (engine.GetFrameCount() != static_cast<int>(kReferenceFrames)) continue;
        EXPECT_EQ(
            ReadingByTheReadersBase(engine, subject, file, ReadPlainly(file, subject.kind)).MostFramesGiven(),
            kReferenceFrames);
        for (auto i = static_cast<int>(lostRecords); i < engine.GetFrameCount(); ++i)
            EXPECT_EQ(engine.GetFramePosition(i),
                      static_cast<std::uint64_t>(i) * (subject.kind.frameBytes + 8))
                << i;
    }
}

// Garbage from the movie list's id on, over four records and a fifth's header, leaves the list to be
// found by the whole records behind, and its size with its header: a ninth record whose id is damaged
// ends it no more than it ends a list whose size stands, and every record behind is the list's.
// Garbage over eight entries in idx1's middle leaves their records to the list. The entries of the
// first five still name their places, side by side up to the first whole record: a reader keeps a
// frame at each, the fifth read by its record behind the damaged header, and gives each of the 40
// frames once. The places count for no more: one that an entry names apart from them is no frame.
TEST_F(DamageCampaign, GarbageOverTheMovieListsHeaderLeavesEveryRecordBehindItToTheList) {
    const Subject subject = DescribeAReferenceCapture();
    const std::size_t movi = FindCode(subject.bytes, "movi");
    const std::size_t firstRecord = FindCode(subject.bytes, "00db", movi);
    const std::size_t record = 8 + U32(subject.bytes, firstRecord + 4);
    const std::size_t entries = FindCode(subject.bytes, "idx1", movi) + 8;
    const auto entry = [&](std::size_t i) { return entries + 16 * i; };
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    file[firstRecord + 8 * record + 2] = '$';
    std::fill(at(entry(21)), at(entry(29)), std::uint8_t{0xB5});
    std::fill(at(movi - 5), at(firstRecord + 4 * record + 8), std::uint8_t{0xB5});

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    EXPECT_EQ(plain.framesInFrontOfTheFirstChunk, 5u);
    EXPECT_EQ(plain.MostFramesGiven(), kReferenceFrames);
    EXPECT_THAT(Judge(subject, file, "reference-list-header-garbage"), testing::IsEmpty());
    const auto damaged = OpenDamaged(file, "reference-list-header-garbage", m_folder / "reference.avi");
    ASSERT_TRUE(damaged);
    ASSERT_EQ(damaged->engine.GetFrameCount(), static_cast<int>(kReferenceFrames));
    for (int i = 4; i < damaged->whole.GetFrameCount(); ++i)
        EXPECT_EQ(damaged->engine.GetFramePosition(i), damaged->whole.GetFramePosition(i)) << i;

    Bytes apart = file;
    StoreLe<std::uint32_t>(&apart[entry(2) + 8], U32(apart, entry(2) + 8) + 2);
    EXPECT_EQ(ReadPlainly(apart, subject.kind).framesInFrontOfTheFirstChunk, 2u);
}

// A record whose header lost its id, an unprintable byte in it, still ends where its size leads: the
// walk goes on at it where an entry names its place, though it meets it past bytes that are no chunk,
// and a chunk in front of it ends where it starts. Behind a record's size made short, with two
// entries swapped beside it, or behind a small chunk put in front of it, which moves every record
// behind it from its entry's place, no frame is added and each entry that names a record whole
// gives it. So where the header lost its size as well as its id.
TEST_F(DamageCampaign, ARecordWhoseIdIsDamagedStillEndsWhereItsSizeLeads) {
    const Subject subject = DescribeAReferenceCapture();
    const auto index = std::ranges::find(subject.pieces, "idx1", &Piece::id);
    ASSERT_NE(index, subject.pieces.end());
    const std::vector<std::uint64_t> records = PlacesOf(subject, "00db");
    ASSERT_EQ(records.size(), kReferenceFrames);
    const std::uint64_t entries = index->position + 8;
    ASSERT_EQ(U32(subject.bytes, entries + 11 * 16 + 8), records[11]);
    const auto at = [](std::uint64_t place) { return static_cast<std::ptrdiff_t>(place); };
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"record 11's size made 40, record 12's id damaged, the entries of frames 10 and 11 swapped",
         [&](Bytes& file) {
             StoreLe<std::uint32_t>(&file[records[11] + 4], 40);
             file[records[12] + 3] = 0xE2;
             std::swap_ranges(file.begin() + at(entries + 10 * 16), file.begin() + at(entries + 11 * 16),
                              file.begin() + at(entries + 11 * 16));
         }},
        // The header's size leads into the record's own bytes, where the entry's leads to the next
        // record: the record is the one that the entry names, and no chunk apart from it.
        {"record 5's id damaged and its size made 26, the entries of frames 23 and 24 swapped",
         [&](Bytes& file) {
             file[records[5]] = ' ';
             StoreLe<std::uint32_t>(&file[records[5] + 4], 26);
             std::swap_ranges(file.begin() + at(entries + 23 * 16), file.begin() + at(entries + 24 * 16),
                              file.begin() + at(entries + 24 * 16));
         }},
        {"record 9's id damaged, a 16-byte chunk of the video stream put in front of it",
         [&](Bytes& file) {
             file[records[9]] = 0xB0;
             Bytes chunk(8 + 16, std::uint8_t{0});
             std::ranges::copy(std::string_view("00dc"), chunk.begin());
             StoreLe<std::uint32_t>(&chunk[4], 16);
             file.insert(file.begin() + at(records[9]), chunk.begin(), chunk.end());
         }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        damage(file);
        EXPECT_THAT(Judge(subject, file, "reference-damaged-id"), testing::IsEmpty());
        const auto damaged = OpenDamaged(file, "reference-whose-id-is-damaged");
        ASSERT_TRUE(damaged);
        CAVIThread& engine = damaged->engine;
        EXPECT_EQ(engine.GetFrameCount(), static_cast<int>(kReferenceFrames));
    }
}

// Bytes written twice from inside the video stream's format to the first byte of the first record's
// body, the copy right behind them and the sizes kept, leave a copy of the movie list's header inside
// the list, in front of the records, which all stand whole behind it. That copy is a list of the
// movie list's chunks: the file opens with every record, though its entries name places the copy's
// length in front of theirs and the first record's body is lost.
TEST_F(DamageCampaign, AMovieListHeaderWrittenTwiceInsideTheListKeepsTheRecordsBehindIt) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [soundList, behindTheHeaders, movi, firstRecord] = PlacesInTheHeaders(subject.bytes);
    const auto from = static_cast<std::ptrdiff_t>(FindCode(subject.bytes, "strf") + 21);
    const auto to = static_cast<std::ptrdiff_t>(firstRecord + 9);
    Bytes file = subject.bytes;
    file.insert(file.begin() + to, subject.bytes.begin() + from, subject.bytes.begin() + to);
    EXPECT_THAT(Judge(subject, file, "reference-written-twice"), testing::IsEmpty());

    const auto damaged = OpenDamaged(file, "reference-header-written-twice", m_folder / "reference.avi");
    ASSERT_TRUE(damaged);
    const CAVIThread& whole = damaged->whole;
    CAVIThread& engine = damaged->engine;
    std::set<std::uint64_t> read;
    for (int i = 0; i < engine.GetFrameCount(); ++i) read.insert(engine.GetFramePosition(i));
    for (int i = 1; i < whole.GetFrameCount(); ++i)
        EXPECT_TRUE(read.contains(whole.GetFramePosition(i))) << i;
}

// Bytes put into the headers of a reference capture, the lists' sizes kept, move every chunk
// behind them: a filler of any size, or copies of records. With the movie list's type damaged too,
// or its whole header zeroed, the entries, which all name their chunks from where the first of them
// names the list's first record, say where the offsets count from, and each frame is the record that
// its entry names, two far entries swapped in their swapped places. Offsets from the file's start
// moved by a record's length name the record before each, all but the first: that is no reading of
// the file. Copies of records in front of a zeroed header start no list.
TEST_F(DamageCampaign, BytesPutIntoTheHeadersOfAListWhoseTypeOrHeaderIsLostLeaveEachEntryItsChunk) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [soundList, behindTheHeaders, movi, firstRecord] = PlacesInTheHeaders(subject.bytes);
    const std::size_t recordBytes = 8 + U32(subject.bytes, firstRecord + 4);
    const auto filler = [](std::size_t bytes) {
        FieldWriter junk;
        junk.AddChunk("JUNK", [&] { junk.Zeros(bytes - 8); });
        return junk.Take();
    };
    const auto records = [&](std::size_t count) {
        return Bytes(subject.bytes.begin() + static_cast<std::ptrdiff_t>(firstRecord),
                     subject.bytes.begin() + static_cast<std::ptrdiff_t>(firstRecord + count * recordBytes));
    };
    // The idx1 entries of the frames, in their order.
    const auto frameEntries = [](const Bytes& file) {
        std::vector<std::size_t> entries;
        const std::size_t index = FindCode(file, "idx1");
        for (std::size_t at = index + 8; at + 16 <= index + 8 + U32(file, index + 4); at += 16) {
            if (AsText(file).substr(at, 4) == "00db") entries.push_back(at);
        }
        return entries;
    };
    const struct {
        const char* what;
        std::size_t at;
        Bytes bytes;
    } cases[] = {
        {"a filler of 8 bytes in the sound's stream list", soundList + 4, filler(8)},
        {"a filler of 40 bytes behind the header list", behindTheHeaders, filler(40)},
        {"a filler of 500 bytes behind the header list", behindTheHeaders, filler(500)},
        {"a record in the sound's stream list", soundList + 4, records(1)},
        {"three records in the sound's stream list", soundList + 4, records(3)},
        {"a record behind the header list", behindTheHeaders, records(1)},
        {"two records behind the header list", behindTheHeaders, records(2)},
    };
    for (const bool isHeaderZeroed : {false, true}) {
        for (const auto& [what, at, bytes] : cases) {
            SCOPED_TRACE(
                std::string(isHeaderZeroed ? "the list's header zeroed, " : "the list's type lost, ") + what);
            Bytes file = subject.bytes;
            const std::vector<std::size_t> entries = frameEntries(file);
            std::swap_ranges(file.begin() + static_cast<std::ptrdiff_t>(entries[10] + 8),
                             file.begin() + static_cast<std::ptrdiff_t>(entries[10] + 16),
                             file.begin() + static_cast<std::ptrdiff_t>(entries[30] + 8));
            if (isHeaderZeroed) {
                std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(movi - 8), 12, std::uint8_t{0});
            } else {
                file[movi + 3] = 'k';
            }
            file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin(), bytes.end());
            EXPECT_THAT(Judge(subject, file, "reference-moved"), testing::IsEmpty());
            // With no code left, the plain reading takes the list's place from the reader.
            if (isHeaderZeroed) continue;
            const PlainAvi plain = ReadPlainly(file, subject.kind);
            EXPECT_TRUE(std::ranges::all_of(plain.frameEntries, &PlainEntry::NamesAChunk));
        }
    }
}

// A stretch of a reference capture written twice, from inside a sound chunk to the last byte but
// one of the last record's header, leaves a copy of the records behind the sound and the last
// record whole at the copy's end: its header's first bytes from the copy, the rest behind it. The
// copies are no records that the index dropped, and the last entry, whose place now holds a header
// that the copy cut, names the record at the copy's end: no frame is read twice.
TEST_F(DamageCampaign, RecordsWrittenTwiceUpToTheLastRecordsHeaderAddNoFrame) {
    const Subject subject = DescribeAReferenceCapture();
    const std::vector<std::uint64_t> records = PlacesOf(subject, "00db");
    ASSERT_EQ(records.size(), kReferenceFrames);
    const std::vector<std::uint64_t> sounds = PlacesOf(subject, "01wb");
    ASSERT_EQ(sounds.size(), 2U);
    const std::uint64_t sound = sounds.front();
    ASSERT_LT(sound, records[30]);
    const std::vector<std::size_t> entries = RecordEntriesOf(subject);
    // The first of the two records behind the sound whose entries a row swaps.
    constexpr int kSwapped = 33;
    const struct {
        const char* what;
        std::uint64_t from;
        std::uint64_t to;
        /// The sound chunk whose id is changed before the stretch is written twice.
        std::optional<std::uint64_t> damagedSoundId = std::nullopt;
        /// Whether random bytes took idx1's first entries and the entries of two records behind the
        /// stretch were swapped, before the stretch was written twice.
        bool isIndexDamaged = false;
        /// Whether zeros took idx1's entries but the first's place and the last, before the stretch
        /// was written twice.
        bool isIndexZeroed = false;
    } cases[] = {
        {"from inside a sound chunk to the last record's header", records[30] - 2571, records.back() + 7},
        // A stretch as long as a whole number of records, from inside a record's name, leaves the
        // entries behind its start naming whole records of the copy, which are copies of the
        // records that the entries in front name: each entry names its own record behind the copy.
        {"sixteen records long, from inside the 12th record's name", records[11] + 68, records[27] + 68},
        // From inside the first sound chunk over the last records into the last sound chunk, whose
        // id is damaged: its entry's place holds its first samples and then the stretch over again,
        // and its header written again in the copy starts its samples whole up to the index. The
        // entry may name either, and a reader that takes the copy hears the sound as it was written.
        {"from inside a sound chunk into the last one, whose id is damaged", sounds.back() - 1640,
         sounds.back() + 43416, sounds.back()},
        // Shorter, the stretch ends 10,640 bytes into the last sound chunk's samples, and its copy
        // of that chunk's header stands inside the bytes that the header gives: the chunk is heard
        // once, from its header written again or at its place, and the copy is no further chunk.
        {"from inside a sound chunk into the last one's first samples, whose id is damaged",
         sounds.back() - 9832, sounds.back() + 10648, sounds.back()},
        // A stretch from inside the 21st record into the sound chunk behind the 30th leaves the
        // places of the records behind the sound inside the sound's bytes: the records stand whole
        // as far behind their places as the copy is long, and their entries name them there, though
        // a place holds no header of theirs. Read at their places, the records were given twice,
        // 50 frames of 40.
        {"from inside the 21st record into the sound chunk, the index damaged", records[20] + 48,
         sound + 27'720, std::nullopt, true},
        // From inside the 29th record into the sound chunk behind the 30th: the copy holds the 30th
        // record whole and the sound's header, and no whole number of records long, it pushes the
        // records behind the sound where their places hold sound.
        {"from inside the 29th record into the sound chunk", records[28] + 22, sound + 1842},
        // Inside the sound chunk, idx1's entries zeroed: the walk reads the sound chunk by its size
        // and can't read the 4,096 bytes that the copy pushed behind it, which hold samples and no
        // record. One of the zeroed slots is the sound chunk's, which no entry names, so the 40
        // records fill the rest, and those bytes hide no frame.
        {"4,096 bytes inside the sound chunk, idx1's entries zeroed", sound + 23'624, sound + 27'720,
         std::nullopt, false, true},
    };
    for (const auto& [what, from, to, damagedSoundId, isIndexDamaged, isIndexZeroed] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        if (damagedSoundId) file[*damagedSoundId + 1] = '0';
        if (isIndexZeroed) {
            const std::size_t idx1 = FindCode(file, "idx1");
            std::fill(file.begin() + static_cast<std::ptrdiff_t>(idx1 + 20),
                      file.begin() + static_cast<std::ptrdiff_t>(idx1 + 8 + U32(file, idx1 + 4) - 21), 0);
        }
        if (isIndexDamaged) {
            for (std::size_t at = entries[0] - 3; at < entries[6] + 12; ++at)
                file[at] = static_cast<std::uint8_t>(at * 37 + 11);
            std::swap_ranges(file.begin() + static_cast<std::ptrdiff_t>(entries[kSwapped]),
                             file.begin() + static_cast<std::ptrdiff_t>(entries[kSwapped] + 16),
                             file.begin() + static_cast<std::ptrdiff_t>(entries[kSwapped + 1]));
        }
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(from),
                         file.begin() + static_cast<std::ptrdiff_t>(to));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(to), copy.begin(), copy.end());
        EXPECT_THAT(Judge(subject, file, "reference-written-twice"), testing::IsEmpty());
        if (damagedSoundId) {
            ExpectEveryRecordInItsPlace(subject, file, "reference-written-twice");
            // Samples that neither the entry's place nor the copy gives still fail: the stream's last
            // 2,000, which the entry's place gives from the stretch over again and the copy from the
            // samples behind it, heard as neither.
            const PlainAvi plain = ReadPlainly(file, subject.kind);
            const auto read = OpenDamaged(file, "reference-written-twice-other-samples");
            ASSERT_TRUE(read);
            Samples otherSamples = SoundOf(read->engine);
            ASSERT_GT(otherSamples.size(), 2000U);
            for (auto sample = otherSamples.end() - 2000; sample != otherSamples.end(); ++sample)
                *sample = static_cast<std::int16_t>(*sample ^ 0x5555);
            EXPECT_THAT(FaultsAgainst(subject, file, read->engine, plain, otherSamples, {}, true),
                        testing::Contains(testing::StartsWith("(d) the sound differs")));
            continue;
        }
        if (!isIndexDamaged) {
            ExpectEveryRecordInItsPlace(subject, file, "reference-written-twice");
            continue;
        }
        // Each record once, the swapped two as the index gives them.
        const auto damaged = OpenDamaged(file, "reference-written-twice-swapped");
        ASSERT_TRUE(damaged);
        ASSERT_EQ(damaged->engine.GetFrameCount(), static_cast<int>(kReferenceFrames));
        for (int i = 0; i < damaged->engine.GetFrameCount(); ++i) {
            const int own = i == kSwapped ? kSwapped + 1 : i == kSwapped + 1 ? kSwapped : i;
            EXPECT_EQ(damaged->engine.GetFramePosition(i),
                      static_cast<std::uint64_t>(own) * (subject.kind.frameBytes + 8))
                << i;
        }
    }
}

/// `bytesMore` for a stretch that starts at the file's start.
constexpr std::uint64_t kFromTheFileStart = std::numeric_limits<std::uint64_t>::max();

/// The capture with a stretch of `length` records written twice, the copy right behind it, that ends
/// `bytesInFront` bytes in front of record `endsInFrontOf`: by default inside the record before's
/// last word, which its data file's name ends in. The stretch starts no further in front than the
/// filler in front of the movie list, however long the data file's name is. It holds `bytesMore`
/// bytes beyond the whole records where it is no whole number of them long, or all the bytes in
/// front, headers and all, for `kFromTheFileStart`.
Bytes WithRecordsWrittenTwice(const Subject& subject, std::size_t endsInFrontOf, std::uint64_t length,
                              std::uint64_t bytesInFront = 2, std::uint64_t bytesMore = 0) {
    const std::vector<std::uint64_t> records = PlacesOf(subject, "00db");
    const std::uint64_t recordBytes = 8 + U32(subject.bytes, records[0] + 4);
    // The filler in front of the movie list, whose body the stretches that start there start in.
    const std::uint64_t fillerBody = PlacesInTheHeaders(subject.bytes).behindTheHeaders + 8;
    const std::uint64_t to = records[endsInFrontOf] - bytesInFront;
    const std::uint64_t from =
        bytesMore == kFromTheFileStart
            ? 0
            : to - std::min(length, (to - fillerBody) / recordBytes) * recordBytes - bytesMore;
    Bytes file = subject.bytes;
    const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(from),
                     file.begin() + static_cast<std::ptrdiff_t>(to));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(to), copy.begin(), copy.end());
    return file;
}

// A record written twice, the copy right behind it, pushes every chunk behind by a record's length,
// and the entries behind still name the places where their records stood, each now the record in
// front of its own: the first of them names the copy. Where random bytes took that entry's size,
// so that it runs past the movie list, the entry names no chunk of its size, neither at its place
// nor a record behind, and tells nothing of the push; the entries behind it show it all the same.
// Read as they stand, the copied record came twice and every record behind it a place late, off
// its sound, the last one a frame more than the file holds.
TEST_F(DamageCampaign, ARecordWrittenTwiceIsNoFrameThoughTheEntryBehindItsCopyLostItsSize) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    constexpr std::size_t kCopied = 23;
    const std::uint64_t recordBytes = 8 + std::uint64_t{records[kCopied].size};
    for (const std::uint32_t size : {std::uint32_t{92}, std::uint32_t{756'411'740}}) {
        SCOPED_TRACE(size);
        Bytes file = WithRecordsWrittenTwice(subject, kCopied + 1, 1, 0);
        ASSERT_EQ(file.size(), subject.bytes.size() + recordBytes);
        StoreLe<std::uint32_t>(&file[slots[kCopied + 1] + recordBytes + 12], size);
        EXPECT_THAT(Judge(subject, file, "reference-copy-behind-a-lost-size"), testing::IsEmpty());
        ExpectEveryRecordInItsPlace(subject, file, "reference-copy-behind-a-lost-size-read");
    }
}

// A stretch written twice, the copy right behind it, that is a whole number of records long pushes
// every chunk behind it by that length, and the entries whose places lie in the copy name whole
// copies there of the records as far in front: read as they stand, the stretch's frames would come
// twice and the pushed ones a place early or never. The copies' entries name the pushed records, as
// do the entries behind them, whether no entry names those records as they stand or later entries
// do. Where the stretch ends inside a record and the copy's first bytes differ from the record's
// rest, the record is broken at its place and whole where it was pushed: its entry names it there,
// at any length of the stretch, and the copies of records are no frames, their originals' entries
// lost or not. So it is where the stretch starts at the file's start, its copy writing the headers
// again over the places of the pushed records: the copies of the whole records it holds tell its
// length. Read beside its broken start, that record came twice, and every record behind it a place
// late. The stretch is given from where it ends, by the records it holds.
TEST_F(DamageCampaign, AStretchOfWholeRecordsWrittenTwiceGivesEachRecordOnceInItsPlace) {
    const Subject subject = DescribeAReferenceCapture();
    ASSERT_EQ(PlacesOf(subject, "00db").size(), kReferenceFrames);
    const struct {
        const char* what;
        std::size_t endsInFrontOf;
        std::uint64_t records;
        std::uint64_t bytesInFront = 2;
        /// Bytes beyond the whole records, where the stretch is no whole number of them long.
        std::uint64_t bytesMore = 0;
        /// The record whose idx1 entry is lost, the entries behind moved up, the last place zeroed.
        std::optional<std::size_t> lostEntry = std::nullopt;
        /// The first and last record whose idx1 entries, and those between, are zeroed.
        std::optional<std::pair<std::size_t, std::size_t>> zeroedEntries = std::nullopt;
        /// The record whose idx1 entry's place damage took, so that it lies past the file's end.
        std::optional<std::size_t> entryPastTheEnd = std::nullopt;
        /// Whether random bytes took the sound stream's header from its size on, so that the file
        /// gives no sound and its entries show nothing.
        bool soundHeaderTaken = false;
        /// The first and last record whose idx1 entries, and those between, random bytes took.
        std::optional<std::pair<std::size_t, std::size_t>> garbledEntries = std::nullopt;
    } cases[] = {
        // The copies' entries stand in front of the sound, and the pushed records are named by none.
        {"from the filler in front of the list to record 10, 25 records long", 10, 25},
        {"from the filler in front of the list to record 5, 14 records long", 5, 14},
        // Later entries name the pushed records as they stand.
        {"from record 15 to record 20", 20, 5},
        {"from record 3 to record 15", 15, 12},
        // The stretch holds the movie list's header and ends inside a record's name, so that the
        // record's place holds the filler's bytes behind its start; the copies' originals lie more
        // than 16 records in front of them, or fewer.
        {"from the filler in front of the list's header into record 18, 25 records long", 19, 25, 21},
        {"from the filler in front of the list's header into record 8, 10 records long", 9, 10, 21},
        // Behind the sound, up to the last record.
        {"from record 32 to record 35", 35, 3},
        // No whole number of records long, from inside the sound: the record that the stretch ended
        // inside shows the move.
        {"from inside the sound chunk into record 32, records 30 and 31 with it", 33, 2, 2, 3796},
        {"from the filler in front of the list's header into record 1, record 0 with it", 2, 1, 51, 1132},
        // Ending inside a record's body, the copy holds more copies of records than the few
        // chunks behind the broken record that its whole self is looked for among; where it
        // starts in front of the movie list, it holds the list's header too.
        {"from inside record 5 into record 26, 21 records and 4 bytes long", 27, 21, 59, 4},
        {"from the filler in front of the list's header into record 20, 37 records long", 21, 37, 52},
        {"from the header list into record 20, 37 records and 300 bytes long", 21, 37, 52, 300},
        // Ending inside record 17's last word, so that its place goes on with the copy's first
        // bytes, record 12's stored place and frame number: they read as a header of no id whose
        // size, 12, leads into bytes that are no chunk. The broken record leads nowhere all the
        // same, and its whole self behind the copy is its frame, not one more.
        {"from inside record 12 into record 17, 5 records and 88 bytes long", 18, 5, 9, 88},
        // A stretch holding one whole record, fewer than show a move by themselves: the record
        // that it ended inside tells the copy, and the copy of record 35 inside it is no frame.
        {"from inside record 34 into record 36, 1 record and 92 bytes long", 37, 1, 43, 92},
        // The entry of a record in the stretch is missing: its copy is a copy all the same, and the
        // record is read at its place.
        {"from inside record 5 into record 26, record 9's entry missing", 27, 21, 59, 4, 9},
        {"from inside record 5 to record 26, record 9's entry missing", 26, 21, 0, 4, 9},
        // From the file's start, the headers with it, into a record: the copy writes the file's
        // headers again in front of the copied records.
        {"from the file's start into record 20", 21, 0, 52, kFromTheFileStart},
        // Into the sound chunk, a record's entry lost: the walk gives that record, which no entry
        // names, and its copy as far behind is no more a frame than the named records' copies are.
        {"from the file's start into the sound chunk, record 24's entry lost", 30, 0, 144'000,
         kFromTheFileStart, 24},
        // From inside a record into the sound chunk, the entries of the last records in front of the
        // sound zeroed: those records, which no entry names, stand in front of the copies in one run
        // of unnamed chunks, and the copies behind them are copies all the same.
        {"from inside record 20 into the sound chunk, the entries of records 28 to 31 zeroed", 30, 10,
         148'096, 44'056, std::nullopt, std::pair{28, 31}},
        // The entries of the stretch's first whole records zeroed: no named record tells their
        // copies, which start the run of unnamed chunks, and they are copies all the same.
        {"from inside record 20 into the sound chunk, the entries of records 21 and 22 zeroed", 30, 10,
         160'384, 31'768, std::nullopt, std::pair{21, 22}},
        // From inside record 20 into the sound chunk, the entries from record 15's on zeroed, the
        // first sound chunk's with them: no named record tells any copy, and the last sound chunk's
        // entry, which names its place in front of the push, shows the stretch's length.
        {"from inside record 20 into the sound chunk, the entries from record 15's on zeroed", 30, 10,
         168'576, 23'576, std::nullopt, std::pair{15, 39}},
        // From the file's start, the entries of records 10 to 29 zeroed: more records that no entry
        // names stand in front of the copies, in their run of unnamed chunks, than are tried for
        // copies, and the copies behind the copied headers are copies all the same.
        {"from the file's start into the sound chunk, the entries of records 10 to 29 zeroed", 30, 0, 160'384,
         kFromTheFileStart, std::nullopt, std::pair{10, 29}},
        // From inside record 5 into record 14, the entries from record 8's on zeroed: no entry names
        // the record that the stretch ended inside, broken at its place and whole behind the copies.
        {"from inside record 5 into record 14, the entries from record 8's on zeroed", 15, 8, 13, 102,
         std::nullopt, std::pair{8, 39}},
        // An entry behind the copy whose place lies past the file's end names nothing, pushed or not:
        // it leaves the record that the stretch ended inside to tell the move all the same.
        {"from inside record 13 into record 20, record 26's entry naming a place past the file's end", 21, 6,
         51, 60, std::nullopt, std::nullopt, 26},
        // With no sound to show the push, the entries behind the copy show it, though the copies'
        // move named the pushed records for them before the broken record was looked at.
        {"from inside record 13 into record 20, the sound stream's header taken", 21, 6, 51, 60, std::nullopt,
         std::nullopt, std::nullopt, true},
        // From inside the sound chunk into record 38, the entries of records 22 to 38 random bytes: no
        // named record tells a copy, and the walk comes into the copy's first bytes over the broken
        // record 38. The entries of record 39 and of the last sound chunk name places in those bytes,
        // which are the ones as far in front written again, and show the push all the same.
        {"from inside the sound chunk into record 38, the entries of records 22 to 38 random bytes", 39, 8,
         26, 794, std::nullopt, std::nullopt, std::nullopt, false, std::pair{22, 38}},
    };
    const std::vector<std::size_t> entries = RecordEntriesOf(subject);
    const std::size_t idx1 = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
    const std::size_t idx1End = idx1 + 8 + U32(subject.bytes, idx1 + 4);
    const std::size_t soundHeader = FindCode(subject.bytes, "strh", FindCode(subject.bytes, "strh") + 1);
    for (const auto& [what, endsInFrontOf, length, bytesInFront, bytesMore, lostEntry, zeroedEntries,
                      entryPastTheEnd, soundHeaderTaken, garbledEntries] : cases) {
        SCOPED_TRACE(what);
        Bytes file = WithRecordsWrittenTwice(subject, endsInFrontOf, length, bytesInFront, bytesMore);
        const auto at = [&](std::size_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place + file.size() - subject.bytes.size());
        };
        if (lostEntry) {
            std::copy(at(entries[*lostEntry] + 16), at(idx1End), at(entries[*lostEntry]));
            std::fill(at(idx1End - 16), at(idx1End), 0);
        }
        if (zeroedEntries)
            std::fill(at(entries[zeroedEntries->first]), at(entries[zeroedEntries->second] + 16), 0);
        if (entryPastTheEnd) StoreLe<std::uint32_t>(&*at(entries[*entryPastTheEnd] + 8), 0x7bd5'd928);
        if (soundHeaderTaken) {
            std::mt19937 random(9711);
            std::generate(file.begin() + static_cast<std::ptrdiff_t>(soundHeader + 5),
                          file.begin() + static_cast<std::ptrdiff_t>(soundHeader + 33),
                          [&] { return static_cast<std::uint8_t>(random()); });
        }
        if (garbledEntries) {
            std::mt19937 random(91'078);
            std::generate(at(entries[garbledEntries->first]), at(entries[garbledEntries->second] + 16),
                          [&] { return static_cast<std::uint8_t>(random()); });
        }
        EXPECT_THAT(Judge(subject, file, "reference-records-written-twice"), testing::IsEmpty());
        ExpectEveryRecordInItsPlace(subject, file, "reference-records-written-twice-read");
    }
}

// A stretch written twice from the filler in front of the movie list's header that ends inside a
// record's stored name leaves the record broken at its place: a few of the name's characters, then
// the filler's zeros. Four of those bytes, read as a header, look like a chunk's id, and the
// character behind them, with the zeros, like its size: where that size leads to the copy's first
// record or its copy of the list's header, the walk took those bytes for a chunk that the record's
// size hid, and the copies were read as frames, 49 of 40. The folder that the data file lies in
// gives the characters: a record cut in its name reads alike whatever the name holds.
TEST_F(DamageCampaign, ARecordCutInsideItsNameReadsAlikeWhateverTheNameHolds) {
    // The characters in front of the cut are the folder's name's first two.
    const struct {
        const char* folderEnd;
        const char* what;
    } cases[] = {
        {"HvvWlQ", "a size of 118, up to the copy's first record"},
        {"avAAAA", "a size of 118 behind other characters"},
        {"XjvLzj", "a size of 106, up to the copy of the list's header"},
        {"HavWlQ", "a size of 97, which leads nowhere"},
        {"00v000", "digits"},
    };
    for (const auto& [folderEnd, what] : cases) {
        SCOPED_TRACE(Format("%s: %s", folderEnd, what));
        const Subject subject = DescribeAReferenceCapture("reference", folderEnd);
        const Bytes file = WithRecordsWrittenTwice(subject, 9, 10, 21);
        EXPECT_THAT(Judge(subject, file, "reference-name-cut"), testing::IsEmpty());
        ExpectEveryRecordInItsPlace(subject, file, "reference-name-cut-read");
    }
}

// Bytes lost inside the last sound chunk leave the movie list's size and the RIFF chunk's claiming
// more than the file holds, and no idx1 ends the file: a reference save writes its runs behind it.
// With the first record's id damaged and its size grown over the records behind into the sound, the
// third record's id damaged and the run unreadable, the walk of the list finds no record and the run
// gives none: idx1, which the run's chunk still follows, names each record at its place and size.
TEST_F(DamageCampaign, AnIndexThatTheRunsFollowIsReadThoughTheListClaimsMoreThanTheFile) {
    UseStandard(Standard::Ntsc);
    const Subject subject = DescribeReferenceCapture(
        "reference", MakeFrames({.frames = 3, .sound = kStereoSound}), {}, /*withRuns=*/true);
    const std::vector<Piece> records = ChunksOf(subject, "00db");
    const std::vector<Piece> sounds = ChunksOf(subject, "01wb");
    ASSERT_EQ(records.size(), 3);
    ASSERT_FALSE(sounds.empty());
    const std::size_t index = FindCode(subject.bytes, "idx1", sounds.back().position);
    const std::size_t run = index + 8 + U32(subject.bytes, index + 4);
    ASSERT_EQ(AsText(subject.bytes).substr(run + 8, 4), "REFI");
    const struct {
        const char* what;
        bool stopsTheWalk;
    } cases[] = {
        {"only the loss", false},
        {"the first record's id damaged and its size grown into the sound, the third's id and the run "
         "damaged",
         true},
    };
    for (const auto& [what, stopsTheWalk] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        if (stopsTheWalk) {
            const std::uint64_t first = records[0].position;
            std::ranges::copy(std::string_view("1db\0", 4),
                              file.begin() + static_cast<std::ptrdiff_t>(first));
            StoreLe<std::uint32_t>(&file[first + 4],
                                   static_cast<std::uint32_t>(sounds.back().position + 1'600 - first - 8));
            file[records[2].position] = 0x01;
            StoreLe<std::uint32_t>(&file[run + 12], 0xffff);
        }
        const auto sound = file.begin() + static_cast<std::ptrdiff_t>(sounds.back().position + 1'000);
        file.erase(sound, sound + 1'010);
        EXPECT_THAT(Judge(subject, file, "reference-runs-behind-the-index"), testing::IsEmpty());
        const auto damaged = OpenDamaged(file, "reference-runs-behind-the-index-read");
        ASSERT_TRUE(damaged);
        EXPECT_EQ(damaged->engine.GetFrameCount(), 3);
    }
}

// The last sound chunk's size made huge, so that the walk reads no further, and bytes lost inside
// idx1 from the fourth record's entry's size on, which leave that size larger than the movie list
// and every entry behind it garbage: the entry still names the record that stands whole at its
// place, and the walk, which gives the records behind it, gives that one no second time.
TEST_F(DamageCampaign, ARecordWhoseEntrysSizeRunsPastTheListIsReadOnce) {
    const Subject subject = DescribeAReferenceCapture();
    const std::vector<std::uint64_t> sound = PlacesOf(subject, "01wb");
    ASSERT_FALSE(sound.empty());
    Bytes file = subject.bytes;
    StoreLe<std::uint32_t>(&file[sound.back() + 4], 0xfffffff0);
    const std::size_t size = FindCode(file, "idx1") + 8 + 3 * 16 + 12;
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(size),
               file.begin() + static_cast<std::ptrdiff_t>(size + 234));
    EXPECT_THAT(Judge(subject, file, "reference-entry-past-the-list"), testing::IsEmpty());
    ExpectEveryRecordInItsPlace(subject, file, "reference-entry-past-the-list-read");
}

// A filler put behind the header list, the RIFF size grown to hold it, leaves every offset, counted
// from the file's start, its length before the chunk that it names. With zeros over the records
// behind the first 18 and into the first sound chunk's samples, the stale places that the entries
// give from the "movi" code lie in the zeros or inside whole records, and the file still holds every
// record that the walk finds.
TEST_F(DamageCampaign, AFillerBehindTheHeadersLeavesTheRecordsBehindZerosToBeRead) {
    const Subject subject = DescribeAReferenceCapture();
    const auto sound = std::ranges::find(subject.pieces, "01wb", &Piece::id);
    ASSERT_NE(sound, subject.pieces.end());
    const std::size_t movi = FindCode(subject.bytes, "movi");
    const std::size_t firstRecord = FindCode(subject.bytes, "00db", movi);
    const std::size_t record = 8 + U32(subject.bytes, firstRecord + 4);
    const std::size_t headers = FindCode(subject.bytes, "hdrl") - 8;
    const std::size_t behindTheHeaders = headers + 8 + U32(subject.bytes, headers + 4);
    constexpr std::uint32_t kFillerBytes = 3562;

    Bytes file = subject.bytes;
    std::fill(file.begin() + static_cast<std::ptrdiff_t>(firstRecord + 18 * record - 2),
              file.begin() + static_cast<std::ptrdiff_t>(sound->position + 238), std::uint8_t{0});
    Bytes filler(8 + kFillerBytes);
    std::ranges::copy(std::string_view("JUNK"), filler.begin());
    StoreLe<std::uint32_t>(&filler[4], kFillerBytes);
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(behindTheHeaders), filler.begin(), filler.end());
    StoreLe<std::uint32_t>(&file[4], U32(file, 4) + static_cast<std::uint32_t>(filler.size()));
    EXPECT_THAT(Judge(subject, file, "reference-filler-zeroed"), testing::IsEmpty());
}

// Zeros over idx1 take the sound's entries with the records' (the sound lies in two chunks, each
// behind its records), and bytes among the records can't be read. A frame that can't be read holds
// the place of the pictures behind it, where there are some, in bytes that one frame fills: no frame
// is kept in the unread bytes behind the last whole record, in a sound chunk's, or in those of
// several records, though the zeroed entries outnumber the records found.
TEST_F(DamageCampaign, ZeroedEntriesKeepNoFrameInUnreadBytesThatNoPicturesFill) {
    const Subject subject = DescribeAReferenceCapture();
    const auto index = std::ranges::find(subject.pieces, "idx1", &Piece::id);
    ASSERT_NE(index, subject.pieces.end());
    std::vector<const Piece*> records;
    std::vector<const Piece*> sounds;
    for (const Piece& piece : subject.pieces) {
        if (piece.id == "00db") records.push_back(&piece);
        if (piece.id == "01wb") sounds.push_back(&piece);
    }
    ASSERT_EQ(records.size(), 40U);
    ASSERT_EQ(sounds.size(), 2U);
    const Piece* firstSound = sounds.front();
    const Piece* lastSound = sounds.back();
    const auto zero = [](Bytes& file, std::uint64_t begin, std::uint64_t end) {
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(begin),
                  file.begin() + static_cast<std::ptrdiff_t>(end), std::uint8_t{0});
    };
    const std::uint64_t entries = index->position + 8;
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"the last sound chunk's size made 0, idx1 zeroed from the 29th entry's offset",
         [&](Bytes& file) {
             zero(file, entries + 28 * 16 + 5, file.size());
             StoreLe<std::uint32_t>(&file[lastSound->position + 4], 0);
         }},
        {"zeros over the last eight records and the last sound chunk's header, idx1 zeroed from the 15th "
         "entry",
         [&](Bytes& file) {
             zero(file, records[32]->position + 7, lastSound->position + 193);
             zero(file, entries + 14 * 16 + 3, file.size() - 1);
         }},
        // Records stand behind the unread bytes, which hold zeroed records and the first sound
        // chunk, its header zeroed: no run of whole records fills them.
        {"zeros over records 25 to 29 and the first sound chunk's header, idx1 zeroed from the 11th entry",
         [&](Bytes& file) {
             zero(file, entries + 10 * 16 + 6, entries + 31 * 16 + 4);
             zero(file, records[25]->position + 43, firstSound->position + 2112);
         }},
        // Random bytes over the first sound chunk's end and the three records behind it, which the
        // zeroed entries stood for with the records in front of the sound: one frame kept for the
        // unread bytes would be one that neither an entry nor a whole record gives.
        {"random bytes over three records behind the first sound chunk, idx1 zeroed from the 9th entry",
         [&](Bytes& file) {
             zero(file, entries + 8 * 16 + 3, entries + 33 * 16 + 5);
             std::mt19937 random(28999);
             std::generate(file.begin() + static_cast<std::ptrdiff_t>(records[30]->position - 1787),
                           file.begin() + static_cast<std::ptrdiff_t>(records[32]->position + 27),
                           [&] { return static_cast<std::uint8_t>(random()); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = subject.bytes;
        c.damage(file);
        EXPECT_THAT(Judge(subject, file, "reference-unread-behind"), testing::IsEmpty());
    }
}

// Random bytes over the first sound chunk's end and the three records behind it, with idx1 zeroed
// from the 9th entry, leave unread bytes that three records fill exactly. Each holds its frame's
// place, which the data file gives beside the frames of the records around it, so that every
// picture behind them shows its own record, with its sound.
TEST_F(DamageCampaign, UnreadRecordsKeepThePlacesOfThePicturesBehindThem) {
    const Subject subject = DescribeAReferenceCapture();
    const auto index = std::ranges::find(subject.pieces, "idx1", &Piece::id);
    ASSERT_NE(index, subject.pieces.end());
    std::vector<const Piece*> records;
    for (const Piece& piece : subject.pieces) {
        if (piece.id == "00db") records.push_back(&piece);
    }
    ASSERT_EQ(records.size(), kReferenceFrames);
    constexpr int kFirstUnread = 30;
    constexpr int kUnread = 3;
    Bytes file = subject.bytes;
    const std::uint64_t entries = index->position + 8;
    std::fill(file.begin() + static_cast<std::ptrdiff_t>(entries + 8 * 16 + 3),
              file.begin() + static_cast<std::ptrdiff_t>(entries + 33 * 16 + 5), std::uint8_t{0});
    std::mt19937 random(28999);
    std::generate(
        file.begin() + static_cast<std::ptrdiff_t>(records[kFirstUnread]->position - 1787),
        file.begin() + static_cast<std::ptrdiff_t>(records[kFirstUnread + kUnread - 1]->position + 27),
        [&] { return static_cast<std::uint8_t>(random()); });
    EXPECT_THAT(Judge(subject, file, "reference-three-unread"), testing::IsEmpty());

    const auto damaged = OpenDamaged(file, "reference-three-records-unread", m_folder / "reference.avi");
    ASSERT_TRUE(damaged);
    const CAVIThread& whole = damaged->whole;
    CAVIThread& engine = damaged->engine;
    ASSERT_EQ(engine.GetFrameCount(), whole.GetFrameCount());
    Bytes frame(subject.kind.frameBytes);
    Bytes wholeFrame(subject.kind.frameBytes);
    for (int i = 0; i < whole.GetFrameCount(); ++i) {
        ASSERT_TRUE(engine.ReadFrameDirect(i, frame)) << i;
        ASSERT_TRUE(whole.ReadFrameDirect(i, wholeFrame)) << i;
        EXPECT_EQ(engine.GetFramePosition(i), whole.GetFramePosition(i)) << i;
        EXPECT_TRUE(frame == wholeFrame) << i;
    }
    EXPECT_FALSE(damaged->ui.Messages().empty());
}

// Random bytes from inside record 8's name over records 9 to 28 and the header and first bytes of
// record 29, the last of the first second's, in front of its sound chunk; and zeros over idx1 from
// behind the first byte of record 7's entry to the file's end. The unread bytes stand between whole
// record 8 and the whole sound chunk, and 21 records fill them exactly, as many as the zeroed slots
// stood for beyond the whole records that no entry names and the two sound chunks: each keeps its
// place, the data file's frame of its number, and no frame more is let by.
TEST_F(DamageCampaign, UnreadRecordsInFrontOfASoundChunkKeepTheirPlaces) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    ASSERT_EQ(records[29].end(), sounds[0].position);
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::mt19937 random(69356);
    std::generate(at(records[8].position + 80), at(records[29].position + 73),
                  [&] { return static_cast<std::uint8_t>(random()); });
    std::fill(at(slots[7] + 1), file.end(), std::uint8_t{0});

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    EXPECT_EQ(plain.MostFramesGiven(), kReferenceFrames);
    EXPECT_THAT(Judge(subject, file, "reference-unread-in-front-of-sound"), testing::IsEmpty());
    ExpectEveryRecordInItsPlace(subject, file, "reference-unread-in-front-of-sound-read");
    UseStandard(Standard::Ntsc);
    const Subject longer = DescribeReferenceCapture(
        "reference-longer",
        MakeFrames({.frames = static_cast<int>(kReferenceFrames) + 1, .sound = kStereoSound}));
    ExpectWrongReadingsFail(subject, file, plain, {{"a frame behind the last record", longer.bytes, "(b)"}},
                            "reference-unread-in-front-of-sound-wrong");
}

// Record 7's header lost, its id and size changed, while its bytes stand whole between records 6
// and 8, and random bytes over the entries of records 5 to 20 but for record 5's id. No zeroed slot
// stands for record 7, but the slots that random bytes took outnumber the whole records by one, and
// its stretch holds exactly the one record that the frame numbers of its neighbours leave out: the
// reader keeps it there, the data file's frame 7, and no frame more is let by. A reader may as well
// give the records that whole chunks hold alone.
TEST_F(DamageCampaign, ARecordWhoseHeaderWasLostKeepsItsPlaceBetweenItsNeighboursWhereTheIndexWasRandomized) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::copy_n("00Db\xf0\xff\xff\xff", 8, at(records[7].position));
    std::mt19937 random(91218);
    std::generate(at(slots[5] + 8), at(slots[20] + 16), [&] { return static_cast<std::uint8_t>(random()); });

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    EXPECT_EQ(plain.MostFramesGiven(), kReferenceFrames);
    EXPECT_EQ(plain.unreadFramesBetweenChunks, 1u);
    EXPECT_THAT(Judge(subject, file, "reference-header-lost-in-order"), testing::IsEmpty());
    ExpectEveryRecordInItsPlace(subject, file, "reference-header-lost-in-order-read");
    UseStandard(Standard::Ntsc);
    const Subject longer = DescribeReferenceCapture(
        "reference-longer",
        MakeFrames({.frames = static_cast<int>(kReferenceFrames) + 1, .sound = kStereoSound}));
    ExpectWrongReadingsFail(subject, file, plain, {{"a frame behind the last record", longer.bytes, "(b)"}},
                            "reference-header-lost-in-order-wrong");
}

// Zeros over the index to the end of record 17's entry, and random bytes over records 15 and 16,
// headers and all. Where the zeros begin at record 11's place, the entry that kept its id,
// zero-sized at no place, is no writer's dropped frame but one of the run, which stands for records
// 11 to 17. Where they begin at its size, the entry still names record 11, which no entry names
// whole: read as a dropped frame it is a frame of its own, and the zeroed entries stand for the
// records behind it. Either way the unread bytes hold two of the records exactly, and each keeps its
// place; no frame more is let by.
TEST_F(DamageCampaign, AnEntryWhosePlaceOrSizeZerosTookStandsForARecordOfTheRunBesideUnreadOnes) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    const struct {
        const char* what;
        std::size_t zerosFrom;
    } cases[] = {
        {"zeros from the entry's place", slots[11] + 8},
        {"zeros from the entry's size", slots[11] + 12},
    };
    for (const auto& [what, zerosFrom] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        std::fill(at(zerosFrom), at(slots[17] + 16), std::uint8_t{0});
        std::mt19937 random(85217);
        std::generate(at(records[15].position), at(records[17].position),
                      [&] { return static_cast<std::uint8_t>(random()); });

        // A reader that gives a frame more fails (b); one that drops the place of either unread
        // record fails (i).
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        EXPECT_EQ(plain.MostFramesGiven(), kReferenceFrames);
        ASSERT_EQ(plain.unreadRecordStretches.size(), 1u);
        EXPECT_EQ(plain.unreadRecordStretches.front().records, 2u);
        EXPECT_THAT(Judge(subject, file, "reference-entry-zeroed"), testing::IsEmpty());
        ExpectEveryRecordInItsPlace(subject, file, "reference-entry-zeroed-read");
    }
}

// An entry swapped with the first record's leaves it naming a record far on, and a copy of a
// record put in behind the header list, the RIFF size grown, moves every record by a record's
// length: counted from the file's start, as the first entry that names a record says, each entry
// names the record before its own, and the first one's place lies in the bytes of the sound chunk
// in front of the record that it named. Or junk put into the movie list in front of the second
// record, the list grown, leaves every entry but the first record's naming bytes inside the junk or
// inside a record. No record can stand inside another whole chunk, or in the headers: such an entry
// was damaged itself, not a record at its place, and a reader may mend or drop it as any entry that
// names nothing, while each entry that names a record is held to it.
TEST_F(DamageCampaign, AnEntryWhosePlaceLiesInsideAWholeChunkNamesNoDamagedRecord) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    const auto [soundList, behindTheHeaders, movi, firstRecord] = PlacesInTheHeaders(subject.bytes);
    const auto swapEntries = [&](Bytes& file, std::size_t a, std::size_t b) {
        std::swap_ranges(file.begin() + static_cast<std::ptrdiff_t>(slots[a]),
                         file.begin() + static_cast<std::ptrdiff_t>(slots[a] + 16),
                         file.begin() + static_cast<std::ptrdiff_t>(slots[b]));
    };
    const auto grow = [](Bytes& file, std::size_t field, std::size_t bytes) {
        StoreLe<std::uint32_t>(&file[field], U32(file, field) + static_cast<std::uint32_t>(bytes));
    };
    const auto copyBehindTheHeaders = [&](Bytes& file) {
        swapEntries(file, 0, 30);
        const auto record = subject.bytes.begin() + static_cast<std::ptrdiff_t>(records[25].position);
        const Bytes copy(record, record + 8 + records[25].size);
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(behindTheHeaders), copy.begin(), copy.end());
        grow(file, 4, copy.size());
    };
    const auto junkInTheMovieList = [&](Bytes& file) {
        swapEntries(file, 30, 2);
        swapEntries(file, 0, 11);
        Bytes junk(8 + 728);
        std::ranges::copy(std::string_view("JUNK"), junk.begin());
        StoreLe<std::uint32_t>(&junk[4], 728);
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(records[1].position), junk.begin(),
                    junk.end());
        grow(file, 4, junk.size());
        grow(file, movi - 4, junk.size());
    };
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"a copy of a record behind the headers, the first entry swapped far", copyBehindTheHeaders},
        {"junk in front of the second record, entries swapped far", junkInTheMovieList},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        damage(file);
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        ASSERT_EQ(plain.frameEntries.size(), kReferenceFrames);
        EXPECT_TRUE(std::ranges::none_of(
            plain.frameEntries, [](const PlainEntry& entry) { return entry.named == Named::DamagedRecord; }));
        EXPECT_THAT(Judge(subject, file, "reference-entry-in-a-chunk"), testing::IsEmpty());
    }
}

// A filler put into the video stream's list, the lists grown, of a length that is no whole number
// of records, moves every record off the place that its entry gives, counted from the file's start
// or from the "movi" code: read so, the index names nothing. Counted from where its first entry
// names the list's first record, it names each record, and the entries that zeros took stand for
// the records between their neighbours, beside records whose bytes random bytes took: the file holds
// every frame, and no more.
TEST_F(DamageCampaign, BytesPutIntoTheHeadersThatMoveEveryRecordOffItsEntryLeaveTheEntriesTheirRecords) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::fill(at(slots[35]), at(slots[38] + 16), std::uint8_t{0});
    std::mt19937 random(93413);
    std::generate(at(records[20].position), at(records[23].position),
                  [&] { return static_cast<std::uint8_t>(random()); });
    const std::size_t videoList = FindCode(file, "strl");
    Bytes filler(680);
    std::ranges::copy(std::string_view("JUNK"), filler.begin());
    StoreLe<std::uint32_t>(&filler[4], static_cast<std::uint32_t>(filler.size() - 8));
    for (const std::size_t size : {std::size_t{4}, FindCode(file, "hdrl") - 4, videoList - 4})
        StoreLe<std::uint32_t>(&file[size], U32(file, size) + static_cast<std::uint32_t>(filler.size()));
    file.insert(at(videoList + 4), filler.begin(), filler.end());

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    EXPECT_EQ(std::ranges::count_if(plain.frameEntries, &PlainEntry::NamesAChunk), kReferenceFrames - 4 - 3);
    EXPECT_EQ(plain.MostFramesGiven(), kReferenceFrames);
    EXPECT_THAT(Judge(subject, file, "reference-moved-off-its-entries"), testing::IsEmpty());
    ExpectEveryRecordInItsPlace(subject, file, "reference-moved-off-its-entries-read");
}

// Random bytes over the records in front of the 24th take the first two bytes of its header's id and
// leave its size and record whole: the bytes name the data file's frame, so the entry names that
// record, as one whose header's id is damaged, and a reader holds it to the frame it names, with no
// word needed for it, and no black frame in its stead.
TEST_F(DamageCampaign, AWholeRecordBehindADamagedIdInFrontOfEveryRecordReadIsItsEntrysRecord) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    constexpr std::size_t kKept = 23;
    Bytes file = subject.bytes;
    std::mt19937 random(48566);
    std::generate(file.begin() + static_cast<std::ptrdiff_t>(records[0].position + 70),
                  file.begin() + static_cast<std::ptrdiff_t>(records[kKept].position + 2),
                  [&] { return static_cast<std::uint8_t>(random()); });
    file[records[kKept].position] = ')';
    const PlainAvi plain = ReadPlainly(file, subject.kind);
    ASSERT_EQ(plain.frameEntries.size(), kReferenceFrames);
    EXPECT_EQ(plain.frameEntries[kKept].named, Named::DamagedHeader);
    EXPECT_THAT(Judge(subject, file, "reference-record-behind-a-damaged-id"), testing::IsEmpty());
}

// Zeros over the entries of records 4 to 21, a filler put in front of record 30 with the lists grown
// so that the entries behind it name nothing, and record 36's id damaged: the records behind the
// filler are known by the walk alone, record 36 by the record that it holds whole. Taken for a chunk
// of no stream, it would leave the zeroed run a record short.
TEST_F(DamageCampaign, ARecordWhoseIdIsDamagedIsKnownByTheRecordItHolds) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::fill(at(slots[4]), at(slots[21] + 4), std::uint8_t{0});
    file[records[36].position + 1] = ' ';
    Bytes filler(2090, std::uint8_t{0});
    std::ranges::copy(std::string_view("JUNK"), filler.begin());
    StoreLe<std::uint32_t>(&filler[4], static_cast<std::uint32_t>(filler.size() - 8));
    const std::size_t movi = FindCode(file, "movi");
    for (const std::size_t size : {std::size_t{4}, movi - 4})
        StoreLe<std::uint32_t>(&file[size], U32(file, size) + static_cast<std::uint32_t>(filler.size()));
    file.insert(at(records[30].position), filler.begin(), filler.end());

    EXPECT_THAT(Judge(subject, file, "reference-damaged-id-behind-a-filler"), testing::IsEmpty());
    ExpectEveryRecordInItsPlace(subject, file, "reference-damaged-id-behind-a-filler-read");
}

// Damaged records of a reference capture, each beside damage that hides which frame it stood for.
// Every record that can be read gives its own frame once, in its entry's place, and one that can't
// stands for the data file's frame after the record before it in the file, a copy inserted there
// not counted; a reader adds no frame and refuses no file whose movie list holds whole records.
// -1: a frame that can't be read.
TEST_F(DamageCampaign, DamagedRecordsOfACaptureGiveTheirOwnFramesOnceInTheirPlaces) {
    const Subject subject = DescribeAReferenceCapture();
    const std::vector<Piece> records = ChunksOf(subject, "00db");
    ASSERT_EQ(records.size(), kReferenceFrames);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    const auto riff = std::ranges::find(subject.pieces, "RIFF", &Piece::id);
    const auto index = std::ranges::find(subject.pieces, "idx1", &Piece::id);
    const auto sound = std::ranges::find(subject.pieces, "01wb", &Piece::id);
    ASSERT_NE(movie, subject.pieces.end());
    ASSERT_NE(index, subject.pieces.end());
    ASSERT_NE(sound, subject.pieces.end());
    const std::uint64_t entries = index->position + 8;
    // The idx1 entry of each record, in the file's order; the sound's entries lie among them.
    const std::vector<std::size_t> slots = RecordEntriesOf(subject);
    ASSERT_EQ(slots.size(), kReferenceFrames);
    const auto frames = [](int first, int last) {
        std::vector<int> all;
        for (int frame = first; frame <= last; ++frame) all.push_back(frame);
        return all;
    };
    const auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto at = [](Bytes& file, std::uint64_t place) {
        return file.begin() + static_cast<std::ptrdiff_t>(place);
    };
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
        std::vector<int> expected;
        /// An entry names what is no whole record, which the user is told of.
        bool isTold = true;
    } cases[] = {
        // The walk finds no chunk behind either size: the header's size leads into the record, the
        // entry's to the next record's place.
        {"record 19's size made 46 and record 20's 4 GB, the entry of record 26 copied over the next",
         [&](Bytes& file) {
             StoreLe<std::uint32_t>(&file[records[19].position + 4], 46);
             StoreLe<std::uint32_t>(&file[records[20].position + 4], 0xFFFFFFF0);
             std::copy(at(file, slots[26]), at(file, slots[26] + 16), at(file, slots[27]));
         },
         join(join(frames(0, 26), {26}), frames(28, 39)), false},
        // No entry names a record that can be read, but the movie list holds whole ones.
        {"zeros over records 0 to 29 from record 0's name, random bytes over the entries of 20 on",
         [&](Bytes& file) {
             std::fill(at(file, records[0].position + 49), at(file, records[29].end()), std::uint8_t{0});
             for (std::uint64_t place = slots[20]; place < entries + index->size; ++place)
                 file[place] = static_cast<std::uint8_t>(0x80 | (place * 37 % 127));
         },
         std::vector<int>(20, -1)},
        // A copy inserted in front of the record before an unread one is the stray, not that record.
        {"a copy of record 17 inserted in front of record 23, zeros from record 24's name to record 29's end",
         [&](Bytes& file) {
             std::fill(at(file, records[24].position + 30), at(file, records[29].end()), std::uint8_t{0});
             const Bytes copy(at(file, records[17].position), at(file, records[17].end()));
             InsertIntoTheMovieList(file, records[23].position, copy, *movie, *riff);
         },
         join(join(frames(0, 22), {17}), frames(23, 38))},
        // The unread record behind the copy counts on from the record in front of the copy, not from
        // the copy, nor back from the record behind the bytes that can't be read, which hold no place
        // to count.
        {"a copy of record 20 inserted in front of record 11, random bytes from record 11's name into "
         "the sound's header",
         [&](Bytes& file) {
             for (std::uint64_t place = records[11].position + 56; place < sound->position + 138; ++place)
                 file[place] = static_cast<std::uint8_t>(0x80 | (place * 37 % 127));
             const auto original = subject.bytes.begin();
             const Bytes copy(original + static_cast<std::ptrdiff_t>(records[20].position),
                              original + static_cast<std::ptrdiff_t>(records[20].end()));
             InsertIntoTheMovieList(file, records[11].position, copy, *movie, *riff);
         },
         join(join(frames(0, 10), {20}), frames(11, 38))},
        // Zeros over records side by side leave one stretch that the walk can't read, several
        // records long.
        {"zeros over the entries of records 30 on and over records 30 to 33",
         [&](Bytes& file) {
             std::fill(at(file, slots[30]), at(file, entries + index->size), std::uint8_t{0});
             std::fill(at(file, records[30].position), at(file, records[33].position + 37), std::uint8_t{0});
         },
         join(join(frames(0, 29), {-1, -1, -1, -1}), frames(34, 39))},
        // An entry that random bytes gave a place in front of the movie list is no record beside one.
        {"record 1's name cut, records 2 to 5 zeroed, entry 3 naming the file's header",
         [&](Bytes& file) {
             std::fill(at(file, records[1].position + 60), at(file, records[1].end()), std::uint8_t{0});
             std::fill(at(file, records[2].position), at(file, records[5].end()), std::uint8_t{0});
             StoreLe<std::uint32_t>(&file[slots[3] + 8], 16);
             StoreLe<std::uint32_t>(&file[slots[3] + 12], 198048);
         },
         join(join(frames(0, 2), {-1, -1, -1}), frames(6, 39))},
        // The last record can't be read, and zeros took the entries in front of its own: the
        // record read in front of its place gives the frame that it stands for, not the index,
        // which counts no frame for the zeroed entries. Its frame is one that no whole record gives.
        {"zeros over the entries of records 30 to 38, random bytes over record 39 from its size into "
         "the sound behind it",
         [&](Bytes& file) {
             std::fill(at(file, slots[30]), at(file, slots[38] + 16), std::uint8_t{0});
             for (std::uint64_t place = records[39].position + 4; place < records[39].end() + 200; ++place)
                 file[place] = static_cast<std::uint8_t>(0x80 | (place * 37 % 127));
         },
         frames(0, 39)},
        // An entry deleted from idx1 leaves the last slot zeroed and its record whole between its
        // neighbours': beside the records that random bytes took, kept at their places, it is read in
        // its own, so that the records behind it keep their sound.
        {"random bytes from record 0's name over records 1 to 18, the entry of record 31 deleted",
         [&](Bytes& file) {
             for (std::uint64_t place = records[0].position + 56; place < records[18].end() - 10; ++place)
                 file[place] = static_cast<std::uint8_t>(0x80 | (place * 37 % 127));
             const auto end = at(file, entries + index->size);
             std::copy(at(file, slots[31] + 16), end, at(file, slots[31]));
             std::fill(end - 16, end, std::uint8_t{0});
         },
         join(std::vector<int>(19, -1), frames(19, 39))},
        // An entry whose id alone random bytes took still names its record by its place and size:
        // read there, it is one of the frames beside the records kept in their places.
        {"random bytes from record 0's name over records 1 to 18, the id of record 30's entry",
         [&](Bytes& file) {
             for (std::uint64_t place = records[0].position + 56; place < records[18].end() - 10; ++place)
                 file[place] = static_cast<std::uint8_t>(0x80 | (place * 37 % 127));
             std::copy_n("\x93q\xA7Z", 4, at(file, slots[30]));
         },
         join(std::vector<int>(19, -1), frames(19, 39))},
        // The records that random bytes took behind the one-second sound chunk count on from the
        // last whole record in front of it in the file, across the sound, not from the entry in
        // front of theirs in the index, past whose zeroed neighbours whole records give those frames.
        // Their entries take none of the whole records, so the zeroed run keeps every one of those,
        // and each unread record its own place: no frame is lost.
        {"the entry of record 1 deleted, zeros over those of records 16 to 29, random bytes over "
         "records 30 to 39",
         [&](Bytes& file) {
             const auto end = at(file, entries + index->size);
             std::copy(at(file, slots[1] + 16), end, at(file, slots[1]));
             std::fill(end - 16, end, std::uint8_t{0});
             std::fill(at(file, slots[16] - 16), at(file, slots[29]), std::uint8_t{0});
             for (std::uint64_t place = records[30].position; place < records[39].end(); ++place)
                 file[place] = static_cast<std::uint8_t>(0x80 | (place * 37 % 127));
         },
         frames(0, 39)},
    };
    const std::uint64_t stride = subject.kind.frameBytes + 8;
    for (const auto& [what, damage, expected, isTold] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        damage(file);
        EXPECT_THAT(Judge(subject, file, "damaged-records"), testing::IsEmpty());
        const auto damaged = OpenDamaged(file, "damaged-records-read");
        ASSERT_TRUE(damaged);
        const CAVIThread& engine = damaged->engine;
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(expected));
        for (int i = 0; i < engine.GetFrameCount(); ++i) {
            if (expected[i] >= 0) {
                EXPECT_EQ(engine.GetFramePosition(i), static_cast<std::uint64_t>(expected[i]) * stride) << i;
            }
        }
        EXPECT_EQ(!damaged->ui.Messages().empty(), isTold);
    }
}

// An entry deleted from idx1 leaves its record whole between its neighbours' and the last slot
// zeroed: the entries as they stand give 39 frames, and a reader that reads the deleted entry's
// record in its place gives 40, each record beside its sound. So it does where random bytes take
// records in their places, the first records in front of it, or the last ten behind the one-second
// sound chunk with two entries far apart swapped, so that the entry in front of those ten names
// record 4: entries that name the places where their records stood stand for frames of their own,
// beside the whole records, and none for the deleted entry's record. The judge allows the 40th as
// that record alone: a reader that gives the record in front of it twice in its stead, as a dropped
// frame there would, gives as many frames and is caught, as is one that gives a frame more.
TEST_F(DamageCampaign, TheFrameAddedForADeletedEntryIsItsRecordInItsPlace) {
    const Subject subject = DescribeAReferenceCapture();
    const ReferenceParts parts = PartsOf(subject);
    UseStandard(Standard::Ntsc);
    const Subject longer = DescribeReferenceCapture(
        "reference-longer",
        MakeFrames({.frames = static_cast<int>(kReferenceFrames) + 1, .sound = kStereoSound}));
    constexpr std::uint64_t kEntryBytes = 16;
    const std::size_t idx1 = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
    const std::uint64_t end = idx1 + 8 + U32(subject.bytes, idx1 + 4);
    const auto at = [](Bytes& file, std::uint64_t place) {
        return file.begin() + static_cast<std::ptrdiff_t>(place);
    };
    const struct {
        const char* what;
        std::size_t deleted;
        std::uint64_t damagedFrom;
        std::uint64_t damagedTo;
        std::optional<std::pair<std::size_t, std::size_t>> swapped;
    } cases[] = {
        {"behind damaged records", 31, parts.records[0].position + 56, parts.records[18].end() - 10},
        {"in front of damaged records behind a far swap", 2, parts.records[30].position,
         parts.records[39].end(), std::pair(4, 29)},
    };
    for (const auto& [what, deleted, damagedFrom, damagedTo, swapped] : cases) {
        SCOPED_TRACE(what);
        Bytes damaged = subject.bytes;
        for (std::uint64_t place = damagedFrom; place < damagedTo; ++place)
            damaged[place] = static_cast<std::uint8_t>(0x80 | (place * 37 % 127));
        if (swapped) {
            std::swap_ranges(at(damaged, parts.slots[swapped->first]),
                             at(damaged, parts.slots[swapped->first] + kEntryBytes),
                             at(damaged, parts.slots[swapped->second]));
        }
        Bytes without = damaged;
        std::copy(at(without, parts.slots[deleted] + kEntryBytes), at(without, end),
                  at(without, parts.slots[deleted]));
        std::fill(at(without, end - kEntryBytes), at(without, end), std::uint8_t{0});
        // The record in front given again where the deleted entry's record stands: a dropped frame.
        Bytes twice = damaged;
        std::copy(at(twice, parts.slots[deleted - 1]), at(twice, parts.slots[deleted - 1] + kEntryBytes),
                  at(twice, parts.slots[deleted]));
        StoreLe<std::uint32_t>(&twice[parts.slots[deleted] + 12], 0);

        const PlainAvi plain = ReadPlainly(without, subject.kind);
        EXPECT_EQ(plain.frameEntries.size(), kReferenceFrames - 1);
        EXPECT_EQ(plain.MostFramesGiven(), kReferenceFrames);
        EXPECT_THAT(Judge(subject, without, "reference-deleted"), testing::IsEmpty());
        const auto stride = static_cast<std::uint64_t>(subject.kind.frameBytes) + 8;
        const auto read = OpenDamaged(without, "reference-deleted-read");
        ASSERT_TRUE(read);
        ASSERT_EQ(read->engine.GetFrameCount(), std::ssize(parts.records));
        EXPECT_EQ(read->engine.GetFramePosition(static_cast<int>(deleted)), deleted * stride);
        ExpectWrongReadingsFail(subject, without, plain,
                                {{"the record in front twice", twice, "(l)"},
                                 {"a frame behind the last record", longer.bytes, "(b)"}},
                                "reference-deleted-wrong");
    }
}

// An odd number of bytes lost from the sound chunk in front of the last records moves them to odd
// places, with idx1 behind them, three of whose entries random bytes took, and the last record's
// size is made 0: its bytes are whole all the same, as a record of a
// damaged size at its own place is, and a reader that follows the entries to their moved records
// gives every frame of the capture, adding none.
TEST_F(DamageCampaign, ARecordWhoseSizeIsDamagedAtAnOddPlaceIsAsWholeAsItsBytes) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    constexpr std::ptrdiff_t kLost = 3477;
    Bytes file = subject.bytes;
    for (std::uint64_t at = slots[31]; at < slots[33] + 16; ++at)
        file[at] = static_cast<std::uint8_t>(0x80 | (at * 37 % 127));
    StoreLe<std::uint32_t>(&file[records.back().position + 4], 0);
    const auto lostFrom = file.begin() + static_cast<std::ptrdiff_t>(sounds.front().position + 100'000);
    file.erase(lostFrom, lostFrom + kLost);

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    EXPECT_EQ(plain.MostFramesGiven(), kReferenceFrames);
    EXPECT_THAT(Judge(subject, file, "reference-odd-places"), testing::IsEmpty());
    ExpectEveryRecordInItsPlace(subject, file, "reference-at-odd-places");
}

// Bytes written twice inside the sound chunk behind the 30th record, an odd number of them, move
// the records behind it and idx1 to odd places; random bytes took the sound chunk's end and the
// next five records, and zeros the entries of records 14 to 18 from inside the first one's flags.
// The movie list's size now leads into the moved bytes, so that no index stands where the list
// ends, but a walk of the moved records and sound leads to idx1 whole. Read there, its entries
// give the first 30 records, the zeroed run stands for the whole records 15 to 18 between its
// neighbours, the entries of records 35 to 39 name them moved as far as the index, and those of 30
// to 34, which name nothing, stand for their frames: 40 frames, every record in its place. A reader
// that adds a frame behind them, or shows a record in another's place, still fails.
TEST_F(DamageCampaign, AnIdx1MovedToAnOddPlaceIsReadWhereTheMovedChunksLead) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    const auto at = [](Bytes& file, std::uint64_t place) {
        return file.begin() + static_cast<std::ptrdiff_t>(place);
    };
    constexpr std::uint64_t kTwice = 1'173;
    Bytes file = subject.bytes;
    for (std::uint64_t place = sounds.front().end() - 870; place < records[34].position + 72; ++place)
        file[place] = static_cast<std::uint8_t>(0x80 | (place * 37 % 127));
    std::fill(at(file, slots[14] + 6), at(file, slots[18] + 1), std::uint8_t{0});
    const std::uint64_t copy = sounds.front().position + 73'046;
    const Bytes stretch(at(file, copy), at(file, copy + kTwice));
    file.insert(at(file, copy + kTwice), stretch.begin(), stretch.end());

    const PlainAvi counted = ReadPlainly(file, subject.kind);
    const PlainAvi read = ReadPlainly(file, subject.kind, std::nullopt, DamagedIndexHeader::Lost,
                                      CopyWrittenIn::Read, MovedIdx1::Read);
    EXPECT_TRUE(counted.frameEntries.empty());
    EXPECT_TRUE(read.readsAMovedIdx1);
    EXPECT_EQ(read.frameEntries.size(), kReferenceFrames - 4);
    EXPECT_EQ(read.MostFramesGiven(), kReferenceFrames);
    EXPECT_THAT(Judge(subject, file, "reference-moved-idx1"), testing::IsEmpty());
    ExpectEveryRecordInItsPlace(subject, file, "reference-moved-idx1-read");

    // A reader that gives a frame behind the last record, as a capture of one frame more gives it, or
    // that shows two records in each other's places, in front of the moved bytes or behind them,
    // fails.
    UseStandard(Standard::Ntsc);
    const Subject longer = DescribeReferenceCapture(
        "reference-longer",
        MakeFrames({.frames = static_cast<int>(kReferenceFrames) + 1, .sound = kStereoSound}));
    Bytes swappedRecords = file;
    std::swap_ranges(at(swappedRecords, records[20].position + 8), at(swappedRecords, records[20].end()),
                     at(swappedRecords, records[21].position + 8));
    Bytes swappedEntries = subject.bytes;
    std::swap_ranges(at(swappedEntries, slots[35] + 8), at(swappedEntries, slots[35] + 12),
                     at(swappedEntries, slots[36] + 8));
    ExpectWrongReadingsFail(subject, file, read,
                            {{"a frame behind the last record", longer.bytes, "(b)"},
                             {"records 20 and 21 in each other's places", swappedRecords, "(c)"},
                             {"records 35 and 36 in each other's places", swappedEntries, "(c)"}},
                            "reference-moved-idx1-wrong");
}

// Bytes lost from inside the last sound chunk, the chunk in front of the idx1 that ends the file,
// leave the RIFF size claiming more than the file holds and the movie list's size leading into the
// index, or past the file's end where more were lost than the index holds. No entry was touched and
// the index still ends the file whole: a reader takes each entry's record as in the whole file,
// however many bytes were lost. An entry copied over the next repeats the record before, as it does
// in the whole file, and swapped entries swap their records: read in the list's order instead, the
// swap would be undone and the copy's reading would turn on where the loss leaves the list's size.
TEST_F(DamageCampaign, AWholeIdx1BehindBytesLostFromTheLastChunkIsReadAsInTheWholeFile) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    const std::size_t indexBytes = subject.bytes.size() - slots.front();
    std::vector<int> inOrder(kReferenceFrames);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    std::vector<int> copied = inOrder;
    copied[4] = 3;
    std::vector<int> swapped = inOrder;
    std::swap(swapped[8], swapped[9]);
    const struct {
        const char* what;
        bool isCopy;
        std::size_t from, over;
        const std::vector<int>& expected;
    } damages[] = {
        {"the entry of record 3 copied over the next", true, 3, 4, copied},
        {"the entries of records 8 and 9 swapped", false, 8, 9, swapped},
    };
    const std::size_t losses[] = {63, 64, 608, indexBytes - 16, indexBytes + 1'000};
    const std::uint64_t stride = subject.kind.frameBytes + 8;
    for (const auto& [what, isCopy, from, over, expected] : damages) {
        for (const std::size_t lost : losses) {
            SCOPED_TRACE(Format("%s, %zu bytes lost", what, lost));
            Bytes file = subject.bytes;
            const auto at = [&](std::uint64_t place) {
                return file.begin() + static_cast<std::ptrdiff_t>(place);
            };
            if (isCopy)
                std::copy(at(slots[from]), at(slots[from] + 16), at(slots[over]));
            else
                std::swap_ranges(at(slots[from]), at(slots[from] + 16), at(slots[over]));
            file.erase(at(sounds.back().position + 32'000), at(sounds.back().position + 32'000 + lost));

            EXPECT_THAT(Judge(subject, file, "reference-lost-in-front-of-idx1"), testing::IsEmpty());
            const auto damaged = OpenDamaged(file, "reference-lost-in-front-of-idx1-read");
            ASSERT_TRUE(damaged);
            const CAVIThread& engine = damaged->engine;
            ASSERT_EQ(engine.GetFrameCount(), std::ssize(expected));
            for (int i = 0; i < engine.GetFrameCount(); ++i)
                EXPECT_EQ(engine.GetFramePosition(i), static_cast<std::uint64_t>(expected[i]) * stride) << i;
        }
    }
}

// A copy of a sound chunk put behind the header list moves every record behind it, so that the
// entries, counted from the "movi" code as their first offset says, name none of them. Zeros from
// the second byte of the last record's entry's place to the file's end leave that entry of size 0,
// naming the list's first record from the code. Among entries that name no chunk it stands in no
// order: it is the dropped frame that the format makes of it, not an entry whose size was lost. A
// reader that finds where the entries name the records gives each record in its place, the last
// one among them, and shows none twice.
TEST_F(DamageCampaign, AZeroSizedEntryAmongEntriesThatNameNoChunkStandsInNoOrder) {
    const Subject subject = DescribeAReferenceCapture();
    const ReferenceParts parts = PartsOf(subject);
    const Piece& sound = parts.sounds.back();
    const Bytes copy(subject.bytes.begin() + static_cast<std::ptrdiff_t>(sound.position),
                     subject.bytes.begin() + static_cast<std::ptrdiff_t>(sound.end()));
    for (const bool isRiffGrown : {false, true}) {
        SCOPED_TRACE(isRiffGrown ? "the RIFF size grown" : "the sizes kept");
        Bytes file = subject.bytes;
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(parts.slots.back() + 9), file.end(),
                  std::uint8_t{0});
        const std::size_t behindTheHeaders = PlacesInTheHeaders(file).behindTheHeaders;
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(behindTheHeaders), copy.begin(), copy.end());
        if (isRiffGrown)
            StoreLe<std::uint32_t>(&file[4], U32(file, 4) + static_cast<std::uint32_t>(copy.size()));

        // A reader that gives a frame more fails (b).
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        ASSERT_EQ(plain.frameEntries.size(), kReferenceFrames);
        EXPECT_EQ(plain.frameEntries.back().named, Named::Dropped);
        EXPECT_EQ(plain.MostFramesGiven(), kReferenceFrames);
        EXPECT_THAT(Judge(subject, file, "reference-moved-last-zeroed"), testing::IsEmpty());
        ExpectEveryRecordInItsPlace(subject, file, "reference-moved-last-zeroed-read");
    }
}

// Bytes lost from behind a record's header up to the last bytes of the record nine on leave that
// header in front of those bytes, which end in the stored name as every record does, and then the
// records behind the loss: 26 bytes that repeat the 26 in front of them, and a record of the same
// size as far behind, where a stretch of 26 bytes written twice would have pushed the broken one.
// The records there name frames ten on, and the entries behind the sound name places that nothing
// pushed: the loss is no copy, and each record behind it is read at its entry's place, with the
// sound's stream lost or not.
TEST_F(DamageCampaign, ALossThatLeavesARecordsHeaderInFrontOfAnothersEndIsNoStretchWrittenTwice) {
    const Subject subject = DescribeAReferenceCapture();
    const std::vector<std::uint64_t> records = PlacesOf(subject, "00db");
    ASSERT_EQ(records.size(), kReferenceFrames);
    Bytes file = subject.bytes;
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(records[10] + 8),
               file.begin() + static_cast<std::ptrdiff_t>(records[19] + 82));
    EXPECT_THAT(Judge(subject, file, "reference-lost-behind-a-header"), testing::IsEmpty());
    // Where random bytes took the sound stream's header, the file gives no sound, and the entries
    // of the records behind the sound alone tell that nothing was pushed.
    const std::size_t soundHeader = FindCode(file, "strh", FindCode(file, "strh") + 1);
    std::mt19937 random(9711);
    std::generate(file.begin() + static_cast<std::ptrdiff_t>(soundHeader + 5),
                  file.begin() + static_cast<std::ptrdiff_t>(soundHeader + 33),
                  [&] { return static_cast<std::uint8_t>(random()); });
    EXPECT_THAT(Judge(subject, file, "reference-lost-behind-a-header-without-sound"), testing::IsEmpty());
}

// A record's header given another size that a record may have, in front of a sound chunk from
// inside which bytes were lost, so that the walk finds no chunk behind the record: its entry names
// its place with the size that leads to the sound chunk's header, and neither size meets a chunk
// that the walk found. It is one frame, the record that its entry names, never that and a frame of
// its own beside it: so too with another record's entry missing from idx1, or with the entry of the
// sound chunk behind it zeroed, so that no entry says where that chunk starts.
TEST_F(DamageCampaign, ARecordWhoseSizeIsDamagedInFrontOfALossIsOneFrame) {
    const Subject subject = DescribeAReferenceCapture();
    const ReferenceParts parts = PartsOf(subject);
    enum class IndexDamage { None, AnEntryMissing, TheSoundsEntryZeroed };
    const struct {
        const char* what;
        std::size_t record;
        /// The size made the least that a record has, or else half its own.
        bool isLeast;
        IndexDamage index;
    } cases[] = {
        {"the last record's size halved", kReferenceFrames - 1, false, IndexDamage::None},
        {"the last record's size halved, record 32's entry missing", kReferenceFrames - 1, false,
         IndexDamage::AnEntryMissing},
        {"the last record's size halved, the sound's entry behind it zeroed", kReferenceFrames - 1, false,
         IndexDamage::TheSoundsEntryZeroed},
        {"the last record's size made the least a record has", kReferenceFrames - 1, true, IndexDamage::None},
        {"the size of the record in front of the first sound chunk halved", 29, false, IndexDamage::None},
    };
    constexpr std::uint32_t kLeastRecordBytes = 20;
    constexpr std::uint64_t kEntryBytes = 16;
    for (const auto& [what, record, isLeast, index] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        if (index == IndexDamage::AnEntryMissing) {
            const std::size_t idx1 = FindCode(file, "idx1", FindCode(file, "movi"));
            const std::uint64_t end = idx1 + 8 + U32(file, idx1 + 4);
            std::copy(at(parts.slots[32] + kEntryBytes), at(end), at(parts.slots[32]));
            std::fill(at(end - kEntryBytes), at(end), std::uint8_t{0});
        }
        // The sound's entry stands right behind that of the record in front of its chunk.
        if (index == IndexDamage::TheSoundsEntryZeroed)
            std::fill_n(at(parts.slots[record] + kEntryBytes), kEntryBytes, std::uint8_t{0});
        const Piece& damaged = parts.records[record];
        StoreLe<std::uint32_t>(&file[damaged.position + 4], isLeast ? kLeastRecordBytes : damaged.size / 2);
        const auto behind = std::ranges::find_if(
            parts.sounds, [&](const Piece& sound) { return sound.position == damaged.end(); });
        ASSERT_NE(behind, parts.sounds.end());
        file.erase(at(behind->position + 2'456), at(behind->position + 6'552));

        EXPECT_THAT(Judge(subject, file, "reference-size-before-a-loss"), testing::IsEmpty());
        ExpectEveryRecordInItsPlace(subject, file, "reference-size-before-a-loss-read");
    }
}

// The entry of the last chunk of the movie list, a sound chunk, given a size that runs past the
// file's end: the header's size, which ends where the list does, is the chunk's, since the walk read
// the bytes behind it, and the entry that names more than the file holds is told.
TEST_F(DamageCampaign, ALastSoundEntryThatNamesMoreThanTheFileHoldsIsTold) {
    const Subject subject = DescribeAReferenceCapture();
    const ReferenceParts parts = PartsOf(subject);
    // The sound's entry is idx1's last, behind the last record's.
    const std::size_t entry = parts.slots.back() + 16;
    ASSERT_EQ(AsText(subject.bytes).substr(entry, 4), "01wb");
    Bytes file = subject.bytes;
    StoreLe<std::uint32_t>(&file[entry + 12], U32(file, entry + 12) + 0xE'0000);
    EXPECT_THAT(Judge(subject, file, "reference-last-sound-grown"), testing::IsEmpty());
}

// A record's entry given a size that no record has, as bytes lost inside idx1 from that size on
// leave it, or random bytes over it and every entry behind it, while the sound chunk that ends the
// movie list is given a size that runs past the file's end, so that the walk reads nothing behind
// that chunk's header. The entry still names its record's very place, and stands for that record,
// whether its size runs past the file's end or into the bytes that the walk could not read: a
// reader that keeps the entry's size takes it for a frame stored in the AVI file, black, and gives
// the record again behind it, a frame more than the file holds.
TEST_F(DamageCampaign, ARecordsEntryOfASizeThatNoRecordHasStandsForTheRecordAtItsPlace) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    constexpr std::size_t kRecord = 3;
    constexpr std::ptrdiff_t kLost = 234;
    const struct {
        const char* what;
        /// Bytes lost from the entry's size on, or else random bytes over it and what follows.
        bool isLost;
        std::uint32_t size;
    } cases[] = {
        {"bytes lost inside idx1 from the entry's size on", true, 242'745'344},
        {"random bytes over the entry's size and every entry behind it", false, 242'745'344},
        {"random bytes over the entries behind, the size ending in unread bytes", false, 200'000},
    };
    for (const auto& [what, isLost, damagedSize] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        StoreLe<std::uint32_t>(&file[sounds.back().position + 4], 0xFFFF'FFF0);
        const std::uint64_t size = slots[kRecord] + 12;
        if (isLost) {
            file.erase(at(size), at(size) + kLost);
        } else {
            for (std::uint64_t place = size; place < file.size(); ++place)
                file[place] = static_cast<std::uint8_t>(0x80 | (place * 37 % 127));
        }
        StoreLe<std::uint32_t>(&file[size], damagedSize);
        ASSERT_GT(records[kRecord].position + 8 + damagedSize, sounds.back().position + 8);

        EXPECT_THAT(Judge(subject, file, "reference-size-no-record-has"), testing::IsEmpty());
        ExpectEveryRecordInItsPlace(subject, file, "reference-size-no-record-has-read");
    }
}

// Zeros over the records behind the first sound chunk and the header of the sound behind them
// leave bytes that the walk can't read; a loss inside idx1 then leaves the 11th record's entry a
// place in the headers, in front of the movie list, and a size that no record has, and the file
// ends inside idx1. No chunk of the list starts there, and no loss in front of the list moved it:
// the entry names nothing, and the 30 whole records are the 30 frames. A reader that keeps the
// entry as a frame stored in the AVI file adds one beside the records that the walk gives.
TEST_F(DamageCampaign, AnEntryThatALossPutInFrontOfTheMovieListNamesNoFrameBesideUnreadBytes) {
    const Subject subject = DescribeAReferenceCapture();
    const ReferenceParts parts = PartsOf(subject);
    constexpr std::size_t kWhole = 30;
    constexpr std::size_t kDamagedEntry = 10;
    ASSERT_GE(parts.sounds.size(), 2u);
    ASSERT_EQ(parts.sounds[1].position, parts.records.back().end());
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::fill(at(parts.records[kWhole].position - 2'068), at(parts.sounds[1].position + 406),
              std::uint8_t{0});
    // The loss takes most of 13 entries from inside the damaged entry's flags on, and leaves the
    // rest of the index four bytes off its entries.
    const std::uint64_t place = parts.slots[kDamagedEntry] + 7;
    file.erase(at(place), at(place + 204));
    StoreLe<std::uint32_t>(&file[place + 1], 16);
    StoreLe<std::uint32_t>(&file[place + 5], 4'348);

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    EXPECT_EQ(plain.frameChunks.size(), kWhole);
    EXPECT_THAT(Judge(subject, file, "reference-entry-in-front"), testing::IsEmpty());
    const auto damaged = OpenDamaged(file, "reference-entry-in-front-read");
    ASSERT_TRUE(damaged);
    ASSERT_EQ(damaged->engine.GetFrameCount(), static_cast<int>(kWhole));
    for (int i = 0; i < damaged->engine.GetFrameCount(); ++i)
        EXPECT_EQ(damaged->engine.GetFramePosition(i),
                  static_cast<std::uint64_t>(i) * (subject.kind.frameBytes + 8))
            << i;
}

// Bytes lost inside the one-second sound chunk pull the records behind it into the bytes that its
// header and entry give, so that the walk reads no chunk at its place; its id is damaged, and so is
// that of the second sound chunk's entry, which leaves that chunk to no entry. The first chunk still
// stands at its entry's place, its header giving the entry's size: each chunk is heard once, the
// first as its entry gives it, then the second, never the second in front of the first.
TEST_F(DamageCampaign, ASoundChunkCutByALossWhoseIdIsDamagedIsHeardInItsPlace) {
    const Subject subject = DescribeAReferenceCapture();
    const std::vector<Piece> sounds = ChunksOf(subject, "01wb");
    ASSERT_EQ(sounds.size(), 2u);
    const std::vector<std::size_t> soundEntries = EntriesOf(subject, "01wb");
    ASSERT_EQ(soundEntries.size(), 2u);
    const struct {
        const char* what;
        std::string_view id;
        /// From the chunk's header.
        std::size_t from;
        std::size_t bytes;
    } cases[] = {
        {"an id of no stream, 3,842 bytes lost", "03wb", 16'972, 3'842},
        {"the records' id, 3,842 bytes lost", "00db", 16'972, 3'842},
        {"bytes of no id, two bytes lost behind the header", "\x7f\x13q!", 8, 2},
    };
    for (const auto& [what, id, from, bytes] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        std::ranges::copy(id, at(sounds[0].position));
        file[soundEntries[1]] = 0x12;
        file.erase(at(sounds[0].position + from), at(sounds[0].position + from + bytes));
        EXPECT_THAT(Judge(subject, file, "reference-sound-cut"), testing::IsEmpty());

        Samples expected;
        for (const std::uint64_t chunk : {sounds[0].position, sounds[1].position - bytes}) {
            const std::uint32_t size = U32(file, chunk + 4);
            for (std::uint64_t sample = chunk + 8; sample < chunk + 8 + size; sample += 2)
                expected.push_back(LoadLe<std::int16_t>(&file[sample]));
        }
        const auto damaged = OpenDamaged(file, "reference-sound-cut");
        ASSERT_TRUE(damaged);
        EXPECT_TRUE(SoundOf(damaged->engine) == expected);
    }
}

// Records that random bytes took, or that a loss took whole, whose entries still stand, are the
// frames of the data file that the room in front of them counts, beside the whole records that
// zeroed or random entries left unnamed. A whole record in front of them whose body random bytes
// took is one of the records that the room counts; and a zero-sized entry behind such an entry,
// whose size and place zeros took, is a frame of the index as much. A reader that gives every record
// there, and the frame of each entry that damage left it, adds none; one that adds a frame behind
// the last record, gives the zeroed slots too, or shows two records in each other's places, fails.
TEST_F(DamageCampaign, RecordsThatDamageTookAreCountedBesideTheWholeOnesThatNoEntryNames) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    UseStandard(Standard::Ntsc);
    const Subject longer = DescribeReferenceCapture(
        "reference-longer",
        MakeFrames({.frames = static_cast<int>(kReferenceFrames) + 1, .sound = kStereoSound}));
    const auto randomBytes = [](Bytes& file, std::uint64_t from, std::uint64_t to) {
        for (std::uint64_t place = from; place < to; ++place)
            file[place] = static_cast<std::uint8_t>(0x80 | (place * 37 % 127));
    };
    const auto zeros = [](Bytes& file, std::uint64_t from, std::uint64_t to) {
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(from),
                  file.begin() + static_cast<std::ptrdiff_t>(to), std::uint8_t{0});
    };
    // The entries of records 14 to 24 zeroed from the first one's size, and random bytes from inside
    // record 24's body over records 25 to 29 and the sound chunk's header behind them.
    Bytes taken = subject.bytes;
    zeros(taken, slots[14] + 12, slots[24] + 12);
    randomBytes(taken, records[24].position + 64, sounds[0].position + 1'728);
    // The entries of records 5 to 9 random, those of records 36 to 38 zeroed, record 36's from inside
    // its id, and a loss from the sound chunk in front of records 30 to 39 that takes them whole.
    Bytes lost = subject.bytes;
    randomBytes(lost, slots[5] + 12, slots[10] + 12);
    zeros(lost, slots[36] + 3, slots[38] + 12);
    lost.erase(lost.begin() + static_cast<std::ptrdiff_t>(sounds[0].position + 171'080),
               lost.begin() + static_cast<std::ptrdiff_t>(sounds[1].position + 6'552));
    // Random bytes from inside the first record's name over the next two records' headers, and over
    // the entries of records 19 and 20 from the first one's place, with record 21's id changed: the
    // entries still name the two damaged records, in front of every record read, whose frames the
    // room counts back from the first one read; records 19 and 20 stand whole, though no entry
    // names them.
    Bytes inFront = subject.bytes;
    randomBytes(inFront, records[0].position + 65, records[2].position + 15);
    randomBytes(inFront, slots[19] + 10, slots[20] + 14);
    inFront[records[21].position + 2] = 'x';
    const struct {
        const char* what;
        const Bytes& file;
        std::size_t frames;
        /// The frames in front of the first zeroed entry, each the data file's frame of its number.
        int inPlace;
    } cases[] = {
        {"records and the sound chunk's header random, a damaged record in front", taken, kReferenceFrames,
         static_cast<int>(kReferenceFrames)},
        {"records lost, a zeroed entry among their entries", lost, kReferenceFrames - 2, 36},
        {"the first records' headers and two records' entries random", inFront, kReferenceFrames, 0},
    };
    for (const auto& [what, file, frames, inPlace] : cases) {
        SCOPED_TRACE(what);
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        EXPECT_EQ(plain.MostFramesGiven(), frames);
        EXPECT_THAT(Judge(subject, file, "reference-records-taken"), testing::IsEmpty());
        const auto read = OpenDamaged(file, "reference-records-taken-read");
        ASSERT_TRUE(read);
        ASSERT_EQ(read->engine.GetFrameCount(), static_cast<int>(frames));
        for (int i = 0; i < inPlace; ++i)
            EXPECT_EQ(read->engine.GetFramePosition(i),
                      static_cast<std::uint64_t>(i) * (subject.kind.frameBytes + 8))
                << i;
        Bytes swapped = file;
        std::swap_ranges(swapped.begin() + static_cast<std::ptrdiff_t>(records[11].position + 8),
                         swapped.begin() + static_cast<std::ptrdiff_t>(records[11].end()),
                         swapped.begin() + static_cast<std::ptrdiff_t>(records[12].position + 8));
        ExpectWrongReadingsFail(subject, file, plain,
                                {{"a frame behind the last record", longer.bytes, "(b)"},
                                 {"records 11 and 12 in each other's places", swapped, "(c)"}},
                                "reference-records-taken-wrong");
    }
    ExpectWrongReadingsFail(subject, lost, ReadPlainly(lost, subject.kind),
                            {{"every record, the zeroed slots' too", subject.bytes, "(b)"}},
                            "reference-records-lost-wrong");
}

// Records each written twice, the copy right behind it, where each record copied lost its entry to
// zeros over its neighbours' too: no entry names either record of a pair, and the entries behind
// each copy stand pushed by the copies in front of them. Records stand side by side, all of one
// size, so an entry pushed by one copy names the record in front of its own: behind the first
// copy, the second pair's copy is named by such an entry, as if it were a frame of its own, and the
// nearest entry behind that shows the push shows both copies'. Read as they stood, both copies
// were frames, 42 of 40, every record behind each a place late, off its sound.
TEST_F(DamageCampaign, RecordsWrittenTwiceWhoseEntriesAreLostAreEachReadOnce) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    const auto riff = std::ranges::find(subject.pieces, "RIFF", &Piece::id);
    ASSERT_NE(movie, subject.pieces.end());
    ASSERT_NE(riff, subject.pieces.end());
    const struct {
        const char* what;
        std::vector<std::size_t> copied;
        /// The first and last record whose entries, and those between, each run of zeros takes.
        std::vector<std::pair<std::size_t, std::size_t>> zeroed;
    } cases[] = {
        {"record 10 alone, zeros around its entry", {10}, {{9, 11}}},
        {"records 10 and 20, zeros around each entry", {10, 20}, {{9, 11}, {19, 21}}},
        {"records 10 and 20, zeros over both entries", {10, 20}, {{9, 21}}},
        {"records 10 and 14, zeros around each entry", {10, 14}, {{9, 11}, {13, 15}}},
        {"records 10 and 12, zeros over both entries", {10, 12}, {{9, 13}}},
        {"records 5, 10 and 20, zeros around each entry", {5, 10, 20}, {{4, 6}, {9, 11}, {19, 21}}},
        {"records 32 and 36, behind the sound, zeros around each entry", {32, 36}, {{31, 33}, {35, 37}}},
    };
    for (const auto& [what, copied, zeroed] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        for (const auto& [first, last] : zeroed)
            std::fill(file.begin() + static_cast<std::ptrdiff_t>(slots[first]),
                      file.begin() + static_cast<std::ptrdiff_t>(slots[last] + 16), std::uint8_t{0});
        // From the last copy to the first, so that the records' places in front stand as they were.
        for (auto record = copied.rbegin(); record != copied.rend(); ++record) {
            const Piece& original = records[*record];
            const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(original.position),
                             file.begin() + static_cast<std::ptrdiff_t>(original.end()));
            InsertIntoTheMovieList(file, original.end(), copy, *movie, *riff);
        }
        EXPECT_THAT(Judge(subject, file, "reference-records-twice"), testing::IsEmpty());
        ExpectEveryRecordInItsPlace(subject, file, "reference-records-twice-read");
    }
}

}  // namespace
}  // namespace vindral::test
