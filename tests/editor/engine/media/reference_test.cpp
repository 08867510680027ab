#include <iostream>
#include <random>

#include "editor/engine/media/reference_resolver.h"
#include "platform/text.h"
#include "platform/volume.h"
#include "tests/editor/engine/media/media_fixture.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// The body of the record that stands for `frame`: the records are the only "REF " in the file.
ByteSpan RecordOf(Bytes& avi, int frame) {
    std::size_t at = FindCode(avi, "REF ");
    for (int i = 0; i < frame; ++i) at = FindCode(avi, "REF ", at + 1);
    return ByteSpan(avi).subspan(at, 32);
}

class Reference : public MediaTest {
protected:
    /// A render of frames 1 and 2 of "source.avi" that also says where they lie there.
    fs::path WriteWithRuns(const std::string& name, const std::string& storedName, int listedFrames = 2) {
        CAVIThread source;
        EXPECT_TRUE(source.Open(WriteAvi("source.avi", std::span(m_frames).first(4))));
        std::vector<ReferenceRun> runs;
        for (int frame = 1; frame <= listedFrames; ++frame) {
            runs.push_back({storedName, {static_cast<std::uint32_t>(source.GetFramePosition(frame))}});
        }
        const auto writer =
            StartWriting(name, std::span(m_frames).subspan(1, 2), {.reference = true, .isCapture = false});
        EXPECT_TRUE(writer->Finish(runs));
        return writer->Path();
    }

    Frames m_frames = MakeFrames({.frames = 70, .sound = kStereoSound});
    CAVIThread m_engine;
};

TEST_F(Reference, CaptureOpensAfterBeingMovedAndRenamedWithItsDataFile) {
    const auto writer = StartWriting("take.avi", m_frames, {.reference = true});
    ASSERT_TRUE(writer->TakeBack(12) && writer->Finish());
    m_frames.resize(58);
    EXPECT_EQ(fs::file_size(m_folder / "take.000"), 58 * 120008u);

    fs::create_directory(m_folder / "moved");
    fs::rename(m_folder / "take.avi", m_folder / "moved/best.avi");
    fs::rename(m_folder / "take.000", m_folder / "moved/best.000");
    ASSERT_TRUE(m_engine.Open(m_folder / "moved/best.avi"));
    EXPECT_TRUE(FramesOf(m_engine) == m_frames);
    EXPECT_EQ(m_engine.GetSourceInfo().audioSamples, SampleCount(SoundIn(m_frames)));
    EXPECT_EQ(m_engine.GetPieceFile(57)->GetFileName(), m_folder / "moved/best.000");
    EXPECT_EQ(m_engine.GetFrameReference(57)->file, m_folder / "take.000");
    EXPECT_EQ(m_engine.GetFrameReference(57)->frame, 57u);

    m_engine.ReleaseFiles();
    EXPECT_FALSE(m_engine.IsOpen() || IsFileInUse(m_folder / "moved/best.000"));
    EXPECT_FALSE(m_engine.ReopenFiles());
    EXPECT_TRUE(FramesOf(m_engine) == m_frames);
}

// Runs are preferred to the records; but every frame also has its record in the data file, so runs
// that can't be followed cost no frame: the records are read instead.
TEST_F(Reference, RunsArePreferredToRecordsWhichStandInWhereTheRunsCantBeFollowed) {
    // The first run's chunk: "REFI", the name's length N, the name, the count, the places.
    const auto runAt = [](Bytes& avi) { return FindCode(avi, "REFI"); };
    const auto countAt = [&](Bytes& avi) {
        return runAt(avi) + 8 + LoadLe<std::uint32_t>(&avi[runAt(avi) + 4]);
    };
    // Runs that can't be followed for damage alone are the file's damaged index; a run's file that
    // can't be found is told by its name, and the records give the frames as well.
    const auto damagedIndex = [](const fs::path& avi) {
        return "The file's index is damaged. 2 whole frames were found in it.\n\n" + avi.native();
    };
    const auto missing = StartsWith("参照元のファイルが見つかりません。");
    const auto indexDamaged = [&](const fs::path& avi) { return ElementsAre(damagedIndex(avi)); };
    const auto fileMissing = [&](const fs::path&) { return ElementsAre(missing); };
    const auto both = [&](const fs::path& avi) { return ElementsAre(missing, damagedIndex(avi)); };
    const auto nothing = [](const fs::path&) { return ElementsAre(); };
    const auto garbleName = [&](Bytes& avi) {
        std::mt19937 bytes(5);
        const std::size_t name = FindCode(avi, "source.avi", runAt(avi));
        for (std::size_t at = name; at < name + 10; ++at) avi[at] = static_cast<std::uint8_t>(bytes());
    };
    using Told = std::function<testing::Matcher<std::vector<std::string>>(const fs::path&)>;
    const struct {
        const char* what;
        int listed;
        std::function<void(Bytes&)> damage;
        Told told;
    } cases[] = {
        {"whole runs, which are followed", 2, {}, nothing},
        {"the runs list a frame less", 1, {}, indexDamaged},
        {"the runs list a frame more", 3, {}, indexDamaged},
        {"random bytes over the first run's file name", 2, garbleName, fileMissing},
        {"random bytes over the only run's file name, which lists a frame less", 1, garbleName, both},
        {"the first run's place past its file's end", 2,
         [&](Bytes& avi) { StoreLe<std::uint32_t>(&avi[countAt(avi) + 4], 0xFFFF0000); }, indexDamaged},
        {"the first run's count damaged", 2, [&](Bytes& avi) { avi[countAt(avi)] = 7; }, indexDamaged},
        {"the second run's id damaged", 2,
         [&](Bytes& avi) { avi[FindCode(avi, "REFI", runAt(avi) + 1)] = 'X'; }, indexDamaged},
    };
    int row = 0;
    for (const auto& [what, listed, damage, told] : cases) {
        SCOPED_TRACE(what);
        const std::string name = Format("copy%d", row++);
        const fs::path file = WriteWithRuns(name + ".avi", m_folder / "source.avi", listed);
        if (damage) {
            Bytes avi = ReadBytes(file);
            damage(avi);
            WriteBytes(file, avi);
        }
        const std::size_t before = m_ui.Messages().size();
        const bool opened = m_engine.Open(file);
        EXPECT_TRUE(opened);
        const std::vector<std::string> messages = m_ui.Messages();
        EXPECT_THAT(std::vector(messages.begin() + before, messages.end()), told(file));
        if (!opened) continue;
        EXPECT_TRUE(FramesOf(m_engine) == (Frames{m_frames[1], m_frames[2]}));
        const bool areWhole = !damage && listed == 2;
        EXPECT_EQ(m_engine.GetPieceFile(1)->GetFileName(),
                  m_folder / (areWhole ? "source.avi" : name + ".000"));
        m_engine.Open({});
    }
}

// The run's file that can't be found is told, though the data file gives every frame.
TEST_F(Reference, MissingSourceIsReportedAndNotMistakenForTheAviItself) {
    ASSERT_TRUE(m_engine.Open(WriteWithRuns("copy.avi", "/gone/copy.avi")));
    EXPECT_TRUE(m_ui.Showed("参照元のファイルが見つかりません。"));
    EXPECT_TRUE(m_ui.Showed("/gone/copy.avi"));
    EXPECT_FALSE(m_ui.Showed(kUnusableAvi));
    EXPECT_TRUE(FramesOf(m_engine) == (Frames{m_frames[1], m_frames[2]}));
    EXPECT_EQ(m_engine.GetPieceFile(0)->GetFileName(), m_folder / "copy.000");
}

TEST_F(Reference, MovedFilesAreLookedForInOrder) {
    const fs::path stored = m_folder / "old/a.VID.0000BEEF.000";
    const fs::path avi = m_folder / "new/b.avi";
    const CDriveList drives({{m_folder / "first", 1}, {m_folder / "second", 0xBEEF}});
    const std::vector<fs::path> places{
        m_folder / "new" / stored.filename(), stored,
        OnDrive(m_folder / "second", stored), m_folder / "new/b.000",
        OnDrive(m_folder / "first", stored),  OnDrive(m_folder / "second", m_folder / "new/b.000")};
    for (const fs::path& place : places) {
        fs::create_directories(place.parent_path());
        WriteBytes(place, {});
    }
    for (const fs::path& place : places) {
        EXPECT_EQ(RelinkReferencedFile(stored, avi, drives), place);
        fs::remove(place);
    }

    // The second byte of this character is a backslash in code page 932.
    WriteBytes(m_folder / "new/表示.000", {});
    EXPECT_EQ(RelinkReferencedFile(*ToCodePage932("D:\\clips\\表示.000"), avi, drives),
              m_folder / "new/表示.000");
}

TEST_F(Reference, ADamagedRecordCostsOnlyItsOwnFrame) {
    // A capture's records after the first that can be read are not read, since its data file
    // holds the frames in order; a save's are each read.
    const auto random = [](ByteSpan record) {
        std::mt19937 bytes(7);
        for (std::uint8_t& byte : record) byte = static_cast<std::uint8_t>(bytes());
    };
    const auto tag = [](ByteSpan record) { record[0] = 'X'; };
    const auto nameLength = [](ByteSpan record) { ++record[12]; };
    const auto elsewhereInTheDataFile = [](ByteSpan record) { ++record[8]; };
    // Every field stays in order, but the name, whose file name and extension are garbled, leads to
    // no file, beside the AVI or anywhere else.
    const auto randomInTheName = [](ByteSpan record) {
        std::mt19937 bytes(7);
        std::uint8_t* const end = record.data() + 16 + LoadLe<std::uint32_t>(&record[12]);
        std::generate(end - 10, end, [&] { return static_cast<std::uint8_t>(1 + bytes() % 255); });
    };
    const struct {
        bool isCapture;
        std::vector<int> records;  ///< From the last, so that the others are still found.
        std::function<void(ByteSpan)> damage;
        int lost;  ///< None where it is -1.
    } cases[] = {{true, {0}, random, 0},
                 {true, {0}, tag, 0},
                 {true, {0}, elsewhereInTheDataFile, 0},
                 {true, {5, 0}, tag, 0},
                 {true, {0}, randomInTheName, 0},
                 {true, {35}, randomInTheName, -1},
                 {false, {35}, randomInTheName, 35},
                 {false, {35}, random, 35},
                 {false, {35}, tag, 35},
                 {false, {35}, nameLength, 35},
                 {false, {35}, elsewhereInTheDataFile, 35},
                 {false, {69}, random, 69}};
    for (const auto& [isCapture, records, damage, lost] : cases) {
        SCOPED_TRACE(testing::Message() << "capture " << isCapture << ", frame " << lost);
        m_engine.Open({});
        Bytes avi = ReadBytes(WriteAvi("take.avi", m_frames, {.reference = true, .isCapture = isCapture}));
        for (const int record : records) damage(RecordOf(avi, record));
        WriteBytes(m_folder / "take.avi", avi);

        ASSERT_TRUE(m_engine.Open(m_folder / "take.avi"));
        ASSERT_EQ(m_engine.GetFrameCount(), 70);
        Bytes frame(FrameBytes(Standard::Ntsc));
        for (int i = 0; i < 70; ++i) {
            ASSERT_EQ(m_engine.ReadFrameDirect(i, frame), i != lost) << i;
            if (i != lost) {
                ASSERT_TRUE(frame == m_frames[i]) << i;
            }
        }
        EXPECT_EQ(SoundOf(m_engine), SoundIn(m_frames)) << "the sound stream is whole";
        EXPECT_THAT(m_ui.Messages(), IsEmpty()) << "a save tells of the frame that it can't read";
    }

    // With no record left that can be read, the file holds nothing to show.
    m_engine.Open({});
    Bytes avi = ReadBytes(WriteAvi("take.avi", std::span(m_frames).first(2), {.reference = true}));
    for (const int frame : {1, 0}) tag(RecordOf(avi, frame));
    WriteBytes(m_folder / "take.avi", avi);
    EXPECT_FALSE(m_engine.Open(m_folder / "take.avi"));
    EXPECT_TRUE(m_ui.Showed(kUnusableAvi));
}

// A record that can't be read keeps its frame's place, black: where the file's damage is told as it
// opens, that frame is no whole frame found in it.
TEST_F(Reference, ARecordThatCantBeReadCountsForNoWholeFrame) {
    Bytes avi = ReadBytes(WriteAvi("take.avi", m_frames, {.reference = true}));
    RecordOf(avi, 0)[0] = 'X';
    // The file ends inside the index's last entry.
    avi.pop_back();
    WriteBytes(m_folder / "take.avi", avi);

    ASSERT_TRUE(m_engine.Open(m_folder / "take.avi"));
    EXPECT_EQ(m_engine.GetFrameCount(), 70);
    EXPECT_THAT(m_ui.Messages(), ElementsAre(HasSubstr("cut short. 69 whole frames")));
}

TEST_F(Reference, EachRecordOfACaptureGivesItsOwnFrameWhereverTheIndexPutsIt) {
    // A copy of a record in front of the others moves each of them one entry on, and the last one,
    // which no entry names now, is found behind them; swapped entries swap their frames. The data
    // file's order stands only for a record that can't be read.
    const auto chunkOf = [](Bytes& avi, int frame) {
        const std::size_t at = static_cast<std::size_t>(RecordOf(avi, frame).data() - avi.data()) - 8;
        return Bytes(avi.begin() + static_cast<std::ptrdiff_t>(at),
                     avi.begin() + static_cast<std::ptrdiff_t>(at + 8 + LoadLe<std::uint32_t>(&avi[at + 4])));
    };
    const auto copyInFront = [&](int copied) {
        return [&, copied](Bytes& avi) {
            const Bytes chunk = chunkOf(avi, copied);
            avi.insert(avi.begin() + (RecordOf(avi, 0).data() - avi.data()) - 8, chunk.begin(), chunk.end());
        };
    };
    const auto swapEntries = [](int a, int b) {
        return [a, b](Bytes& avi) {
            const std::size_t first = FindCode(avi, "idx1") + 8;
            const auto entry = [&](int frame) {
                return avi.begin() + static_cast<std::ptrdiff_t>(first + 16 * frame);
            };
            std::swap_ranges(entry(a), entry(a) + 16, entry(b));
        };
    };
    const auto inOrder = [](std::vector<int> frames, int from, int to, std::pair<int, int> swapped = {}) {
        for (int i = from; i < to; ++i) frames.push_back(i);
        std::swap(frames[swapped.first], frames[swapped.second]);
        return frames;
    };
    // Where each frame's `idx1` entry starts, by the frame's number among the video entries.
    const auto frameEntryOf = [](Bytes& avi) {
        std::vector<std::size_t> frameEntries;
        for (std::size_t at = FindCode(avi, "idx1") + 8; at + 16 <= avi.size(); at += 16) {
            if (AsText(avi).substr(at, 4) == "00db") frameEntries.push_back(at);
        }
        return [&avi, frameEntries](int frame) {
            return avi.begin() + static_cast<std::ptrdiff_t>(frameEntries.at(frame));
        };
    };
    // A size that leads past the file leaves the walk no way over the record, which the entry that
    // names it still gives, away from the records beside it.
    const auto swappedWithASizeLeadingNowhere = [&](Bytes& avi) {
        swapEntries(13, 14)(avi);
        StoreLe<std::uint32_t>(RecordOf(avi, 13).data() - 4, 0xFFFFFFF0);
    };
    // The same, with random bytes over the entries in front of the two but their ids, and the size
    // of the record that the first of them names leading nowhere: that record is still the one its
    // entry names, whose place and size fill the bytes up to the record behind it. The records that
    // the damaged entries stood for go before it, as the entries did.
    const auto swappedWithASizeLeadingNowhereBehindGarbledEntries = [&](Bytes& avi) {
        const auto entry = frameEntryOf(avi);
        std::uint8_t garble = 0x5B;
        for (auto at = entry(6) + 4; at != entry(13); ++at)
            *at = garble = static_cast<std::uint8_t>(garble * 37 + 11);
        swapEntries(13, 14)(avi);
        StoreLe<std::uint32_t>(RecordOf(avi, 14).data() - 4, 0xFFFFFFF0);
    };
    // A record that can't be read stands for the data file's frame after the one that the record
    // before it in the file gives, not the one before it in the index.
    const auto swappedFarWithTheRecordBehindOneDamaged = [&](Bytes& avi) {
        const auto entry = frameEntryOf(avi);
        std::swap_ranges(entry(5), entry(5) + 16, entry(30));
        RecordOf(avi, 6)[0] = 'X';
    };
    // The copy leaves the record behind it named by no entry, and the movie list still holds it
    // whole in its place: the damaged record after it follows that one, not the copy.
    const auto copiedOverTheNextWithTheRecordBehindDamaged = [&](Bytes& avi) {
        const auto entry = frameEntryOf(avi);
        std::copy(entry(5), entry(5) + 16, entry(6));
        RecordOf(avi, 7)[0] = 'X';
    };
    // A stray copy of a later record stands just in front of a record that can't be read, with the
    // lists grown to hold it and each entry still at its own record. The copy plays where it
    // stands; the damaged record follows on from the records behind it, not from the copy.
    const auto strayCopyInFrontOfADamagedRecord = [&](Bytes& avi) {
        const Bytes chunk = chunkOf(avi, 40);
        const std::size_t at = static_cast<std::size_t>(RecordOf(avi, 10).data() - avi.data()) - 8;
        const std::size_t movi = FindCode(avi, "movi");
        const std::size_t index = FindCode(avi, "idx1");
        const auto grow = [&](std::size_t field) {
            StoreLe<std::uint32_t>(
                &avi[field], LoadLe<std::uint32_t>(&avi[field]) + static_cast<std::uint32_t>(chunk.size()));
        };
        // The entries' offsets count from the file's start or from the movie list, as the first says.
        const std::size_t first = index + 8;
        const std::size_t base =
            RecordOf(avi, 0).data() - avi.data() - 8 - LoadLe<std::uint32_t>(&avi[first + 8]);
        for (std::size_t entry = first; entry + 16 <= first + LoadLe<std::uint32_t>(&avi[index + 4]);
             entry += 16) {
            if (base + LoadLe<std::uint32_t>(&avi[entry + 8]) >= at) grow(entry + 8);
        }
        grow(4);
        grow(movi - 4);
        avi.insert(avi.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
        RecordOf(avi, 11)[0] = 'X';
    };
    // A record zeroed, header and all, stands in no place of its own for the damaged record behind it
    // to follow on from, yet the frame that its entry gives still lies between them.
    const auto zeroedWithTheRecordBehindDamaged = [&](Bytes& avi) {
        const ByteSpan behind = RecordOf(avi, 6);
        const ByteSpan zeroed = RecordOf(avi, 5);
        behind[0] = 'X';
        std::fill(zeroed.data() - 8, zeroed.data() + LoadLe<std::uint32_t>(zeroed.data() - 4), 0);
    };
    // A record's header one byte short of its entry's even size ends where the entry's chunk would,
    // its pad byte taking the record's last byte: the record is the entry's, not the frame dropped
    // beside it, whose entry names no chunk.
    const auto oddHeaderBesideADroppedFrame = [&](Bytes& avi) {
        StoreLe<std::uint32_t>(&*frameEntryOf(avi)(16) + 12, 0);
        std::uint8_t* const size = RecordOf(avi, 17).data() - 4;
        ASSERT_EQ(LoadLe<std::uint32_t>(size) % 2, 0u);
        StoreLe<std::uint32_t>(size, LoadLe<std::uint32_t>(size) - 1);
    };
    // Frame 2's entry left naming the first record, its id's last byte and its flags zeroed, and
    // zeros over the index from the second byte of frame 40's id to the first of frame 43's offset:
    // the record that frame 2's entry no longer names lies beside an entry out of order, and the
    // zeroed entries stand for the four records between frames 39 and 44 whole in the list. Those
    // are the run's, not room for the record beside the entry out of order.
    const auto anEarlierRecordNamedAndEntriesZeroedLater = [&](Bytes& avi) {
        const auto entry = frameEntryOf(avi);
        ASSERT_EQ(entry(43) - entry(40), 16 * 3);
        std::copy_n(entry(0) + 8, 4, entry(2) + 8);
        std::fill_n(entry(2) + 3, 5, std::uint8_t{0});
        std::fill(entry(40) + 1, entry(43) + 9, std::uint8_t{0});
    };
    // A record whose header's size leads nowhere, and whose name's length is damaged too, so that
    // nothing tells how long it is: the walk can't read it.
    const auto unreadable = [&](Bytes& avi, int record, std::uint32_t size) {
        StoreLe<std::uint32_t>(RecordOf(avi, record).data() - 4, size);
        StoreLe<std::uint32_t>(RecordOf(avi, record).data() + 12, 0xFFFF);
    };
    // The same, and the walk can't read the run's hole whole: one of its records can't be read, and
    // no entry names it. The records that it does read are still the run's.
    const auto entriesZeroedLaterOverARecordThatCantBeRead = [&](Bytes& avi) {
        anEarlierRecordNamedAndEntriesZeroedLater(avi);
        unreadable(avi, 41, 0xFFFFFFF0);
    };
    // The same, but the record's name is whole: it gives the record its size, which ends right
    // where the walk goes on, so the record is read in its place, a frame of the run.
    const auto entriesZeroedLaterOverARecordWhoseSizeLeadsNowhere = [&](Bytes& avi) {
        anEarlierRecordNamedAndEntriesZeroedLater(avi);
        StoreLe<std::uint32_t>(RecordOf(avi, 41).data() - 4, 0xFFFFFFF0);
    };
    // Frame 2's entry as above, frame 40's offset leading past the file, the entries of frames 41
    // and 42 zeroed whole and record 41 unreadable: the run's hole can't be read whole,
    // and its records are no room for the record beside the entry out of order, which then would
    // show each frame from 3 to 40 the record before its own. Frame 40's entry stands for the record
    // after the one before it; the run's room goes to the hole's first record, right behind it.
    const auto entriesZeroedInAHoleThatCantBeRead = [&](Bytes& avi) {
        const auto entry = frameEntryOf(avi);
        std::copy_n(entry(0) + 8, 4, entry(2) + 8);
        std::fill_n(entry(2) + 3, 5, std::uint8_t{0});
        StoreLe<std::uint32_t>(&*entry(40) + 8, 0xFFFFFF00);
        std::fill(entry(41), entry(43), std::uint8_t{0});
        unreadable(avi, 41, 0x7FFFFFF0);
    };
    // Frame 2's entry as above, frame 40's entry 16 bytes longer, the entries of frames 41 and 42
    // deleted from the index rather than zeroed and record 41 unreadable: the hole
    // holds more records than entries, and those that frame 40's entry doesn't take are its own, as
    // a zeroed run's are, not room for the record beside the entry out of order.
    const auto entriesDeletedInAHoleThatCantBeRead = [&](Bytes& avi) {
        const auto entry = frameEntryOf(avi);
        std::copy_n(entry(0) + 8, 4, entry(2) + 8);
        std::fill_n(entry(2) + 3, 5, std::uint8_t{0});
        StoreLe<std::uint32_t>(&*entry(40) + 12, LoadLe<std::uint32_t>(&*entry(40) + 12) + 16);
        avi.erase(entry(41), entry(43));
        const std::size_t index = FindCode(avi, "idx1");
        StoreLe<std::uint32_t>(&avi[index + 4], LoadLe<std::uint32_t>(&avi[index + 4]) - 32);
        StoreLe<std::uint32_t>(&avi[4], static_cast<std::uint32_t>(avi.size() - 8));
        unreadable(avi, 41, 0x7FFFFFF0);
    };
    // Frame 2's entry as above, the entries of frames 40 and 41 zeroed and frame 42's a dropped
    // frame: a zeroed entry takes a record of its hole however the dropped frame beside it counts.
    const auto entriesZeroedLaterBesideADroppedFrame = [&](Bytes& avi) {
        const auto entry = frameEntryOf(avi);
        std::copy_n(entry(0) + 8, 4, entry(2) + 8);
        std::fill_n(entry(2) + 3, 5, std::uint8_t{0});
        std::fill(entry(40), entry(42), std::uint8_t{0});
        StoreLe<std::uint32_t>(&*entry(42) + 12, 0);
    };
    // A filler that another program put at the start of the movie list, the lists grown to hold it,
    // as long as the "movi" code's offset and 14 records, so that offsets counted from the code name
    // records 14 entries on; and frame 20's entry zero-sized, a dropped frame that repeats frame 19.
    // The first entry names the filler from the file's start, and all count from its end.
    const auto fillerInFrontAndADroppedFrame = [&](Bytes& avi) {
        const std::size_t code = FindCode(avi, "movi");
        const std::uint32_t recordChunk = 8 + LoadLe<std::uint32_t>(RecordOf(avi, 0).data() - 4);
        Bytes filler(code + 14 * recordChunk);
        std::ranges::copy(std::string_view("JUNK"), filler.begin());
        StoreLe<std::uint32_t>(&filler[4], static_cast<std::uint32_t>(filler.size() - 8));
        StoreLe<std::uint32_t>(&*frameEntryOf(avi)(20) + 12, 0);
        avi.insert(avi.begin() + static_cast<std::ptrdiff_t>(code + 4), filler.begin(), filler.end());
        for (const std::size_t size : {std::size_t{4}, code - 4})
            StoreLe<std::uint32_t>(
                &avi[size], LoadLe<std::uint32_t>(&avi[size]) + static_cast<std::uint32_t>(filler.size()));
    };
    // Zeros over the index from frame 16's offset to frame 17's, a record later whose size leads
    // nowhere, and a stray chunk in front of the record before it, with neither the lists nor the
    // index grown for it: the entries behind the stray chunk name no record, the walk reads nothing
    // behind the record that leads nowhere, and each of those entries keeps its own place as a frame
    // that takes none of the records found. The run's hole was read whole: both of its records are
    // the run's frames.
    const auto entriesZeroedAndARecordLeadingNowhereBehindAStrayChunk = [&](Bytes& avi) {
        const auto entry = frameEntryOf(avi);
        std::fill(entry(16) + 8, entry(17) + 11, std::uint8_t{0});
        StoreLe<std::uint32_t>(RecordOf(avi, 36).data() - 4, 0xFFFFFFF0);
        const Bytes stray{'0', '0', 'd', 'c', 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        avi.insert(avi.begin() + (RecordOf(avi, 35).data() - avi.data()) - 8, stray.begin(), stray.end());
    };
    // Frame 2's entry zero-sized and swapped with frame 3's, and record 2's id made one of no
    // stream: the zero-sized entry, out of order, stands at the start of a record that no other
    // entry names, and is that record's entry, its size lost.
    const auto zeroSizedAndSwappedWithItsRecordsIdDamaged = [&](Bytes& avi) {
        const auto entry = frameEntryOf(avi);
        StoreLe<std::uint32_t>(&*entry(2) + 12, 0);
        std::swap_ranges(entry(2), entry(2) + 16, entry(3));
        *(RecordOf(avi, 2).data() - 8) = ' ';
    };
    // Zeros over the place and size of the last frame's entry: a zero-sized entry at a place where
    // no chunk starts is no writer's dropped frame, but the entry of the record that no other
    // names, behind the last that one does.
    const auto lastEntrysPlaceAndSizeZeroed = [&](Bytes& avi) {
        const auto entry = frameEntryOf(avi);
        std::fill_n(entry(69) + 8, 8, std::uint8_t{0});
    };
    // Record 7's header size grown to end where record 8's chunk does, and frame 7's entry copied
    // over frame 8's: record 7 is as long as its name makes it, and both entries name it there.
    const auto sizeOverTheNextRecordAndCopiedOverTheNext = [&](Bytes& avi) {
        std::uint8_t* const size = RecordOf(avi, 7).data() - 4;
        StoreLe<std::uint32_t>(size, 2 * LoadLe<std::uint32_t>(size) + 8);
        const auto entry = frameEntryOf(avi);
        std::copy(entry(7), entry(7) + 16, entry(8));
    };
    // Bytes written twice over the last sound chunk, with no size changed: the list's size then leads
    // into bytes of the copy far in front of the index. The index behind them still names every
    // record in its place, swapped entries and all.
    const auto lastSoundChunk = [](const Bytes& avi) {
        const std::size_t index = FindCode(avi, "idx1");
        const std::size_t at = AsText(avi).rfind("01wb", index);
        EXPECT_EQ(at + 8 + LoadLe<std::uint32_t>(&avi[at + 4]), index) << "the chunk in front of the index";
        return std::pair(at + 8, index);
    };
    const auto swappedWithBytesWrittenTwiceInFrontOfTheIndex = [&](Bytes& avi) {
        const auto entry = frameEntryOf(avi);
        std::swap_ranges(entry(2), entry(2) + 16, entry(3));
        const std::size_t index = FindCode(avi, "idx1");
        StoreLe<std::uint32_t>(&avi[index + 4], LoadLe<std::uint32_t>(&avi[index + 4]) + 100);
        const auto [body, end] = lastSoundChunk(avi);
        const Bytes twice(avi.begin() + static_cast<std::ptrdiff_t>(body + 1000),
                          avi.begin() + static_cast<std::ptrdiff_t>(end - 1000));
        avi.insert(avi.begin() + static_cast<std::ptrdiff_t>(end - 1000), twice.begin(), twice.end());
    };
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
        std::vector<int> frames;
        /// What the user is told, where the frames alone don't show it.
        const char* told = nullptr;
    } cases[] = {
        {"a copy of the third record in front", copyInFront(2), inOrder({2}, 0, 70)},
        {"a copy of a later record in front", copyInFront(40), inOrder({40}, 0, 70)},
        {"entries swapped", swapEntries(1, 3), inOrder({0, 3, 2, 1}, 4, 70)},
        {"entries swapped, bytes written twice in front of the index",
         swappedWithBytesWrittenTwiceInFrontOfTheIndex, inOrder({}, 0, 70, {2, 3})},
        {"entries swapped, one record's size leading nowhere", swappedWithASizeLeadingNowhere,
         inOrder({}, 0, 70, {13, 14})},
        {"entries swapped behind garbled ones, one record's size leading nowhere",
         swappedWithASizeLeadingNowhereBehindGarbledEntries, inOrder({}, 0, 70, {13, 14})},
        {"entries swapped far apart, the record behind one damaged", swappedFarWithTheRecordBehindOneDamaged,
         inOrder({}, 0, 70, {5, 30})},
        {"an entry copied over the next, the record behind that one damaged",
         copiedOverTheNextWithTheRecordBehindDamaged, inOrder({0, 1, 2, 3, 4, 5, 5}, 7, 70)},
        {"a stray copy of a later record in front of a damaged one", strayCopyInFrontOfADamagedRecord,
         inOrder({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 40}, 10, 70)},
        {"an entry zero-sized and swapped with the next, its record's id damaged",
         zeroSizedAndSwappedWithItsRecordsIdDamaged, inOrder({0, 1, 3, 2}, 4, 70)},
        {"a record's size over the next record, its entry copied over the next",
         sizeOverTheNextRecordAndCopiedOverTheNext, inOrder({0, 1, 2, 3, 4, 5, 6, 7, 7}, 9, 70)},
        {"a record zeroed, the one behind it damaged", zeroedWithTheRecordBehindDamaged, inOrder({}, 0, 70)},
        {"a record zeroed, the one behind it damaged, entries swapped far away",
         [&](Bytes& avi) {
             zeroedWithTheRecordBehindDamaged(avi);
             const auto entry = frameEntryOf(avi);
             std::swap_ranges(entry(30), entry(30) + 16, entry(50));
         },
         inOrder({}, 0, 70, {30, 50})},
        {"a record's header a pad byte short beside a dropped frame", oddHeaderBesideADroppedFrame,
         inOrder({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15}, 17, 70)},
        {"a filler in front that offsets from the code lead past, a dropped frame behind it",
         fillerInFrontAndADroppedFrame,
         [&] {
             std::vector<int> frames = inOrder({}, 0, 70);
             frames[20] = 19;
             return frames;
         }()},
        {"an entry naming an earlier record, entries zeroed later", anEarlierRecordNamedAndEntriesZeroedLater,
         inOrder({0, 1, 0}, 3, 70)},
        {"entries zeroed later over a record that can't be read", entriesZeroedLaterOverARecordThatCantBeRead,
         [&] {
             std::vector<int> frames = inOrder({0, 1, 0}, 3, 70);
             frames.erase(frames.begin() + 41);
             return frames;
         }()},
        {"entries zeroed later over a record whose size leads nowhere",
         entriesZeroedLaterOverARecordWhoseSizeLeadsNowhere, inOrder({0, 1, 0}, 3, 70)},
        {"the last entry's place and size zeroed", lastEntrysPlaceAndSizeZeroed, inOrder({}, 0, 70)},
        {"entries zeroed later beside a dropped frame", entriesZeroedLaterBesideADroppedFrame,
         inOrder({0, 1, 0}, 3, 70)},
        {"entries zeroed in a hole that can't be read", entriesZeroedInAHoleThatCantBeRead,
         [&] {
             std::vector<int> frames = inOrder({0, 1, 0}, 3, 70);
             frames[42] = 40;
             frames.erase(frames.begin() + 41);
             return frames;
         }(),
         "The file's index is damaged. 69 whole frames were found in it."},
        {"entries zeroed, a record leading nowhere behind a stray chunk",
         entriesZeroedAndARecordLeadingNowhereBehindAStrayChunk, inOrder({}, 0, 70)},
        {"entries deleted in a hole that can't be read", entriesDeletedInAHoleThatCantBeRead,
         [&] {
             std::vector<int> frames = inOrder({0, 1, 0}, 3, 70);
             frames[41] = 40;
             return frames;
         }(),
         "The file's index is damaged. 70 whole frames were found in it."}};
    for (const auto& [what, damage, frames, told] : cases) {
        SCOPED_TRACE(what);
        m_engine.Open({});
        Bytes avi = ReadBytes(WriteAvi("take.avi", m_frames, {.reference = true}));
        damage(avi);
        WriteBytes(m_folder / "take.avi", avi);

        ASSERT_TRUE(m_engine.Open(m_folder / "take.avi"));
        Frames expected;
        for (const int frame : frames) expected.push_back(m_frames[frame]);
        EXPECT_TRUE(FramesOf(m_engine) == expected);
        if (told) {
            EXPECT_TRUE(m_ui.Showed(told));
        }
    }
}

// The index gives each record's place and size, so a record whose chunk header says another size
// still gives its frame.
TEST_F(Reference, ARecordBehindADamagedChunkHeaderStillGivesItsFrame) {
    for (const std::uint32_t size : {0u, 1000u}) {
        SCOPED_TRACE(size);
        m_engine.Open({});
        Bytes avi = ReadBytes(WriteAvi("take.avi", m_frames, {.reference = true, .isCapture = false}));
        StoreLe<std::uint32_t>(RecordOf(avi, 35).data() - 4, size);
        WriteBytes(m_folder / "take.avi", avi);

        ASSERT_TRUE(m_engine.Open(m_folder / "take.avi"));
        Bytes frame(FrameBytes(Standard::Ntsc));
        EXPECT_TRUE(m_engine.ReadFrameDirect(35, frame) && frame == m_frames[35]);
    }
}

// A record's chunk header whose size is a few bytes off, or whose id is no longer a chunk's, costs
// no frame and moves none: the chunks behind it stand where they stood, whether the index names
// them, is damaged too, or is gone.
TEST_F(Reference, ARecordWhoseChunkHeaderIsDamagedCostsNoFrameWithTheIndexDamagedToo) {
    const auto recordSize = [](int record, std::uint32_t size) {
        return [=](Bytes& avi) { StoreLe<std::uint32_t>(RecordOf(avi, record).data() - 4, size); };
    };
    const auto sizeOverTheNextRecord = [](int record) {
        return [=](Bytes& avi) {
            std::uint8_t* const size = RecordOf(avi, record).data() - 4;
            StoreLe<std::uint32_t>(size, 2 * LoadLe<std::uint32_t>(size) + 8);
        };
    };
    const auto idx1 = [](Bytes& avi) { return FindCode(avi, "idx1", FindCode(avi, "movi")); };
    const auto idx1Size = [&](std::int64_t change) {
        return [=](Bytes& avi) {
            const std::size_t size = idx1(avi) + 4;
            StoreLe<std::uint32_t>(&avi[size],
                                   static_cast<std::uint32_t>(LoadLe<std::uint32_t>(&avi[size]) + change));
        };
    };
    const auto idx1IdChanged = [&](Bytes& avi) { avi[idx1(avi) + 3] = 'x'; };
    const auto noIdx1 = [&](Bytes& avi) { StoreLe<std::uint32_t>(&avi[idx1(avi) + 4], 0); };
    const auto cutInIdx1 = [](Bytes& avi) { avi.pop_back(); };
    const auto firstOffsetZeroed = [&](Bytes& avi) { StoreLe<std::uint32_t>(&avi[idx1(avi) + 16], 0); };
    // The first entries' ids zeroed and the first one's size garbage, with a record behind them
    // whose id is no chunk's: the entries that are left name it.
    const auto firstEntriesLost = [&](Bytes& avi) {
        const std::size_t entries = idx1(avi) + 8;
        StoreLe<std::uint32_t>(&avi[entries + 12], 0xC2001234);
        std::fill_n(avi.begin() + static_cast<std::ptrdiff_t>(entries + 16), 16 * 10, std::uint8_t{0});
        *(RecordOf(avi, 40).data() - 8) = 0x01;
    };
    // A name's last characters and the zero behind them look like a chunk header, but are none. The
    // name of the data file is of a length that leaves no byte behind its zero but padding.
    std::string take = "t";
    while ((m_folder / (take + ".000")).native().size() % 4 != 0) take += 'a';
    const auto sizeToTheNamesEnd = [](Bytes& avi) {
        const ByteSpan record = RecordOf(avi, 0);
        StoreLe<std::uint32_t>(record.data() - 4, 12 + LoadLe<std::uint32_t>(&record[12]));
    };
    // Its "aa.0" and "00" with the zero and the padding behind them are a header of 12,336 bytes.
    const auto sizeIntoTheNameOf = [](int recordNumber) {
        return [=](Bytes& avi) {
            const ByteSpan record = RecordOf(avi, recordNumber);
            StoreLe<std::uint32_t>(record.data() - 4, 10 + LoadLe<std::uint32_t>(&record[12]));
        };
    };
    const auto sizeIntoTheName = sizeIntoTheNameOf(0);
    // The ids of the filler before the movie list and of the list itself, a bit of each changed.
    const auto fillerAndListIdsChanged = [](Bytes& avi) {
        avi[FindCode(avi, "JUNK") + 1] ^= 0x40;
        avi[FindCode(avi, "movi") - 5] ^= 0x80;
    };
    // The file cut `behind` bytes behind a record.
    const auto cutBehindRecord = [](int recordNumber, std::size_t behind) {
        return [=](Bytes& avi) {
            const ByteSpan record = RecordOf(avi, recordNumber);
            avi.resize(static_cast<std::size_t>(record.data() - avi.data()) +
                       LoadLe<std::uint32_t>(record.data() - 4) + behind);
        };
    };
    const auto idx1SizeHuge = [&](Bytes& avi) { StoreLe<std::uint32_t>(&avi[idx1(avi) + 4], 0xFFFFFFF0); };
    // A filler put before the last records by another program, which grew no size.
    const auto fillerBeforeTheLastRecords = [](Bytes& avi) {
        const auto at = RecordOf(avi, 67).data() - 8 - avi.data();
        Bytes filler(8 + 3110);
        std::ranges::copy(std::string_view("JUNK"), filler.begin());
        StoreLe<std::uint32_t>(&filler[4], 3110);
        avi.insert(avi.begin() + at, filler.begin(), filler.end());
    };
    // Bytes that are no chunk between two records, the lists grown to hold them.
    const auto bytesBetweenRecords = [](Bytes& avi) {
        const auto at = RecordOf(avi, 35).data() - 8 - avi.data();
        constexpr std::uint32_t kBytes = 40;
        avi.insert(avi.begin() + at, kBytes, std::uint8_t{0xEE});
        for (const std::size_t size : {std::size_t{4}, FindCode(avi, "movi") - 4})
            StoreLe<std::uint32_t>(&avi[size], LoadLe<std::uint32_t>(&avi[size]) + kBytes);
    };
    // A filler put at the start of the movie list, the lists grown to hold it: the offsets, which
    // count from the file's start, name bytes of the record before their own, at `from` (from its
    // end where negative). Its last bytes are the name's last characters and zeros, as a header of
    // an empty chunk; at 8 stand "REF " and the data file's place of the frame.
    const auto recordChunkOf = [](Bytes& avi) {
        return std::int64_t{8} + LoadLe<std::uint32_t>(RecordOf(avi, 0).data() - 4);
    };
    const auto insertFillerAtTheStartOfTheMovieList = [](Bytes& avi, std::int64_t chunkBytes) {
        const std::size_t at = FindCode(avi, "movi") + 4;
        const auto bytes = static_cast<std::uint32_t>(chunkBytes - 8);
        Bytes filler(8 + bytes);
        std::ranges::copy(std::string_view("JUNK"), filler.begin());
        StoreLe<std::uint32_t>(&filler[4], bytes);
        avi.insert(avi.begin() + static_cast<std::ptrdiff_t>(at), filler.begin(), filler.end());
        for (const std::size_t size : {std::size_t{4}, FindCode(avi, "movi") - 4})
            StoreLe<std::uint32_t>(
                &avi[size], LoadLe<std::uint32_t>(&avi[size]) + static_cast<std::uint32_t>(filler.size()));
    };
    const auto fillerAtTheStartOfTheMovieList = [=](std::int64_t from) {
        return [=](Bytes& avi) {
            const std::int64_t recordChunk = recordChunkOf(avi);
            insertFillerAtTheStartOfTheMovieList(avi,
                                                 25 * recordChunk - (from < 0 ? recordChunk + from : from));
        };
    };
    // Such a filler as long as the "movi" code's offset and 14 records: the 15th entry, counted from
    // the code, names the first record by chance.
    const auto fillerThatAStaleOffsetLeadsPast = [=](Bytes& avi) {
        const auto codeOffset = static_cast<std::int64_t>(FindCode(avi, "movi"));
        insertFillerAtTheStartOfTheMovieList(avi, codeOffset + 14 * recordChunkOf(avi));
    };
    // A filler put behind the header list by another program, the RIFF size grown to hold it: every
    // offset, counted from the file's start, lies its length before the chunk that it names.
    const auto fillerBehindTheHeaders = [](Bytes& avi) {
        const std::size_t headers = FindCode(avi, "hdrl") - 8;
        const auto at = static_cast<std::ptrdiff_t>(headers + 8 + LoadLe<std::uint32_t>(&avi[headers + 4]));
        Bytes filler(8 + 3562);
        std::ranges::copy(std::string_view("JUNK"), filler.begin());
        StoreLe<std::uint32_t>(&filler[4], 3562);
        avi.insert(avi.begin() + at, filler.begin(), filler.end());
        StoreLe<std::uint32_t>(&avi[4],
                               LoadLe<std::uint32_t>(&avi[4]) + static_cast<std::uint32_t>(filler.size()));
    };
    // The chunk headers of the first records zeroed: the walk can't read where they lie.
    const auto firstRecordHeadersZeroed = [](Bytes& avi) {
        for (int record = 0; record < 30; ++record)
            std::fill_n(RecordOf(avi, record).data() - 8, 8, std::uint8_t{0});
    };
    // The headers of the first sound chunk and of the records on each side of it zeroed: nothing
    // that the walk reads shows where that chunk lies.
    const auto headersAroundTheSoundZeroed = [](Bytes& avi) {
        const std::size_t sound = FindCode(avi, "01wb", FindCode(avi, "movi"));
        std::size_t recordBefore = 0;
        for (std::size_t at = FindCode(avi, "REF "); at < sound; at = FindCode(avi, "REF ", at + 1))
            recordBefore = at - 8;
        for (const std::size_t header :
             {recordBefore, sound, sound + 8 + LoadLe<std::uint32_t>(&avi[sound + 4])})
            std::fill_n(avi.begin() + static_cast<std::ptrdiff_t>(header), 8, std::uint8_t{0});
    };
    // The first sound chunk's size zeroed, and zeros over the index from the first entry's flags to
    // the offset of the 26th: the first entry keeps its id with no place, the others lose theirs, and
    // the entries left give the records' places counted from the file's start.
    const auto soundSizeAndFirstEntriesZeroed = [&](Bytes& avi) {
        StoreLe<std::uint32_t>(&avi[FindCode(avi, "01wb", FindCode(avi, "movi")) + 4], 0);
        const std::size_t entries = idx1(avi) + 8;
        std::fill(avi.begin() + static_cast<std::ptrdiff_t>(entries + 5),
                  avi.begin() + static_cast<std::ptrdiff_t>(entries + 16 * 25 + 12), std::uint8_t{0});
    };
    // The entries of frames 40 to 45 zeroed, ids and all: the list still holds those frames whole
    // between the entries on either side.
    const auto laterEntriesZeroed = [&](Bytes& avi) {
        int frame = 0;
        for (std::size_t entry = idx1(avi) + 8; frame < 46; entry += 16) {
            if (AsText(avi).substr(entry, 4) != "00db") continue;
            if (frame++ >= 40)
                std::fill_n(avi.begin() + static_cast<std::ptrdiff_t>(entry), 16, std::uint8_t{0});
        }
    };
    // Zeros over the index from the last byte of frame 9's entry to the first two bytes of frame
    // 22's id: that entry keeps its place and size, but an id of no stream's, and the list still
    // holds the frames of the run whole between the entries on either side.
    const auto entriesZeroedIntoAnId = [&](Bytes& avi) {
        const std::size_t entries = idx1(avi) + 8;
        ASSERT_EQ(AsText(avi).substr(entries + 16 * 22, 4), "00db");
        std::fill(avi.begin() + static_cast<std::ptrdiff_t>(entries + 16 * 9 + 15),
                  avi.begin() + static_cast<std::ptrdiff_t>(entries + 16 * 22 + 2), std::uint8_t{0});
    };
    // Zeros over the index from the flags of frame 12's entry to the first two bytes of frame 16's
    // id: frame 12's entry keeps its id with no place, and frame 16's its place and size.
    const auto entriesZeroedFromAPlaceIntoAnId = [&](Bytes& avi) {
        const std::size_t entries = idx1(avi) + 8;
        ASSERT_EQ(AsText(avi).substr(entries + 16 * 16, 4), "00db");
        std::fill(avi.begin() + static_cast<std::ptrdiff_t>(entries + 16 * 12 + 6),
                  avi.begin() + static_cast<std::ptrdiff_t>(entries + 16 * 16 + 2), std::uint8_t{0});
    };
    // The records of frames 10 to 20 zeroed with their headers, where their entries still name them
    // side by side.
    const auto recordsZeroed = [](Bytes& avi) {
        const auto header = [&](int record) { return RecordOf(avi, record).data() - 8; };
        std::fill(header(10), header(21), std::uint8_t{0});
    };
    // The records of frames 25 to 29 zeroed with their headers, and the header of the sound chunk
    // behind them: their entries and the sound's name them side by side.
    const auto recordsAndASoundHeaderZeroed = [](Bytes& avi) {
        const std::size_t sound = FindCode(avi, "01wb", FindCode(avi, "movi"));
        std::fill(RecordOf(avi, 25).data() - 8, &avi[sound + 8], std::uint8_t{0});
    };
    // The headers alone of the records from `first` up to, but not including, `last` zeroed, and with
    // `andTheSound` the header of the first sound chunk behind them: the entries still name each
    // chunk where it stands.
    const auto headersZeroed = [](int first, int last, bool andTheSound) {
        return [=](Bytes& avi) {
            for (int record = first; record < last; ++record)
                std::fill_n(RecordOf(avi, record).data() - 8, 8, std::uint8_t{0});
            const auto behind = static_cast<std::size_t>(RecordOf(avi, last - 1).data() - avi.data());
            if (andTheSound)
                std::fill_n(avi.begin() + static_cast<std::ptrdiff_t>(FindCode(avi, "01wb", behind)), 8,
                            std::uint8_t{0});
        };
    };
    // Random bytes over the records of frames 21 to 29 with their headers, and over the header of
    // the sound chunk behind them: their entries and the sound's name them side by side.
    const auto recordsAndASoundHeaderOverwritten = [](Bytes& avi) {
        const std::size_t sound = FindCode(avi, "01wb", FindCode(avi, "movi"));
        std::mt19937 bytes(51);
        std::generate(RecordOf(avi, 21).data() - 8, &avi[sound + 8],
                      [&] { return static_cast<std::uint8_t>(bytes()); });
    };
    // Random bytes over the last frame entry and the two entries before it, ids, places and sizes:
    // the records that they named still stand whole, where no entry names them.
    const auto lastFrameEntriesOverwritten = [&](Bytes& avi) {
        std::size_t last = 0;
        for (std::size_t entry = idx1(avi) + 8; entry + 16 <= avi.size(); entry += 16)
            if (AsText(avi).substr(entry, 4) == "00db") last = entry;
        std::mt19937 bytes(4836);
        std::generate(avi.begin() + static_cast<std::ptrdiff_t>(last - 32),
                      avi.begin() + static_cast<std::ptrdiff_t>(last + 16),
                      [&] { return static_cast<std::uint8_t>(bytes()); });
    };
    // Zeros over the index from the size of frame 31's entry to the first byte of frame 39's place:
    // frame 31's entry keeps its id and place as a dropped frame's, frame 39's its size, and the list
    // still holds the frames of the run whole behind frame 30.
    const auto entriesZeroedFromASizeIntoAPlace = [&](Bytes& avi) {
        const std::size_t entries = idx1(avi) + 8;
        ASSERT_EQ(AsText(avi).substr(entries + 16 * 32, 4), "00db");
        ASSERT_EQ(AsText(avi).substr(entries + 16 * 40, 4), "00db");
        std::fill(avi.begin() + static_cast<std::ptrdiff_t>(entries + 16 * 32 + 12),
                  avi.begin() + static_cast<std::ptrdiff_t>(entries + 16 * 40 + 9), std::uint8_t{0});
    };
    // The bytes from inside the header of record 1 to inside that of record 16 written twice, as a
    // disk that repeats a write leaves them, the lists' sizes kept: the copy holds whole records of
    // frames 2 to 15, and the entries from frame 16 on name places the copy's length before theirs.
    const auto recordsWrittenTwice = [](Bytes& avi) {
        const auto from = RecordOf(avi, 1).data() - 1 - avi.data();
        const auto to = RecordOf(avi, 16).data() - 3 - avi.data();
        const Bytes copy(avi.begin() + from, avi.begin() + to);
        avi.insert(avi.begin() + to, copy.begin(), copy.end());
    };
    // The bytes from `from` past the start of record 60's chunk up to `to` past the start of record
    // 69's chunk written twice, the lists' sizes kept: the copy moves the last sound chunk, behind
    // record 69, past the list's end and the place that its entry names.
    const auto lastRecordsWrittenTwice = [](std::ptrdiff_t from, std::ptrdiff_t to) {
        return [=](Bytes& avi) {
            const auto begin = RecordOf(avi, 60).data() - 8 + from - avi.data();
            const auto end = RecordOf(avi, 69).data() - 8 + to - avi.data();
            const Bytes copy(avi.begin() + begin, avi.begin() + end);
            avi.insert(avi.begin() + end, copy.begin(), copy.end());
        };
    };
    const std::string damagedIndex = "The file's index is damaged. 70 whole frames were found in it.";
    const struct {
        const char* what;
        std::vector<std::function<void(Bytes&)>> damages;
        std::string told;
        /// How many frames stand, from the first: those that the index names, or the list holds whole.
        int frames = 70;
    } cases[] = {
        {"a short size in the middle, no index", {recordSize(21, 40), noIdx1}, damagedIndex},
        {"a size 8 too large, no index", {recordSize(3, 88), noIdx1}, damagedIndex},
        // A size that ends where the record behind it does leads on, but hides that record.
        {"a size over the record behind it, no index", {sizeOverTheNextRecord(21), noIdx1}, damagedIndex},
        // A record's size that leads into its own bytes: the size of the record before leads on.
        {"a short size that a record may have, no index", {recordSize(34, 26), noIdx1}, damagedIndex},
        {"a short size that a record may have, the first offset zeroed",
         {recordSize(34, 26), firstOffsetZeroed},
         damagedIndex},
        // The first record has no record before it to take the size of, and the offsets that now
        // count from the "movi" code name none.
        {"the first record's size one that a record may have, the first offset zeroed",
         {recordSize(0, 26), firstOffsetZeroed},
         damagedIndex},
        // Nor is there a record behind it where the file was cut right behind it, or inside the chunk
        // behind it: its name gives its size. So it does where its size is one that no record has.
        {"the first record's size one that a record may have, the file cut right behind it",
         {cutBehindRecord(0, 0), recordSize(0, 26)},
         "cut short. 1 whole frame",
         1},
        {"the first record's size one that a record may have, the file cut inside the chunk behind it",
         {cutBehindRecord(0, 12), recordSize(0, 26)},
         "cut short. 1 whole frame",
         1},
        {"the first record's size zeroed, the file cut right behind it",
         {cutBehindRecord(0, 0), recordSize(0, 0)},
         "cut short. 1 whole frame",
         1},
        {"the first record's size 4 GB, the file cut behind the records that follow it",
         {cutBehindRecord(9, 0), recordSize(0, 0xFFFFFFFF)},
         "cut short. 10 whole frames",
         10},
        // A size into a record's name leads to text that reads as a header of 12,336 bytes, and no
        // entry names the record behind it.
        {"a size leading into a record's name, the first offset zeroed",
         {sizeIntoTheNameOf(34), firstOffsetZeroed},
         damagedIndex},
        // The offsets name nothing, and the walk met bytes that hide no record.
        {"bytes that are no chunk between records, the first offset zeroed",
         {bytesBetweenRecords, firstOffsetZeroed},
         damagedIndex},
        {"the headers around the first sound chunk zeroed", {headersAroundTheSoundZeroed}, damagedIndex},
        {"a filler at the start of the movie list, the entries naming records' last 8 bytes",
         {fillerAtTheStartOfTheMovieList(-8)},
         damagedIndex},
        {"a filler at the start of the movie list, the entries naming records' bodies",
         {fillerAtTheStartOfTheMovieList(8)},
         damagedIndex},
        {"a filler at the start of the movie list that a stale offset, counted from the code, leads past",
         {fillerThatAStaleOffsetLeadsPast},
         damagedIndex},
        {"a filler behind the headers", {fillerBehindTheHeaders}, damagedIndex},
        // The zeroed records leave the list damaged where the stale entries name them.
        {"records zeroed with their headers, a filler behind the headers",
         {recordsZeroed, fillerBehindTheHeaders},
         damagedIndex},
        // The first entry names the filler, and the offsets count from its end.
        {"a filler at the start of the movie list, the first records' headers zeroed",
         {fillerAtTheStartOfTheMovieList(-8), firstRecordHeadersZeroed},
         damagedIndex},
        {"the ids of the filler and the movie list changed",
         {fillerAndListIdsChanged},
         "headers are damaged"},
        {"idx1 claiming 4 GB, a filler before the last records",
         {idx1SizeHuge, fillerBeforeTheLastRecords},
         damagedIndex},
        // The index names the record by its place and size.
        {"a size 4 KB too large", {recordSize(64, 4176)}, ""},
        // The entries from the copy's end on name their records at its length from their places.
        {"bytes written twice over the first records", {recordsWrittenTwice}, damagedIndex},
        // Behind record 69's first byte, the copy's first bytes make a header of the video stream's
        // number whose size no record has and leads to no chunk: the records inside it stand.
        {"bytes written twice from a record's header into another's",
         {lastRecordsWrittenTwice(0, 1)},
         damagedIndex},
        // The walk can't read the few bytes in front of the copy, too few to hold the sound chunk
        // whose entry names a place among them: it names no chunk there, but the moved one.
        {"bytes written twice from inside a record's id into another's header",
         {lastRecordsWrittenTwice(2, 3)},
         damagedIndex},
        {"the first record's size leading to its name's last characters", {sizeToTheNamesEnd}, ""},
        {"the first record's size leading into its name, over the records behind it", {sizeIntoTheName}, ""},
        {"size 0, idx1 claiming past the file", {recordSize(37, 0), idx1Size(4)}, damagedIndex},
        // A record's size of 0 leads into its own bytes, unlike a dropped frame's empty chunk: the
        // size of the record before leads on. Unread, it would stand for no frame, and where the
        // filler moves its entry, a frame of the zeroed run would be left for it.
        {"size 0, no index", {recordSize(21, 0), noIdx1}, damagedIndex},
        {"size 4 GB, no index", {recordSize(21, 0xFFFFFFF0), noIdx1}, damagedIndex},
        {"size 0 behind a filler before the last records, later entries zeroed",
         {recordSize(68, 0), laterEntriesZeroed, fillerBeforeTheLastRecords},
         damagedIndex},
        {"size 0, idx1 cut", {recordSize(20, 0), cutInIdx1}, "cut short. 70 whole frames"},
        // Where idx1 belongs, a chunk whose entries name the records is idx1, whatever its id.
        {"idx1's id changed and its size 4 less", {idx1Size(-4), idx1IdChanged}, damagedIndex},
        {"id damaged, first entries lost", {firstEntriesLost}, damagedIndex},
        {"the first sound chunk's size zeroed, the first entries zeroed",
         {soundSizeAndFirstEntriesZeroed},
         damagedIndex},
        // The entries that name records in bytes that the walk could not read stand for their frames,
        // so the list's frames that no entry names are as many as the zeroed entries.
        {"records zeroed with their headers, later entries zeroed",
         {recordsZeroed, laterEntriesZeroed},
         damagedIndex},
        {"records and the sound's header behind them zeroed, later entries zeroed",
         {recordsAndASoundHeaderZeroed, laterEntriesZeroed},
         damagedIndex},
        // A header zeroed whole is no chunk of size 0: the record that it heads is unreadable from its
        // first byte, where its entry names it. The sound chunk's is told as the chunk is heard.
        {"records' headers and the sound's header behind them zeroed",
         {headersZeroed(25, 35, true)},
         damagedIndex},
        {"records' headers and the sound's header behind them zeroed, later entries zeroed",
         {headersZeroed(25, 35, true), laterEntriesZeroed},
         damagedIndex},
        {"records' headers zeroed, later entries zeroed",
         {headersZeroed(25, 35, false), laterEntriesZeroed},
         damagedIndex},
        {"the first records' headers zeroed, later entries zeroed",
         {headersZeroed(0, 30, false), laterEntriesZeroed},
         damagedIndex},
        {"the first record's header zeroed, later entries zeroed",
         {headersZeroed(0, 1, false), laterEntriesZeroed},
         damagedIndex},
        // The run's frames are those of the zeroed entries and of the one whose id they took.
        {"records and the sound's header behind them zeroed, entries zeroed into an id",
         {recordsAndASoundHeaderZeroed, entriesZeroedIntoAnId},
         damagedIndex},
        {"records and the sound's header behind them zeroed, entries zeroed from a place into an id",
         {recordsAndASoundHeaderZeroed, entriesZeroedFromAPlaceIntoAnId},
         damagedIndex},
        // Entries that random bytes took may have lost their places and sizes with their ids, and
        // stand for no frame: the frames are those that the entries left name, the unread records
        // among them, as the index gives them.
        // The run lies behind the entry of the first frame after the sound, which names its record
        // whole, and the one before that entry names a record that can't be read.
        {"records and the sound's header behind them overwritten, entries zeroed from a size into a place",
         {recordsAndASoundHeaderOverwritten, entriesZeroedFromASizeIntoAPlace},
         damagedIndex},
        // Where the last frame entries are what random bytes took, the records that they named still
        // stand whole behind the last that an entry names: the walk gives them, each in its place,
        // and the file gives every frame with its sound.
        {"records and the sound's header behind them overwritten, the last frame entries overwritten",
         {recordsAndASoundHeaderOverwritten, lastFrameEntriesOverwritten},
         "The file's index is damaged. 70 whole frames were found in it.",
         70},
    };
    for (const auto& [what, damages, toldText, frames] : cases) {
        SCOPED_TRACE(what);
        m_engine.Open({});
        const std::size_t before = m_ui.Messages().size();
        Bytes avi = ReadBytes(WriteAvi(take + ".avi", m_frames, {.reference = true}));
        for (const auto& damage : damages) damage(avi);
        WriteBytes(m_folder / (take + ".avi"), avi);

        const bool opened = m_engine.Open(m_folder / (take + ".avi"));
        EXPECT_TRUE(opened);
        EXPECT_EQ(m_engine.GetFrameCount(), frames);
        if (opened && m_engine.GetFrameCount() == frames) {
            const std::span standing = std::span(m_frames).first(static_cast<std::size_t>(frames));
            EXPECT_TRUE(FramesOf(m_engine) == std::vector(standing.begin(), standing.end()));
            EXPECT_EQ(SoundOf(m_engine), SoundIn(standing));
        }
        std::vector<std::string> told = m_ui.Messages();
        told.erase(told.begin(), told.begin() + static_cast<std::ptrdiff_t>(before));
        if (toldText.empty()) {
            EXPECT_THAT(told, IsEmpty());
        } else {
            EXPECT_THAT(told, ElementsAre(HasSubstr(toldText)));
        }
    }
}

// The index says that the frames are records where the header no longer does.
TEST_F(Reference, AFileWhoseHeaderNoLongerSaysItHoldsRecordsIsReadByItsIndex) {
    Bytes avi = ReadBytes(WriteAvi("take.avi", m_frames, {.reference = true}));
    const std::size_t imageSize = FindCode(avi, "strf") + 8 + 20;
    ASSERT_EQ(LoadLe<std::uint32_t>(&avi[imageSize]), 276u);
    StoreLe<std::uint32_t>(&avi[imageSize], FrameBytes(Standard::Ntsc));
    WriteBytes(m_folder / "take.avi", avi);

    ASSERT_TRUE(m_engine.Open(m_folder / "take.avi"));
    EXPECT_TRUE(m_engine.GetSourceInfo().isReference);
    EXPECT_TRUE(FramesOf(m_engine) == m_frames);
}

TEST_F(Reference, RecordsThatNameAnotherAviAreEachFollowedWhereverTheyPoint) {
    // Such an AVI holds its frames between sound chunks, so a capture's records that name it are
    // each read, and no place in it is judged by the frame's number.
    CAVIThread source;
    ASSERT_TRUE(source.Open(WriteAvi("srcs.avi", std::span(m_frames).first(4))));
    for (const bool isCapture : {true, false}) {
        SCOPED_TRACE(testing::Message() << "capture " << isCapture);
        m_engine.Open({});
        Bytes avi = ReadBytes(
            WriteAvi("take.avi", std::span(m_frames).first(3), {.reference = true, .isCapture = isCapture}));
        const std::string dataFile = (m_folder / "take.000").native();
        const std::string other = (m_folder / "srcs.avi").native();
        const std::uint32_t frames[] = {2, 1, 3};
        for (int i = 0; i < 3; ++i) {
            DvAviReference record{other, static_cast<std::uint32_t>(source.GetFramePosition(frames[i])),
                                  frames[i]};
            const Bytes bytes = record.bytes();
            const std::size_t at = static_cast<std::size_t>(RecordOf(avi, i).data() - avi.data()) - 8;
            ASSERT_EQ(AsText(ConstByteSpan(avi).subspan(at + 8 + 16, dataFile.size())), dataFile);
            std::ranges::copy(bytes, avi.begin() + static_cast<std::ptrdiff_t>(at + 8));
        }
        WriteBytes(m_folder / "take.avi", avi);

        ASSERT_TRUE(m_engine.Open(m_folder / "take.avi"));
        EXPECT_TRUE(FramesOf(m_engine) == (Frames{m_frames[2], m_frames[1], m_frames[3]}));
        EXPECT_EQ(m_engine.GetPieceFile(0)->GetFileName(), m_folder / "srcs.avi");
        EXPECT_THAT(m_ui.Messages(), IsEmpty());
    }
}

TEST_F(Reference, AMissingDataFileIsNamedAsTheRecordStoresIt) {
    // However many volumes the search for a moved file looks at, the user is told the name that
    // the file had, not the last place where it was looked for; a name stored in code page 932 is
    // told in the user's text.
    fs::create_directories(m_folder / "taken");
    fs::create_directories(m_folder / "moved");
    const struct {
        int volumes;
        std::string name;  ///< In place of "take" in the stored name, of the same length.
    } cases[] = {{1, "take"}, {3, "take"}, {1, *ToCodePage932("表示")}};
    for (const auto& [volumes, name] : cases) {
        std::vector<Volume> mounted;
        for (int i = 0; i < volumes; ++i) {
            mounted.push_back({m_folder / ("volume" + std::to_string(i)), static_cast<std::uint32_t>(i + 1)});
            fs::create_directories(mounted.back().root);
        }
        const ScopedMountedVolumes given(mounted);
        Bytes avi = ReadBytes(WriteAvi("taken/take.avi", std::span(m_frames).first(2), {.reference = true}));
        for (std::size_t at = AsText(avi).find("/take.000"); at != std::string_view::npos;
             at = AsText(avi).find("/take.000", at + 1))
            std::ranges::copy(name, avi.begin() + static_cast<std::ptrdiff_t>(at + 1));
        WriteBytes(m_folder / "moved/take.avi", avi);
        fs::remove(m_folder / "taken/take.avi");
        fs::remove(m_folder / "taken/take.000");

        const std::size_t before = m_ui.Messages().size();
        EXPECT_FALSE(m_engine.Open(m_folder / "moved/take.avi"));
        const std::vector<std::string> told = m_ui.Messages();
        ASSERT_EQ(told.size(), before + 2);
        EXPECT_THAT(told[before], AllOf(StartsWith("参照元のファイルが見つかりません。"),
                                        EndsWith("\n\n" + (m_folder / "taken").native() + "/" +
                                                 FromCodePage932(name) + ".000")))
            << volumes;
        EXPECT_THAT(told[before + 1], StartsWith(kUnusableAvi));
    }
}

TEST_F(Reference, AMissingDataFileIsNamedSoThoughARecordsNameIsDamaged) {
    // Random bytes over the end of one record's name leave it naming no file; the file that every
    // other record names is gone too. The file can't be used, and the user is told the name that
    // those records store, not the damaged one.
    const auto garbleTheName = [](ByteSpan record) {
        std::mt19937 bytes(7);
        std::uint8_t* const end = record.data() + 16 + LoadLe<std::uint32_t>(&record[12]);
        std::generate(end - 10, end, [&] { return static_cast<std::uint8_t>(1 + bytes() % 255); });
    };
    for (const bool isCapture : {true, false}) {
        for (const int garbled : {0, 35}) {
            SCOPED_TRACE(testing::Message() << "capture " << isCapture << ", record " << garbled);
            m_engine.Open({});
            Bytes avi =
                ReadBytes(WriteAvi("take.avi", m_frames, {.reference = true, .isCapture = isCapture}));
            garbleTheName(RecordOf(avi, garbled));
            WriteBytes(m_folder / "take.avi", avi);
            fs::remove(m_folder / "take.000");

            const std::size_t before = m_ui.Messages().size();
            EXPECT_FALSE(m_engine.Open(m_folder / "take.avi"));
            const std::vector<std::string> told = m_ui.Messages();
            ASSERT_EQ(told.size(), before + 2);
            EXPECT_THAT(told[before], AllOf(StartsWith("参照元のファイルが見つかりません。"),
                                            EndsWith("\n\n" + (m_folder / "take.000").native())));
            EXPECT_THAT(told[before + 1], StartsWith(kUnusableAvi));
        }
    }
}

TEST_F(Reference, AMissingFileBesideOneThatOpensIsToldAndCostsOnlyItsFrames) {
    // A save's records that name a data file that is gone, among those whose file opens: the file
    // opens, and the missing one is told once, by the name that its records store.
    Bytes avi = ReadBytes(WriteAvi("take.avi", m_frames, {.reference = true, .isCapture = false}));
    const std::vector<int> gone{10, 11, 12};
    for (const int frame : gone) {
        const auto record = static_cast<std::size_t>(RecordOf(avi, frame).data() - avi.data());
        avi[AsText(avi).find("take.000", record) + 7] = '1';
    }
    WriteBytes(m_folder / "take.avi", avi);

    const RecordingUi ui;
    ASSERT_TRUE(m_engine.Open(m_folder / "take.avi"));
    ASSERT_EQ(m_engine.GetFrameCount(), 70);
    Bytes frame(FrameBytes(Standard::Ntsc));
    for (int i = 0; i < 70; ++i) {
        const bool isGone = std::ranges::find(gone, i) != gone.end();
        ASSERT_EQ(m_engine.ReadFrameDirect(i, frame), !isGone) << i;
        if (!isGone) {
            ASSERT_TRUE(frame == m_frames[i]) << i;
        }
    }
    EXPECT_THAT(ui.Messages(), ElementsAre(AllOf(StartsWith("参照元のファイルが見つかりません。"),
                                                 EndsWith("\n\n" + (m_folder / "take.001").native()))));
}

TEST_F(Reference, ADataFileCutShortIsToldAndEndsTheClipAtItsLastWholeFrame) {
    // A capture's frames are counted in its data file, a save's are each found by their records.
    const std::uintmax_t stride = FrameBytes(Standard::Ntsc) + 8;
    const struct {
        bool isCapture;
        std::uintmax_t bytes;
        int whole;
    } cases[] = {{true, 35 * stride + stride / 2, 35},
                 {false, 35 * stride + stride / 2, 35},
                 {true, 35 * stride, 35},
                 {false, 35 * stride, 35},
                 {true, stride - 1, 0},
                 {false, 0, 0}};
    for (const auto& [isCapture, bytes, whole] : cases) {
        SCOPED_TRACE(testing::Message() << "capture " << isCapture << ", " << bytes << " bytes");
        m_engine.Open({});
        const std::size_t before = m_ui.Messages().size();
        const auto told = [&] {
            const std::vector<std::string> all = m_ui.Messages();
            return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        };
        const fs::path take = WriteAvi("take.avi", m_frames, {.reference = true, .isCapture = isCapture});
        fs::resize_file(m_folder / "take.000", bytes);
        const auto toldShort = AllOf(HasSubstr("cut short"), HasSubstr(" " + std::to_string(whole) + " "),
                                     EndsWith("\n\n" + (m_folder / "take.000").native()));
        if (whole == 0) {
            // No frame is left to show: the file is refused, and the data file named as the reason.
            EXPECT_FALSE(m_engine.Open(take));
            EXPECT_THAT(told(), ElementsAre(toldShort, AllOf(StartsWith(kUnusableAvi),
                                                             HasSubstr("It holds no frame."))));
            continue;
        }
        ASSERT_TRUE(m_engine.Open(take));
        EXPECT_TRUE(FramesOf(m_engine) == Frames(m_frames.begin(), m_frames.begin() + whole));
        EXPECT_THAT(told(), ElementsAre(toldShort));
        m_engine.Open({});
        ASSERT_TRUE(m_engine.Open(take));
        EXPECT_EQ(told().size(), 1u) << "once for the file as it is";
    }
}

// A save cut behind a record ends with that record, which may be longer than the one before it: its
// size, which ends the file, is its own, though its name holds bytes that read as a chunk's header
// at the size of the record before. A record before it whose size is damaged takes the size of the
// record before it, not that of the longer one behind.
TEST_F(Reference, ARecordThatEndsAFileCutShortIsReadAtItsOwnSize) {
    Bytes avi = ReadBytes(
        WriteAvi("take.avi", std::span(m_frames).first(4), {.reference = true, .isCapture = false}));
    // A name 4 bytes longer than the padded name before: at the size of the record before, its last
    // 4 bytes and the 4 zeros behind them are the header of an empty chunk that ends the file.
    const std::string dataFile = (m_folder / "take.000").native();
    const std::size_t padded = (dataFile.size() + 4) / 4 * 4;
    const fs::path copy = m_folder / ("take" + std::string(padded + 4 - dataFile.size(), 'x') + ".000");
    fs::copy_file(m_folder / "take.000", copy);
    const ByteSpan last = RecordOf(avi, 3);
    const DvAviReference record{copy.native(), LoadLe<std::uint32_t>(&last[4]),
                                LoadLe<std::uint32_t>(&last[8])};
    const Bytes body = record.bytes();
    // The record's chunk keeps its header's place and id, and takes the longer record's size.
    const std::size_t size = static_cast<std::size_t>(last.data() - avi.data()) - 4;
    avi.resize(size + 4);
    StoreLe<std::uint32_t>(&avi[size], body.size());
    avi.insert(avi.end(), body.begin(), body.end());

    for (const bool isSizeBeforeDamaged : {false, true}) {
        SCOPED_TRACE(testing::Message() << "the size before damaged " << isSizeBeforeDamaged);
        m_engine.Open({});
        Bytes damaged = avi;
        if (isSizeBeforeDamaged) StoreLe<std::uint32_t>(RecordOf(damaged, 2).data() - 4, kMinReferenceBytes);
        WriteBytes(m_folder / "take.avi", damaged);
        const RecordingUi ui;
        ASSERT_TRUE(m_engine.Open(m_folder / "take.avi"));
        EXPECT_TRUE(FramesOf(m_engine) == Frames(m_frames.begin(), m_frames.begin() + 4));
        EXPECT_THAT(ui.Messages(), ElementsAre(HasSubstr("cut short. 4 whole frames")));
    }
}

TEST_F(Reference, FullDiskKeepsWholeSecondsInBothFiles) {
    const auto writer = StartWriting("full.avi", {}, {.reference = true});
    {
        const FileSizeLimit fullDisk(65 * 120008 + 50);
        for (const Bytes& frame : m_frames) writer->WriteFrame(frame);
        EXPECT_FALSE(writer->Finish());
    }
    m_frames.resize(60);
    ASSERT_TRUE(m_engine.Open(writer->Path()));
    EXPECT_TRUE(FramesOf(m_engine) == m_frames);
    EXPECT_EQ(fs::file_size(m_folder / "full.000"), 60 * 120008u);
}

TEST_F(Reference, EarlierFileSurvivesARefusal) {
    const std::string longName = std::string(250, 'x') + ".avi";
    const Bytes earlier = ReadBytes(WriteAvi(longName, std::span(m_frames).first(1)));
    EXPECT_EQ(AviWriter::Create(m_folder / longName, {.reference = true}), nullptr);
    EXPECT_TRUE(ReadBytes(m_folder / longName) == earlier);

    fs::copy(WriteAvi("take.avi", m_frames, {.reference = true}), m_folder / "twin.avi");
    ASSERT_TRUE(m_engine.Open(m_folder / "twin.avi"));
    EXPECT_EQ(AviWriter::Create(m_folder / "take.avi", {.reference = true}), nullptr);
    EXPECT_TRUE(m_engine.Open(m_folder / "take.avi") && FramesOf(m_engine) == m_frames);
}

}  // namespace
}  // namespace vindral::test
