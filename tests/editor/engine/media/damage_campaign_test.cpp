#include "tests/editor/engine/media/damage_campaign.h"

// Damage as failing disks, copies and other programs leave it, thrown at files of every kind that the
// editor opens, and judged against a plain reading of the damaged bytes. VINDRAL_DAMAGE_SEED and
// VINDRAL_DAMAGE_ROUND ("file/round") replay one round, and leave the damaged file as "damaged.avi"
// in the working folder.

namespace vindral::test {
namespace {

// The campaign's rounds of one file, in a test of their own: each file's rounds are a process's
// work, so that no test runs all the campaign's rounds in one.
class DamageToEachFile : public DamageCampaign, public testing::WithParamInterface<std::string_view> {};

// Whatever the damage, a reader gives every frame and sound that an index entry names, where it
// names it, adds none, and tells of the damage in the right words. A round replayed alone is run
// by the test of its file; the others do nothing.
TEST_P(DamageToEachFile, EveryDamageKeepsWhatTheFileHoldsWhole) {
    const std::uint64_t seed = DamageSeedFromEnvironment();
    const char* only = DamageRoundFromEnvironment();
    const std::string name(GetParam());
    if (only && !std::string_view(only).starts_with(name + "/")) return;
    const Subject subject = DescribeFile(name);
    ASSERT_EQ(std::ranges::count(subject.pieces, "RIFF", &Piece::id), RiffChunksOf(subject.name));
    UseStandard(subject.standard);
    {
        SCOPED_TRACE(subject.name + " whole");
        const std::vector<std::string> faults = Judge(subject, subject.bytes, subject.name + "-whole");
        EXPECT_THAT(faults, testing::IsEmpty());
    }
    std::map<std::string, int> failedByFamily;
    for (int round = 0; round < kDamageRoundsPerFile + kMovingRoundsPerFile; ++round) {
        if (only && subject.name + "/" + std::to_string(round) != only) continue;
        const DamagedRound damaged = DamageRound(subject, seed, round);
        if (damaged.isHeldApart && !DamageHeldApartFromEnvironment()) continue;
        // A replayed damage is kept for a look at its bytes.
        if (only) {
            WriteBytes(fs::current_path() / "damaged.avi", damaged.bytes);
            // The data file beside it, by the name that a reader looks for beside an AVI file.
            if (subject.isReference())
                fs::copy_file(subject.kind.dataFileName, fs::current_path() / "damaged.000",
                              fs::copy_options::overwrite_existing);
        }
        const std::vector<std::string> faults =
            Judge(subject, damaged.bytes, subject.name + "-" + std::to_string(round));
        if (faults.empty()) continue;
        ++failedByFamily[subject.name + ": " + damaged.families];
        ADD_FAILURE() << ReplayLine(seed, damaged) << "\n  " << testing::PrintToString(faults);
    }
    UseStandard(Standard::Ntsc);
    EXPECT_THAT(failedByFamily, testing::IsEmpty());
}

// Each test is named by its file, with the characters that a test's name can't hold as '_'.
INSTANTIATE_TEST_SUITE_P(DamageCampaign, DamageToEachFile, testing::ValuesIn(kCampaignFiles),
                         [](const testing::TestParamInfo<std::string_view>& file) {
                             std::string name(file.param);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

// Bytes lost inside a frame chunk of our capture move every chunk behind it back into the frame's
// bytes, and the standard indexes out of the places that the super indexes give. The frame's header
// is whole, and the next frame starts inside it: a plain reading counts both, so that a reader that
// keeps the damaged frame's place adds none, and one that adds a frame is still caught. The next
// frame stands whole a few bytes in front of its entry's place, and is read there, though zeros
// took the header behind it, so that nothing behind shows where it stands but the frame itself.
TEST_F(DamageCampaign, BytesLostInsideAFrameLeaveTheFrameBehindThemToBeCounted) {
    const Subject pal = DescribePalClip();
    const Subject ffmpeg = DescribeFfmpegsClip();
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const Subject ours =
        Describe("ours", WriteAvi("ours.avi", frames, {.riffLimit = 3'000'000}), Standard::Ntsc);
    const struct {
        const char* what;
        const Subject& subject;
        std::size_t frame;
        /// From the chunk's header.
        std::size_t from;
        std::size_t bytes;
        /// Whether the chunk header's size was halved before: it then leads into the frame's bytes,
        /// and the entry's size past the next chunk's start.
        bool isSizeHalved = false;
        /// Whether zeros took the header of the chunk behind the next frame first, and its first
        /// bytes: nothing behind that frame then shows where it stands but the frame itself.
        bool isHeaderBehindTheNextZeroed = false;
    } cases[] = {
        {"a block of 4 KB from the middle", ours, 18, 94'704, 4096},
        {"an odd number of bytes from near the start", ours, 1, 8956, 2493},
        {"two bytes behind the header", ours, 30, 8, 2},
        {"PAL, an odd number of bytes from the second half, the header's size halved", pal, 18, 133'132, 3468,
         true},
        {"ffmpeg's, 1,444 bytes from frame 19's end, the sound chunk's header behind frame 20 zeroed", ffmpeg,
         19, 112'559, 1'444, false, true},
        // Three of the frame's own IDs stand in front of the sound chunk's 390 bytes at its end, and
        // the first of the eight IDs there names its own place by chance.
        {"PAL, 390 bytes from the middle, the frame's end holding three of its IDs", pal, 13, 89'446, 390},
    };
    for (const auto& [what, subject, frame, from, bytes, isSizeHalved, isHeaderBehindTheNextZeroed] : cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        std::vector<Piece> frameChunks;
        std::ranges::copy_if(subject.pieces, std::back_inserter(frameChunks),
                             [](const Piece& piece) { return piece.id.starts_with("00d"); });
        Bytes file = subject.bytes;
        const std::size_t size = frameChunks[frame].position + 4;
        if (isSizeHalved) StoreLe<std::uint32_t>(&file[size], U32(file, size) / 2);
        if (isHeaderBehindTheNextZeroed) {
            const Piece& next = frameChunks[frame + 1];
            ASSERT_EQ(frameChunks[frame].position + kChunkHeaderBytes + frameChunks[frame].size,
                      next.position);
            const auto behind =
                file.begin() + static_cast<std::ptrdiff_t>(next.position + kChunkHeaderBytes + next.size);
            std::fill(behind, behind + kChunkHeaderBytes + kDifBlockBytes, std::uint8_t{0});
        }
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(frameChunks[frame].position + from);
        file.erase(first, first + static_cast<std::ptrdiff_t>(bytes));
        EXPECT_EQ(ReadPlainly(file, subject.kind).MostFrames(), frameChunks.size());
        EXPECT_THAT(Judge(subject, file, "lost-inside-a-frame"), testing::IsEmpty());
    }
    UseStandard(Standard::Ntsc);
}

// A byte lost inside a chunk of a clip whose frames and sound chunks are each of one size moves every
// chunk behind it back by one, and leaves idx1's entries behind it naming the byte after each
// chunk's start: they still name chunks side by side, up to the end that the movie list's size,
// as stale as they, gives, and only the headers of those chunks tell. A reader that takes them as
// they stand reads each frame behind the loss a byte into its chunk, its DIF blocks off their edges.
TEST_F(DamageCampaign, AByteLostInsideAChunkLeavesEveryFrameBehindItReadAtItsChunk) {
    const Subject pal = DescribePalClip();
    UseStandard(Standard::Pal);
    const std::vector<Piece> frames = ChunksOf(pal, "00dc");
    const std::vector<Piece> sounds = ChunksOf(pal, "01wb");
    const struct {
        const char* what;
        std::uint64_t at;
    } cases[] = {
        {"inside frame 18", frames[18].position + 5000},
        {"right behind frame 5's header", frames[5].position + 8},
        {"inside sound chunk 10", sounds[10].position + 30},
    };
    for (const auto& [what, at] : cases) {
        SCOPED_TRACE(what);
        Bytes file = pal.bytes;
        file.erase(file.begin() + static_cast<std::ptrdiff_t>(at));
        std::vector<std::uint64_t> places;
        for (const Piece& frame : frames) places.push_back(frame.position - (frame.position > at ? 1 : 0));
        EXPECT_EQ(PlacesReadOf(file, "byte-lost"), places);
        EXPECT_THAT(Judge(pal, file, "byte-lost-judged"), testing::IsEmpty());
    }
    UseStandard(Standard::Ntsc);
}

// Bytes lost from inside a movie list leave every size above them claiming more than the file
// holds, but the file still ends with its whole idx1: it was not cut. The entries in front of the
// loss name their chunks whole, and what they say of a swap, a copy or a chunk whose header was
// damaged stands; a reader that takes the file for one cut short finds no index, and reads the movie
// list in its order. Lost from inside the last frame, the bytes leave its size running on over its
// sound and the start of the index: the file holds all that it claims, and its entry names it.
// Lost over the last frame's header, they leave its entry naming bytes that end on an entry of the
// index, which reads as a chunk of its id: no chunk lies beside them, and the entry names none.
TEST_F(DamageCampaign, BytesLostFromAMovieListLeaveTheIndexAtTheFilesEndToBeRead) {
    // The places in `idx1` of the frames' entries, and of the chunk that one names.
    const auto frameEntries = [](const Bytes& file) {
        std::vector<std::size_t> entries;
        for (std::size_t at = FindCode(file, "idx1", FindCode(file, "movi")) + 8; at + 16 <= file.size();
             at += 16) {
            if (AsText(file).substr(at, 2) == "00" && AsText(file)[at + 2] == 'd') entries.push_back(at);
        }
        return entries;
    };
    const auto chunkOf = [](const Bytes& file, std::size_t entry) {
        return FindCode(file, "movi") + U32(file, entry + 8);
    };
    using Entries = std::vector<std::size_t>;
    const auto swapFar = [](Bytes& file, const Entries& entries) {
        std::swap_ranges(file.begin() + entries[2], file.begin() + entries[2] + 16,
                         file.begin() + entries[34]);
    };
    const auto copyOverTheNext = [](std::size_t frame) {
        return [frame](Bytes& file, const Entries& entries) {
            std::copy_n(file.begin() + entries[frame], 16, file.begin() + entries[frame + 1]);
        };
    };
    const auto ffmpeg = [this] { return DescribeFfmpegsClip(); };
    const auto twoSounds = [this] { return DescribeTwoSoundClip(); };
    const auto pal = [this] { return DescribePalClip(); };
    const auto reference = [this] { return DescribeAReferenceCapture(); };
    const struct {
        const char* what;
        std::function<Subject()> describe;
        std::function<void(Bytes&, const Entries&)> damage;
        std::size_t lostFrom;
        std::size_t lostBytes;
    } cases[] = {
        {"ffmpeg's, entries of frames 2 and 34 swapped", ffmpeg, swapFar, 3'900'000, 32768},
        {"ffmpeg's, entry 12 copied over the next", ffmpeg, copyOverTheNext(12), 3'900'000, 32768},
        {"ffmpeg's, frame 20's header zeroed", ffmpeg,
         [&](Bytes& file, const Entries& entries) {
             std::fill_n(file.begin() + chunkOf(file, entries[20]), 8, 0);
         },
         3'900'000, 32768},
        {"two sounds, entry 9 copied over the next, the first of the sound's taken out", twoSounds,
         [&](Bytes& file, const Entries& entries) {
             copyOverTheNext(9)(file, entries);
             // The entries behind it move up, and the last is left empty.
             const std::size_t index = FindCode(file, "idx1", FindCode(file, "movi"));
             const auto first = file.begin() + static_cast<std::ptrdiff_t>(FindCode(file, "01wb", index));
             std::copy(first + 16, file.end(), first);
             std::fill(file.end() - 16, file.end(), 0);
         },
         5'287'936, 12288},
        {"PAL, entries of frames 2 and 34 swapped", pal, swapFar, 4'669'440, 32768},
        // As many bytes lost as the index's chunk holds leave the list's size ending at the file's end.
        {"two sounds, entries of frames 2 and 13 swapped, the list's size ending with the file", twoSounds,
         [](Bytes& file, const Entries& entries) {
             std::swap_ranges(file.begin() + entries[2], file.begin() + entries[2] + 16,
                              file.begin() + entries[13]);
         },
         2'891'479, 2584},
        // Zeros over the entries of the last frames, behind the loss, leave those in front of it to
        // name their chunks, and what they say of a swap stands.
        {"PAL, entries of frames 1 and 15 swapped, zeros over the entries of frames 34 and 35", pal,
         [](Bytes& file, const Entries& entries) {
             std::swap_ranges(file.begin() + entries[1], file.begin() + entries[1] + 16,
                              file.begin() + entries[15]);
             std::fill(file.begin() + entries[34] - 3, file.begin() + entries[35] + 9, 0);
         },
         2'429'295, 4026},
        {"PAL, the loss alone, inside the last frame", pal, [](Bytes&, const Entries&) {}, 5'414'912, 8192},
        {"PAL, the loss alone, over the last frame's header", pal, [](Bytes&, const Entries&) {}, 5'316'608,
         8192},
        // The loss leaves the list's size leading into bytes that are no chunk, and the zeroed size
        // leads a walk of the sizes into the sound's bytes: the list ends with the last frame, over
        // the index.
        {"ffmpeg's, the size of the second sound chunk behind frame 20 zeroed, the loss inside the last "
         "frame",
         ffmpeg,
         [&](Bytes& file, const Entries& entries) {
             const std::size_t first = FindCode(file, "01wb", chunkOf(file, entries[20]));
             StoreLe<std::uint32_t>(&file[FindCode(file, "01wb", first + 4) + 4], 0);
         },
         5'648'390, 542},
        // The loss pulls the index's entries into the last frame's end, where each of its blocks'
        // edges falls on the zeros of an entry's flags: the frame holds the index, and shows black.
        {"ffmpeg's, the loss alone, inside the last frame, which then ends in the index's entries", ffmpeg,
         [](Bytes&, const Entries&) {}, 5'607'405, 1'117},
        {"a reference capture, the fifth record's id damaged", reference,
         [](Bytes& file, const Entries&) {
             // Its entries count from the file's start.
             std::size_t record = FindCode(file, "movi");
             for (int i = 0; i < 5; ++i) record = FindCode(file, "00db", record + 4);
             file[record + 1] = 0xb0;
         },
         8192, 32768},
        // The zeroed entries stand for the chunks between those that the entries around them name,
        // and behind the loss the entries name no chunk: the records are taken in the list's order.
        {"a reference capture, the entries of records 15 to 22 zeroed", reference,
         [](Bytes& file, const Entries& entries) {
             std::fill(file.begin() + entries[15], file.begin() + entries[23], 0);
         },
         86016, 8192},
        // The index's size, damaged to claim more than the file holds, leaves it to be known by its
        // entries, which run to the file's end.
        {"ffmpeg's, entries of frames 2 and 34 swapped, idx1's size huge", ffmpeg,
         [&](Bytes& file, const Entries& entries) {
             swapFar(file, entries);
             StoreLe<std::uint32_t>(&file[FindCode(file, "idx1", FindCode(file, "movi")) + 4], 0xFFFF'FFF0);
         },
         3'900'000, 2528},
        // The loss pulls the index into the list, whose size then ends among the index's entries: the
        // bytes there read as a chunk whose entries name the list's chunks, but it ends neither the
        // RIFF chunk nor the file, and is no index with its id damaged.
        {"two sounds, the loss alone, the list's size ending inside the index's entries", twoSounds,
         [](Bytes&, const Entries&) {}, 5'929'093, 2208},
    };
    int row = 0;
    for (const auto& [what, describe, damage, lostFrom, lostBytes] : cases) {
        SCOPED_TRACE(what);
        const Subject subject = describe();
        UseStandard(subject.standard);
        Bytes file = subject.bytes;
        damage(file, frameEntries(file));
        const auto lost = file.begin() + static_cast<std::ptrdiff_t>(lostFrom);
        file.erase(lost, lost + static_cast<std::ptrdiff_t>(lostBytes));
        EXPECT_THAT(Judge(subject, file, "lost-behind-damage-" + std::to_string(row++)), testing::IsEmpty());
    }
    // An odd number of bytes lost leaves the index and the records behind the loss at odd places,
    // where no chunk can stand: the file holds no index, and a reader that takes its entries keeps a
    // frame for each beside the records that it finds whole.
    const Subject records = reference();
    Bytes file = records.bytes;
    const auto lost = file.begin() + static_cast<std::ptrdiff_t>(FindCode(file, "movi") + 1848);
    file.erase(lost, lost + 1159);
    EXPECT_THAT(Judge(records, file, "reference-odd-loss"), testing::IsEmpty());
}

// A frame's entry of size 0 whose place lies inside the chunk that the entry beside it names holds
// no frame chunk's header, as no writer's dropped frame does: it lost its size, and a reader may drop
// it where the run of zeroed entries behind took the frame that it stood for, so that no frame is
// added and every picture keeps its sound.
TEST_F(DamageBesideZeroedEntries, AnEntryOfSizeZeroThatNamesNoPlaceMayGiveUpItsPlace) {
    const std::size_t movie = FindCode(m_file, "movi");
    StoreLe<std::uint32_t>(&m_file[m_frameEntries[1] + 8],
                           static_cast<std::uint32_t>(m_frames[0] + 224 - movie));
    StoreLe<std::uint32_t>(&m_file[m_frameEntries[1] + 12], 0);
    std::swap_ranges(At(m_frameEntries[0]), At(m_frameEntries[0] + 16), At(m_frameEntries[1]));
    ZeroEntries(2, 19);
    const PlainAvi plain = ReadPlainly(m_file, m_subject.kind);
    ASSERT_EQ(plain.frameEntries.front().named, Named::Dropped);
    EXPECT_TRUE(plain.frameEntries.front().namesNoPlace);
    EXPECT_THAT(Judge(m_subject, m_file, "ffmpeg-placeless-drop"), testing::IsEmpty());
}

// A frame whose header was given another stream's number and a third of its size, its entry among
// zeroed ones, is a DV frame from where the chunk before it ends to where the next one starts: one of
// the frames that the file holds whole, which a reader that finds it by its bytes gives.
TEST_F(DamageBesideZeroedEntries, AFrameWhoseHeaderLostItsIdAndSizeIsOneOfTheFilesFrames) {
    ZeroEntries(25, 42);
    m_file[m_frames[39]] = '2';
    StoreLe<std::uint32_t>(&m_file[m_frames[39] + 4], 40'000);
    const PlainAvi plain = ReadPlainly(m_file, m_subject.kind);
    EXPECT_EQ(plain.frameChunks, m_frames);
    EXPECT_THAT(Judge(m_subject, m_file, "ffmpeg-header-lost"), testing::IsEmpty());
}

// Zeros that begin inside a frame's entry leave it its id, and its place or not, and take the
// entries behind it: it is the first of the run, and the frames that the run stood for follow its
// own in the file's order, however the sound around entries swapped far apart would place them.
// Where a writer's dropped frame elsewhere finds its chunk lost with its header, it holds the place
// of none, and leaves the run its frame.
TEST_F(DamageBesideZeroedEntries, TheFramesOfARunFollowTheEntryThatZerosBeganIn) {
    const struct {
        const char* what;
        std::size_t zeroedFrom;
        std::size_t bytesIntoTheEntry;
        std::size_t zeroedTo;
        /// An entry swapped with the one 29 frames behind it, before the zeros.
        std::optional<std::size_t> swappedFarApart;
        std::optional<std::size_t> droppedAndLost;
    } cases[] = {
        {"its size taken, entries swapped far apart behind it", 0, 12, 5, 1, std::nullopt},
        {"its place and size taken, a dropped frame's header lost", 22, 6, 24, std::nullopt, 32},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        StartARow();
        if (row.swappedFarApart) {
            const std::size_t entry = *row.swappedFarApart;
            std::swap_ranges(At(m_frameEntries[entry]), At(m_frameEntries[entry] + 16),
                             At(m_frameEntries[entry + 29]));
        }
        std::fill(At(m_frameEntries[row.zeroedFrom] + row.bytesIntoTheEntry),
                  At(m_frameEntries[row.zeroedTo]), 0);
        if (row.droppedAndLost) {
            const std::uint64_t frame = m_frames[*row.droppedAndLost];
            StoreLe<std::uint32_t>(&m_file[m_frameEntries[*row.droppedAndLost] + 12], 0);
            m_file.erase(At(frame - 4'000), At(frame + 36'960));
        }
        const PlainAvi plain = ReadPlainly(m_file, m_subject.kind);
        ASSERT_FALSE(plain.zeroedRuns.empty());
        EXPECT_THAT(Judge(m_subject, m_file, "ffmpeg-run-from-inside-an-entry"), testing::IsEmpty());
    }
}

// Bytes lost from a frame's end on over the next frame's header leave that frame at its entry's place,
// a chunk that the walk could not find: it takes none of the chunks that a run of zeroed entries
// earlier in the index stands for, and the run keeps every one of its frames. An entry deleted from
// the index moves the entries behind it up and leaves its last slot zeroed: that slot stood for the
// deleted entry, whose chunk still stands whole where no entry names it, in front of the loss or
// behind it, so the file gives each of its frames once, in its place beside its sound. A copy of a
// frame behind the last, where a sound entry was deleted, is none of them, and the judge asks for no
// such frame.
TEST_F(DamageBesideZeroedEntries, AFrameWhoseHeaderALossTookLeavesARunItsFramesAndAddsNone) {
    enum class Deleted { None, Frame, SoundAndACopyBehind };
    const struct {
        const char* what;
        std::optional<ZeroedEntries> zeroed;
        Deleted deleted;
        /// The frame whose entry, or the entry behind whose, is deleted.
        std::size_t of;
    } cases[] = {
        {"zeros over the entries of frames 12 to 29", ZeroedEntries{12, 30}, Deleted::None, 0},
        {"the entry of frame 5 deleted", std::nullopt, Deleted::Frame, 5},
        {"the entry of frame 35 deleted", std::nullopt, Deleted::Frame, 35},
        {"the entry of frame 40 deleted", std::nullopt, Deleted::Frame, 40},
        {"a sound entry deleted, a copy of frame 10 behind the last", std::nullopt,
         Deleted::SoundAndACopyBehind, 20},
    };
    constexpr std::uint64_t kFromTheHeader = 1'166;
    constexpr std::uint64_t kLost = 49'152;
    const std::size_t index = FindCode(m_subject.bytes, "idx1", FindCode(m_subject.bytes, "movi"));
    const auto movie = std::ranges::find(m_subject.pieces, "movi", &Piece::type);
    const auto riff = std::ranges::find(m_subject.pieces, "RIFF", &Piece::id);
    ASSERT_NE(movie, m_subject.pieces.end());
    std::vector<std::uint64_t> places;
    for (std::size_t i = 0; i < m_frames.size(); ++i)
        places.push_back(i <= 36 ? m_frames[i] : m_frames[i] - kLost);
    for (const auto& [what, zeroed, deleted, of] : cases) {
        SCOPED_TRACE(what);
        StartARow(zeroed);
        if (deleted != Deleted::None) {
            const std::size_t slot = m_frameEntries[of] + (deleted == Deleted::Frame ? 0 : 16);
            ASSERT_EQ(AsText(m_file).substr(slot, 4), deleted == Deleted::Frame ? "00dc" : "01wb");
            const auto end = At(index + 8 + LoadLe<std::uint32_t>(&m_file[index + 4]));
            std::copy(At(slot + 16), end, At(slot));
            std::fill(end - 16, end, 0);
        }
        if (deleted == Deleted::SoundAndACopyBehind) {
            const Piece copied = ChunksOf(m_subject, "00dc")[10];
            InsertIntoTheMovieList(m_file, movie->end(), Bytes(At(copied.position), At(copied.end())), *movie,
                                   *riff);
        }
        const std::uint64_t header = m_frames[36];
        m_file.erase(At(header - kFromTheHeader), At(header - kFromTheHeader + kLost));
        const PlainAvi plain = ReadPlainly(m_file, m_subject.kind);
        ASSERT_EQ(plain.zeroedRuns.empty(), !zeroed);
        EXPECT_EQ(plain.MostFrames(), m_frames.size());
        EXPECT_THAT(PlacesReadOf(m_file, "ffmpeg-beside-a-lost-header"), testing::ElementsAreArray(places));
        EXPECT_THAT(Judge(m_subject, m_file, "ffmpeg-beside-a-lost-header"), testing::IsEmpty());
    }
}

// Bytes lost from a frame's end on over the next frame's header leave that frame at its entry's place,
// in bytes that the walk can't read, and every entry behind the loss names a place as far off, so a
// run of zeroed entries there lies between no entries that name whole chunks. Read as the format
// stands, the frame whose header was lost keeps its entry's place, the zeroed entries stand for the
// chunks between their neighbours, and the file gives each of its frames once, in order: one more
// than its whole chunks, and never a frame beyond them.
TEST_F(DamageBesideZeroedEntries, ARunBehindALossThatTookAFramesHeaderKeepsEveryFrameOnce) {
    const struct {
        const char* what;
        std::size_t lostHeader;
        ZeroedEntries zeroed;
    } cases[] = {
        {"frame 11's header lost, the entry of frame 27 zeroed", 11, {27, 28}},
        {"frame 1's header lost, the entries of frames 20 to 33 zeroed", 1, {20, 34}},
    };
    for (const auto& [what, lostHeader, zeroed] : cases) {
        SCOPED_TRACE(what);
        StartARow(zeroed);
        constexpr std::uint64_t kFromTheHeader = 904;
        constexpr std::uint64_t kLost = 2'514;
        const std::uint64_t header = m_frames[lostHeader];
        m_file.erase(At(header - kFromTheHeader), At(header - kFromTheHeader + kLost));
        std::vector<std::uint64_t> places;
        for (std::size_t i = 0; i < m_frames.size(); ++i)
            places.push_back(i <= lostHeader ? m_frames[i] : m_frames[i] - kLost);
        const PlainAvi plain = ReadPlainly(m_file, m_subject.kind);
        ASSERT_EQ(plain.frameChunks.size(), m_frames.size() - 1);
        EXPECT_EQ(plain.MostFrames(), m_frames.size());
        EXPECT_THAT(PlacesReadOf(m_file, "ffmpeg-run-behind-a-lost-header"),
                    testing::ElementsAreArray(places));
        EXPECT_THAT(Judge(m_subject, m_file, "ffmpeg-run-behind-a-lost-header"), testing::IsEmpty());
    }
}

// Bytes written twice inside a frame push the next frame back behind its entry's place, where the
// walk finds a chunk of that frame's id and size, as it would the frame after it pulled forward by a
// loss that took this one's header. The sound chunks between the two frames stand as far behind their
// entries as the frame does: it is the entry's own frame, read once, and a run of zeroed entries later
// in the index keeps its frames with no frame added.
TEST_F(DamageBesideZeroedEntries, AFramePushedBackByBytesWrittenTwiceIsReadOnce) {
    const struct {
        const char* what;
        std::optional<ZeroedEntries> zeroed;
        std::size_t from;
        std::size_t bytes;
    } cases[] = {
        {"zeros over frames 39 to 43, half a frame written twice", ZeroedEntries{39, 44}, 35'062, 61'440},
        {"zeros over frames 30 to 35, most of a frame written twice", ZeroedEntries{30, 36}, 4'096, 98'304},
        {"no zeros, half a frame written twice", std::nullopt, 35'062, 61'440},
    };
    // The frame inside which the bytes are written twice, in front of the frame they push back.
    constexpr std::size_t kWrittenInside = 19;
    for (const auto& [what, zeroed, from, bytes] : cases) {
        SCOPED_TRACE(what);
        StartARow(zeroed);
        const auto start = static_cast<std::ptrdiff_t>(m_frames[kWrittenInside] + from);
        const Bytes twice(m_file.begin() + start,
                          m_file.begin() + start + static_cast<std::ptrdiff_t>(bytes));
        m_file.insert(m_file.begin() + start + static_cast<std::ptrdiff_t>(bytes), twice.begin(),
                      twice.end());
        EXPECT_THAT(Judge(m_subject, m_file, "ffmpeg-frame-pushed-back"), testing::IsEmpty());
    }
}

// Zeros that begin in a frame's size leave its entry the place of its chunk, and the entry of the
// frame before it, swapped in from behind the run, names its chunk out of order: read as the format
// stands, each entry gives the chunk at its place, the frame behind before the one in front. The run
// stands for the frames behind both, which follow in the file's order.
TEST_F(DamageBesideZeroedEntries, AnEntryWhoseSizeZerosTookGivesItsChunkWhereEntriesAreOutOfOrder) {
    std::fill(At(m_frameEntries[17] + 13), At(m_frameEntries[33]), 0);
    std::swap_ranges(At(m_frameEntries[16]), At(m_frameEntries[16] + 16), At(m_frameEntries[23]));
    const PlainAvi plain = ReadPlainly(m_file, m_subject.kind);
    ASSERT_EQ(plain.frameEntries[16].position, m_frames[17]);
    ASSERT_EQ(plain.frameEntries[16].named, Named::Nothing);
    EXPECT_THAT(Judge(m_subject, m_file, "ffmpeg-size-zeroed-beside-a-swap"), testing::IsEmpty());
}

// Where another program wrote the sound in chunks as large as a DV frame, a sound chunk whose id
// two bit flips gave the frames' stream is still sound: its size is a sound chunk's, the size of
// the file's other sound chunks or one that no frame has, and its entry names it by its place. A
// reader that takes it for a picture loses that stretch of sound.
TEST_F(DamageCampaign, ASoundChunkWhoseIdNamesTheFramesStaysSound) {
    UseStandard(Standard::Ntsc);
    const fs::path dv = MakeClip(m_folder / "large-sound.avi", {.frames = 45, .sound = kStereoSound});
    const fs::path remuxed = m_folder / "large-sound-chunks.avi";
    Ffmpeg("-i " + Quoted(dv) + " -c:v copy -af asetnsamples=n=30000:p=0 -c:a pcm_s16le " + Quoted(remuxed));
    const Subject subject = Describe("large-sound-chunks", remuxed, Standard::Ntsc);
    std::vector<std::size_t> sounds;
    for (std::size_t at = FindCode(subject.bytes, "movi") + 4; AsText(subject.bytes).substr(at, 4) != "idx1";
         at += 8 + (U32(subject.bytes, at + 4) + 1) / 2 * 2) {
        if (AsText(subject.bytes).substr(at, 4) == "01wb") sounds.push_back(at);
    }
    ASSERT_EQ(sounds.size(), 3u);
    ASSERT_EQ(U32(subject.bytes, sounds[1] + 4), FrameBytes(Standard::Ntsc));
    ASSERT_NE(U32(subject.bytes, sounds[2] + 4), FrameBytes(Standard::Ntsc));
    const struct {
        const char* what;
        const char* name;
        std::size_t chunk;
    } cases[] = {
        {"a chunk of a frame's size, as the other sound chunks are", "first", sounds[0]},
        {"the last chunk, of a size of its own", "last", sounds[2]},
    };
    for (const auto& [what, name, chunk] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        file[chunk + 1] = '0';
        file[chunk + 2] = 'g';
        EXPECT_THAT(Judge(subject, file, std::string("large-sound-as-frame-") + name), testing::IsEmpty());
    }
}

// Bytes lost from inside a chunk leave the walk no way to the chunks behind the loss, and the
// entries behind it keep their own places there: they take none of the chunks that the walk found,
// in the sound as in the frames. A run of zeroed entries in front of the loss keeps every chunk of
// its hole, in its order: in a reference capture whose last index slot a deleted entry left zeroed,
// and in a PAL clip whose loss took a sound chunk too, where the sound's run, left a chunk short,
// would have the pictures around entries swapped elsewhere placed by it, a frame off its own place.
TEST_F(DamageCampaign, AZeroedRunKeepsItsChunksWhereEntriesBehindALossKeepTheirOwnPlaces) {
    const auto lose = [](Bytes& file, std::uint64_t from, std::uint64_t bytes) {
        file.erase(file.begin() + static_cast<std::ptrdiff_t>(from),
                   file.begin() + static_cast<std::ptrdiff_t>(from + bytes));
    };
    // Where the entries of a stream stand in idx1, in their order.
    const auto entriesOf = [](const Bytes& file, std::string_view id) {
        const std::size_t index = FindCode(file, "idx1", FindCode(file, "movi"));
        std::vector<std::size_t> entries;
        for (std::size_t at = index + 8; at + 16 <= index + 8 + U32(file, index + 4); at += 16) {
            if (AsText(file).substr(at, 4) == id) entries.push_back(at);
        }
        return entries;
    };
    {
        SCOPED_TRACE(
            "a reference capture: records 18 to 24 zeroed, record 8's entry deleted, "
            "16 KB lost from the first sound chunk");
        const Subject subject = DescribeAReferenceCapture();
        const std::vector<std::size_t> records = RecordEntriesOf(subject);
        ASSERT_EQ(records.size(), kReferenceFrames);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        std::fill(at(records[18]), at(records[24] + 16), std::uint8_t{0});
        // The entries behind record 8's move up over it, and leave the index's last slot zeroed.
        const std::size_t index = FindCode(file, "idx1", FindCode(file, "movi"));
        const auto end = at(index + 8 + U32(file, index + 4));
        std::copy(at(records[8] + 16), end, at(records[8]));
        std::fill(end - 16, end, std::uint8_t{0});
        const std::size_t sound = FindCode(file, "01wb", U32(file, records[29] + 8));
        lose(file, sound + 65'536, 16'384);
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        ASSERT_EQ(plain.zeroedRuns.size(), 1u);
        EXPECT_THAT(Judge(subject, file, "reference-zeroed-beside-a-loss"), testing::IsEmpty());
    }
    {
        SCOPED_TRACE(
            "PAL: the entries of frames 18 to 26 and their sound zeroed, frame 27's id "
            "damaged, frames 10 and 11 swapped, 56 KB lost over frame 29's end");
        const Subject subject = DescribePalClip();
        const std::vector<std::size_t> frames = entriesOf(subject.bytes, "00dc");
        const std::vector<std::uint64_t> places = PlacesOf(subject, "00dc");
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        std::fill(at(frames[18]), at(frames[27] + 1), std::uint8_t{0});
        std::swap_ranges(at(frames[10]), at(frames[10] + 16), at(frames[11]));
        lose(file, places[30] - 39'000, 57'344);
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        ASSERT_EQ(plain.zeroedRuns.size(), 1u);
        EXPECT_THAT(Judge(subject, file, "pal-zeroed-beside-a-loss"), testing::IsEmpty());
    }
}

// A run of zeroed entries whose neighbour behind it is named again by the entry after, copied over
// the next, still stands between two entries in the file's order: the repeat leaves the neighbour in
// its place. A reader gives the run's frames and shows the repeat as the index has it, and a frame
// more would be one that the file doesn't hold.
TEST_F(DamageCampaign, AZeroedRunBeforeAFrameRepeatedByACopyOverTheNextStandsForItsFrames) {
    const Subject subject = DescribePalClip();
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    const std::size_t index = FindCode(file, "idx1", FindCode(file, "movi"));
    const auto slot = [&](std::size_t n) { return index + 8 + 16 * n; };
    // The fifth sound entry is deleted: the entries behind it move up, and the last slot is left
    // empty. The last frame's entry is then copied over the next, into that slot.
    const auto end = at(index + 8 + U32(file, index + 4));
    std::copy(at(slot(10)), end, at(slot(9)));
    std::fill(end - 16, end, std::uint8_t{0});
    const std::size_t slots = U32(file, index + 4) / 16;
    std::copy_n(at(slot(slots - 3)), 16, at(slot(slots - 1)));
    ASSERT_EQ(U32(file, slot(slots - 1) + 8), U32(file, slot(slots - 3) + 8));
    // Zeros from the id's end of the sound entry behind frame 27's to the id of the sound entry in
    // front of the last frame's, which keeps its place and size.
    std::fill(at(slot(54) + 3), at(slot(slots - 4) + 4), std::uint8_t{0});
    const PlainAvi plain = ReadPlainly(file, subject.kind);
    ASSERT_EQ(plain.zeroedRuns.size(), 1u);
    EXPECT_EQ(plain.zeroedRuns.front().frames.size(), 7u);
    EXPECT_EQ(plain.MostFrames(), PlacesOf(subject, "00dc").size() + 1);
    EXPECT_THAT(Judge(subject, file, "pal-zeroed-before-a-repeat"), testing::IsEmpty());
}

// Zeros from the movie list's header over more than a megabyte of its chunks leave the first whole
// chunk further behind the damage than a few frames. The entries still name every chunk behind the
// zeros: the file opens with those frames in their places, and the zeroed ones are told.
TEST_F(DamageCampaign, ZerosOverMegabytesFromTheMovieListsHeaderKeepTheFramesBehindThem) {
    UseStandard(Standard::Ntsc);
    const fs::path ffmpeg = MakeClip(m_folder / "ffmpeg.avi", {.frames = 45, .sound = kStereoSound});
    const Frames frames = MakeFrames({.frames = 45, .sound = kStereoSound});
    const Subject subjects[] = {Describe("ffmpeg", ffmpeg, Standard::Ntsc),
                                Describe("ours", WriteAvi("ours.avi", frames), Standard::Ntsc)};
    constexpr std::size_t kNoCut = 0;
    const struct {
        const char* what;
        /// From the list's id.
        std::size_t from;
        std::size_t bytes;
        std::size_t cutAt;
    } cases[] = {
        {"from the list's id over 1.2 MB", 0, 1'200'000, kNoCut},
        {"from the list's id over 3 MB", 0, 3'000'000, kNoCut},
        // The list's id and size whole: its type, and the chunks that would tell it, are lost.
        {"from the list's type over 1.2 MB", 8, 1'200'000, kNoCut},
        {"from the list's type over 3 MB", 8, 3'000'000, kNoCut},
        // With no index left, the walk of the list finds its chunks behind the zeros.
        {"from the list's id over 1.2 MB, the file cut short", 0, 1'200'000, 4'500'000},
        {"from the list's size over 3 MB, the file cut short", 4, 3'000'000, 4'500'000},
        // The list's header whole and the index naming every chunk: the frames under the zeros
        // keep their places, and the reader says that they can't be read.
        {"from frame 9 over 100 KB", 1'080'000, 100'000, kNoCut},
        {"from frame 9 over 300 KB", 1'080'000, 300'000, kNoCut},
        {"from frame 9 over 1.2 MB", 1'080'000, 1'200'000, kNoCut},
    };
    for (const Subject& subject : subjects) {
        const std::size_t list = FindCode(subject.bytes, "movi") - 8;
        for (const auto& [what, from, bytes, cutAt] : cases) {
            SCOPED_TRACE(subject.name + ": " + what);
            Bytes file = subject.bytes;
            std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(list + from), bytes, std::uint8_t{0});
            if (cutAt != kNoCut) file.resize(cutAt);
            EXPECT_THAT(Judge(subject, file, subject.name + "-zeroed"), testing::IsEmpty());
        }
    }
}

// Zeros from the headers over nearly 3 MB of the movie list repeat, from their middle on, the zeros
// some 1.47 MB in front for about that distance: bytes alike for as long as they are far apart, as a
// stretch written twice leaves them. A frame kept at its place among them is no frame read from
// such a copy, whose bytes hold chunk headers, never one byte alone.
TEST_F(DamageCampaign, ZerosTwiceAsLongAsTheirDistanceAreNoStretchWrittenTwice) {
    const Subject subject = DescribeTwoSoundClip();
    Bytes file = subject.bytes;
    std::fill(file.begin() + 14'222, file.begin() + 2'948'088, std::uint8_t{0});
    EXPECT_THAT(Judge(subject, file, "two-sounds-zeroed-over-3-mb"), testing::IsEmpty());
}

// Where the index fills the movie list, opening reads no header of the chunks that it names, so a
// frame whose header random bytes took is found as it is read: told once for the file, however many
// such frames are read and however often, its bytes given as they stand.
TEST_F(DamageCampaign, AGarbledFrameHeaderInAListThatTheIndexFillsIsToldAsTheFrameIsRead) {
    UseStandard(Standard::Ntsc);
    const fs::path ffmpeg = MakeClip(m_folder / "ffmpeg.avi", {.frames = 45, .sound = kStereoSound});
    const Frames frames = MakeFrames({.frames = 45, .sound = kStereoSound});
    const Subject subjects[] = {Describe("ffmpeg", ffmpeg, Standard::Ntsc),
                                Describe("ours", WriteAvi("ours.avi", frames), Standard::Ntsc)};
    /// Bytes from `from` on, counted from the frame's chunk header: random ones, or zeros.
    struct Damage {
        int frame;
        std::ptrdiff_t from;
        std::size_t bytes;
        bool isZeroed = false;
    };
    const struct {
        const char* what;
        std::vector<Damage> damages;
    } cases[] = {
        // As a failing disk left it in a campaign: random bytes from the end of the chunk before over
        // the header and 1.4 KB of the body, and zeros from the body's end over the header behind it.
        {"over frame 26's header, and zeros behind it", {{26, -1210, 2660}, {26, 119'558, 2273, true}}},
        {"over the headers of frames 9 and 30", {{9, 0, 8}, {30, 0, 8}}},
    };
    for (const Subject& subject : subjects) {
        std::vector<std::uint64_t> chunks;
        {
            CAVIThread whole;
            ASSERT_TRUE(whole.Open(m_folder / (subject.name + ".avi")));
            for (int frame = 0; frame < whole.GetFrameCount(); ++frame)
                chunks.push_back(whole.GetFramePosition(frame));
        }
        for (const auto& [what, damages] : cases) {
            SCOPED_TRACE(subject.name + ": " + what);
            Bytes file = subject.bytes;
            std::mt19937 random(static_cast<unsigned>(damages.front().frame));
            for (const Damage& damage : damages) {
                const auto from =
                    file.begin() + static_cast<std::ptrdiff_t>(chunks[damage.frame]) + damage.from;
                std::generate_n(from, damage.bytes, [&] {
                    return damage.isZeroed ? std::uint8_t{0} : static_cast<std::uint8_t>(random());
                });
            }
            EXPECT_THAT(Judge(subject, file, subject.name + "-garbled"), testing::IsEmpty());

            const auto damaged = OpenDamaged(file, subject.name + "-garbled-again");
            ASSERT_TRUE(damaged);
            CAVIThread& engine = damaged->engine;
            EXPECT_THAT(damaged->ui.Messages(), testing::IsEmpty()) << "opened without reading every header";
            Bytes frame(subject.kind.frameBytes);
            for (int pass = 0; pass < 2; ++pass) {
                for (const Damage& damage : damages) {
                    ASSERT_TRUE(engine.ReadFrameDirect(damage.frame, frame));
                    EXPECT_TRUE(std::ranges::equal(
                        frame, ConstByteSpan(file).subspan(chunks[damage.frame] + 8, frame.size())));
                }
            }
            EXPECT_THAT(damaged->ui.Messages(),
                        testing::ElementsAre(testing::StartsWith(
                            "The file's index is damaged. 45 whole frames were found in it.")));
        }
    }
}

// A record copied into the headers, in front of the sound's stream header, or behind the header
// list at the RIFF chunk's top level, the sizes kept, moves every chunk behind it one record on, so
// that each stale entry but the first lands on the record before its own and the sound's entries on
// records. With the movie list's type damaged too, no "movi" code says where the offsets count from:
// the entries, which all name their chunks from where the first of them names the list's first
// record, say it, and the copy in front of the list is no first record of it. With the type whole,
// the offsets count from the file's start as they stand.
TEST_F(DamageCampaign, ARecordCopiedIntoTheHeadersIsJudgedByWhereItsEntriesNameTheRecords) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [soundList, behindTheHeaders, movi, firstRecord] = PlacesInTheHeaders(subject.bytes);
    const std::size_t copied = firstRecord + 5 * (8 + U32(subject.bytes, firstRecord + 4));
    ASSERT_EQ(AsText(subject.bytes).substr(copied, 4), "00db");
    const auto withACopy = [&](std::size_t at, char type) {
        Bytes file = subject.bytes;
        const Bytes record(file.begin() + static_cast<std::ptrdiff_t>(copied),
                           file.begin() + static_cast<std::ptrdiff_t>(copied + 8 + U32(file, copied + 4)));
        file[movi + 3] = static_cast<std::uint8_t>(type);
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), record.begin(), record.end());
        return file;
    };
    const struct {
        const char* what;
        std::size_t at;
        char type;
    } cases[] = {
        {"in the sound's stream list, the movie list's type damaged", soundList + 4, 'k'},
        {"in the sound's stream list, the movie list's type whole", soundList + 4, 'i'},
        {"behind the header list, the movie list's type damaged", behindTheHeaders, 'k'},
        {"behind the header list, the movie list's type of no id's bytes", behindTheHeaders, '}'},
        {"behind the header list, the movie list's type whole", behindTheHeaders, 'i'},
    };
    for (const auto& [what, at, type] : cases) {
        SCOPED_TRACE(what);
        const Bytes file = withACopy(at, type);
        EXPECT_THAT(Judge(subject, file, "reference-copy"), testing::IsEmpty());
        // Where the type is lost, each entry names its own record, and the reader is held to each.
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        EXPECT_EQ(std::ranges::all_of(plain.frameEntries, &PlainEntry::NamesAChunk) &&
                      std::ranges::all_of(plain.soundEntries, &PlainEntry::NamesAChunk),
                  type != 'i');
    }
}

// A copy of the first RIFF chunk's frame index, put where the second's index stands so that the
// super index names it, indexes none of the second chunk's frames, whose movie list gives them. It
// stays a copy where the index that it copies was damaged afterwards, an entry copied over the next,
// so that the copy names a chunk that the first index no longer names.
// Bytes lost inside the headers leave every size around them that much too long: the header
// list's then ends inside the file's information, whose bytes there read as a chunk whose size leads
// just past a frame's header. The movie list's header stands whole behind that, and the frames and
// their entries start there, not at the frame that the walk came upon.
TEST_F(DamageCampaign, BytesLostFromTheHeadersLeaveTheFramesWhereTheMovieListStarts) {
    const Subject subject = Describe("two-sounds", MakeTwoSoundAvi(m_folder / "two.avi", 45), Standard::Ntsc);
    Bytes file = subject.bytes;
    const auto lost =
        file.begin() + static_cast<std::ptrdiff_t>(FindCode(file, "JUNK", FindCode(file, "strf")) + 813);
    file.erase(lost, lost + 10);
    EXPECT_THAT(Judge(subject, file, "two-sounds-lost-header-bytes"), testing::IsEmpty());
}

// Where damage took the movie list's header, nothing but the entries and the reader's finding say
// where the offsets count from; where it took the end of idx1 too, or entries in its middle, the
// whole chunks that no entry names stand behind the last entry or between two that zeros parted.
// Each frame here is read in its place, the lost ones kept as frames that can't be read, and the
// judge lets that reading by.
TEST_F(DamageCampaign, AReadingOfEveryFrameInItsPlaceBesideLostHeadersIsLetBy) {
    const Subject reference = DescribeAReferenceCapture();
    const fs::path clip = MakeClip(m_folder / "ffmpeg.avi", {.frames = 45, .sound = kStereoSound});
    const Subject ffmpeg = Describe("ffmpeg", clip, Standard::Ntsc);
    const auto [soundList, behindTheHeaders, movi, firstRecord] = PlacesInTheHeaders(reference.bytes);
    const std::size_t recordBytes = 8 + U32(reference.bytes, firstRecord + 4);
    const auto recordCopiedIntoTheSoundsList = [&](std::size_t record) {
        return [&, record](Bytes& file) {
            const auto begin =
                reference.bytes.begin() + static_cast<std::ptrdiff_t>(firstRecord + record * recordBytes);
            const Bytes copy(begin, begin + static_cast<std::ptrdiff_t>(recordBytes));
            std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(movi - 8), 12, std::uint8_t{0});
            file.insert(file.begin() + static_cast<std::ptrdiff_t>(soundList + 4), copy.begin(), copy.end());
        };
    };
    const std::size_t list = FindCode(ffmpeg.bytes, "movi") - 8;
    const auto zeroed = [](std::size_t from, std::size_t to) {
        return [from, to](Bytes& file) {
            std::fill(file.begin() + static_cast<std::ptrdiff_t>(from),
                      file.begin() + static_cast<std::ptrdiff_t>(std::min(to, file.size())), std::uint8_t{0});
        };
    };
    const auto lostBlocksAndTheIndexsEnd = [&](std::size_t blocks, std::size_t indexEnd) {
        return [=](Bytes& file) {
            zeroed(list + 8, list + 8 + blocks)(file);
            zeroed(file.size() - indexEnd, file.size())(file);
        };
    };
    const auto lostHeaderAndEntries = [&](Bytes& file) {
        // From the list's size over its first three frames, and over four entries in idx1's middle.
        zeroed(list + 4, 300'000)(file);
        const std::size_t index = FindCode(ffmpeg.bytes, "idx1", list);
        zeroed(index + 8 + 61 * 16 + 5, index + 8 + 65 * 16 + 6)(file);
    };
    const Subject twoSounds =
        Describe("two-sounds", MakeTwoSoundAvi(m_folder / "two.avi", 45), Standard::Ntsc);
    const auto lostTypeAndAnEntrysSize = [&](Bytes& file) {
        // From the list's type over its first nine frames, and over idx1 from the upper bytes of the
        // size of the entry of frame 18 on over the entries of the next four frames.
        const std::size_t movieList = FindCode(twoSounds.bytes, "movi") - 8;
        zeroed(movieList + 8, movieList + 8 + 1'180'331)(file);
        const std::size_t index = FindCode(twoSounds.bytes, "idx1", movieList);
        zeroed(index + 1078, index + 1289)(file);
    };
    const auto lostListAndEntries = [&](Bytes& file) {
        // From the list's id over its first nine frames, and the entries of frames 11 to 19, with
        // the sound's between them.
        zeroed(list, list + 1'155'000)(file);
        const std::size_t index = FindCode(ffmpeg.bytes, "idx1", list);
        zeroed(index + 8 + 22 * 16, index + 8 + 40 * 16)(file);
    };
    const struct {
        const char* what;
        const Subject& subject;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"the movie list's header zeroed, the first record copied into the sound's stream list", reference,
         recordCopiedIntoTheSoundsList(0)},
        {"the movie list's header zeroed, the sixth record copied into the sound's stream list", reference,
         recordCopiedIntoTheSoundsList(5)},
        {"the movie list's type zeroed over 1.1 MB of its chunks, and the last 64 bytes of idx1", ffmpeg,
         lostBlocksAndTheIndexsEnd(1'100'000, 64)},
        {"the movie list's type zeroed over 3 MB of its chunks, and the last 200 bytes of idx1", ffmpeg,
         lostBlocksAndTheIndexsEnd(3'000'000, 200)},
        {"the movie list's size and type zeroed over three frames, and four entries of idx1", ffmpeg,
         lostHeaderAndEntries},
        {"the movie list's header zeroed over 1.1 MB of its chunks, and entries in idx1's middle", ffmpeg,
         lostListAndEntries},
        {"the movie list's type zeroed over 1.2 MB of its chunks, and idx1 from inside an entry on",
         twoSounds, lostTypeAndAnEntrysSize},
    };
    for (const auto& [what, subject, damage] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        damage(file);
        EXPECT_THAT(Judge(subject, file, subject.name + "-lost-header"), testing::IsEmpty());
    }
}

// A record whose name's end zeros took names no file, though its chunk stands whole between two
// records that name the data file's frames in turn. The main header's flag that says the file was a
// capture is all that says its records fill the data file in order: where it stands, the record is
// read as the frame between its neighbours; where zeros took it with the header's counts, the file
// reads as a save of records, which fills its data file only with the frames that it made, and the
// frame that can't be read is let by in the record's place as much as the one that its neighbours
// give.
TEST_F(DamageCampaign, ARecordWhoseNameIsLostIsTheFrameBetweenItsNeighboursOnlyWhereTheFileSaysItIsACapture) {
    const Subject reference = DescribeAReferenceCapture();
    const std::size_t firstRecord = PlacesInTheHeaders(reference.bytes).firstRecord;
    const std::size_t recordBytes = 8 + U32(reference.bytes, firstRecord + 4);
    const std::size_t header = FindCode(reference.bytes, "avih");
    const auto zeroed = [](Bytes& file, std::size_t from, std::size_t to) {
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(from),
                  file.begin() + static_cast<std::ptrdiff_t>(to), std::uint8_t{0});
    };
    // From inside the third record's name over the records behind it, and the sound chunk's header.
    const auto nameAndRecordsZeroed = [&](Bytes& file) {
        const std::size_t name = firstRecord + 2 * recordBytes + 8 + 16;
        zeroed(file, name + 22, FindCode(reference.bytes, "01wb", name) + 1200);
    };
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"the name zeroed", nameAndRecordsZeroed},
        {"the name zeroed, and the main header's flags and counts from the capture's flag on",
         [&](Bytes& file) {
             zeroed(file, header + 8 + 13, header + 8 + 28);
             nameAndRecordsZeroed(file);
         }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        Bytes file = reference.bytes;
        damage(file);
        EXPECT_THAT(Judge(reference, file, "reference-lost-name"), testing::IsEmpty());
    }
}

// Bytes lost over the movie list's start and into the first frame move the list's code back with
// every chunk behind it, here to before the file's start, and the first frame's header with it. The
// list is known by the chunks behind the loss, and a sound chunk whose id is damaged among them
// ends none of it, as it ends no list whose header stands: idx1 behind them is still read, from
// that code. The first frame keeps its place, which can't be read, and every picture behind it
// its sound, which is heard from the first frame's on; alone, and beside zeros over idx1. Where an
// entry deleted from idx1 leaves a frame's whole chunk to the list, the first frame's place counts
// beside the whole chunks, its frame ending where the sound chunks in front of the second start.
TEST_F(DamageCampaign, BytesLostOverTheMovieListsStartKeepTheFirstFramesPlace) {
    const Subject pal = DescribePalClip();
    const Subject twoSounds = DescribeTwoSoundClip();
    enum class Beside { Nothing, ADamagedSoundIdAndZerosOverIdx1, AnEntryDeletedFromIdx1 };
    const struct {
        const char* what;
        const Subject& subject;
        Beside beside;
    } cases[] = {
        {"alone", pal, Beside::Nothing},
        {"beside a damaged sound id and zeros over idx1", pal, Beside::ADamagedSoundIdAndZerosOverIdx1},
        {"two sound streams, beside an entry deleted from idx1", twoSounds, Beside::AnEntryDeletedFromIdx1},
    };
    constexpr std::ptrdiff_t kLostFrom = 8'192;
    constexpr std::ptrdiff_t kLost = 65'536;
    for (const auto& [what, subject, beside] : cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        // From inside the headers over the list's header and the first frame's.
        const auto movi = static_cast<std::ptrdiff_t>(FindCode(subject.bytes, "movi"));
        ASSERT_LT(kLostFrom, movi);
        ASSERT_GT(kLostFrom + kLost, movi + 12);
        std::vector<std::uint64_t> frames;
        std::vector<std::uint64_t> sounds;
        for (const Piece& piece : subject.pieces) {
            if (piece.id == "00dc") frames.push_back(piece.position - kLost);
            if (piece.id == "01wb") sounds.push_back(piece.position - kLost);
        }
        ASSERT_GT(sounds.size(), 20u);
        const auto idx1 = FindCode(subject.bytes, "idx1");
        const auto entries = static_cast<std::ptrdiff_t>(idx1 + 8);
        Bytes file = subject.bytes;
        if (beside == Beside::ADamagedSoundIdAndZerosOverIdx1) {
            file[sounds[7] + kLost + 1] = '!';
            // From the fourth byte of the entry of frame 7's sound into the offset of frame 19's.
            std::fill(file.begin() + entries + 15 * 16 + 3, file.begin() + entries + 39 * 16 + 10,
                      std::uint8_t{0});
        }
        if (beside == Beside::AnEntryDeletedFromIdx1) {
            // The entries behind frame 26's move up over it, and its slot at the end is zeroed.
            const auto slot = static_cast<std::ptrdiff_t>(FrameEntriesOfIdx1(file, idx1)[26]);
            const auto end = static_cast<std::ptrdiff_t>(idx1 + 8 + U32(file, idx1 + 4));
            std::copy(file.begin() + slot + 16, file.begin() + end, file.begin() + slot);
            std::fill(file.begin() + end - 16, file.begin() + end, std::uint8_t{0});
        }
        file.erase(file.begin() + kLostFrom, file.begin() + kLostFrom + kLost);
        EXPECT_THAT(Judge(subject, file, "lost-list-start"), testing::IsEmpty());

        const fs::path path = m_folder / "lost-list-start.avi";
        WriteBytes(path, file);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(path));
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(frames));
        for (std::size_t i = 1; i < frames.size(); ++i)
            EXPECT_EQ(engine.GetFramePosition(static_cast<int>(i)), frames[i]) << "frame " << i;
        const Samples sound = SoundOf(engine);
        constexpr std::size_t kValues = 64;
        ASSERT_GE(sound.size(), kValues);
        for (std::size_t i = 0; i < kValues; ++i)
            EXPECT_EQ(sound[i], static_cast<std::int16_t>(U32(file, sounds[0] + 8 + 2 * i) & 0xFFFF)) << i;

        if (beside == Beside::AnEntryDeletedFromIdx1) {
            // The first frame's place and the whole chunks give the file's frames, each once, and no
            // more: a reader that also took the first frame's bytes behind the loss, or any frame
            // twice, fails (b). An entry whose place is 2 bytes off names a frame that would end
            // inside the sound chunk in front of the second frame: no frame of the file.
            const auto fromTheMovedCode = [&](const Bytes& bytes) {
                return ReadPlainly(bytes, subject.kind, movi, DamagedIndexHeader::Lost, CopyWrittenIn::Read,
                                   MovedIdx1::Counted, kLost);
            };
            const PlainAvi plain = fromTheMovedCode(file);
            EXPECT_EQ(plain.framesInFrontOfTheFirstChunk, 1u);
            EXPECT_EQ(plain.MostFramesGiven(), frames.size());
            Bytes apart = file;
            const std::size_t first = FrameEntriesOfIdx1(apart, FindCode(apart, "idx1")).front();
            StoreLe<std::uint32_t>(&apart[first + 8], U32(apart, first + 8) + 2);
            const PlainAvi offByTwo = fromTheMovedCode(apart);
            EXPECT_EQ(offByTwo.framesInFrontOfTheFirstChunk, 0u);
            EXPECT_EQ(offByTwo.MostFramesGiven(), frames.size() - 1);
            continue;
        }
        // A reading from the code at which the first entry names the first whole frame names the
        // chunk behind each entry's, as the file's even stride lets it, and hears the sound from
        // the second frame's on, a frame late: it is still caught.
        const PlainAvi fromTheSecondFrame = ReadPlainly(file, subject.kind, frames[1] - 4);
        const Samples late = StreamSoundOf(fromTheSecondFrame, file).samples;
        ASSERT_FALSE(late.empty());
        EXPECT_THAT(
            Judge(subject, file, "lost-list-start-heard-late", late),
            testing::Contains(testing::HasSubstr("(d) the sound differs from the stream's from sample 0")));
    }
    UseStandard(Standard::Ntsc);
}

// Two sound entries swapped, the second of them then cut to its size's low byte, with zeros over the
// entries behind it or without: a reader that mends the index may take the sound back to the file's
// order, which keeps each picture with its sound and reads the stream no worse than the entries'
// order. The sound is judged in either order, and in each row it is compared over the damage.
TEST_F(DamageCampaign, SwappedSoundEntriesBesideDamageMayBeReadInTheFilesOrder) {
    const Subject ours = DescribeOurCaptureInTwoRiffs();
    const Subject ffmpeg = Describe(
        "ffmpeg", MakeClip(m_folder / "ffmpeg.avi", {.frames = 45, .sound = kStereoSound}), Standard::Ntsc);
    const auto lastIndex = [](const Subject& subject, std::string_view id) {
        const auto index = std::ranges::find(subject.pieces | std::views::reverse, id, &Piece::id);
        EXPECT_NE(index, subject.pieces.rend()) << id;
        return index == subject.pieces.rend() ? std::uint64_t{0} : index->position;
    };
    // The second RIFF chunk's sound index holds two entries, of 8 bytes each.
    const std::uint64_t ix01 = lastIndex(ours, "ix01") + 32;
    ASSERT_EQ(U32(ours.bytes, lastIndex(ours, "ix01") + 12), 2u);
    std::vector<std::uint64_t> idx1Sound;
    for (std::uint64_t at = lastIndex(ffmpeg, "idx1") + 8; at + 16 <= ffmpeg.bytes.size(); at += 16) {
        if (AsText(ffmpeg.bytes).substr(at, 4) == "01wb") idx1Sound.push_back(at);
    }
    ASSERT_GT(idx1Sound.size(), 30u);
    const struct {
        const char* what;
        const Subject* subject;
        std::uint64_t first;
        std::uint64_t second;
        std::uint64_t entryBytes;
        /// Zeroed behind the second entry's size, from its second byte on.
        std::uint64_t zeroed;
    } cases[] = {
        {"ix01's two entries", &ours, ix01, ix01 + 8, 8, 3},
        {"two sound entries of idx1", &ffmpeg, idx1Sound[27], idx1Sound[28], 16, 3},
        {"two sound entries of idx1, zeros over the entries behind", &ffmpeg, idx1Sound[27], idx1Sound[28],
         16, 3 + 10 * 16},
    };
    for (const auto& [what, subject, first, second, entryBytes, zeroed] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject->bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        std::swap_ranges(at(first), at(first + entryBytes), at(second));
        std::fill(at(second + entryBytes - 3), at(second + entryBytes - 3 + zeroed), std::uint8_t{0});
        const PlainAvi plain = ReadPlainly(file, subject->kind);
        // The file's order reads on where the entries' order stops, at the cut entry.
        EXPECT_GT(StreamSoundInFileOrder(plain, file).samples.size(),
                  StreamSoundOf(plain, file).samples.size());
        EXPECT_THAT(Judge(*subject, file, subject->name + "-swapped-sound"), testing::IsEmpty());
    }
}

// A copy of a frame chunk that no entry names shows no moment of its own and takes no frame's place:
// where an index names one frame twice, which evens out the counts of entries and chunks, and where
// it stands between two RIFF chunks, whose movie list a lost index leaves to the walk, each copy
// counted once more before, and every picture behind it played a frame late. Of a frame and its
// copy, the later is the copy, whichever an entry names.
TEST_F(DamageCampaign, ACopyOfAFrameChunkTakesNoFramesPlace) {
    const struct {
        std::uint64_t seed;
        int round;
        std::function<Subject()> describe;
        const char* shape;
    } cases[] = {
        {62344, 92, [this] { return DescribeFfmpegsClip(); },
         "an index that names one frame twice, a sound entry lost, a copy inserted, the lists grown"},
        {34263, 69,
         [this] {
             return Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal-riffs.avi"), Standard::Pal);
         },
         "a copy between RIFF chunks whose super index entry it moved"},
        // The entry that named the chunk where the copy was put names the copy: the frame that it
        // copies, which zeroed entries stand for, stays a frame, the earlier of the two.
        {80, 58, [this] { return DescribeFfmpegsClip(); },
         "entries zeroed, a copy of a frame they stand for inserted behind it, the lists grown"},
    };
    for (const auto& [seed, round, describe, shape] : cases) {
        SCOPED_TRACE(shape);
        const Subject subject = describe();
        UseStandard(subject.standard);
        const DamagedRound damaged = DamageRound(subject, seed, round);
        EXPECT_THAT(Judge(subject, damaged.bytes, "copy-" + subject.name), testing::IsEmpty())
            << ReplayLine(seed, damaged);
    }
    UseStandard(Standard::Ntsc);
}

// A writer of a still picture with silent sound writes frames that are byte for byte alike, side by
// side, and a clip played in a loop holds each frame again at every turn. Where a frame's entry is
// lost, deleted or zeroed with the next frame's, its chunk is that frame though other frames hold
// its bytes, side by side with it where no entry names either, or at one distance from the earlier
// turn's, as a stretch written twice would leave them: every frame is read in its own place, and
// none is set aside as a copy, as no entry behind shows a push and zeros leave a slot for each.
TEST_F(DamageCampaign, AFrameWhoseEntryIsLostIsReadThoughOtherFramesHoldItsBytes) {
    UseStandard(Standard::Ntsc);
    constexpr int kFrames = 12;
    // The sound ends at a count of its own, a few of ffmpeg's packets of 1024 samples short of the
    // pictures: cut at their end instead, it held as much as ffmpeg's threads had muxed by then, and
    // a run under load read other files.
    const auto writeClip = [&](const std::string& name, const std::string& picture, int frames,
                               int soundPackets) {
        const fs::path clip = m_folder / (name + ".avi");
        Ffmpeg(Format("-f lavfi -i %s:size=720x480:rate=30000/1001,trim=end_frame=%d "
                      "-f lavfi -i anullsrc=r=48000:cl=stereo,atrim=end_sample=%d "
                      "-c:v dvvideo -pix_fmt yuv411p -c:a pcm_s16le ",
                      picture.c_str(), frames, 1024 * soundPackets) +
               Quoted(clip));
        return clip;
    };
    const auto writeLoop = [&] {
        const fs::path loop = m_folder / "loop.avi";
        Ffmpeg("-stream_loop 2 -i " + Quoted(writeClip("turn", "testsrc=decimals=0", kFrames / 3, 3)) +
               " -c copy " + Quoted(loop));
        return loop;
    };
    const std::vector<int> stillFramesLost = {0, 5, kFrames - 1};
    // A clip's last frame, whose entry is lost, stands where a copy put behind the last frame would:
    // in a loop it is told from one only by the headers' count.
    const struct {
        const char* name;
        fs::path file;
        int alikeFrom;
        std::vector<int> lost;
        /// Frames whose entries zeros take with the next frame's.
        std::vector<int> zeroedWithNext;
    } files[] = {
        {"still", writeClip("still", "color=c=gray", kFrames, 14), 1, stillFramesLost, stillFramesLost},
        {"loop", writeLoop(), kFrames / 3, {0, 5}, {5}},
    };
    for (const auto& [name, path, alikeFrom, lostEntries, zeroedEntries] : files) {
        const Subject subject = Describe(name, path, Standard::Ntsc);
        const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
        ASSERT_EQ(whole.frameChunks.size(), std::size_t{kFrames}) << name;
        const auto chunkAt = [&](std::uint64_t place) {
            const auto begin = subject.bytes.begin() + static_cast<std::ptrdiff_t>(place);
            return Bytes(begin, begin + 8 + U32(subject.bytes, place + 4));
        };
        ASSERT_TRUE(chunkAt(whole.frameChunks[0]) == chunkAt(whole.frameChunks[alikeFrom])) << name;
        const std::size_t idx1 = FindCode(subject.bytes, "idx1");
        const std::vector<std::size_t> frameEntries = FrameEntriesOfIdx1(subject.bytes, idx1);
        ASSERT_EQ(frameEntries.size(), std::size_t{kFrames}) << name;
        for (const bool toZeros : {false, true})
            for (const int lost : toZeros ? zeroedEntries : lostEntries) {
                SCOPED_TRACE(Format("%s, the entry of frame %d lost%s", name, lost,
                                    toZeros ? " to zeros, with the next frame's" : ""));
                Bytes file = subject.bytes;
                const auto entry = file.begin() + static_cast<std::ptrdiff_t>(frameEntries[lost]);
                if (toZeros) {
                    const std::size_t last = frameEntries[std::min(lost + 1, kFrames - 1)];
                    std::fill(entry, file.begin() + static_cast<std::ptrdiff_t>(last + 16), std::uint8_t{0});
                } else {
                    file.erase(entry, entry + 16);
                    StoreLe<std::uint32_t>(&file[idx1 + 4], U32(file, idx1 + 4) - 16);
                    StoreLe<std::uint32_t>(&file[4], U32(file, 4) - 16);
                }
                const std::string damagedName = Format("%s-lost-%d%s", name, lost, toZeros ? "-zeroed" : "");
                EXPECT_THAT(Judge(subject, file, damagedName), testing::IsEmpty());
                const fs::path damaged = m_folder / (damagedName + ".avi");
                WriteBytes(damaged, file);
                CAVIThread engine;
                ASSERT_TRUE(engine.Open(damaged));
                ASSERT_EQ(engine.GetFrameCount(), kFrames);
                for (int frame = 0; frame < kFrames; ++frame)
                    EXPECT_EQ(engine.GetFramePosition(frame), whole.frameChunks[frame]) << "frame " << frame;
                // Between two frames that entries name, the zeros left a slot for each chunk of the
                // hole: a reading that sets the two frames aside as copies loses them.
                if (!toZeros || lost == 0 || lost + 2 >= kFrames) continue;
                Bytes withoutTheTwo = file;
                for (const int frame : {lost, lost + 1}) {
                    const auto chunk = static_cast<std::ptrdiff_t>(whole.frameChunks[frame]);
                    std::ranges::copy(std::string_view("JUNK"), withoutTheTwo.begin() + chunk);
                }
                ExpectWrongReadingsFail(subject, file, ReadPlainly(file, subject.kind),
                                        {{"the two frames set aside", withoutTheTwo, "(h)"}},
                                        damagedName + "-wrong");
            }
    }
}

// A frame whose header and first bytes damage took, between two whole frames, keeps the place that
// its entry gives it, so that every picture behind it keeps its sound, and so it does where its entry
// is lost too and only the sound around the hole shows it. A reading that drops it is refused by
// (o), since a writer that drops a frame leaves no hole of a frame's length, and one that shows the
// frame before again in its place by (c). A file cut in front of its index keeps the frame too.
TEST_F(DamageCampaign, AFrameWhoseHeaderIsLostBetweenWholeFramesKeepsItsPlace) {
    const Subject subject = DescribeFfmpegsClip();
    const std::size_t idx1 = FindCode(subject.bytes, "idx1");
    const std::vector<std::size_t> entries = FrameEntriesOfIdx1(subject.bytes, idx1);
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
    constexpr int kLost = 17;
    const fs::path longer = MakeClip(m_folder / "longer.avi",
                                     {.frames = static_cast<int>(frames.size()) + 1, .sound = kStereoSound});
    const struct {
        const char* what;
        std::size_t bytes;
        std::uint8_t fill;
        /// The check that fails a reading that gives no frame there: a frame whose DV bytes stand
        /// whole is a whole chunk, which (c) asks for.
        const char* check;
    } cases[] = {
        {"zeros over the header", 8, 0x00, "(c)"},
        {"zeros over the header and the first DIF block", 88, 0x00, "(o)"},
        {"garbage over the header and the first 4 KB", 4'104, 0xA5, "(o)"},
    };
    for (const auto& [what, bytes, fill, check] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(frames[kLost]), bytes, fill);
        const std::string name = Format("header-lost-%zu", bytes);
        EXPECT_THAT(Judge(subject, file, name), testing::IsEmpty());
        const std::vector<std::uint64_t> read = PlacesReadOf(file, name + "-read");
        ASSERT_EQ(read.size(), frames.size());
        EXPECT_EQ(read[kLost], frames[kLost]);
        EXPECT_EQ(read[kLost + 1], frames[kLost + 1]);
        // So it does in the file cut in front of its index, which the walk alone reads.
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(idx1));
        EXPECT_THAT(Judge(subject, cut, name + "-cut"), testing::IsEmpty());
        const std::vector<std::uint64_t> readOfTheCut = PlacesReadOf(cut, name + "-cut-read");
        ASSERT_GT(readOfTheCut.size(), std::size_t{kLost + 1});
        EXPECT_EQ(readOfTheCut[kLost], frames[kLost]);
        EXPECT_EQ(readOfTheCut[kLost + 1], frames[kLost + 1]);
        // Readings that give no frame there: the frame's chunk made a filler, and its entry given
        // size 0, as a writer's dropped frame, or taken out of the index.
        Bytes asFiller = file;
        std::ranges::copy(std::string_view("JUNK"),
                          asFiller.begin() + static_cast<std::ptrdiff_t>(frames[kLost]));
        StoreLe<std::uint32_t>(&asFiller[frames[kLost] + 4], subject.kind.frameBytes);
        Bytes asDropped = asFiller;
        StoreLe<std::uint32_t>(&asDropped[entries[kLost] + 12], 0);
        Bytes asLost = asFiller;
        const auto entry = asLost.begin() + static_cast<std::ptrdiff_t>(entries[kLost]);
        asLost.erase(entry, entry + 16);
        StoreLe<std::uint32_t>(&asLost[idx1 + 4], U32(asLost, idx1 + 4) - 16);
        StoreLe<std::uint32_t>(&asLost[4], U32(asLost, 4) - 16);
        ExpectWrongReadingsFail(
            subject, file, ReadPlainly(file, subject.kind),
            {{"the frame before shown again", asDropped, "(c)"}, {"the frame dropped", asLost, check}},
            name + "-wrong");
        // With its entry taken out too, the sound chunks on either side of the hole show a frame's
        // sound with no picture.
        Bytes withoutTheEntry = file;
        const auto lostEntry = withoutTheEntry.begin() + static_cast<std::ptrdiff_t>(entries[kLost]);
        withoutTheEntry.erase(lostEntry, lostEntry + 16);
        StoreLe<std::uint32_t>(&withoutTheEntry[idx1 + 4], U32(withoutTheEntry, idx1 + 4) - 16);
        StoreLe<std::uint32_t>(&withoutTheEntry[4], U32(withoutTheEntry, 4) - 16);
        EXPECT_THAT(Judge(subject, withoutTheEntry, name + "-no-entry"), testing::IsEmpty());
        const std::vector<std::uint64_t> readWithout = PlacesReadOf(withoutTheEntry, name + "-no-entry-read");
        ASSERT_EQ(readWithout.size(), frames.size());
        EXPECT_EQ(readWithout[kLost + 1], frames[kLost + 1]);
        // The hole counts as one frame that the file holds: a frame more still fails (b).
        const Bytes withAFrameMore = ReadBytes(longer);
        ExpectWrongReadingsFail(subject, withoutTheEntry, ReadPlainly(withoutTheEntry, subject.kind),
                                {{"the frame dropped, no entry naming it", asLost, "(o)"},
                                 {"a frame more", withAFrameMore, "(b)"}},
                                name + "-no-entry-wrong");
    }
}

}  // namespace
}  // namespace vindral::test
