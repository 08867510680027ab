#include "tests/editor/engine/media/damage_campaign.h"

// Damage to AVI files that one idx1 indexes: ffmpeg's NTSC and PAL clips and a clip with two sound
// streams, each judged against a plain reading of the damaged bytes.

namespace vindral::test {
namespace {

/// ffmpeg's PAL clip read plainly, with the place of its `idx1`, whose entries the tests below count:
/// 72 of them, entry 2k naming frame k and entry 2k + 1 its sound.
struct IndexedPalClip {
    Subject subject;
    PlainAvi whole;
    std::uint64_t idx1;

    explicit IndexedPalClip(Subject clip)
        : subject(std::move(clip)),
          whole(ReadPlainly(subject.bytes, subject.kind)),
          idx1(FindCode(subject.bytes, "idx1")) {}

    /// Fails the test where the clip is not of the shape that the entries are counted by.
    void CheckItsShape() const {
        ASSERT_EQ(whole.frameChunks.size(), 36u);
        ASSERT_EQ(U32(subject.bytes, idx1 + 4), 72u * 16);
    }

    /// Entry `i` of the index in `file`, a copy of the clip's bytes.
    [[nodiscard]] Bytes::iterator Entry(Bytes& file, std::size_t i) const {
        return file.begin() + static_cast<std::ptrdiff_t>(idx1 + 8 + 16 * i);
    }
};

// A copy of a sound chunk written in at a chunk's place moves every chunk behind it, and the entries
// from there on name places that far in front of their chunks: the entry of the chunk at that place
// names the copy where the copy has that chunk's size. Neither copy is heard nor costs or adds a
// frame: the file reads as it does without it, every picture with its own sound. Frame 21's header
// zeroed and its entry lost leave a zeroed entry behind the index's last: it stands for no frame
// of the entries that the copy moved. Where the id of the chunk that the copy pushed behind is
// damaged too, only the entries moved past the copy name the stream's chunks: the copy, which the
// entry names as it stands, holds another chunk's sound, and hearing it would drop its own.
TEST_F(DamageCampaign, ACopyOfASoundChunkWrittenInAtAChunksPlaceIsNeitherHeardNorAFrame) {
    const Subject pal = DescribePalClip();
    const Subject ntsc = DescribeFfmpegsClip();
    const struct {
        const char* what;
        const Subject& subject;
        int copied;
        const char* atId;
        int at;
        bool grows;
        bool losesFrame21;
        bool damagesThePushedId = false;
    } cases[] = {
        {"at a sound chunk's place", pal, 30, "01wb", 25, false, false},
        {"at a sound chunk's place, the lists grown", pal, 3, "01wb", 20, true, false},
        {"at a frame's place", pal, 5, "00dc", 12, false, false},
        {"at a frame's place, the lists grown", pal, 33, "00dc", 29, true, false},
        {"at a frame's place, in front of a frame whose header and entry are lost", ntsc, 30, "00dc", 10,
         true, true},
        {"at a sound chunk's place whose id is damaged", pal, 30, "01wb", 25, false, false, true},
        {"at a sound chunk's place whose id is damaged, the lists grown", pal, 3, "01wb", 20, true, false,
         true},
        {"at a sound chunk's place whose id is damaged, in NTSC, the lists grown", ntsc, 35, "01wb", 5, true,
         false, true},
    };
    for (const auto& [what, subject, copied, atId, at, grows, losesFrame21, damagesThePushedId] : cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        const auto chunksOf = [&](const char* id) {
            std::vector<Piece> chunks;
            for (const Piece& piece : subject.pieces) {
                if (piece.parent == "movi" && piece.id == id) chunks.push_back(piece);
            }
            return chunks;
        };
        Bytes without = subject.bytes;
        if (losesFrame21) {
            const Piece frame = chunksOf("00dc")[21];
            std::fill_n(without.begin() + static_cast<std::ptrdiff_t>(frame.position), 1579, std::uint8_t{0});
            // Its entry taken out of the index, which keeps its length.
            const std::size_t index = FindCode(without, "idx1");
            const std::size_t end = index + 8 + U32(without, index + 4);
            std::size_t entry = index + 8;
            for (int frames = 0; entry < end; entry += 16)
                if (AsText(without).substr(entry, 4) == "00dc" && frames++ == 21) break;
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(entry),
                          without.begin() + static_cast<std::ptrdiff_t>(entry + 16));
            without.insert(without.begin() + static_cast<std::ptrdiff_t>(end - 16), 16, std::uint8_t{0});
        }
        const Piece copy = chunksOf("01wb")[copied];
        const std::uint64_t place = chunksOf(atId)[at].position;
        if (damagesThePushedId) without[place + 3] = 'f';
        Bytes with = without;
        with.insert(with.begin() + static_cast<std::ptrdiff_t>(place),
                    subject.bytes.begin() + static_cast<std::ptrdiff_t>(copy.position),
                    subject.bytes.begin() + static_cast<std::ptrdiff_t>(copy.end()));
        if (grows) {
            for (const std::uint64_t list : {std::uint64_t{0}, FindCode(with, "movi") - 8})
                StoreLe<std::uint32_t>(&with[list + 4], U32(with, list + 4) + 8 + copy.size);
        }
        ExpectReadAs(subject, with, without, "sound-copy");
        if (!damagesThePushedId) continue;
        // The entries moved past the copy name every chunk of the stream: a reader that drops the
        // pushed chunk, drops a later one or hears one twice still fails.
        const auto [frames, sound] = FramesAndSoundOf(without, "sound-copy-as");
        const auto valuesBefore = [&](int chunk) {
            std::ptrdiff_t values = 0;
            for (int i = 0; i < chunk; ++i) values += chunksOf("01wb")[i].size / 2;
            return values;
        };
        const auto span = [&](int chunk) {
            return std::pair(sound.begin() + valuesBefore(chunk), sound.begin() + valuesBefore(chunk + 1));
        };
        Samples pushedDropped = sound;
        pushedDropped.erase(pushedDropped.begin() + valuesBefore(at),
                            pushedDropped.begin() + valuesBefore(at + 1));
        Samples laterDropped = sound;
        laterDropped.erase(laterDropped.begin() + valuesBefore(at + 3),
                           laterDropped.begin() + valuesBefore(at + 4));
        Samples heardTwice = sound;
        const auto [twiceFirst, twiceEnd] = span(at + 2);
        heardTwice.insert(heardTwice.begin() + valuesBefore(at + 3), twiceFirst, twiceEnd);
        heardTwice.resize(sound.size());
        for (const auto& [wrong, heard] : {std::pair("the pushed chunk dropped", pushedDropped),
                                           std::pair("a later chunk dropped", laterDropped),
                                           std::pair("a later chunk heard twice", heardTwice)}) {
            SCOPED_TRACE(wrong);
            EXPECT_THAT(Judge(subject, with, "sound-copy-wrong", heard), testing::Not(testing::IsEmpty()));
        }
    }
}

// A writer gives each stretch of sound once. A sound entry copied over the next entry, where that
// was a frame's, names its chunk twice and holds the place of no chunk of the sound: heard twice, it
// would play every later stretch of sound a chunk late, off its pictures. The frame is still read.
TEST_F(DamageCampaign, ASoundEntryCopiedOverAnotherIsNotHeardTwice) {
    const Subject pal = DescribePalClip();
    const Subject ntsc = DescribeFfmpegsClip();
    const struct {
        const char* what;
        const Subject& subject;
        int copied;
    } cases[] = {
        {"the first", pal, 0},
        {"in the middle", pal, 10},
        {"in the middle, beside sound chunks of two sizes", ntsc, 11},
    };
    for (const auto& [what, subject, copied] : cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        Bytes file = subject.bytes;
        const std::size_t index = FindCode(file, "idx1");
        std::vector<std::size_t> soundEntries;
        for (std::size_t entry = index + 8; entry < index + 8 + U32(file, index + 4); entry += 16) {
            if (AsText(file).substr(entry, 4) == "01wb") soundEntries.push_back(entry);
        }
        const std::size_t from = soundEntries[static_cast<std::size_t>(copied)];
        const std::size_t over = from + 16;
        ASSERT_EQ(AsText(file).substr(over, 4), "00dc");
        std::copy_n(subject.bytes.begin() + static_cast<std::ptrdiff_t>(from), 16,
                    file.begin() + static_cast<std::ptrdiff_t>(over));
        ExpectReadAs(subject, file, subject.bytes, "entry-copied");
    }
}

// Where other sound entries stand out of the file's order, the index's order is the sound's, and
// so the copy is heard twice as the index has it: dropped, it would leave a sound that is neither
// the index's nor the file's, in which a stretch is out of place and another lost from its place.
TEST_F(DamageCampaign, ASoundEntryCopiedOverAFramesBesideEntriesOutOfOrderIsHeardAsTheIndexHasIt) {
    const Subject subject = DescribeFfmpegsClip();
    UseStandard(subject.standard);
    const auto entriesOf = [](const Bytes& file, std::string_view id) {
        const std::size_t index = FindCode(file, "idx1");
        std::vector<std::size_t> entries;
        for (std::size_t entry = index + 8; entry < index + 8 + U32(file, index + 4); entry += 16) {
            if (AsText(file).substr(entry, 4) == id) entries.push_back(entry);
        }
        return entries;
    };
    const std::vector<std::size_t> sounds = entriesOf(subject.bytes, "01wb");
    const std::vector<std::size_t> frames = entriesOf(subject.bytes, "00dc");
    const struct {
        const char* what;
        std::size_t swapped;
        std::size_t with;
    } cases[] = {
        {"two sound entries swapped far apart", sounds[3], sounds[30]},
        {"a sound entry swapped with a frame's far behind", sounds[6], frames[30]},
    };
    for (const auto& [what, swapped, with] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const std::size_t copied = sounds[11];
        ASSERT_EQ(AsText(file).substr(copied + 16, 4), "00dc");
        std::copy_n(subject.bytes.begin() + static_cast<std::ptrdiff_t>(copied), 16,
                    file.begin() + static_cast<std::ptrdiff_t>(copied + 16));
        std::swap_ranges(file.begin() + static_cast<std::ptrdiff_t>(swapped),
                         file.begin() + static_cast<std::ptrdiff_t>(swapped + 16),
                         file.begin() + static_cast<std::ptrdiff_t>(with));
        EXPECT_THAT(Judge(subject, file, "entry-copied"), testing::IsEmpty());
    }
}

// A sound entry moved far behind into a run of zeroed entries leaves its own slot zeroed. Its chunk
// lies in the file between two chunks that the entries around that slot name: it is heard there, as
// a writer interleaved it with its pictures. Heard where its entry stands, behind the chunks of the
// zeroed run, every stretch of sound in between would play a chunk early, off its pictures. Two
// sound entries swapped between the slot and the run, side by side or with another between them,
// are heard in the file's order with the rest of that stretch, not half in each. With the chunk back
// in its slot the sound is no longer the index's: holding each of the file's chunks once, it is heard
// as the file holds it, so that two entries swapped behind the run or in front of the slot, or one
// of the stretch swapped far with one outside it, are heard there too.
TEST_F(DamageCampaign, ASoundEntryMovedIntoAZeroedRunIsHeardInTheSlotItLeft) {
    const Subject subject = DescribeFfmpegsClip();
    UseStandard(subject.standard);
    const std::size_t index = FindCode(subject.bytes, "idx1");
    const auto entry = [&](Bytes& file, std::size_t i) {
        return file.begin() + static_cast<std::ptrdiff_t>(index + 8 + 16 * i);
    };
    const auto isSound = [&](std::size_t i) {
        return AsText(subject.bytes).substr(index + 8 + 16 * i, 4) == "01wb";
    };
    // Sound entries in a row in the sound, between the first moved entry's slot and the run, apart
    // from the one beside the slot.
    std::vector<std::size_t> between;
    for (std::size_t i = 5; i < 16; ++i) {
        if (isSound(i)) between.push_back(i);
    }
    ASSERT_GE(between.size(), 5U);
    for (const std::size_t sound : {1, 2, 4, 61, 62}) ASSERT_TRUE(isSound(sound));
    const struct {
        const char* what;
        /// The sound entry moved into the run, its slot left zeroed: entry 4, or one further on, so
        /// that sound entries in front of the slot are swapped apart from its neighbours.
        std::size_t moved;
        /// Two sound entries swapped, where they are not the same.
        std::size_t swapped;
        std::size_t with;
    } rows[] = {
        {"alone", 4, 0, 0},
        {"neighbours swapped behind the run", 4, 61, 62},
        {"neighbours swapped between the slot and the run", 4, between[1], between[2]},
        {"swapped apart between the slot and the run", 4, between[1], between[3]},
        {"neighbours swapped in front of the slot", between[2], 1, 2},
        {"one between the slot and the run swapped with one behind the run", 4, between[1], 61},
        {"one in front of the slot swapped with one between it and the run", between[2], 1, between[4]},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Bytes file = subject.bytes;
        // Zeros from the id of the run's first entry on, as far as the id of the entry behind it.
        std::fill(entry(file, 16) + 2, entry(file, 58) + 2, std::uint8_t{0});
        if (row.swapped != row.with)
            std::swap_ranges(entry(file, row.swapped), entry(file, row.swapped + 1), entry(file, row.with));
        std::swap_ranges(entry(file, row.moved), entry(file, row.moved + 1), entry(file, 36));
        ExpectReadAs(subject, file, subject.bytes, "sound-moved-into-a-zeroed-run");
    }
}

// Two sound entries swapped far apart, one of them with its neighbour first, beside a zero-sized
// sound entry whose chunk no entry names: the first chunk taken back between its neighbours leaves
// the other one's slot empty, and it goes back too, so that the sound is heard as the file holds
// it, not a chunk early from the first slot to the second.
TEST_F(DamageCampaign, SoundEntriesSwappedFarWithANeighbourAreHeardInTheFilesOrder) {
    const Subject subject = DescribeFfmpegsClip();
    UseStandard(subject.standard);
    Bytes file = subject.bytes;
    const std::size_t index = FindCode(file, "idx1");
    std::vector<std::size_t> sounds;
    for (std::size_t at = index + 8; at + 16 <= index + 8 + LoadLe<std::uint32_t>(&file[index + 4]);
         at += 16) {
        if (AsText(file).substr(at, 4) == "01wb") sounds.push_back(at);
    }
    ASSERT_GT(sounds.size(), 22U);
    const auto entry = [&](std::size_t sound) {
        return file.begin() + static_cast<std::ptrdiff_t>(sounds[sound]);
    };
    std::swap_ranges(entry(16), entry(16) + 16, entry(17));
    std::fill(entry(22) + 12, entry(22) + 16, std::uint8_t{0});
    std::swap_ranges(entry(6), entry(6) + 16, entry(17));
    EXPECT_THAT(Judge(subject, file, "sound-swapped-far-with-a-neighbour"), testing::IsEmpty());
}

// A sound entry copied over the next sound entry, beside zeros over the end of that entry's chunk
// and the header of the chunk behind it, which the walk can't read: the hole may hide the chunk
// that the copy took the place of, so the copy is heard as the index has it, and every stretch of
// sound behind the zeros stays in its place beside its pictures.
TEST_F(DamageCampaign, ASoundEntryCopiedOverTheNextBesideBytesTheWalkCantReadKeepsTheSoundInPlace) {
    const Subject subject = DescribeFfmpegsClip();
    for (const std::size_t copied : {4U, 9U}) {
        SCOPED_TRACE(copied);
        Bytes file = subject.bytes;
        const std::size_t index = FindCode(file, "idx1");
        const std::size_t movie = FindCode(file, "movi");
        std::vector<std::size_t> soundEntries;
        for (std::size_t entry = index + 8; entry < index + 8 + U32(file, index + 4); entry += 16) {
            if (AsText(file).substr(entry, 4) == "01wb") soundEntries.push_back(entry);
        }
        const auto chunkOf = [&](std::size_t sound) {
            return movie + U32(subject.bytes, soundEntries[sound] + 8);
        };
        const auto sizeOf = [&](std::size_t sound) { return U32(subject.bytes, soundEntries[sound] + 12); };
        const std::size_t lost = chunkOf(copied + 2);
        ASSERT_EQ(AsText(file).substr(lost, 4), "01wb");
        ASSERT_EQ(chunkOf(copied + 1) + 8 + sizeOf(copied + 1), lost);
        std::copy_n(subject.bytes.begin() + static_cast<std::ptrdiff_t>(soundEntries[copied]), 16,
                    file.begin() + static_cast<std::ptrdiff_t>(soundEntries[copied + 1]));
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(lost - 885), 885 + 8 + 473, std::uint8_t{0});

        const auto [frames, sound] = FramesAndSoundOf(subject.bytes, "whole");
        const auto [framesRead, soundHeard] = FramesAndSoundOf(file, "entry-copied");
        EXPECT_EQ(framesRead.size(), frames.size());
        // The copy's chunk may be a frame's two samples longer or shorter than the one it stands for.
        std::size_t behind = 0;
        for (std::size_t chunk = 0; chunk <= copied + 2; ++chunk) behind += sizeOf(chunk) / 2;
        const std::size_t heardBehind = behind + sizeOf(copied) / 2 - sizeOf(copied + 1) / 2;
        ASSERT_GT(sound.size(), behind + 16'000);
        ASSERT_GE(soundHeard.size(), heardBehind + 16'000);
        EXPECT_TRUE(std::ranges::equal(std::span(soundHeard).subspan(heardBehind, 16'000),
                                       std::span(sound).subspan(behind, 16'000)))
            << "the sound behind the zeros is heard elsewhere than in its place";
        EXPECT_THAT(Judge(subject, file, "entry-copied"), testing::IsEmpty());
    }
}

// A file cut inside `idx1`, whose entries behind the cut are lost, keeps every frame that the
// walk finds; where garbage took a frame's header and its entry's size too, larger or smaller, the
// entry still names the frame whose bytes fill its place between two whole chunks, and the frame is
// read there. An entry whose size alone runs past the movie list, at a frame that stands whole,
// names that frame, read once; a later frame whose header random bytes took, which no entry is left
// to name by a cut or by bytes lost inside the index, still fills its place between the whole chunks
// around it, and is read there.
TEST_F(DamageCampaign, AnEntryWhoseSizeWasDamagedStillNamesTheFrameThatFillsItsPlace) {
    const Subject subject = DescribeFfmpegsClip();
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
    const struct {
        const char* what;
        /// The frame whose entry's size is damaged, and the one whose header random bytes take.
        std::size_t damaged;
        std::size_t garbled;
        /// Whether bytes are lost behind the damaged entry, rather than the file cut there.
        bool isLost;
        std::uint32_t size = 0xa4018ac0;
    } cases[] = {
        {"the header of its own frame taken, the file cut", 10, 10, false},
        {"the header of its own frame taken, a size smaller than a frame's", 10, 10, false, 119'000},
        {"a later frame's header taken, the file cut", 4, 37, false},
        {"a later frame's header taken, bytes lost inside the index", 4, 37, true},
    };
    for (const auto& [what, damaged, garbled, isLost, size] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const std::size_t index = FindCode(file, "idx1");
        std::vector<std::size_t> frameEntries;
        for (std::size_t entry = index + 8; entry < index + 8 + U32(file, index + 4); entry += 16) {
            if (AsText(file).substr(entry, 4) == "00dc") frameEntries.push_back(entry);
        }
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        std::mt19937 random(10);
        std::generate_n(at(frames[garbled] - 1'000), 2'000,
                        [&] { return static_cast<std::uint8_t>(random()); });
        StoreLe<std::uint32_t>(&file[frameEntries[damaged] + 12], size);
        if (isLost) {
            file.erase(at(frameEntries[damaged] + 15), at(frameEntries[damaged] + 816));
        } else {
            file.resize(frameEntries[damaged + 2]);
        }
        // Its own frame fills its place between whole chunks, and so does a later one that no entry
        // names.
        EXPECT_THAT(Judge(subject, file, "entry-of-a-damaged-size"), testing::IsEmpty());
        EXPECT_THAT(PlacesReadOf(file, "entry-of-a-damaged-size"), testing::ElementsAreArray(frames));
    }
}

// Bytes lost inside idx1 from the last byte of a frame's entry's size on give that entry a size that
// runs past the file's end, and random bytes over a later frame's header leave bytes that the walk
// can't read: the entry still names the frame at its very place, which stands for it, where a reader
// that keeps the entry as it stands gives that frame again behind it, a frame more than the file has.
TEST_F(DamageCampaign, AnEntryWhoseSizeRunsPastTheEndNamesTheFrameAtItsPlaceBesideUnreadBytes) {
    const Subject subject = DescribeFfmpegsClip();
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
    Bytes file = subject.bytes;
    const std::vector<std::size_t> frameEntries = FrameEntriesOfIdx1(file, FindCode(file, "idx1"));
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::mt19937 random(37);
    std::generate_n(at(frames[37] - 1'000), 2'698, [&] { return static_cast<std::uint8_t>(random()); });
    const std::uint64_t lostFrom = frameEntries[4] + 15;
    file.erase(at(lostFrom), at(lostFrom + 801));
    ASSERT_GT(frames[4] + 8 + U32(file, frameEntries[4] + 12), file.size());
    EXPECT_THAT(Judge(subject, file, "entry-past-the-end"), testing::IsEmpty());
}

// Bytes lost inside idx1 from a frame entry's size on cut the file short of the end that its RIFF
// size and the index's size both give, and leave the entries behind the loss garbage: the entries
// that the cut took stood for the chunks behind the last one read, as zeroed ones do. Random bytes
// over the header and first bytes of a frame behind it leave bytes that the walk can't read, which a
// frame's chunk fills exactly between the sound chunks on either side: a frame of the file, which a
// reader keeps in its place, so that every picture behind it keeps its own sound. A frame more than
// that is one more than the file holds.
TEST_F(DamageCampaign, AFrameWhoseHeaderIsLostKeepsItsPlaceWhereALossCutTheIndexShort) {
    const Subject subject = DescribeTwoSoundClip();
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
    ASSERT_EQ(frames.size(), 45u);
    Bytes file = subject.bytes;
    const std::vector<std::size_t> frameEntries = FrameEntriesOfIdx1(file, FindCode(file, "idx1"));
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::mt19937 random(88);
    std::generate_n(at(frames[4] - 88), 4'058, [&] { return static_cast<std::uint8_t>(random()); });
    const std::uint64_t lostFrom = frameEntries[3] + 12;
    file.erase(at(lostFrom), at(lostFrom + 2'060));

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    EXPECT_EQ(plain.frameChunks.size(), frames.size() - 1);
    EXPECT_EQ(plain.MostFramesGiven(), frames.size());
    EXPECT_THAT(Judge(subject, file, "header-lost-index-cut"), testing::IsEmpty());
    const std::vector<std::uint64_t> read = PlacesReadOf(file, "header-lost-index-cut-read");
    ASSERT_EQ(read.size(), frames.size());
    for (std::size_t i = 5; i < frames.size(); ++i) EXPECT_EQ(read[i], frames[i]) << i;
    const Subject longer = Describe("two-sounds-longer",
                                    MakeTwoSoundAvi(m_folder / "two-sounds-longer.avi", 46), Standard::Ntsc);
    ExpectWrongReadingsFail(subject, file, plain, {{"a frame more", longer.bytes, "(b)"}},
                            "header-lost-index-cut-wrong");
}

// Random bytes over idx1 take the ids of frame entries and of their sound, and damage takes a later
// frame's header and first bytes, leaving bytes that the walk can't read where that frame stands:
// the slots that the random bytes took stood for whole chunks of the file as zeroed ones do, and the
// frame's own entry, whole, still names its place, where a reader keeps it, every frame of the file
// where it stands. Random bytes from inside a sound chunk over frame 31's header leave bytes that a
// frame's chunk fills exactly between that sound chunk and the next; 4 KB lost from inside the sound
// chunk in front of the last frame over that frame's header leave its place behind the last frame
// that the walk holds, with the last sound chunk and idx1 behind it. A frame more than that is one
// more than the file holds.
TEST_F(DamageCampaign, AFrameWhoseHeaderIsLostKeepsItsPlaceWhereRandomBytesTookTheIndexsIds) {
    const Subject subject = DescribePalClip();
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
    ASSERT_EQ(frames.size(), 36u);
    const std::size_t index = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
    const std::vector<std::size_t> frameEntries = FrameEntriesOfIdx1(subject.bytes, index);
    const Subject longer =
        Describe("pal-longer",
                 MakeClip(m_folder / "pal-longer.avi",
                          {.standard = Standard::Pal, .frames = 37, .sound = kStereoSound}),
                 Standard::Pal);
    const struct {
        const char* what;
        std::uint32_t seed;
        /// The random bytes over idx1, from a byte of the entry of frame `entryFrom` to one as far
        /// behind the start of the entry of frame `entryTo`.
        std::size_t entryFrom, entryFromByte, entryTo, entryToByte;
        std::size_t frame;
        /// The random bytes from in front of the frame's header to behind it, and the bytes lost
        /// from in front of it.
        std::uint64_t randomFrom, randomTo, lostFrom, lost;
    } cases[] = {
        {"frames 1 to 32, frame 31's header", 33'900, 0, 18, 32, 9, 31, 310, 1'213, 0, 0},
        {"frames 19 to 22, 4 KB lost over the last frame's header", 9'829, 19, 1, 22, 28, 35, 0, 0, 2'754,
         4'096},
    };
    for (const auto& [what, seed, entryFrom, entryFromByte, entryTo, entryToByte, frame, randomFrom, randomTo,
                      lostFrom, lost] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        std::mt19937 random(seed);
        const auto randomByte = [&] { return static_cast<std::uint8_t>(random()); };
        std::generate(at(frameEntries[entryFrom] + entryFromByte), at(frameEntries[entryTo] + entryToByte),
                      randomByte);
        std::generate(at(frames[frame] - randomFrom), at(frames[frame] + randomTo), randomByte);
        file.erase(at(frames[frame] - lostFrom), at(frames[frame] - lostFrom + lost));

        const PlainAvi plain = ReadPlainly(file, subject.kind);
        EXPECT_EQ(plain.MostFramesGiven(), frames.size());
        EXPECT_THAT(Judge(subject, file, "header-lost-ids-random"), testing::IsEmpty());
        EXPECT_EQ(PlacesReadOf(file, "header-lost-ids-random-read"), frames);
        ExpectWrongReadingsFail(subject, file, plain, {{"a frame more", longer.bytes, "(b)"}},
                                "header-lost-ids-random-wrong");
    }
}

// With idx1's size made 0 the index holds no slot, and counts no frame of the list: the walk is the
// only reading left. Random bytes from inside a sound chunk over frame 42's header and first bytes
// leave bytes that it can't read, which a frame's chunk fills exactly between that sound chunk and
// the next, and a reader keeps that frame in its place, every frame of the file where it stands. A
// frame more than that is one more than the file holds.
TEST_F(DamageCampaign, AFrameWhoseHeaderIsLostKeepsItsPlaceWhereTheIndexHoldsNoEntry) {
    const Subject subject = DescribeFfmpegsClip();
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
    ASSERT_EQ(frames.size(), 45u);
    Bytes file = subject.bytes;
    StoreLe<std::uint32_t>(&file[FindCode(file, "idx1", FindCode(file, "movi")) + 4], 0);
    std::mt19937 random(65'122);
    std::generate(file.begin() + static_cast<std::ptrdiff_t>(frames[42] - 156),
                  file.begin() + static_cast<std::ptrdiff_t>(frames[42] + 822),
                  [&] { return static_cast<std::uint8_t>(random()); });

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    EXPECT_EQ(plain.frameChunks.size(), frames.size() - 1);
    EXPECT_EQ(plain.MostFramesGiven(), frames.size());
    EXPECT_THAT(Judge(subject, file, "header-lost-no-entry"), testing::IsEmpty());
    EXPECT_EQ(PlacesReadOf(file, "header-lost-no-entry-read"), frames);
    const Subject longer = Describe(
        "ffmpeg-longer", MakeClip(m_folder / "ffmpeg-longer.avi", {.frames = 46, .sound = kStereoSound}),
        Standard::Ntsc);
    ExpectWrongReadingsFail(subject, file, plain, {{"a frame more", longer.bytes, "(b)"}},
                            "header-lost-no-entry-wrong");
}

// Bytes lost inside idx1 from a frame entry's place on give it the place and size of entries behind
// it: a place inside an earlier frame that the walk read whole, and a size that runs past the file's
// end. Zeros over a later frame's header leave bytes that the walk can't read, but no chunk can
// start inside a whole frame, so the entry names nothing, and the frames behind the last whole
// entry keep their places, as in the whole file; a reader that keeps the entry as it stands gives a
// frame more than the file holds, and every frame behind it a place late.
TEST_F(DamageCampaign, AnEntryLeftByALossWithAPlaceInsideAWholeFrameNamesNothing) {
    const Subject subject = DescribeTwoSoundClip();
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
    Bytes file = subject.bytes;
    const std::vector<std::size_t> frameEntries = FrameEntriesOfIdx1(file, FindCode(file, "idx1"));
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::fill(at(frames[32] - 18), at(frames[32] + 2'676), std::uint8_t{0});
    const std::uint64_t lostFrom = frameEntries[19] + 8;
    file.erase(at(lostFrom), at(lostFrom + 659));
    const std::uint64_t place = frames[0] - 4 + U32(file, frameEntries[19] + 8);
    ASSERT_GT(place, frames[7]);
    ASSERT_LT(place, frames[8]);
    ASSERT_GT(place + U32(file, frameEntries[19] + 12), file.size());

    EXPECT_THAT(Judge(subject, file, "entry-inside-a-frame"), testing::IsEmpty());
    const std::vector<std::uint64_t> read = PlacesReadOf(file, "entry-inside-a-frame-read");
    ASSERT_GE(read.size(), 32u);
    EXPECT_THAT(std::vector(read.begin(), read.begin() + 32),
                testing::ElementsAreArray(frames.begin(), frames.begin() + 32));
}

// Random bytes from a frame's size over its first bytes, its id whole, in a file cut in front of its
// index: the frame still fills its place up to the sound behind it, and a reader keeps it there, so
// that every later picture keeps its own sound, and counts it among the frames but not the whole
// ones. So it does where the random bytes took its id too: a stretch of a frame's length with no
// readable id between whole chunks, around which the sound shows a frame's sound with no picture, is
// a frame whose header was lost. Where bytes lost inside it leave the chunk behind it nearer than a
// frame's length, or its id reads as a chunk's though of no stream, the plain reading has no frame
// there to allow for, and a reader that kept one would give a frame that the file does not show.
TEST_F(DamageCampaign, AFrameWhoseSizeAndFirstBytesAreDamagedKeepsItsPlaceWhereTheIndexIsCutOff) {
    const Subject subject = DescribeTwoSoundClip();
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
    ASSERT_EQ(frames.size(), 45u);
    const std::uint64_t frame = frames[22];
    const struct {
        const char* what;
        std::uint64_t from;
        /// Written over the id behind the random bytes, if any.
        const char* id = nullptr;
        std::size_t bytesLost = 0;
        std::size_t mostFrames;
        bool keepsItsPlace;
    } cases[] = {
        {"from the size", frame + 4, nullptr, 0, 45, true},
        {"from the size, and 4 bytes lost from the middle", frame + 4, nullptr, 4, 44, false},
        {"from the id", frame, nullptr, 0, 44, true},
        {"from the size, the id read as no stream's", frame + 4, "x0dc", 0, 44, false},
    };
    for (const auto& [what, from, id, bytesLost, mostFrames, keepsItsPlace] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        file.resize(FindCode(file, "idx1"));
        std::mt19937 random(26);
        std::generate_n(at(from), frame + 2'520 - from, [&] { return static_cast<std::uint8_t>(random()); });
        if (id != nullptr) std::copy_n(id, 4, at(frame));
        file.erase(at(frame + 60'000), at(frame + 60'000 + bytesLost));
        EXPECT_EQ(ReadPlainly(file, subject.kind).MostFrames(), mostFrames);
        EXPECT_THAT(Judge(subject, file, "frame-of-a-damaged-size"), testing::IsEmpty());
        const std::vector<std::uint64_t> read = PlacesReadOf(file, "frame-of-a-damaged-size-read");
        if (!keepsItsPlace) {
            if (bytesLost == 0) {
                EXPECT_EQ(read.size(), frames.size() - 1);
            }
            continue;
        }
        EXPECT_THAT(read, testing::ElementsAreArray(frames));
        const auto damaged = OpenDamaged(file, "frame-of-a-damaged-size-told");
        ASSERT_TRUE(damaged);
        EXPECT_THAT(damaged->ui.Messages(),
                    testing::Contains(
                        testing::HasSubstr("The file was cut short. 44 whole frames were found in it.")));
    }
}

// An entry of the second sound stream that names nothing is damage that a reader tells of, though
// the plain reading follows the first sound stream alone.
TEST_F(DamageCampaign, AnEntryOfTheSecondSoundThatNamesNothingMayBeTold) {
    UseStandard(Standard::Ntsc);
    const Subject subject = Describe("two-sounds", MakeTwoSoundAvi(m_folder / "two.avi", 45), Standard::Ntsc);
    const std::size_t entry = FindCode(subject.bytes, "02wb", FindCode(subject.bytes, "idx1"));
    const struct {
        const char* what;
        std::size_t from;
        std::size_t to;
        std::uint8_t byte;
    } cases[] = {
        {"its place moved", entry + 8, entry + 9, 0x77},
        {"zeros from its id's second byte into its size", entry + 1, entry + 14, 0},
    };
    for (const auto& [what, from, to, byte] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(from),
                  file.begin() + static_cast<std::ptrdiff_t>(to), byte);
        EXPECT_EQ(ReadPlainly(file, subject.kind).otherEntriesNamingNothing, 1u);
        EXPECT_THAT(Judge(subject, file, "two-sounds-moved"), testing::IsEmpty());
    }
}

// Zeros over a run of frame entries and over the header and first bytes of a frame among them, from
// inside the sound chunk in front of it: the run of zeroed entries stands for that frame too, which a
// reader keeps in its place, unreadable, so that the frames behind the run stay where their entries
// name them. A frame of the run whose header's size alone is damaged is whole, and the run goes on
// behind its bytes; so it does behind a sound chunk of the run whose id alone is damaged. Where the
// entry of a frame in front of the run is missing as well, that frame's whole chunk and the
// overwritten one are both frames that the file holds.
TEST_F(DamageCampaign, AFrameWhoseHeaderZerosTookHoldsItsPlaceInTheRunOfZeroedEntries) {
    const struct {
        const char* what;
        std::function<Subject()> describe;
        std::size_t frames;
        /// The frames whose entries are zeroed, from `zeroedFrom` up to, but not including, `zeroedTo`:
        /// the first from its offset on, so that it reads as a dropped frame.
        std::size_t zeroedFrom;
        std::size_t zeroedTo;
        std::size_t overwritten;
        /// Zeros from this far in front of its header, and up to this far into it.
        std::size_t zerosInFront;
        std::size_t zerosInto;
        /// A frame of the run whose header's size is made 0, if any.
        std::optional<std::size_t> sizeLost;
        /// A frame of the run behind whose bytes a sound chunk's id loses its last letter, if any.
        std::optional<std::size_t> soundIdLostBehind = std::nullopt;
        /// A frame in front of the run whose entry is taken out, the entries behind it moving up.
        std::optional<std::size_t> entryMissing = std::nullopt;
        /// A frame of the run in front of which a 16-byte frame chunk is put, the lists grown: the
        /// entries behind it, the last one among them, name places inside the chunks before theirs.
        std::optional<std::size_t> chunkPutInFront = std::nullopt;
        /// The zeros leave the overwritten frame's id, and take its size and first bytes.
        bool keepsItsId = false;
        /// Zeros from this far in front of the run's first entry: 10 leaves the sound entry in front
        /// of it its id and takes its place and size, so that it names no chunk.
        std::size_t zerosInFrontOfTheRun = 0;
        /// Random bytes in place of the zeros over the overwritten frame's header, and the sound chunk
        /// in front of it given the id of a stream that the headers do not list.
        bool randomBytesBehindAStraySound = false;
    } cases[] = {
        {"ffmpeg's, entries of frames 17 to 36", [this] { return DescribeFfmpegsClip(); }, 45, 17, 37, 36,
         600, 2'600, std::nullopt},
        {"PAL, entries of frames 3 to 34, frame 4's size 0", [this] { return DescribePalClip(); }, 36, 3, 35,
         30, 3'376, 337, 4},
        {"two sounds, entries of frames 11 to 41, a sound's id damaged behind frame 28",
         [this] { return DescribeTwoSoundClip(); }, 45, 11, 42, 12, 600, 2'600, std::nullopt, 28},
        {"ffmpeg's, entries of frames 29 to 42, frame 23's entry missing",
         [this] { return DescribeFfmpegsClip(); }, 45, 29, 43, 32, 803, 972, std::nullopt, std::nullopt, 23},
        // The sound entry that names nothing may be the entry of one of the run's sound chunks: the
        // run's zeroed slots that the sound surely took leave it the overwritten frame still.
        {"ffmpeg's, entries of frames 29 to 42 and the place of the sound's in front, frame 23's entry "
         "missing",
         [this] { return DescribeFfmpegsClip(); }, 45, 29, 43, 32, 803, 972, std::nullopt, std::nullopt, 23,
         std::nullopt, false, 10},
        // The last entry, naming nothing, is one of the run: the overwritten frame holds its place in
        // front of the chunks behind it, though a reader takes the last chunk under that entry.
        {"two sounds, entries of frames 4 to 43, a chunk put in front of frame 34",
         [this] { return DescribeTwoSoundClip(); }, 45, 4, 44, 28, 343, 625, std::nullopt, std::nullopt,
         std::nullopt, 34},
        {"two sounds, entries of frames 18 to 36, frame 33's size and first bytes",
         [this] { return DescribeTwoSoundClip(); }, 45, 18, 37, 33, 0, 900, std::nullopt, std::nullopt,
         std::nullopt, std::nullopt, true},
        {"ffmpeg's, entries of frames 17 to 36, frame 36's size and first bytes",
         [this] { return DescribeFfmpegsClip(); }, 45, 17, 37, 36, 0, 2'600, std::nullopt, std::nullopt,
         std::nullopt, std::nullopt, true},
        // A run from the index's first entry has no entry in front to place the frame by: the walk
        // steps over the stray sound chunk by its size and stands at bytes that are no chunk, with
        // the sound chunk behind them a frame's chunk further on, and that is the frame, whatever its
        // header holds, so that every picture behind it keeps its sound.
        {"PAL, entries of frames 0 to 23, frame 2's header random behind a sound of stream 9",
         [this] { return DescribePalClip(); }, 36, 0, 24, 2, 2'381, 680, std::nullopt, std::nullopt,
         std::nullopt, std::nullopt, false, 0, true},
    };
    for (const auto& [what, describe, count, zeroedFrom, zeroedTo, overwritten, zerosInFront, zerosInto,
                      sizeLost, soundIdLostBehind, entryMissing, chunkPutInFront, keepsItsId,
                      zerosInFrontOfTheRun, randomBytesBehindAStraySound] : cases) {
        SCOPED_TRACE(what);
        const Subject subject = describe();
        const std::size_t index = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
        const std::vector<std::size_t> frameEntries = FrameEntriesOfIdx1(subject.bytes, index);
        const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
        ASSERT_EQ(frames.size(), count);
        Bytes file = subject.bytes;
        const auto zero = [&](std::uint64_t from, std::uint64_t to) {
            std::fill(file.begin() + static_cast<std::ptrdiff_t>(from),
                      file.begin() + static_cast<std::ptrdiff_t>(to), 0);
        };
        if (zerosInFrontOfTheRun != 0) {
            ASSERT_EQ(AsText(file).substr(frameEntries[zeroedFrom] - 16, 4), "01wb");
        }
        zero(frameEntries[zeroedFrom] + (sizeLost ? 8 : 0) - zerosInFrontOfTheRun, frameEntries[zeroedTo]);
        zero(frames[overwritten] - zerosInFront, frames[overwritten] + zerosInto);
        if (randomBytesBehindAStraySound) {
            std::mt19937 random(68'133);
            std::generate(file.begin() + static_cast<std::ptrdiff_t>(frames[overwritten] - zerosInFront),
                          file.begin() + static_cast<std::ptrdiff_t>(frames[overwritten] + zerosInto),
                          [&] { return static_cast<std::uint8_t>(random()); });
            const std::size_t sound = frames[overwritten] - 8 - 7'680;
            ASSERT_EQ(AsText(file).substr(sound, 4), "01wb");
            file[sound + 1] = '9';
        }
        if (keepsItsId) std::ranges::copy(std::string_view("00dc"), file.begin() + frames[overwritten]);
        if (sizeLost) zero(frames[*sizeLost] + 4, frames[*sizeLost] + 8);
        if (soundIdLostBehind) {
            const std::size_t sound = frames[*soundIdLostBehind] + 8 + subject.kind.frameBytes;
            ASSERT_EQ(AsText(file).substr(sound + 2, 2), "wb");
            file[sound + 3] = 'f';
        }
        if (entryMissing) {
            const std::size_t end = index + 8 + LoadLe<std::uint32_t>(&file[index + 4]);
            const auto at = [&](std::size_t place) {
                return file.begin() + static_cast<std::ptrdiff_t>(place);
            };
            std::copy(at(frameEntries[*entryMissing] + 16), at(end), at(frameEntries[*entryMissing]));
            zero(end - 16, end);
        }
        if (chunkPutInFront) {
            Bytes chunk(24, 0);
            std::ranges::copy(std::string_view("00dc"), chunk.begin());
            StoreLe<std::uint32_t>(&chunk[4], 16);
            file.insert(file.begin() + static_cast<std::ptrdiff_t>(frames[*chunkPutInFront]), chunk.begin(),
                        chunk.end());
            const std::size_t movieList = FindCode(file, "movi") - 8;
            for (const std::size_t size : {std::size_t{4}, movieList + 4})
                StoreLe<std::uint32_t>(&file[size], U32(file, size) + 24);
        }
        // The judge holds a reader to the overwritten frame in its place; and where only the zeros
        // damaged the file, to no frame more than it holds.
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        if (keepsItsId) {
            EXPECT_EQ(plain.MostFramesGiven(), count);
        }
        EXPECT_TRUE(std::ranges::any_of(plain.zeroedRuns, [&](const ZeroedRun& run) {
            return std::ranges::count(run.overwritten, frames[overwritten]) == 1;
        }));
        EXPECT_THAT(Judge(subject, file, "run-over-a-frame-header"), testing::IsEmpty());
    }
}

// A frame entry of size 0 swapped with the next stands out of order at a whole chunk that no entry
// names: it lost its size, and names that chunk. That is damage, which a reader may tell of.
TEST_F(DamageCampaign, AnEntryThatLostItsSizeMayBeTold) {
    const Subject subject = DescribeFfmpegsClip();
    const std::size_t index = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
    const std::vector<std::size_t> frameEntries = FrameEntriesOfIdx1(subject.bytes, index);
    Bytes file = subject.bytes;
    const auto at = [&](std::size_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    StoreLe<std::uint32_t>(&file[frameEntries[8] + 12], 0);
    std::swap_ranges(at(frameEntries[8]), at(frameEntries[8] + 16), at(frameEntries[9]));
    EXPECT_EQ(ReadPlainly(file, subject.kind).lostSizes, 1u);
    EXPECT_THAT(Judge(subject, file, "ffmpeg-lost-size"), testing::IsEmpty());
}

// A sound entry made zero-sized names no sound, but its chunk stands whole where no other entry
// names it: a reader may take it as that entry's, whose size was lost, so the stream's sound is
// known only up to it. So it is where the chunk's id was damaged too, into no stream's or into
// that of a stream that the headers don't list, or into the pictures' stream's number with sound's letters.
TEST_F(DamageCampaign, ASoundEntryMadeZeroSizedAtItsChunkEndsTheSoundThatIsKnown) {
    const Subject subject = DescribeFfmpegsClip();
    const std::size_t movie = FindCode(subject.bytes, "movi");
    const std::size_t index = FindCode(subject.bytes, "idx1", movie);
    std::vector<std::size_t> soundEntries;
    for (std::size_t at = index + 8; at + 16 <= subject.bytes.size(); at += 16) {
        if (AsText(subject.bytes).substr(at, 4) == "01wb") soundEntries.push_back(at);
    }
    ASSERT_GT(soundEntries.size(), 20u);
    const std::size_t entry = soundEntries[20];
    const std::size_t chunk = movie + U32(subject.bytes, entry + 8);
    ASSERT_EQ(AsText(subject.bytes).substr(chunk, 4), "01wb");
    for (const std::string_view id : {"01wb", "0xwb", "09wb", "00wb"}) {
        SCOPED_TRACE(id);
        Bytes file = subject.bytes;
        std::ranges::copy(id, file.begin() + static_cast<std::ptrdiff_t>(chunk));
        StoreLe<std::uint32_t>(&file[entry + 12], 0);
        EXPECT_FALSE(StreamSoundOf(ReadPlainly(file, subject.kind), file).isWhole);
        EXPECT_THAT(Judge(subject, file, "ffmpeg-zero-sized-sound-" + std::string(id)), testing::IsEmpty());
    }
}

// A sound entry of idx1 given a frame entry's place and size names no sound, whatever the frame
// chunk's id says, changed by a byte or whole: its bytes are a picture's, and a reader that plays
// them as sound, or tells of no damage, is wrong.
TEST_F(DamageCampaign, ASoundEntryAtAWholeFrameChunkNamesNoSound) {
    const Subject subject = DescribeFfmpegsClip();
    const auto index = std::ranges::find(subject.pieces, "idx1", &Piece::id);
    ASSERT_NE(index, subject.pieces.end());
    const std::uint64_t entries = index->position + 8;
    const auto entryOf = [&](std::string_view id, int nth) {
        for (std::uint64_t at = entries; at < index->end(); at += 16) {
            if (AsText(subject.bytes).substr(at, 4) == id && nth-- == 0) return at;
        }
        ADD_FAILURE() << "no entry " << id;
        return entries;
    };
    const std::uint64_t frameEntry = entryOf("00dc", 20);
    const std::uint64_t soundEntry = entryOf("01wb", 20);
    const std::size_t frameChunk = FindCode(subject.bytes, "00dc", FindCode(subject.bytes, "movi"));
    const std::uint64_t frame =
        frameChunk + U32(subject.bytes, frameEntry + 8) - U32(subject.bytes, entryOf("00dc", 0) + 8);
    ASSERT_EQ(AsText(subject.bytes).substr(frame, 4), "00dc");
    const struct {
        const char* what;
        char frameIdsFirst;
    } cases[] = {
        {"its id damaged", 'x'},
        {"its id whole", '0'},
    };
    for (const auto& [what, frameIdsFirst] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        file[frame] = static_cast<std::uint8_t>(frameIdsFirst);
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(frameEntry + 8), 8,
                    file.begin() + static_cast<std::ptrdiff_t>(soundEntry + 8));
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        const auto named = std::ranges::find(plain.soundEntries, frame, &PlainEntry::chunk);
        ASSERT_NE(named, plain.soundEntries.end());
        EXPECT_EQ(named->named, Named::Nothing);
        // The stream's sound ends before the entry, and holds none of the picture's bytes.
        const PlainSound sound = StreamSoundOf(plain, file);
        EXPECT_FALSE(sound.isWhole);
        std::size_t before = 0;
        for (auto entry = plain.soundEntries.begin(); entry != named; ++entry) before += entry->size / 2;
        EXPECT_LE(sound.samples.size(), before);
        EXPECT_THAT(Judge(subject, file, "ffmpeg-sound-at-a-frame"), testing::IsEmpty());
    }
}

// A frame's entry given the sound's id names the frame's chunk, whose id was damaged too: that chunk
// has a DV frame's size, never a sound chunk's, so it is no sound. A reader that plays the picture's
// bytes as sound is wrong; a sound chunk with a damaged id still holds its sound. The frame stays in
// its place, so that the pictures behind it keep their sound.
TEST_F(DamageCampaign, AFrameEntryGivenTheSoundsIdNamesNoSound) {
    const Subject subject = DescribeFfmpegsClip();
    const std::size_t movie = FindCode(subject.bytes, "movi");
    const std::size_t index = FindCode(subject.bytes, "idx1", movie);
    const auto entryOf = [&](std::string_view id, int nth) {
        for (std::size_t at = index + 8; at + 16 <= subject.bytes.size(); at += 16) {
            if (AsText(subject.bytes).substr(at, 4) == id && nth-- == 0) return at;
        }
        ADD_FAILURE() << "no entry " << id;
        return index;
    };
    const auto chunkOf = [&](std::size_t entry) {
        return FindCode(subject.bytes, "00dc", movie) + U32(subject.bytes, entry + 8) -
               U32(subject.bytes, entryOf("00dc", 0) + 8);
    };
    const struct {
        const char* what;
        const char* entryId;
        const char* chunkId;
        std::size_t entry;
    } cases[] = {
        {"a frame's entry with the sound's id, its chunk's id damaged", "01wb", "x0dc", entryOf("00dc", 20)},
        {"a sound chunk's id damaged", "01wb", "x1wb", entryOf("01wb", 20)},
    };
    CAVIThread whole;
    ASSERT_TRUE(whole.Open(m_folder / "ffmpeg.avi"));
    const std::int64_t wholeSamples = whole.GetSourceInfo().audioSamples;
    for (const auto& [what, entryId, chunkId, entry] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        std::copy_n(entryId, 4, file.begin() + static_cast<std::ptrdiff_t>(entry));
        file[chunkOf(entry)] = static_cast<std::uint8_t>(chunkId[0]);
        EXPECT_THAT(Judge(subject, file, "ffmpeg-frame-entry-as-sound"), testing::IsEmpty());
        const auto damaged = OpenDamaged(file, "ffmpeg-given-the-sounds-id");
        ASSERT_TRUE(damaged);
        CAVIThread& engine = damaged->engine;
        EXPECT_EQ(engine.GetFrameCount(), 45);
        EXPECT_EQ(engine.GetFramePosition(20), chunkOf(entryOf("00dc", 20)));
        EXPECT_EQ(engine.GetSourceInfo().audioSamples, wholeSamples);
    }
}

// A stretch lost from inside idx1's entries glues one entry's id to the place and size of an entry
// behind it: a frame's id to a sound chunk, whose own entry was lost with the stretch, as was the
// frame's. The chunk is still sound, of the stream read or of a second one that is not, and the
// frames of the hole are found in the movie list: a reader that keeps a frame for the glued entry
// beside them adds a frame.
TEST_F(DamageCampaign, AFrameEntryGluedToALostSoundEntrysPlaceNamesNoFrame) {
    const auto ffmpeg = [this] { return DescribeFfmpegsClip(); };
    const auto pal = [this] { return DescribePalClip(); };
    const auto twoSounds = [this] { return DescribeTwoSoundClip(); };
    const struct {
        const char* what;
        std::function<Subject()> describe;
        /// Of the frame entries, the one whose id is kept, and the bytes lost from inside it on.
        int entry;
        std::size_t from;
        std::size_t bytes;
        /// The id of the entry `bytes` behind it, whose place and size the glued entry takes.
        const char* gluedTo;
    } cases[] = {
        {"NTSC, its flags and the next sound entry's id lost", ffmpeg, 20, 8, 16, "01wb"},
        {"PAL, from the last byte of its flags to three entries on", pal, 28, 7, 48, "01wb"},
        {"NTSC, from its first byte of flags to five entries on", ffmpeg, 3, 4, 80, "01wb"},
        {"two sounds, from its id's last byte to the second sound's entry 98 entries on", twoSounds, 1, 3,
         1568, "02wb"},
    };
    for (const auto& [what, describe, entry, from, bytes, gluedTo] : cases) {
        SCOPED_TRACE(what);
        const Subject subject = describe();
        const std::size_t index = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
        std::size_t at = index + 8;
        for (int nth = entry; AsText(subject.bytes).substr(at, 4) != "00dc" || nth-- > 0;) at += 16;
        Bytes file = subject.bytes;
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(at + from);
        file.erase(first, first + static_cast<std::ptrdiff_t>(bytes));
        // The glued entry names the sound chunk of the entry `bytes` behind it.
        ASSERT_EQ(AsText(subject.bytes).substr(at + bytes, 4), gluedTo);
        ASSERT_EQ(U32(file, at + 8), U32(subject.bytes, at + bytes + 8));
        ASSERT_EQ(U32(file, at + 12), U32(subject.bytes, at + bytes + 12));
        EXPECT_THAT(Judge(subject, file, "glued-lost"), testing::IsEmpty());
    }
    UseStandard(Standard::Ntsc);
}

// An entry deleted from idx1 moves the entries behind it up and leaves the last slot zeroed, and a
// copy of a frame's chunk inserted at the movie list's end lies behind the last entry's chunk. The
// zeroed slot stood for the deleted entry, a frame's or a sound's, whose chunk still stands in its
// place: the copy is no frame of the file. A reader gives the whole file's frames, each with its
// sound, and the judge asks for no copy. Zeros over the last two entries, where every chunk before
// them has its entry, still stand for the last frame.
TEST_F(DamageCampaign, ALastSlotZeroedByADeletedEntryStandsForTheDeletedChunkNotACopyBehind) {
    const Subject subject = DescribeFfmpegsClip();
    const std::vector<Piece> frames = ChunksOf(subject, "00dc");
    ASSERT_EQ(frames.size(), 45u);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    const auto riff = std::ranges::find(subject.pieces, "RIFF", &Piece::id);
    ASSERT_NE(movie, subject.pieces.end());
    const std::size_t index = FindCode(subject.bytes, "idx1", movie->position);
    const std::size_t slots = U32(subject.bytes, index + 4) / 16;
    const auto slot = [&](std::size_t i) { return index + 8 + 16 * i; };
    // The slot of a stream's entry, by its place among that stream's entries.
    const auto slotOf = [&](std::string_view id, std::size_t nth) {
        for (std::size_t i = 0; i < slots; ++i) {
            if (AsText(subject.bytes).substr(slot(i), 4) == id && nth-- == 0) return i;
        }
        ADD_FAILURE() << "no entry " << nth << " of " << id;
        return slots;
    };
    const struct {
        const char* what;
        /// The entry deleted, or none where the last two are zeroed.
        std::optional<std::pair<std::string_view, std::size_t>> deleted;
        std::size_t movedUpOver;
    } cases[] = {
        {"frame 13's entry deleted", std::pair{"00dc", 13}, 1},
        {"frame 1's entry deleted", std::pair{"00dc", 1}, 1},
        {"sound 7's entry deleted", std::pair{"01wb", 7}, 1},
        {"the last two entries zeroed", std::nullopt, 0},
    };
    ASSERT_EQ(AsText(subject.bytes).substr(slot(slots - 1), 4), "00dc");
    for (const auto& [what, deletedEntry, movedUpOver] : cases) {
        SCOPED_TRACE(what);
        const std::optional<std::size_t> deleted =
            deletedEntry ? std::optional(slotOf(deletedEntry->first, deletedEntry->second)) : std::nullopt;
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        if (deleted) {
            std::copy(at(slot(*deleted + 1)), at(slot(slots)), at(slot(*deleted)));
            std::fill(at(slot(slots - 1)), at(slot(slots)), std::uint8_t{0});
            // A copy of frame 36 at the movie list's end, the lists grown to hold it.
            const Piece& copied = frames[36];
            InsertIntoTheMovieList(file, movie->end(), Bytes(at(copied.position), at(copied.end())), *movie,
                                   *riff);
        } else {
            std::fill(at(slot(slots - 2)), at(slot(slots)), std::uint8_t{0});
        }

        const PlainAvi plain = ReadPlainly(file, subject.kind);
        ASSERT_EQ(plain.zeroedRuns.size(), 1u);
        EXPECT_EQ(plain.zeroedRuns[0].frames.size(), 1u);
        EXPECT_EQ(plain.zeroedRuns[0].movedUpOver, movedUpOver);
        EXPECT_THAT(Judge(subject, file, "last-slot-zeroed"), testing::IsEmpty());

        const fs::path damaged = m_folder / "last-slot-zeroed.avi";
        WriteBytes(damaged, file);
        const ReadFrames read = ReadFramesOf(damaged);
        EXPECT_THAT(read.places, testing::ElementsAreArray(frames | std::views::transform(&Piece::position)));
        EXPECT_THAT(read.told, testing::Not(testing::IsEmpty()));
    }
}

// Bytes put into the movie list with no size grown move every chunk behind them, so that the
// entries from there on name places that far in front of their chunks; an entry deleted behind
// them moves the entries behind it up and leaves the last slot zeroed. The moved entries name their
// chunks at one distance, and the deleted entry's frame still stands among them, where no entry
// names it: the zeroed slot stood for it. A reader gives every frame of the file, in its place.
TEST_F(DamageCampaign, AFrameWhoseEntryWasDeletedBehindBytesPutInStandsAmongTheMovedFrames) {
    const Subject subject = DescribeFfmpegsClip();
    const std::vector<Piece> frames = ChunksOf(subject, "00dc");
    ASSERT_EQ(frames.size(), 45u);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    ASSERT_NE(movie, subject.pieces.end());
    const std::size_t index = FindCode(subject.bytes, "idx1", movie->position);
    const std::size_t slots = U32(subject.bytes, index + 4) / 16;
    constexpr std::size_t kMovedFrom = 19;
    constexpr std::uint32_t kJunk = 3070;
    for (const std::size_t deleted : {std::size_t{20}, std::size_t{35}}) {
        SCOPED_TRACE(Format("frame %zu's entry deleted", deleted));
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        const std::size_t slot = Idx1SlotOf(file, index, *movie, frames[deleted]);
        std::copy(at(slot + 16), at(index + 8 + 16 * slots), at(slot));
        std::fill(at(index + 8 + 16 * (slots - 1)), at(index + 8 + 16 * slots), std::uint8_t{0});
        Bytes junk(8 + kJunk, 0);
        std::ranges::copy(std::string_view("JUNK"), junk.begin());
        StoreLe<std::uint32_t>(&junk[4], kJunk);
        file.insert(at(frames[kMovedFrom].position), junk.begin(), junk.end());

        EXPECT_THAT(Judge(subject, file, "deleted-behind-bytes-put-in"), testing::IsEmpty());
        const std::vector<std::uint64_t> read = PlacesReadOf(file, "deleted-behind-bytes-put-in");
        std::vector<std::uint64_t> expected;
        for (std::size_t i = 0; i < frames.size(); ++i)
            expected.push_back(frames[i].position + (i >= kMovedFrom ? junk.size() : 0));
        EXPECT_THAT(read, testing::ElementsAreArray(expected));
    }
}

// Zeros over the entries of frames 37 to 43 and their sound, and a copy of frame 11 inserted where
// frame 40 stood: the entries behind the copy name places inside chunks, so the run reaches to the
// end, and its stretch holds the copy among the frames that the run stood for. A reader gives the
// file's own frames in order, and the judge asks for no copy among them.
TEST_F(DamageCampaign, ACopyInsertedAmongTheFramesOfAZeroedRunIsNotAskedFor) {
    const Subject subject = DescribeFfmpegsClip();
    const std::vector<Piece> frames = ChunksOf(subject, "00dc");
    ASSERT_EQ(frames.size(), 45u);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    const auto riff = std::ranges::find(subject.pieces, "RIFF", &Piece::id);
    ASSERT_NE(movie, subject.pieces.end());
    const std::size_t index = FindCode(subject.bytes, "idx1", movie->position);
    const auto slotOfFrame = [&](std::size_t frame) {
        return Idx1SlotOf(subject.bytes, index, *movie, frames[frame]);
    };
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::fill(at(slotOfFrame(36) + 16), at(slotOfFrame(44)), std::uint8_t{0});
    const Bytes copy(at(frames[11].position), at(frames[11].end()));
    InsertIntoTheMovieList(file, frames[40].position, copy, *movie, *riff);

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    ASSERT_EQ(plain.zeroedRuns.size(), 1u);
    EXPECT_THAT(plain.zeroedRuns[0].copies, testing::ElementsAre(frames[40].position));
    EXPECT_THAT(Judge(subject, file, "copy-in-a-run"), testing::IsEmpty());

    std::vector<std::uint64_t> expected;
    for (std::size_t i = 0; i < frames.size(); ++i)
        expected.push_back(frames[i].position + (i >= 40 ? copy.size() : 0));
    EXPECT_THAT(PlacesReadOf(file, "copy-in-a-run"), testing::ElementsAreArray(expected));
}

// A copy of an earlier frame written in at a frame's place moves every chunk behind it by its
// length: the entry of that place names the copy, and each entry behind it a place inside a chunk.
// The entries meant the chunks that the copy moved, and the copy shows no moment of its own: a
// reader gives the file's own frames, each with its sound, and sets the copy aside, also where it
// copies a frame behind it, which is then no copy though it is the later of the two. Zeros over
// the index from the high half of the copy's entry's size to the next frame's entry's id leave a
// run behind an entry of a damaged size that names the copy: the moved chunk shows that entry, and
// the run stands for the frame behind it.
TEST_F(DamageCampaign, ACopyWrittenInAtAFramesPlaceIsNoFrame) {
    const Subject subject = DescribePalClip();
    const std::vector<Piece> frames = ChunksOf(subject, "00dc");
    ASSERT_EQ(frames.size(), 36u);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    const auto riff = std::ranges::find(subject.pieces, "RIFF", &Piece::id);
    ASSERT_NE(movie, subject.pieces.end());
    const std::size_t index = FindCode(subject.bytes, "idx1", movie->position);
    const auto slotOfFrame = [&](std::size_t frame) {
        return Idx1SlotOf(subject.bytes, index, *movie, frames[frame]);
    };
    const struct {
        std::size_t copied;
        std::size_t place;
        bool zerosBehind;
    } cases[] = {{1, 13, false}, {2, 30, false}, {20, 5, false}, {13, 34, true}};
    for (const auto& [copied, place, zerosBehind] : cases) {
        SCOPED_TRACE(Format("frame %zu copied to frame %zu's place%s", copied, place,
                            zerosBehind ? ", zeros behind its entry" : ""));
        Bytes file = subject.bytes;
        if (zerosBehind) {
            const std::size_t from = slotOfFrame(place) + 14;
            std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(from), slotOfFrame(place + 1) + 6 - from,
                        std::uint8_t{0});
        }
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[copied].position),
                         file.begin() + static_cast<std::ptrdiff_t>(frames[copied].end()));
        InsertIntoTheMovieList(file, frames[place].position, copy, *movie, *riff);
        EXPECT_THAT(Judge(subject, file, "copy-at-a-frame"), testing::IsEmpty());

        std::vector<std::uint64_t> expected;
        for (std::size_t i = 0; i < frames.size(); ++i)
            expected.push_back(frames[i].position + (i >= place ? copy.size() : 0));
        EXPECT_THAT(PlacesReadOf(file, "copy-at-a-frame"), testing::ElementsAreArray(expected));
    }
}

// A program that writes a frame's chunk twice leaves a whole copy of it right in front of it or
// behind it, which no entry names, and moves every chunk behind it by the chunk's length: the
// frames' or, behind the last frame, the sound's. The copy is alike with its neighbour, as a
// writer's repeat of a dropped frame is, but shows no moment of its own: a reader gives each frame
// once, the earlier of the two for the frame copied, the lists grown to hold the copy or not, and
// each record of a reference capture once. A frame whose entry zeros took beside such a copy is a
// picture of its own, and stays a frame. Where a record's entry was swapped with one behind the
// copy, each of the two names a place on the other side of the copy: the one behind it went stale
// by the copy, the one in front did not, and each record is read where its entry put it, as in the
// file before the copy. Moving the entries in the index's order from the copy's on would show a
// record in front of the copy twice and drop the one that the swap put there. Two entries swapped
// behind the copy, each naming the record in front of its own, give their records in the swapped
// order, though the copy's own entry was zeroed with its neighbours'. Where the frame
// copied lost its own entry too, to zeros over it and its neighbours' or to the entry in front
// written over it, no entry names either of the two alike: the entries behind, pushed by the
// copy's length, show the copy. The frame copied stays as a frame whose entry was lost, and the
// entry written over repeats the frame in front, as it names it. Records stand side by side, so
// each entry behind such a copy names a record still, the one in front of its own: the first that
// names none, the sound's, shows the push, and each record is read once, in its place. Read in
// neither place, the record copied is lost from the run that stood for it. An entry that random
// bytes gave a place past the file's end names nothing, with the copy or without it, and shows
// nothing of the push: the copy is still set aside, and the record of that entry read in its place.
// Where the zeros run on to the last frame's sound entry, no frame entry stands behind the copy,
// and that sound entry, naming the last frame's chunk, shows the push: the run stood for the frames,
// the copy apart. A frame behind the copy whose header's size damage halved, or made run past the
// file's end, still fills its entry's size up to the next chunk, the sound's in ffmpeg's file or
// the second sound stream's in a file of two, and shows the push as the whole ones do.
// An entry behind the copy written over by the one in front repeats that record where the push
// moved it, as the format reads it, though zeros took the ids of the entries around the record
// copied, so that the index holds fewer frame entries in front of it than the file has frames. A
// record behind the copy whose header damage took shows nothing of the push, neither at its
// entry's place nor where the entry in front of it is pushed to: the copy is still set aside.
TEST_F(DamageCampaign, AFrameChunkWrittenTwiceSideBySideIsOneFrame) {
    enum class OwnEntry {
        Kept,
        ZeroedWithItsNeighbours,
        ZeroedWithTheSoundBehind,
        ZeroedToTheLastFramesSound,
        WrittenOverByTheOneInFront
    };
    const struct {
        const char* file;
        std::size_t copied;
        bool inFront;
        bool grows;
        std::optional<std::size_t> entryZeroed;
        bool atTheNextFramesPlace = false;
        std::optional<std::pair<std::size_t, std::size_t>> entriesSwapped = std::nullopt;
        OwnEntry ownEntry = OwnEntry::Kept;
        std::optional<std::size_t> entryPlacedPastTheEnd = std::nullopt;
        /// The frame whose header's size damage changed, and the size it made.
        std::optional<std::pair<std::size_t, std::uint32_t>> headerSizeMade = std::nullopt;
        std::optional<std::size_t> entryCopiedOverTheNext = std::nullopt;
        std::optional<std::size_t> headerDamaged = std::nullopt;
    } cases[] = {
        {"pal", 10, true, true, std::nullopt},
        {"pal", 10, false, true, std::nullopt},
        {"pal", 0, true, true, std::nullopt},
        {"pal", 35, false, true, std::nullopt},
        {"pal", 20, true, false, std::nullopt},
        {"pal", 20, false, false, std::nullopt},
        {"ffmpeg", 30, true, false, std::nullopt},
        {"ffmpeg", 30, false, true, std::nullopt},
        {"pal", 10, false, true, std::size_t{25}},
        {"ffmpeg", 30, true, true, std::size_t{12}},
        {"reference", kReferenceFrames - 1, true, true, std::nullopt},
        {"reference", kReferenceFrames - 1, false, false, std::nullopt},
        {"reference", 10, false, true, std::nullopt},
        {"reference", 10, false, false, std::nullopt},
        {"reference", 16, false, false, std::nullopt, false, std::pair{7, 21}},
        {"reference", 16, false, true, std::nullopt, false, std::pair{12, 25}},
        {"reference", 30, true, false, std::nullopt, false, std::nullopt, OwnEntry::Kept, std::size_t{12}},
        {"reference", 10, false, true, std::nullopt, false, std::nullopt, OwnEntry::Kept, std::size_t{5}},
        {"pal", 10, false, true, std::nullopt, true},
        {"pal", 20, false, false, std::nullopt, true},
        {"ffmpeg", 22, false, false, std::nullopt, true, std::nullopt, OwnEntry::Kept, std::nullopt,
         std::pair{41, 60'000}},
        {"two-sounds", 35, false, false, std::nullopt, true, std::nullopt, OwnEntry::Kept, std::nullopt,
         std::pair{42, 0xffff'fff0}},
        {"ffmpeg", 30, false, true, std::nullopt, false, std::nullopt, OwnEntry::ZeroedWithItsNeighbours},
        {"ffmpeg", 5, false, false, std::nullopt, false, std::nullopt, OwnEntry::ZeroedWithItsNeighbours},
        {"pal", 20, false, true, std::nullopt, false, std::nullopt, OwnEntry::ZeroedWithItsNeighbours},
        {"pal", 32, false, true, std::nullopt, false, std::nullopt, OwnEntry::ZeroedToTheLastFramesSound},
        {"ffmpeg", 36, false, true, std::nullopt, false, std::nullopt, OwnEntry::WrittenOverByTheOneInFront},
        {"pal", 10, false, false, std::nullopt, false, std::nullopt, OwnEntry::WrittenOverByTheOneInFront},
        {"reference", 10, false, true, std::nullopt, false, std::nullopt, OwnEntry::ZeroedWithItsNeighbours},
        {"reference", 24, false, false, std::nullopt, false, std::nullopt, OwnEntry::ZeroedWithItsNeighbours},
        {"reference", 8, true, true, std::nullopt, false, std::nullopt, OwnEntry::ZeroedWithItsNeighbours,
         std::nullopt, std::nullopt, 28},
        {"reference", 8, true, true, std::nullopt, false, std::nullopt, OwnEntry::ZeroedWithItsNeighbours,
         std::nullopt, std::nullopt, 28, 20},
        {"reference", 24, false, false, std::nullopt, false, std::nullopt,
         OwnEntry::ZeroedWithTheSoundBehind},
        {"reference", 26, false, true, std::nullopt, false, std::nullopt, OwnEntry::ZeroedWithTheSoundBehind},
        {"reference", 10, false, true, std::nullopt, false, std::nullopt,
         OwnEntry::WrittenOverByTheOneInFront},
        {"reference", 24, false, false, std::nullopt, false, std::nullopt,
         OwnEntry::WrittenOverByTheOneInFront},
        {"reference", 35, false, true, std::nullopt, false, std::nullopt,
         OwnEntry::WrittenOverByTheOneInFront},
        {"reference", 16, false, false, std::nullopt, false, std::pair{37, 38},
         OwnEntry::ZeroedWithItsNeighbours},
    };
    const Subject pal = DescribePalClip();
    const Subject ffmpeg = DescribeFfmpegsClip();
    const Subject reference = DescribeAReferenceCapture();
    const Subject twoSounds = DescribeTwoSoundClip();
    for (const auto& [name, copied, inFront, grows, entryZeroed, atTheNextFramesPlace, entriesSwapped,
                      ownEntry, entryPlacedPastTheEnd, headerSizeMade, entryCopiedOverTheNext,
                      headerDamaged] : cases) {
        SCOPED_TRACE(Format(
            "%s: frame %zu written twice, the copy %s it, the lists %s%s%s%s%s%s%s%s", name, copied,
            atTheNextFramesPlace ? "at the next frame's place behind"
            : inFront            ? "in front of"
                                 : "behind",
            grows ? "grown" : "kept",
            entryZeroed ? Format(", frame %zu's entry zeroed", *entryZeroed).c_str() : "",
            entriesSwapped ? Format(", the entries of frames %zu and %zu swapped", entriesSwapped->first,
                                    entriesSwapped->second)
                                 .c_str()
                           : "",
            ownEntry == OwnEntry::ZeroedWithItsNeighbours ? ", its entry zeroed with its neighbours'"
            : ownEntry == OwnEntry::ZeroedWithTheSoundBehind
                ? ", its entry zeroed up to frame 30's, the sound's with them"
            : ownEntry == OwnEntry::ZeroedToTheLastFramesSound
                ? ", the entries from ten frames in front zeroed "
                  "up to the last frame's sound"
            : ownEntry == OwnEntry::WrittenOverByTheOneInFront ? ", the entry in front written over its own"
                                                               : "",
            entryPlacedPastTheEnd
                ? Format(", frame %zu's entry placed past the file's end", *entryPlacedPastTheEnd).c_str()
                : "",
            headerSizeMade
                ? Format(", frame %zu's header size made %u", headerSizeMade->first, headerSizeMade->second)
                      .c_str()
                : "",
            entryCopiedOverTheNext
                ? Format(", frame %zu's entry copied over the next", *entryCopiedOverTheNext).c_str()
                : "",
            headerDamaged ? Format(", frame %zu's header damaged", *headerDamaged).c_str() : ""));
        const std::string_view of = name;
        const Subject& subject = of == "pal"          ? pal
                                 : of == "ffmpeg"     ? ffmpeg
                                 : of == "two-sounds" ? twoSounds
                                                      : reference;
        UseStandard(subject.standard);
        const std::vector<Piece> frames = ChunksOf(subject, subject.isReference() ? "00db" : "00dc");
        const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
        const auto riff = std::ranges::find(subject.pieces, "RIFF", &Piece::id);
        ASSERT_NE(movie, subject.pieces.end());
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        const std::size_t index = FindCode(subject.bytes, "idx1", movie->position);
        const auto slotOfFrame = [&](std::size_t frame) {
            return subject.isReference() ? RecordEntriesOf(subject)[frame]
                                         : Idx1SlotOf(subject.bytes, index, *movie, frames[frame]);
        };
        if (entryZeroed) std::fill_n(at(slotOfFrame(*entryZeroed)), 16, std::uint8_t{0});
        if (ownEntry == OwnEntry::ZeroedWithItsNeighbours)
            std::fill(at(slotOfFrame(copied - 1)), at(slotOfFrame(copied + 1) + 16), std::uint8_t{0});
        if (ownEntry == OwnEntry::ZeroedWithTheSoundBehind)
            std::fill(at(slotOfFrame(copied - 1)), at(slotOfFrame(30) + 16), std::uint8_t{0});
        if (ownEntry == OwnEntry::ZeroedToTheLastFramesSound)
            std::fill(at(slotOfFrame(copied - 10)), at(slotOfFrame(frames.size() - 1) + 16), std::uint8_t{0});
        if (ownEntry == OwnEntry::WrittenOverByTheOneInFront)
            std::copy_n(at(slotOfFrame(copied - 1)), 16, at(slotOfFrame(copied)));
        if (entryCopiedOverTheNext)
            std::copy_n(at(slotOfFrame(*entryCopiedOverTheNext)), 16,
                        at(slotOfFrame(*entryCopiedOverTheNext + 1)));
        if (headerSizeMade)
            StoreLe<std::uint32_t>(&*at(frames[headerSizeMade->first].position + 4), headerSizeMade->second);
        if (headerDamaged) std::fill_n(at(frames[*headerDamaged].position), 8, std::uint8_t{0xa5});
        if (entryPlacedPastTheEnd)
            StoreLe<std::uint32_t>(&*at(RecordEntriesOf(subject)[*entryPlacedPastTheEnd] + 8), 0x5674'43e8);
        std::vector<std::size_t> order(frames.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        if (entriesSwapped) {
            const auto [one, other] = *entriesSwapped;
            const std::vector<std::size_t> slots = RecordEntriesOf(subject);
            std::swap_ranges(at(slots[one]), at(slots[one] + 16), at(slots[other]));
            std::swap(order[one], order[other]);
        }
        const Bytes copy(at(frames[copied].position), at(frames[copied].end()));
        const std::uint64_t place = atTheNextFramesPlace ? frames[copied + 1].position
                                    : inFront            ? frames[copied].position
                                                         : frames[copied].end();
        if (grows)
            InsertIntoTheMovieList(file, place, copy, *movie, *riff);
        else
            file.insert(at(place), copy.begin(), copy.end());
        EXPECT_THAT(Judge(subject, file, "written-twice"), testing::IsEmpty());
        if (headerSizeMade) {
            // The frame of the damaged size stands whole where the copy pushed it, and shows its entry
            // as much as the others: a reader that loses it fails.
            Bytes lost = file;
            std::fill_n(lost.begin() +
                            static_cast<std::ptrdiff_t>(frames[headerSizeMade->first].position + copy.size()),
                        copy.size(), std::uint8_t{0});
            ExpectWrongReadingsFail(subject, file,
                                    ReadPlainly(file, subject.kind, std::nullopt, DamagedIndexHeader::Lost,
                                                CopyWrittenIn::SetAside),
                                    {{"the frame of the damaged size lost", lost, "(c)"}},
                                    "written-twice-wrong");
        }
        if (subject.isReference() && entriesSwapped) {
            const auto stride = static_cast<std::uint64_t>(subject.kind.frameBytes) + 8;
            std::vector<std::uint64_t> expected;
            for (const std::size_t record : order) expected.push_back(record * stride);
            EXPECT_THAT(PlacesReadOf(file, "written-twice"), testing::ElementsAreArray(expected));
            // The entries moved in the index's order from the copy's on: the one behind the copy
            // that names a record in front of it takes the record behind that one, and the one in
            // front that names a record behind the copy its stale place, the record in front.
            const auto [one, other] = std::minmax(entriesSwapped->first, entriesSwapped->second);
            const std::vector<std::size_t> slots = RecordEntriesOf(subject);
            Bytes inTheIndexsOrder = subject.bytes;
            StoreLe<std::uint32_t>(&inTheIndexsOrder[slots[one] + 8],
                                   static_cast<std::uint32_t>(frames[other - 1].position));
            StoreLe<std::uint32_t>(&inTheIndexsOrder[slots[other] + 8],
                                   static_cast<std::uint32_t>(frames[one + 1].position));
            for (const CopyWrittenIn reading : {CopyWrittenIn::Read, CopyWrittenIn::SetAside}) {
                ExpectWrongReadingsFail(
                    subject, file,
                    ReadPlainly(file, subject.kind, std::nullopt, DamagedIndexHeader::Lost, reading),
                    {{"the entries moved in the index's order", inTheIndexsOrder, "(c)"}},
                    "written-twice-wrong");
            }
            continue;
        }
        if (subject.isReference() && headerDamaged) {
            // The record whose header damage took still stands in its place, the copy's length
            // behind its entry's: a reader that takes the copy for a frame gives one too many.
            EXPECT_EQ(PlacesReadOf(file, "written-twice").size(), kReferenceFrames);
        } else if (subject.isReference() && entryCopiedOverTheNext) {
            // The entry written over repeats the record that it names, moved past the copy as the
            // others are, and the record behind it is lost: as the format reads it.
            const auto stride = static_cast<std::uint64_t>(subject.kind.frameBytes) + 8;
            std::vector<std::uint64_t> expected;
            for (std::size_t i = 0; i < kReferenceFrames; ++i) expected.push_back(i * stride);
            expected[*entryCopiedOverTheNext + 1] = expected[*entryCopiedOverTheNext];
            EXPECT_THAT(PlacesReadOf(file, "written-twice"), testing::ElementsAreArray(expected));
        } else if (subject.isReference()) {
            ExpectEveryRecordInItsPlace(subject, file, "written-twice");
        }
        if (subject.isReference()) {
            if (ownEntry != OwnEntry::Kept) {
                // The zeroed run stood for the record copied, which only the copy gives again: read
                // in neither place, it is lost. A copy in front of the record pushed it behind.
                const std::uint64_t original =
                    frames[copied].position + (inFront && !atTheNextFramesPlace ? copy.size() : 0);
                Bytes neither = file;
                std::ranges::copy(std::string_view("JUNK"),
                                  neither.begin() + static_cast<std::ptrdiff_t>(original));
                std::ranges::copy(std::string_view("JUNK"),
                                  neither.begin() + static_cast<std::ptrdiff_t>(place));
                ExpectWrongReadingsFail(subject, file, ReadPlainly(file, subject.kind),
                                        {{"the record copied read in neither place", neither,
                                          ownEntry == OwnEntry::WrittenOverByTheOneInFront ? "(c)" : "(h)"}},
                                        "written-twice-wrong");
            }
            continue;
        }
        std::vector<std::uint64_t> expected;
        for (std::size_t i = 0; i < frames.size(); ++i)
            expected.push_back(frames[i].position + (i > copied ? copy.size() : 0));
        if (ownEntry == OwnEntry::WrittenOverByTheOneInFront) expected[copied] = expected[copied - 1];
        EXPECT_THAT(PlacesReadOf(file, "written-twice"), testing::ElementsAreArray(expected));
    }
    UseStandard(Standard::Ntsc);
}

// Zeros over the entries of frames 33 to 43 and their sound, and a copy of one of those frames
// inserted among them, in front of its original or behind it. No entry names either: the run stood
// for every chunk of its hole, and which of the two alike was copied in is not known. A reader gives
// both, each in its order, and so the original whose entry zeros took; it set that original aside
// as the copy where it stood behind the other.
TEST_F(DamageCampaign, AFrameThatAZeroedRunStoodForIsReadBesideACopyOfItAmongTheRun) {
    const Subject subject = DescribeFfmpegsClip();
    const std::vector<Piece> frames = ChunksOf(subject, "00dc");
    ASSERT_EQ(frames.size(), 45u);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    const auto riff = std::ranges::find(subject.pieces, "RIFF", &Piece::id);
    ASSERT_NE(movie, subject.pieces.end());
    const std::size_t index = FindCode(subject.bytes, "idx1", movie->position);
    const auto slotOfFrame = [&](std::size_t frame) {
        return Idx1SlotOf(subject.bytes, index, *movie, frames[frame]);
    };
    const struct {
        const char* what;
        std::size_t copied;
        std::size_t inFrontOf;
    } cases[] = {
        {"a copy of frame 38 in front of frame 33", 38, 33},
        {"a copy of frame 35 in front of frame 40", 35, 40},
    };
    for (const auto& [what, copied, inFrontOf] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        std::fill(at(slotOfFrame(32) + 16), at(slotOfFrame(44)), std::uint8_t{0});
        const Bytes copy(at(frames[copied].position), at(frames[copied].end()));
        const std::uint64_t place = frames[inFrontOf].position;
        InsertIntoTheMovieList(file, place, copy, *movie, *riff);

        const PlainAvi plain = ReadPlainly(file, subject.kind);
        ASSERT_EQ(plain.zeroedRuns.size(), 1u);
        EXPECT_THAT(plain.zeroedRuns[0].copies, testing::IsEmpty());
        EXPECT_THAT(Judge(subject, file, "copy-of-a-run-frame"), testing::IsEmpty());

        const fs::path damaged = m_folder / "copy-of-a-run-frame.avi";
        WriteBytes(damaged, file);
        std::vector<std::uint64_t> expected;
        for (const Piece& frame : frames) {
            if (frame.position == place) expected.push_back(place);
            expected.push_back(frame.position + (frame.position >= place ? copy.size() : 0));
        }
        const ReadFrames read = ReadFramesOf(damaged);
        EXPECT_THAT(read.places, testing::ElementsAreArray(expected));
        EXPECT_THAT(read.told, testing::Not(testing::IsEmpty()));
    }
}

// Zeros over the movie list's size and type and the first frame's header, and from the middle of
// the 9th frame to the middle of the 11th, leave the list's end and three frames' headers lost. The
// chunks go on behind the zeros, and each entry names its frame's place still: every frame keeps its
// place, those that zeros took as frames that can't be read, so that each picture stays with its sound.
TEST_F(DamageCampaign, FramesWhoseHeadersZerosTookKeepTheirPlaces) {
    const Subject subject = DescribeFfmpegsClip();
    const std::size_t movi = FindCode(subject.bytes, "movi");
    std::vector<std::size_t> frames{FindCode(subject.bytes, "00dc", movi)};
    while (frames.size() < 11) frames.push_back(FindCode(subject.bytes, "00dc", frames.back() + 8));
    const std::size_t frame = 8 + U32(subject.bytes, frames[0] + 4);
    Bytes file = subject.bytes;
    const auto zero = [&](std::size_t from, std::size_t to) {
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(from),
                  file.begin() + static_cast<std::ptrdiff_t>(to), std::uint8_t{0});
    };
    zero(movi - 4, frames[0] + 8);
    zero(frames[8] + frame / 2, frames[10] + frame / 2);
    EXPECT_THAT(Judge(subject, file, "ffmpeg-zeroed"), testing::IsEmpty());

    const fs::path whole = m_folder / "whole.avi";
    const fs::path zeroed = m_folder / "zeroed.avi";
    WriteBytes(whole, subject.bytes);
    WriteBytes(zeroed, file);
    CAVIThread wholeEngine;
    CAVIThread engine;
    ASSERT_TRUE(wholeEngine.Open(whole));
    ASSERT_TRUE(engine.Open(zeroed));
    ASSERT_EQ(engine.GetFrameCount(), wholeEngine.GetFrameCount());
    for (int i = 0; i < engine.GetFrameCount(); ++i)
        EXPECT_EQ(engine.GetFramePosition(i), wholeEngine.GetFramePosition(i)) << i;
}

// Frames kept in the places of chunks that zeros took hold the frames behind them with their sound,
// but are no whole frames: the words that tell of the damage count the frames that the file holds.
// A chunk whose bytes alone were zeroed, its header whole, is still one; one whose id alone the
// zeros left, which the walk takes at a frame's size, is not, whether an index or the walk gives
// it. Zeros over the movie list's header and its first chunk's have the list walked as the file
// opens. So does a second sound stream, whose entries leave the list to be walked: zeros from
// inside a sound chunk over the next frame's header and its first bytes leave nothing else
// damaged, and that frame alone is told, whatever the chunk behind it holds.
TEST_F(DamageCampaign, TheWordsOfTheDamageCountOnlyTheWholeFrames) {
    UseStandard(Standard::Ntsc);
    const fs::path ffmpegFile = MakeClip(m_folder / "ffmpeg.avi", {.frames = 45, .sound = kStereoSound});
    const fs::path twoSoundsFile = MakeTwoSoundAvi(m_folder / "two.avi", 45);
    const Subject ffmpeg = Describe("ffmpeg", ffmpegFile, Standard::Ntsc);
    const Subject twoSounds = Describe("two-sounds", twoSoundsFile, Standard::Ntsc);
    const auto framesOf = [](const fs::path& path) {
        std::vector<std::uint64_t> chunks;
        CAVIThread whole;
        EXPECT_TRUE(whole.Open(path));
        for (int frame = 0; frame < whole.GetFrameCount(); ++frame)
            chunks.push_back(whole.GetFramePosition(frame));
        return chunks;
    };
    const std::vector<std::uint64_t> chunks = framesOf(ffmpegFile);
    const std::vector<std::uint64_t> twoSoundsChunks = framesOf(twoSoundsFile);
    // Where the `idx1` entry of a frame starts.
    const auto entryOf = [](const Subject& subject, int frame) {
        const std::size_t index = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
        std::size_t at = index + 8;
        for (; frame > 0 || AsText(subject.bytes).substr(at, 4) != "00dc"; at += 16) {
            if (AsText(subject.bytes).substr(at, 4) == "00dc") --frame;
        }
        return at;
    };
    ASSERT_EQ(twoSoundsChunks.size(), 45u);
    const std::size_t list = FindCode(ffmpeg.bytes, "movi") - 8;
    const std::uint64_t frame22 = twoSoundsChunks[22];
    // The second sound's chunk behind frame 22, its id changed.
    const std::uint64_t secondSound = frame22 + 8 + 120'000;
    ASSERT_EQ(AsText(twoSounds.bytes).substr(secondSound, 4), "02wb");
    const struct {
        const char* what;
        const Subject& subject;
        std::vector<ByteRange> zeroed;
        int wholeFrames;
    } cases[] = {
        {"from the list's size over the first three frames", ffmpeg, {{list + 4, chunks[2] + 30'000}}, 42},
        {"from the list's size over the first frame's header", ffmpeg, {{list + 4, chunks[0] + 100}}, 44},
        {"from the list's size over the first frame's header, and over the middle of frame 8",
         ffmpeg,
         {{list + 4, chunks[0] + 100}, {chunks[8] + 50'000, chunks[8] + 60'000}},
         44},
        {"two sounds, from the sound chunk in front of frame 22 over its header and first bytes",
         twoSounds,
         {{frame22 - 1645, frame22 + 33}},
         44},
        {"two sounds, the same, and a byte of the id of the second sound's chunk behind the frame zeroed",
         twoSounds,
         {{frame22 - 1645, frame22 + 33}, {secondSound + 2, secondSound + 3}},
         44},
        {"two sounds, frame 22's size and first bytes, its id whole, and the entries of frames 18 to 36",
         twoSounds,
         {{frame22 + 4, frame22 + 900}, {entryOf(twoSounds, 18), entryOf(twoSounds, 37)}},
         44},
        {"frame 8's size and first bytes, its id whole, and all of idx1",
         ffmpeg,
         {{chunks[8] + 4, chunks[8] + 900}, {entryOf(ffmpeg, 0) - 8, ffmpeg.bytes.size()}},
         44},
    };
    int round = 0;
    for (const auto& [what, subject, zeroed, wholeFrames] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        for (const ByteRange& range : zeroed) {
            std::fill(file.begin() + static_cast<std::ptrdiff_t>(range.first),
                      file.begin() + static_cast<std::ptrdiff_t>(range.end), std::uint8_t{0});
        }
        const auto damaged = OpenDamaged(file, Format("%s-zeroed-%d", subject.name.c_str(), ++round));
        ASSERT_TRUE(damaged);
        CAVIThread& engine = damaged->engine;
        EXPECT_EQ(engine.GetFrameCount(), 45);
        EXPECT_THAT(
            damaged->ui.Messages(),
            testing::Contains(testing::HasSubstr(Format("%d whole frames were found in it.", wholeFrames))));
    }
}

// So is a sound chunk's header where the chunk's entry gives the size of the one before it, which
// opening reads no header for: the chunk is heard as its entry names it, and told once as it is
// heard, however many such chunks are heard and however often.
TEST_F(DamageCampaign, ADamagedSoundChunkHeaderInAListThatTheIndexFillsIsToldAsItIsHeard) {
    const Subject subjects[] = {DescribeFfmpegsClip(), DescribePalClip()};
    using Header = std::span<std::uint8_t, kChunkHeaderBytes>;
    const struct {
        const char* what;
        std::function<void(Header)> damage;
    } cases[] = {
        // As a campaign left them: the video stream's number, and a size that leads past the file's
        // end or halfway into the chunk.
        {"the video's number and a huge size",
         [](Header header) {
             header[1] = '0';
             StoreLe<std::uint32_t>(&header[4], 0xFFFF'FFF0);
         }},
        {"the video's number and half the size",
         [](Header header) {
             header[1] = '0';
             StoreLe<std::uint32_t>(&header[4], LoadLe<std::uint32_t>(&header[4]) / 2);
         }},
        {"half the size",
         [](Header header) { StoreLe<std::uint32_t>(&header[4], LoadLe<std::uint32_t>(&header[4]) / 2); }},
        {"zeros", [](Header header) { std::ranges::fill(header, 0); }},
    };
    for (const Subject& subject : subjects) {
        UseStandard(subject.standard);
        Samples wholeSound;
        int frames = 0;
        {
            CAVIThread whole;
            ASSERT_TRUE(whole.Open(m_folder / (subject.name + ".avi")));
            wholeSound = SoundOf(whole);
            frames = whole.GetFrameCount();
        }
        // Two chunks well inside the stream whose sizes are those of the chunks before them.
        const std::vector<std::uint64_t> chunks = PlacesOf(subject, "01wb");
        const auto sizeOf = [&](std::size_t chunk) { return U32(subject.bytes, chunks[chunk] + 4); };
        std::vector<std::uint64_t> damaged;
        for (std::size_t chunk : {10, 20}) {
            while (chunk < chunks.size() && sizeOf(chunk) != sizeOf(chunk - 1)) ++chunk;
            ASSERT_LT(chunk, chunks.size());
            damaged.push_back(chunks[chunk]);
        }
        for (const auto& [what, damage] : cases) {
            SCOPED_TRACE(subject.name + ": " + what);
            Bytes file = subject.bytes;
            for (const std::uint64_t chunk : damaged) damage(Header(&file[chunk], kChunkHeaderBytes));
            EXPECT_THAT(Judge(subject, file, subject.name + "-sound-header"), testing::IsEmpty());

            const auto opened = OpenDamaged(file, subject.name + "-sound-header-again");
            ASSERT_TRUE(opened);
            CAVIThread& engine = opened->engine;
            EXPECT_THAT(opened->ui.Messages(), testing::IsEmpty()) << "opened without reading every header";
            for (int pass = 0; pass < 2; ++pass) EXPECT_TRUE(SoundOf(engine) == wholeSound);
            EXPECT_THAT(opened->ui.Messages(),
                        testing::ElementsAre(testing::StartsWith(Format(
                            "The file's index is damaged. %d whole frames were found in it.", frames))));
        }
    }
}

// A stretch of idx1 written again behind itself, the rest pushed out past its end, names chunks
// heard before, and an entry swapped far away keeps its chunk out of order. A writer gives each
// stretch of sound once, so an entry that names a chunk heard before is a copy, which a reader may
// mend with a chunk that no entry names: the stream's sound is known up to it, and every sample
// before it is still asked for, the swapped chunks in the entries' order.
TEST_F(DamageCampaign, ASoundEntryThatNamesAChunkHeardBeforeEndsTheSoundThatIsKnown) {
    const Subject subject = DescribePalClip();
    Bytes file = subject.bytes;
    const std::size_t entries = FindCode(file, "idx1") + 8;
    const auto at = [&](std::size_t entry) {
        return file.begin() + static_cast<std::ptrdiff_t>(entries + 16 * entry);
    };
    ASSERT_EQ(AsText(file).substr(entries + 16 * 13, 4), "01wb");
    ASSERT_EQ(AsText(file).substr(entries + 16 * 27, 4), "01wb");
    std::swap_ranges(at(13), at(14), at(27));
    const Bytes stretch(at(39) + 2, at(58) + 2);
    file.insert(at(58) + 2, stretch.begin(), stretch.end());
    EXPECT_THAT(Judge(subject, file, "pal-index-written-twice"), testing::IsEmpty());

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    const PlainSound known = StreamSoundOf(plain, file);
    EXPECT_FALSE(known.isWhole);
    // Each PAL chunk holds 1,920 samples; the first heard again is the 30th entry's.
    EXPECT_EQ(known.samples.size(), 2u * 1920 * 29);
}

// A frame chunk's header size one more or less than a frame, or smaller or larger by far, then bytes lost
// from inside that frame: the chunks behind it are pulled into the bytes that its entry gives, and every
// entry behind it names a place the loss's length behind its chunk. The frame's start stands whole
// at its entry's place, right behind the chunk in front of it or at the list's start, and the frame
// is read there, so that the chunk behind the loss is the next frame's, not this one's.
TEST_F(DamageCampaign, AFrameCutInsideStandsAtItsEntrysPlace) {
    const Subject subject = DescribePalClip();
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
    ASSERT_EQ(frames.size(), 36u);
    const struct {
        const char* what;
        std::size_t frame;
        std::uint32_t headerSize;
        /// From the chunk's header.
        std::uint64_t lostFrom;
        std::uint64_t lostBytes;
    } cases[] = {
        {"32 KB from the middle, the size one more", 23, 144'001, 101'374, 32'768},
        {"16 KB from near the end, the size one less", 9, 143'999, 130'000, 16'384},
        {"the size one more, 12 KB from the second frame", 1, 144'001, 60'000, 12'288},
        // The list's first frame stands where the list starts, with no chunk in front of it, and every
        // other entry of the index names nothing.
        {"the first frame's size one more, 32 KB from its middle", 0, 144'001, 60'000, 32'768},
        {"the first frame's size halved, 60 KB from inside it", 0, 72'000, 39'150, 61'440},
        // A header size damaged smaller too: the walk reads a short chunk at the entry's place and
        // can read no further behind it.
        {"the size made a third, 52 KB from near the start", 25, 48'000, 2'782, 53'248},
        {"the size made 100,000, 20 KB from behind where it ends", 12, 100'000, 110'000, 20'480},
        {"the size made 60,000, 40 KB from inside it", 5, 60'000, 10'000, 40'960},
        // Or larger: the walk reads nothing there.
        {"the size made 148,096, 32 KB from inside it", 23, 148'096, 56'318, 32'768},
        {"the size made 200,000, 16 KB from near the end", 30, 200'000, 120'000, 16'384},
    };
    for (const auto& [what, frame, headerSize, lostFrom, lostBytes] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        StoreLe<std::uint32_t>(&file[frames[frame] + 4], headerSize);
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(frames[frame] + lostFrom);
        file.erase(first, first + static_cast<std::ptrdiff_t>(lostBytes));
        EXPECT_THAT(Judge(subject, file, Format("pal-cut-inside-%zu", frame)), testing::IsEmpty());
    }
    UseStandard(Standard::Ntsc);
}

// Zeros over the idx1 entries of frames 2 to 15 and over frame 15's header and first bytes, and a
// filler put in front of frame 13 with the lists grown, so that the entries of frames 16 to 35 name
// nothing: frame 15 still stands in a frame's room between two whole sound chunks, where a zeroed
// entry stood for it. The entries that name nothing stood for the frames that the filler moved, so
// the zeroed ones keep their room for it. A reader that drops it moves every later picture off its
// sound; one that takes a frame twice gives one more than the file holds.
TEST_F(DamageCampaign, EntriesMovedByAFillerLeaveAZeroedRunRoomForTheFrameWhoseHeaderWasLost) {
    const Subject subject = DescribePalClip();
    const std::vector<Piece> frames = ChunksOf(subject, "00dc");
    ASSERT_EQ(frames.size(), 36U);
    const std::size_t idx1 = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    // Each frame's entry and its sound's, and the id of frame 15's sound entry.
    std::fill(at(idx1 + 8 + 2 * 2 * 16), at(idx1 + 8 + 2 * 15 * 16 + 16 + 4), std::uint8_t{0});
    std::fill(at(frames[15].position - 400), at(frames[15].position + 488), std::uint8_t{0});
    Bytes filler(1220, std::uint8_t{0});
    std::ranges::copy(std::string_view("JUNK"), filler.begin());
    StoreLe<std::uint32_t>(&filler[4], static_cast<std::uint32_t>(filler.size() - 8));
    const std::size_t movi = FindCode(file, "movi");
    for (const std::size_t size : {std::size_t{4}, movi - 4})
        StoreLe<std::uint32_t>(&file[size], U32(file, size) + static_cast<std::uint32_t>(filler.size()));
    file.insert(at(frames[13].position), filler.begin(), filler.end());

    EXPECT_EQ(ReadPlainly(file, subject.kind).MostFramesGiven(), frames.size());
    EXPECT_THAT(Judge(subject, file, "zeroed-run-behind-a-filler"), testing::IsEmpty());
    EXPECT_THAT(PlacesReadOf(file, "zeroed-run-behind-a-filler-read"),
                testing::ElementsAreArray(PlacesWithBytesPutIn(frames, frames[12].position, filler.size())));
}

// A sound chunk's header one byte short of its entry's even size ends where the chunk does, its pad
// byte the chunk's last sound byte: the chunk is heard whole by its entry's size, in the entries'
// order and in the file's. An entry copied over the frame entry behind it names a chunk heard
// before, which a reader may hear once, in the file's order. The header's odd size would drop the
// last byte and trade the channels of every sample behind it.
TEST_F(DamageCampaign, ASoundHeaderAByteShortOfItsEntryIsHeardWholeByTheEntry) {
    const Subject subject = DescribeTwoSoundClip();
    const Samples whole = StreamSoundOf(ReadPlainly(subject.bytes, subject.kind), subject.bytes).samples;
    const std::uint64_t movie = FindCode(subject.bytes, "movi");
    const std::uint64_t idx1 = FindCode(subject.bytes, "idx1");
    std::vector<std::uint64_t> sound;
    for (std::uint64_t at = idx1 + 8; at + 16 <= idx1 + 8 + U32(subject.bytes, idx1 + 4); at += 16) {
        if (AsText(subject.bytes).substr(at, 4) == "01wb") sound.push_back(at);
    }
    ASSERT_EQ(sound.size(), 45u);
    const std::uint64_t shortened = movie + U32(subject.bytes, sound[12] + 8);
    ASSERT_EQ(AsText(subject.bytes).substr(shortened, 4), "01wb");
    ASSERT_EQ(U32(subject.bytes, shortened + 4) % 4, 0u);
    const struct {
        const char* what;
        bool copiesAnEntry;
    } cases[] = {
        {"the header alone", false},
        {"a sound entry copied over the frame entry behind it", true},
    };
    for (const auto& [what, copiesAnEntry] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        StoreLe<std::uint32_t>(&file[shortened + 4], U32(file, shortened + 4) - 1);
        if (copiesAnEntry) {
            ASSERT_EQ(AsText(file).substr(sound[4] + 16, 4), "00dc");
            std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(sound[4]), 16,
                        file.begin() + static_cast<std::ptrdiff_t>(sound[4] + 16));
        }
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        EXPECT_TRUE(StreamSoundInFileOrder(plain, file).samples == whole);
        if (!copiesAnEntry) {
            EXPECT_TRUE(StreamSoundOf(plain, file).samples == whole);
        }
        EXPECT_THAT(Judge(subject, file, "two-sounds-short-sound-header"), testing::IsEmpty());
    }
}

// Zeros from a sound entry's place or its size on over the rest of `idx1` take that entry's size: it
// is no sound left out but a lost entry, which a reader may mend with the chunk beside the one
// before, or with the one that its place still names, and the stream's sound is known up to it. An entry of
// the first sound swapped far behind into the zeros then names its chunk after that mended one, though the
// entries' order alone would play it in the lost entry's place. The second sound's chunks stand between the
// first's throughout.
TEST_F(DamageCampaign, ASoundEntryThatZerosTookEndsTheSoundThatIsKnown) {
    UseStandard(Standard::Ntsc);
    const Subject subject = Describe("two-sounds", MakeTwoSoundAvi(m_folder / "two.avi", 45), Standard::Ntsc);
    const std::uint64_t idx1 = FindCode(subject.bytes, "idx1");
    const std::uint64_t end = idx1 + 8 + U32(subject.bytes, idx1 + 4);
    std::vector<std::uint64_t> sound;
    for (std::uint64_t at = idx1 + 8; at + 16 <= end; at += 16) {
        if (AsText(subject.bytes).substr(at, 4) == "01wb") sound.push_back(at);
    }
    ASSERT_EQ(sound.size(), 45u);
    // `kept`: the bytes of the lost entry that the zeros leave.
    const struct {
        const char* what;
        std::uint64_t kept;
        std::size_t lost;
        std::size_t swapped;
        std::size_t into;
    } cases[] = {
        {"an entry swapped far into the zeros", 4, 24, 13, 42},
        {"an entry swapped near into the zeros", 4, 24, 20, 26},
        // The lost entry still names its chunk by its place, and a reader may read it there.
        {"its place kept, an entry swapped far into the zeros", 12, 24, 13, 42},
        // The low half of its place names bytes inside the first frame. Swapped out of the zeros, the
        // lost entry names no chunk and holds no time of the sound: the chunks that the zeros lost
        // follow the one that the entry swapped into the zeros names.
        {"half its place kept, swapped with the entry two before", 10, 24, 22, 24},
    };
    for (const auto& [what, kept, lost, swapped, into] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        // The zeros stop two bytes short of the last entry, which keeps its place.
        std::fill(at(sound[lost] + kept), at(end - 18), std::uint8_t{0});
        std::swap_ranges(at(sound[swapped]), at(sound[swapped] + 16), at(sound[into]));
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        EXPECT_FALSE(StreamSoundOf(plain, file).isWhole);
        EXPECT_THAT(Judge(subject, file, "two-sounds-lost-sound-entry"), testing::IsEmpty());
    }
}

// A frame whose header and first bytes random bytes took, in a hole of zeroed entries that the walk
// can't read whole, is kept as a frame that can't be read. It lies in time where it lies in the file,
// between the frames around it, though the entries behind the zeros name their chunks only a chunk's
// length off, since a copy of a sound chunk was put in front of them: kept behind those, it would move
// each of them a frame early against its sound.
TEST_F(DamageCampaign, AFrameKeptForUnreadBytesStandsBetweenTheFramesAroundIt) {
    const Subject subject = DescribeTwoSoundClip();
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    ASSERT_EQ(whole.frameChunks.size(), 45u);
    const std::uint64_t idx1 = FindCode(subject.bytes, "idx1");
    const std::vector<std::size_t> frameEntries = FrameEntriesOfIdx1(subject.bytes, idx1);
    ASSERT_EQ(frameEntries.size(), 45u);
    constexpr std::size_t kCopiedBefore = 27;
    constexpr std::size_t kGarbled = 31;
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    // The zeros run from the flags of frame 28's entry to those of the sound entry three before
    // frame 41's: the frames in between keep no entry.
    std::fill(at(frameEntries[28] + 7), at(frameEntries[41] - 41), std::uint8_t{0});
    // Random bytes from the sound chunk in front of the frame over its header and first blocks.
    std::mt19937 random(62284);
    const std::uint64_t garbled = whole.frameChunks[kGarbled];
    std::generate(at(garbled - 2697), at(garbled + 378), [&] { return static_cast<std::uint8_t>(random()); });
    const std::uint64_t sound = FindCode(subject.bytes, "02wb", whole.frameChunks[40]);
    const Bytes copy(at(sound), at(sound + 8 + U32(subject.bytes, sound + 4)));
    const std::uint64_t copiedAt = whole.frameChunks[kCopiedBefore];
    file.insert(at(copiedAt), copy.begin(), copy.end());
    EXPECT_THAT(Judge(subject, file, "two-sounds-kept-between"), testing::IsEmpty());

    const auto damaged = OpenDamaged(file, "two-sounds-kept-between");
    ASSERT_TRUE(damaged);
    CAVIThread& engine = damaged->engine;
    ASSERT_EQ(engine.GetFrameCount(), 45);
    for (std::size_t frame = kCopiedBefore; frame < whole.frameChunks.size(); ++frame) {
        EXPECT_EQ(engine.GetFramePosition(static_cast<int>(frame)), whole.frameChunks[frame] + copy.size())
            << "frame " << frame;
    }
}

// Bytes lost from frame 21's end to inside frame 22 take a frame and a sound chunk from the list,
// and leave every entry behind them naming a stale place. The zeroed run that stood for frames 3 to
// 11 then finds room for all of them but its last, which is added right between frames 10 and 12,
// its neighbours in the file. Frames 0 and 1, whose entries were swapped, stand out of the file's
// order far in front of it, and the sound, whose entries behind the loss name stale places, had
// moved frame 11 in front of them: frames 0 to 10 each a place late.
TEST_F(DamageCampaign, AFrameAddedBetweenItsNeighboursStaysThereThoughEntriesFarOffStandOutOfOrder) {
    const Subject subject = DescribeFfmpegsClip();
    UseStandard(subject.standard);
    const std::vector<std::uint64_t> frames = ReadPlainly(subject.bytes, subject.kind).frameChunks;
    ASSERT_EQ(frames.size(), 45u);
    const std::vector<std::size_t> entries =
        FrameEntriesOfIdx1(subject.bytes, FindCode(subject.bytes, "idx1"));
    ASSERT_EQ(entries.size(), 45u);
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::swap_ranges(at(entries[0]), at(entries[0] + 16), at(entries[1]));
    // From the first byte behind the id of the sound entry behind frame 2's up to the last byte of
    // the id of the sound entry in front of frame 12's.
    std::fill(at(entries[2] + 17), at(entries[12] - 13), std::uint8_t{0});
    constexpr std::uint64_t kLost = 36'864;
    file.erase(at(frames[21] + 113'998), at(frames[21] + 113'998 + kLost));
    std::vector<std::uint64_t> expected{frames[1], frames[0]};
    expected.insert(expected.end(), frames.begin() + 2, frames.begin() + 22);
    for (std::size_t frame = 23; frame < frames.size(); ++frame) expected.push_back(frames[frame] - kLost);
    EXPECT_THAT(Judge(subject, file, "ffmpeg-added-between"), testing::IsEmpty());
    EXPECT_EQ(PlacesReadOf(file, "ffmpeg-added-between-read"), expected);
}

// Two runs of zeroed entries whose chunks the movie list still holds: frames 18 to 29, between
// frames 17 and 30, and frames 34 and 35 behind the index's last entry, which names frame 2 since it
// was swapped with frame 34's zeroed entry. The room kept for the first run's hole is the run's own:
// its chunks are its frames, in the file's order right behind frame 17. Where other gaps' room
// filled the hole's first chunks, those were taken as chunks added beyond the entries, which the
// sound then moved behind the index's end, frames 34 and 35 taking their places.
TEST_F(DamageCampaign, ZeroedRunsTakeTheirOwnChunksWhateverOrderTheyAreMetIn) {
    const IndexedPalClip pal(DescribePalClip());
    ASSERT_NO_FATAL_FAILURE(pal.CheckItsShape());
    const auto& [subject, whole, idx1] = pal;
    Bytes file = subject.bytes;
    const auto entry = [&](std::size_t i) { return pal.Entry(file, i); };
    std::fill(entry(36), entry(59), std::uint8_t{0});
    std::fill(entry(67), entry(71), std::uint8_t{0});
    std::swap_ranges(entry(4), entry(5), entry(68));
    EXPECT_THAT(Judge(subject, file, "pal-two-zeroed-runs"), testing::IsEmpty());

    const fs::path damaged = m_folder / "pal-two-zeroed-runs.avi";
    WriteBytes(damaged, file);
    const std::vector<std::uint64_t> read = ReadFramesOf(damaged).places;
    const auto seventeen = std::ranges::find(read, whole.frameChunks[17]);
    ASSERT_NE(seventeen, read.end());
    const std::vector<std::uint64_t> behind(seventeen + 1,
                                            seventeen + std::min<std::ptrdiff_t>(13, read.end() - seventeen));
    EXPECT_THAT(behind,
                testing::ElementsAreArray(whole.frameChunks.begin() + 18, whole.frameChunks.begin() + 30));
}

// A frame's entry swapped with one that zeros took far from it leaves its own slot zeroed, and splits
// the run of zeroed entries that it lands in. Passed over, it leaves that run between frame 26's
// entry and frame 31's, which stand in order: the chunks between them that no entry names are the
// run's frames there, in the file's order around the swapped entry's frame, whether that entry came
// from in front of the run or from behind it. So they are where the next frame's entry was lost
// too; the zeroed slot between frames 19 and 22, which stand in order, then takes frame 21, the
// chunk there that no entry names, though the swapped entry names the other. The sound, which the
// swapped entry leaves a frame off, moves none of the run's frames: it had put frame 30 in front of
// frame 21, or frame 28 behind frame 32. Frame 0's entry swapped with frame 29's, right behind a run
// that stood for frames 19 to 28, leaves the run's hole to no gap at all, and its chunks left over:
// they are still the run's, in its place, though a sound entry lost in front of them leaves a zeroed
// slot at the index's end. That slot stood for the lost sound: it had taken frame 19, putting frames
// 20 to 35 a place early. A frame of the split run whose header and first blocks random bytes took
// is still one of the run's, kept in its place as it is where no swap splits the run.
TEST_F(DamageCampaign, AZeroedRunKeepsItsChunksThoughAnEntrySwappedFarOffNamesAnotherInItsHole) {
    const IndexedPalClip pal(DescribePalClip());
    ASSERT_NO_FATAL_FAILURE(pal.CheckItsShape());
    const auto& [subject, whole, idx1] = pal;
    // Zeros from inside frame 27's id up to inside the id of frame 30's sound.
    constexpr std::pair<std::size_t, std::size_t> kFrames27To30{16 * 54 + 3, 16 * 61 + 3};
    // Zeros from inside frame 22's id up to the same place.
    constexpr std::pair<std::size_t, std::size_t> kFrames22To30{16 * 44 + 3, 16 * 61 + 3};
    struct Row {
        const char* name;
        /// The bytes of the entries that zeros take, counted from the first entry's start.
        std::pair<std::size_t, std::size_t> zeroed;
        /// Entry 2k names frame k, entry 2k + 1 its sound: the entry lost, if any.
        std::optional<std::size_t> lost;
        /// The frame whose entry is swapped far, and the entry that it is swapped with once the lost
        /// entry is gone: a zeroed one in the run, or the entry of frame `swappedWith` behind it,
        /// whose frame then takes the swapped entry's place.
        std::size_t frame;
        std::size_t into;
        std::optional<std::size_t> swappedWith = std::nullopt;
        /// A frame of the run whose header and first blocks random bytes take, if any.
        std::optional<std::size_t> garbled = std::nullopt;
        /// The frame right behind which the swapped entry's frame is read, where it takes no other's place.
        std::size_t behind = 27;
    };
    // Frames 21 to 27 come a place early, or frames 28 to 32 a place late.
    const std::array rows{
        Row{"pal-run-beside-a-far-swap", kFrames27To30, 42, 20, 54},
        Row{"pal-run-split-by-a-far-swap", kFrames27To30, std::nullopt, 20, 55},
        Row{"pal-run-split-by-a-far-swap-from-behind", kFrames27To30, std::nullopt, 33, 55},
        // Zeros from behind the id of frame 18's sound up to behind frame 28's flags, which leave
        // its place and size.
        Row{"pal-run-ended-by-a-far-swap-a-sound-lost", {16 * 37 + 4, 16 * 56 + 8}, 27, 0, 57, 29},
        // Zeros from frame 27's entry up into frame 31's id, which keeps its place and size, and that
        // entry swapped with frame 20's: frame 31 stands in frame 20's place, and frame 20 in its.
        Row{"pal-run-whose-last-id-is-cut-swapped-far", {16 * 54, 16 * 62 + 1}, std::nullopt, 20, 62, 31},
        // Zeros from inside the flags of frame 21's sound up to frame 23's size, which they leave:
        // frame 16's entry swapped with frame 23's leaves the run's hole two frames and two sounds
        // for three slots, and a slot of a frame's size between frames 15 and 17, which stand side
        // by side. Frame 23 read there is read as the index has it.
        Row{"pal-run-short-of-a-slot-of-a-frames-size",
            {16 * 43 + 7, 16 * 46 + 12},
            std::nullopt,
            16,
            46,
            23},
        // Zeros from inside frame 8's size up to inside frame 9's, which keeps its high bytes, and
        // that entry swapped with frame 4's: the slot of no id between frames 3 and 5 kept a frame's
        // size, so frame 9 read there is read as the index has it, and frame 4 in frame 9's place.
        Row{"pal-zeroed-into-a-size-swapped-far", {16 * 16 + 13, 16 * 18 + 13}, std::nullopt, 4, 18, 9},
        // Zeros from inside frame 31's flags up to frame 33's size, which they leave, and that entry
        // swapped with frame 4's: frame 31's entry keeps its id, zeroed behind it, and the run's
        // hole holds three frames and two sounds for four slots. Frame 33 read in the slot of no id
        // and a frame's size between frames 3 and 5 is read as the index has it.
        Row{"pal-run-behind-a-zeroed-frame-entry-short-of-a-slot",
            {16 * 62 + 7, 16 * 66 + 11},
            std::nullopt,
            4,
            66,
            33},
        // A frame's header lost too, behind the swapped entry or in front of it: it had been left
        // out, every picture behind it a place early.
        Row{"pal-run-split-by-a-far-swap-a-header-garbled", kFrames27To30, std::nullopt, 20, 55, std::nullopt,
            29},
        Row{"pal-run-split-by-a-far-swap-from-behind-a-header-garbled", kFrames27To30, std::nullopt, 33, 55,
            std::nullopt, 29},
        Row{"pal-long-run-split-by-a-far-swap-a-header-garbled-in-front", kFrames22To30, std::nullopt, 10, 55,
            std::nullopt, 24},
        // Zeros from frame 11's entry up to frame 13's size, which they leave, and that entry
        // swapped with frame 0's: the index's first slot keeps a frame's size and no id, and every
        // frame chunk in front of frame 1's is named. Frame 13 read there is read as the index has it.
        Row{"pal-run-whose-last-slot-is-swapped-to-the-start",
            {16 * 22, 16 * 26 + 12},
            std::nullopt,
            0,
            26,
            13},
        // Zeros from behind frame 15's id up to frame 20's sound, and frame 15's entry, zeroed behind
        // its id, swapped with frame 13's: the run behind frame 13's entry stands for frames 16 to 20,
        // and frame 15 takes the zeroed entry's place. Frame 13 stays in its entry's place, in front
        // of the run's frames, each on its sound.
        Row{"pal-run-behind-an-entry-swapped-with-a-zeroed-one",
            {16 * 30 + 4, 16 * 42},
            std::nullopt,
            13,
            30,
            15},
        // Zeros from frame 27's entry up to frame 29's sound, and frame 29's entry swapped with frame
        // 20's: the swapped entry ends the run, whose zeroed slots all stand in front of it. Frame
        // 20's slot, now of no id and no size, gives no frame, so frames 21 to 26 come a place early,
        // and the run's frames stand right behind frame 20's, each on its sound. The sound had put
        // frame 29 into frame 20's slot, nine places early.
        Row{.name = "pal-run-ended-by-a-far-swap-from-in-front",
            .zeroed = {16 * 54, 16 * 59},
            .lost = std::nullopt,
            .frame = 20,
            .into = 58,
            .behind = 26},
        // Zeros from frame 10's entry up into frame 16's id, which keeps its place and size, and that
        // entry swapped with its neighbour, frame 17's: frame 17's entry ends the run, though it is
        // no far entry. The run's frames stand in front of it, as their zeroed slots do, and frames
        // 17 and 16 in their entries' places. Frame 17 had been read right behind frame 9, seven
        // places early, and the run's frames each a place late.
        Row{.name = "pal-run-ended-by-neighbours-swapped",
            .zeroed = {16 * 20, 16 * 32 + 3},
            .lost = std::nullopt,
            .frame = 16,
            .into = 34,
            .swappedWith = 17},
    };
    const auto damage = [&](const Row& row, bool garbles) {
        Bytes file = subject.bytes;
        const auto entry = [&](std::size_t i) { return pal.Entry(file, i); };
        std::fill(entry(0) + static_cast<std::ptrdiff_t>(row.zeroed.first),
                  entry(0) + static_cast<std::ptrdiff_t>(row.zeroed.second), std::uint8_t{0});
        // The entry lost: those behind it move up, and the last slot is left zeroed.
        if (row.lost) {
            std::copy(entry(*row.lost + 1), entry(72), entry(*row.lost));
            std::fill(entry(71), entry(72), std::uint8_t{0});
        }
        std::swap_ranges(entry(2 * row.frame), entry(2 * row.frame + 1), entry(row.into));
        if (row.garbled && garbles) {
            std::mt19937 random(56643);
            const auto header = file.begin() + static_cast<std::ptrdiff_t>(whole.frameChunks[*row.garbled]);
            std::generate(header, header + 1224, [&] { return static_cast<std::uint8_t>(random()); });
        }
        return file;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Bytes file = damage(row, true);
        EXPECT_THAT(Judge(subject, file, row.name), testing::IsEmpty());
        const fs::path damaged = m_folder / (std::string(row.name) + ".avi");
        WriteBytes(damaged, file);
        if (row.garbled) {
            // The frame whose header was lost stands in its place, as it does where the header is whole.
            const fs::path withTheHeader = m_folder / (std::string(row.name) + "-header.avi");
            WriteBytes(withTheHeader, damage(row, false));
            EXPECT_THAT(ReadFramesOf(damaged).places,
                        testing::ElementsAreArray(ReadFramesOf(withTheHeader).places));
            continue;
        }

        // The swapped entry's frame stands where its entry now is: right behind frame 27 in the
        // run, or in the place of the frame whose entry it took.
        std::vector<std::uint64_t> expected = whole.frameChunks;
        if (row.swappedWith) {
            std::swap(expected[row.frame], expected[*row.swappedWith]);
        } else {
            std::erase(expected, whole.frameChunks[row.frame]);
            expected.insert(std::ranges::find(expected, whole.frameChunks[row.behind]) + 1,
                            whole.frameChunks[row.frame]);
        }
        EXPECT_THAT(ReadFramesOf(damaged).places, testing::ElementsAreArray(expected));
    }
}

// Two neighbours' entries swapped right in front of a run of zeroed entries: the second of them
// names the chunk between those of the two entries in front of it, no frame from far off, and a
// reader may read the pair in the index's order or take it back to the file's. Either way every
// frame of the run stands behind the pair, once, in its order.
TEST_F(DamageCampaign, NeighboursSwappedInFrontOfAZeroedRunMayBeReadInTheFilesOrder) {
    const IndexedPalClip pal(DescribePalClip());
    ASSERT_NO_FATAL_FAILURE(pal.CheckItsShape());
    const auto& [subject, whole, idx1] = pal;
    Bytes file = subject.bytes;
    const auto entry = [&](std::size_t i) { return pal.Entry(file, i); };
    std::swap_ranges(entry(2 * 26), entry(2 * 26 + 1), entry(2 * 27));
    // Zeros from inside the size of frame 26's entry, now in frame 27's slot, which they leave 128,
    // up to inside the id of frame 32's sound.
    std::fill(entry(54) + 13, entry(65) + 3, std::uint8_t{0});
    EXPECT_THAT(Judge(subject, file, "pal-neighbours-swapped-before-a-run"), testing::IsEmpty());
    std::vector<std::uint64_t> asIndexed = whole.frameChunks;
    std::swap(asIndexed[26], asIndexed[27]);
    const fs::path damaged = m_folder / "pal-neighbours-swapped-before-a-run.avi";
    WriteBytes(damaged, file);
    EXPECT_THAT(ReadFramesOf(damaged).places, testing::AnyOf(testing::ElementsAreArray(asIndexed),
                                                             testing::ElementsAreArray(whole.frameChunks)));
}

// Frame 10's entry swapped far, with frame 25's, before zeros took the entries of frames 8 to 12
// behind frames 6 and 7, whose entries are swapped: frame 10's entry, far behind the run, names a
// chunk of the run's stretch, and says nothing of which chunks the run stood for. The run stands
// for frames 8, 9, 11 and 12, and for frame 25, whose entry took frame 10's slot before the zeros
// came, each in its slot. Frames 8 and 9 had been lost, the run's stretch taken only from frame
// 10's chunk on.
TEST_F(DamageCampaign, AZeroedRunBehindSwappedNeighboursKeepsItsChunksAroundOneThatAnEntryFarOffNames) {
    const IndexedPalClip pal(DescribePalClip());
    ASSERT_NO_FATAL_FAILURE(pal.CheckItsShape());
    const auto& [subject, whole, idx1] = pal;
    Bytes file = subject.bytes;
    const auto entry = [&](std::size_t i) { return pal.Entry(file, i); };
    std::swap_ranges(entry(2 * 6), entry(2 * 6 + 1), entry(2 * 7));
    std::swap_ranges(entry(2 * 10), entry(2 * 10 + 1), entry(2 * 25));
    std::fill(entry(2 * 8), entry(25) + 3, std::uint8_t{0});
    EXPECT_THAT(Judge(subject, file, "pal-run-behind-neighbours-swapped"), testing::IsEmpty());
    std::vector<std::uint64_t> asIndexed = whole.frameChunks;
    std::swap(asIndexed[6], asIndexed[7]);
    std::swap(asIndexed[10], asIndexed[25]);
    const fs::path damaged = m_folder / "pal-run-behind-neighbours-swapped.avi";
    WriteBytes(damaged, file);
    EXPECT_THAT(ReadFramesOf(damaged).places, testing::ElementsAreArray(asIndexed));
}

// A chunk that no entry names, whose room a run of zeroed entries far behind it in the index gives,
// goes to the run's place, not beside its neighbours in the file: there it would move every frame
// between, each named at its own place, off its sound. Here the first entry names the chunk of the
// run's place, and the first chunk is left over; the entry after the run may keep its id or lose it.
TEST_F(DamageCampaign, ALeftOverChunkTakesTheRunsPlaceWhereItsNeighboursWouldMoveTheFramesBetween) {
    const IndexedPalClip pal(DescribePalClip());
    ASSERT_NO_FATAL_FAILURE(pal.CheckItsShape());
    const auto& [subject, whole, idx1] = pal;
    std::vector<std::uint64_t> expected = whole.frameChunks;
    std::swap(expected[0], expected[34]);
    for (const bool losesTheNextId : {false, true}) {
        SCOPED_TRACE(losesTheNextId ? "the next entry's id lost" : "the next entry whole");
        Bytes file = subject.bytes;
        const auto entry = [&](std::size_t i) { return pal.Entry(file, i); };
        std::swap_ranges(entry(0), entry(1), entry(68));
        std::fill(entry(68), entry(70), std::uint8_t{0});
        if (losesTheNextId) std::fill(entry(70), entry(70) + 4, std::uint8_t{0});
        EXPECT_THAT(Judge(subject, file, "pal-left-over-far-from-its-room"), testing::IsEmpty());

        EXPECT_THAT(PlacesReadOf(file, "pal-left-over-far-from-its-room"),
                    testing::ElementsAreArray(expected));
    }
}

// Random bytes over the movie list's size and type, the first frame's header and its first blocks
// leave no list header to tell where the list's first chunk starts; its code, which the first entry
// counts from, still does. The frame that the entry names there fills the place up to the chunk
// behind it: a frame of the file that can't be read, which a reader keeps in its place. With entries
// lost further on, the whole chunks outnumber the entries, and only that place tells the frame.
TEST_F(DamageCampaign, AFrameFirstInAMovieListWhoseHeaderIsGarbledHoldsItsPlace) {
    for (const Subject& subject : {DescribeFfmpegsClip(), DescribeTwoSoundClip()}) {
        SCOPED_TRACE(subject.name);
        Bytes file = subject.bytes;
        const std::uint64_t movie = FindCode(file, "movi");
        std::mt19937 random(96637);
        for (std::uint64_t at = movie - 4; at < movie + 4 + 8 + 3'400; ++at)
            file[at] = static_cast<std::uint8_t>(random());
        // Entries lost further on leave fewer than the file's frames to the index.
        const std::uint64_t entries = FindCode(file, "idx1") + 8 + 16 * 30;
        for (std::uint64_t at = entries; at < entries + 16 * 40; ++at)
            file[at] = static_cast<std::uint8_t>(random());
        EXPECT_THAT(Judge(subject, file, "garbled-list-" + subject.name), testing::IsEmpty());
        const auto damaged = OpenDamaged(file, "garbled-list-" + subject.name);
        ASSERT_TRUE(damaged);
        EXPECT_EQ(damaged->engine.GetFramePosition(0), movie + 4);
    }
}

// Zeros from inside an idx1 entry's id, or from behind it or inside its flags or its place, to its
// end leave a zero-sized entry of the frames' stream that names no place: no writer's dropped frame,
// which gives one, but the entry of the frame whose chunk no entry names now. A writer's dropped
// frame beside it still repeats its frame.
TEST_F(DamageCampaign, AnEntryZeroedBehindItsIdIsNoDroppedFrame) {
    const Subject subject = DescribePalClip();
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    const std::size_t idx1 = FindCode(subject.bytes, "idx1");
    const std::vector<std::size_t> frameEntries = FrameEntriesOfIdx1(subject.bytes, idx1);
    ASSERT_EQ(frameEntries.size(), whole.frameChunks.size());
    // Zeros from the id's last byte on, or from behind the id, to the entry's end.
    const auto zeroedBehindTheId = [&](Bytes& file, std::size_t frame, std::size_t from = 3) {
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(frameEntries[frame] + from),
                  file.begin() + static_cast<std::ptrdiff_t>(frameEntries[frame] + 16), 0);
    };
    const auto swapped = [&](Bytes& file, std::size_t first, std::size_t second) {
        std::swap_ranges(file.begin() + static_cast<std::ptrdiff_t>(frameEntries[first]),
                         file.begin() + static_cast<std::ptrdiff_t>(frameEntries[first]) + 16,
                         file.begin() + static_cast<std::ptrdiff_t>(frameEntries[second]));
    };
    // A writer's dropped frame names the chunk of the frame that it repeats, with no size.
    const auto dropped = [&](Bytes& file, std::size_t frame) {
        const std::size_t entry = frameEntries[frame];
        StoreLe<std::uint32_t>(&file[entry + 8], U32(file, frameEntries[frame - 1] + 8));
        StoreLe<std::uint32_t>(&file[entry + 12], 0);
    };
    // Frame 12's entry swapped with frame 21's, zeros from `from` bytes into frame 15's entry up to
    // frame 30's id, and random bytes over frame 13's header.
    const auto aRunFromFrame15BesideASwapAndAGarbledHeader = [&](Bytes& file, std::size_t from) {
        swapped(file, 12, 21);
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(frameEntries[15] + from),
                  file.begin() + static_cast<std::ptrdiff_t>(frameEntries[30] + 3), 0);
        std::mt19937 random(66'667);
        std::generate_n(file.begin() + static_cast<std::ptrdiff_t>(whole.frameChunks[13] - 1'700), 2'500,
                        [&] { return static_cast<std::uint8_t>(random()); });
    };
    // Frame 14's chunk id damaged and its entry zero-sized, and frame 22's entry zero-sized.
    const auto aDamagedIdBesideAZeroSizedEntry = [&](Bytes& file) {
        file[whole.frameChunks[14] + 3] = 'k';
        StoreLe<std::uint32_t>(&file[frameEntries[14] + 12], 0);
        StoreLe<std::uint32_t>(&file[frameEntries[22] + 12], 0);
    };
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
        /// How many of the file's frames are shown: all but a dropped one.
        std::size_t framesShown;
    } cases[] = {
        {"the entry of frame 20 zeroed from its id's last byte on",
         [&](Bytes& file) { zeroedBehindTheId(file, 20); }, whole.frameChunks.size()},
        {"the entry of frame 20 zeroed behind its id", [&](Bytes& file) { zeroedBehindTheId(file, 20, 4); },
         whole.frameChunks.size()},
        // Zeros that begin inside the flags leave their first byte, a key frame's flag.
        {"the entry of frame 20 zeroed from inside its flags",
         [&](Bytes& file) { zeroedBehindTheId(file, 20, 5); }, whole.frameChunks.size()},
        // So the round that found it: the entry's neighbours out of order, the frame before it shown
        // twice and another never.
        {"the entry of frame 27 zeroed behind its id, frame 20's swapped in behind it",
         [&](Bytes& file) {
             zeroedBehindTheId(file, 27);
             swapped(file, 20, 28);
         },
         whole.frameChunks.size()},
        {"the entry of frame 27 zeroed from inside its flags, frame 20's swapped in behind it",
         [&](Bytes& file) {
             zeroedBehindTheId(file, 27, 7);
             swapped(file, 20, 28);
         },
         whole.frameChunks.size()},
        // Zeros from behind frame 26's id on over the entries up to frame 34's, and that entry then
        // swapped with frame 12's: it finds no chunk between frames 11 and 13, and the run's hole
        // holds one chunk more than the run has entries. Repeating frame 11 lost frame 33.
        {"the entries from frame 26's zeroed behind its id up to frame 34's, frame 12's swapped with it",
         [&](Bytes& file) {
             std::fill(file.begin() + static_cast<std::ptrdiff_t>(frameEntries[26] + 4),
                       file.begin() + static_cast<std::ptrdiff_t>(frameEntries[34]), 0);
             swapped(file, 12, 26);
         },
         whole.frameChunks.size()},
        // Zeros that begin inside the place leave its low byte, which names the inside of a chunk.
        {"the entry of frame 20 zeroed from inside its place",
         [&](Bytes& file) { zeroedBehindTheId(file, 20, 9); }, whole.frameChunks.size()},
        {"the entries from inside frame 26's place up to frame 34's, frame 12's swapped with it",
         [&](Bytes& file) {
             std::fill(file.begin() + static_cast<std::ptrdiff_t>(frameEntries[26] + 9),
                       file.begin() + static_cast<std::ptrdiff_t>(frameEntries[34]), 0);
             swapped(file, 12, 26);
         },
         whole.frameChunks.size()},
        // A zero-sized entry whose place holds the header of a whole frame chunk that no entry names,
        // its id damaged, lost its size, not its place: no writer's dropped frame names such a chunk.
        // So the round that found it, where repeating frame 0 lost frame 1.
        {"frame 1's chunk id damaged and its entry zero-sized, frames 15's and 21's entries swapped",
         [&](Bytes& file) {
             file[whole.frameChunks[1] + 3] = 's';
             StoreLe<std::uint32_t>(&file[frameEntries[1] + 12], 0);
             swapped(file, 15, 21);
         },
         whole.frameChunks.size()},
        // Where nothing shows that zeros took an entry, a zero-sized one at a whole chunk of the
        // frames' own id is the dropped frame that the format makes of it, beside one at the header of
        // a whole frame chunk of a damaged id: that place is whole, not the low bytes that zeros from
        // inside it leave. So the round that found it, with frames 14 and 22 as here.
        {"frame 14's chunk id damaged and its entry zero-sized, frame 22's entry zero-sized at its chunk",
         [&](Bytes& file) { aDamagedIdBesideAZeroSizedEntry(file); }, whole.frameChunks.size() - 1},
        // Where zeros took a frame entry behind its id, a zero-sized entry whose place holds a whole
        // chunk of the frames' own id that no entry of a size names lost its size to the damage. So
        // the round that found it, where idx1's size ran over a chunk appended behind it, read as an
        // entry zeroed behind its id, and repeating frame 3 lost frame 4.
        {"frame 4's entry zero-sized at its whole chunk, the entry of frame 20 zeroed behind its id",
         [&](Bytes& file) {
             StoreLe<std::uint32_t>(&file[frameEntries[4] + 12], 0);
             zeroedBehindTheId(file, 20);
         },
         whole.frameChunks.size()},
        {"the entry of frame 20 zeroed behind its id, frame 10 a writer's dropped frame",
         [&](Bytes& file) {
             zeroedBehindTheId(file, 20);
             dropped(file, 10);
         },
         whole.frameChunks.size() - 1},
        // Zeros from frame 15's id's last byte on, or from behind its id, up to frame 30's id: the
        // entry, zero-sized, stood for frame 15, the run behind it for frames 16 to 30, frame 21's
        // slot for frame 12, whose entry was swapped there. So the round that found it, where random
        // bytes over frame 13's header left bytes that the walk could not read, in front of frame
        // 14: repeating frame 14 lost frames 15 to 20.
        {"the entries from frame 15's id's last byte on zeroed, frame 12's swapped into them, frame 13's "
         "header garbled",
         [&](Bytes& file) { aRunFromFrame15BesideASwapAndAGarbledHeader(file, 3); },
         whole.frameChunks.size()},
        {"the entries from behind frame 15's id zeroed, frame 12's swapped into them, frame 13's header "
         "garbled",
         [&](Bytes& file) { aRunFromFrame15BesideASwapAndAGarbledHeader(file, 4); },
         whole.frameChunks.size()},
    };
    for (const auto& [what, damage, framesShown] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        damage(file);
        EXPECT_THAT(Judge(subject, file, "zeroed-behind-the-id"), testing::IsEmpty());
        const fs::path damaged = m_folder / "zeroed-behind-the-id.avi";
        WriteBytes(damaged, file);
        const ReadFrames read = ReadFramesOf(damaged);
        EXPECT_EQ(read.places.size(), whole.frameChunks.size());
        EXPECT_EQ(std::set(read.places.begin(), read.places.end()).size(), framesShown);
        EXPECT_FALSE(read.told.empty());
    }
    // Beside the zeroed entry, the zero-sized one at frame 4's whole chunk is no dropped frame: a
    // reading of it as one, as where no zeros show the damage, shows frame 3 again and frame 4 never.
    Bytes file = subject.bytes;
    StoreLe<std::uint32_t>(&file[frameEntries[4] + 12], 0);
    const Bytes asDropped = file;
    zeroedBehindTheId(file, 20);
    ExpectWrongReadingsFail(subject, file, ReadPlainly(file, subject.kind),
                            {{"frame 4's entry a dropped frame", asDropped, "(k)"}},
                            "zeroed-behind-the-id-wrong");
    // Frame 14's entry, whose place is whole, still names its chunk: a reading of it as a writer's
    // dropped frame shows frame 13 again and frame 14 never.
    Bytes damagedId = subject.bytes;
    aDamagedIdBesideAZeroSizedEntry(damagedId);
    Bytes asRepeat = damagedId;
    dropped(asRepeat, 14);
    ExpectWrongReadingsFail(subject, damagedId, ReadPlainly(damagedId, subject.kind),
                            {{"frame 14's entry a dropped frame", asRepeat, "(k)"}}, "damaged-id-wrong");
}

// Bytes gained or lost in front of idx1, an odd number of them, move it to an odd place, where no
// list leads and no writer puts a chunk: a reader that finds it there takes its entries, and among
// them the frame whose header garbage or zeros took, which no walk of the lists knows for a chunk.
// Where zeros took that frame's entry with its neighbours', the reader takes the frames between the
// run's neighbours from the movie list, one for each zeroed entry, and that frame among them.
// Where the loss itself takes the frame's header, with the end of the frame before, the frame's
// bytes stand at its entry's place, though what follows them moved with the loss.
// The judge counts that frame beside the whole ones, and no more: each frame is read once, in its
// place, moved with the bytes in front of it.
TEST_F(DamageCampaign, AnIndexMovedToAnOddPlaceGivesTheFrameWhoseHeaderWasLost) {
    struct Clip {
        Subject subject;
        std::vector<std::uint64_t> frames;
        std::size_t soundFiller;
        std::size_t movie;
        std::size_t idx1;
    };
    const auto describe = [](Subject subject) {
        const std::vector<std::uint64_t> frames = ReadPlainly(subject.bytes, subject.kind).frameChunks;
        const std::size_t soundList = FindCode(subject.bytes, "strl", FindCode(subject.bytes, "strl") + 4);
        const std::size_t movie = FindCode(subject.bytes, "movi");
        return Clip{.subject = subject,
                    .frames = frames,
                    .soundFiller = FindCode(subject.bytes, "JUNK", soundList),
                    .movie = movie,
                    .idx1 = FindCode(subject.bytes, "idx1", movie)};
    };
    const Clip ffmpegs = describe(DescribeFfmpegsClip());
    // Its frames are followed by the second sound stream's chunks as often as by the first's.
    const Clip twoSounds = describe(DescribeTwoSoundClip());
    const std::vector<std::uint64_t>& frames = ffmpegs.frames;
    ASSERT_EQ(frames.size(), 45U);
    ASSERT_EQ(twoSounds.frames.size(), 45U);
    const std::size_t soundFiller = ffmpegs.soundFiller;
    enum class Header { Garbled, Zeroed, Lost, Kept };
    const struct {
        const char* what;
        std::size_t frame;
        Header header;
        bool isWrittenTwice;
        std::size_t from;
        std::size_t bytes;
        bool zerosItsEntry;
        std::optional<std::size_t> zerosTheEntryOf = {};
        /// Random bytes over that entry in place of zeros.
        bool garblesTheEntry = false;
        /// In the file with two sound streams, in place of the ffmpeg clip.
        bool hasTwoSounds = false;
    } cases[] = {
        {"frame 35's header garbled, 2,781 bytes inside frame 37 written twice", 35, Header::Garbled, true,
         frames[37] + 23'683, 2781, false},
        {"frame 23's header zeroed, 547 bytes lost from the sound list's filler", 23, Header::Zeroed, false,
         soundFiller + 500, 547, false},
        {"frame 17's header garbled, its entries zeroed with its neighbours', 91 bytes lost from the "
         "sound list's filler",
         17, Header::Garbled, false, soundFiller + 500, 91, true},
        {"frame 17's header garbled, its entries zeroed with its neighbours', 91 bytes lost inside frame 43",
         17, Header::Garbled, false, frames[43] + 20'248, 91, true},
        {"1,397 bytes lost from the end of frame 34 over frame 35's header, frame 40's entry zeroed", 35,
         Header::Lost, false, frames[35] - 625, 1397, false, 40},
        {"1,397 bytes lost from the end of frame 34 over frame 35's header, the last frame's entry zeroed",
         35, Header::Lost, false, frames[35] - 625, 1397, false, 44},
        {"1,397 bytes lost from the end of frame 34 over frame 35's header, random bytes over frame 40's "
         "entry",
         35, Header::Lost, false, frames[35] - 625, 1397, false, 40, true},
        {"1,396 bytes lost from the end of frame 34 over frame 35's header, random bytes over the last "
         "frame's entry",
         35, Header::Lost, false, frames[35] - 625, 1396, false, 44, true},
        {"in two sounds, 947 bytes lost from the end of frame 11's sound over frame 12's header, behind "
         "which the second sound's chunk stands, random bytes over frame 40's entry",
         12, Header::Lost, false, twoSounds.frames[12] - 96, 947, false, 40, true, true},
        {"1,397 bytes lost from the end of frame 34 in front of frame 35's header, frame 40's entry zeroed",
         35, Header::Kept, false, frames[35] - 1407, 1397, false, 40},
    };
    for (const auto& [what, frame, header, isWrittenTwice, from, bytes, zerosItsEntry, zerosTheEntryOf,
                      garblesTheEntry, hasTwoSounds] : cases) {
        SCOPED_TRACE(what);
        const Clip& clip = hasTwoSounds ? twoSounds : ffmpegs;
        const Subject& subject = clip.subject;
        const std::size_t movie = clip.movie;
        const std::size_t idx1 = clip.idx1;
        Bytes file = subject.bytes;
        if (header == Header::Garbled || header == Header::Zeroed) {
            for (std::size_t at = clip.frames[frame] - 400; at < clip.frames[frame] + 1200; ++at)
                file[at] = header == Header::Zeroed ? 0 : static_cast<std::uint8_t>(0x5b + 37 * at);
        }
        // The entries of both streams from the frame before to the third behind it.
        if (zerosItsEntry) {
            std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(idx1 + 8 + 2 * (frame - 1) * 16),
                        2 * 5 * 16, std::uint8_t{0});
        }
        // Garbage over the entries of three later frames, or zeros over one, leaves the index fewer
        // frame entries than the file holds frames: their chunks stand whole, and the walk finds them.
        if (zerosTheEntryOf) {
            std::size_t entry = idx1 + 8;
            while (U32(file, entry + 8) != clip.frames[*zerosTheEntryOf] - movie) entry += 16;
            for (std::size_t at = entry; at < entry + 16; ++at)
                file[at] = garblesTheEntry ? static_cast<std::uint8_t>(0x3d + 71 * at) : 0;
        } else {
            for (std::size_t at = idx1 + 8 + 80 * 16; at < idx1 + 8 + 86 * 16; ++at)
                file[at] = static_cast<std::uint8_t>(0xc7 + 101 * at);
        }
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(from);
        const auto end = first + static_cast<std::ptrdiff_t>(bytes);
        if (isWrittenTwice) {
            file.insert(end, first, end);
        } else {
            file.erase(first, end);
        }
        EXPECT_EQ(ReadPlainly(file, subject.kind).MostFrames(), clip.frames.size());
        EXPECT_THAT(Judge(subject, file, "moved-index"), testing::IsEmpty());

        const fs::path damaged = m_folder / "moved-index.avi";
        WriteBytes(damaged, file);
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(damaged));
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(clip.frames));
        const std::int64_t moved = isWrittenTwice ? std::int64_t(bytes) : -std::int64_t(bytes);
        for (int i = 0; i < engine.GetFrameCount(); ++i) {
            const bool isBehindTheChange =
                clip.frames[i] > from && !(header == Header::Lost && i == int(frame));
            const std::uint64_t place = clip.frames[i] + (isBehindTheChange ? moved : 0);
            EXPECT_EQ(engine.GetFramePosition(i), place) << "frame " << i;
        }
    }
}

// Bytes written twice over a frame's start, from the frame before, put its header and first bytes
// again inside the bytes that its entry names, its header's size damaged before: from the entry's
// place the bytes are the frame's first ones and the stretch over again, no picture, and from the
// copy's header they run whole to the next chunk. A reader may take the frame at either place, and
// the two are one frame.
TEST_F(DamageCampaign, AFrameWrittenAgainOverItsStartMayBeTakenAtTheCopy) {
    const Subject subject = DescribePalClip();
    const std::vector<std::uint64_t> frames = ReadPlainly(subject.bytes, subject.kind).frameChunks;
    ASSERT_EQ(frames.size(), 36U);
    constexpr std::size_t kFrame = 22;
    constexpr std::size_t kWrittenTwice = 45056;
    Bytes file = subject.bytes;
    StoreLe<std::uint32_t>(&file[frames[kFrame] + 4], 48000);
    const auto first = file.begin() + static_cast<std::ptrdiff_t>(frames[kFrame] - 29554);
    file.insert(first + kWrittenTwice, first, first + kWrittenTwice);
    EXPECT_EQ(ReadPlainly(file, subject.kind).MostFrames(), frames.size());
    EXPECT_THAT(Judge(subject, file, "written-again"), testing::IsEmpty());

    const fs::path damaged = m_folder / "written-again.avi";
    WriteBytes(damaged, file);
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(damaged));
    ASSERT_EQ(engine.GetFrameCount(), std::ssize(frames));
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(engine.GetFramePosition(static_cast<int>(i)), frames[i] + (i < kFrame ? 0 : kWrittenTwice))
            << "frame " << i;
    UseStandard(Standard::Ntsc);
}

// Zeros over the entries of frames 34 to 36 and their sound, which run on into the first byte of
// frame 37's id, leave that entry its place and size; swapped far off, with frame 5's, 13's or 30's,
// it stands among whole entries, no longer beside the zeros. Its id names no stream, but its place and
// size still name frame 37's chunk, which stands in that entry's place: every frame keeps its sound
// but the two that the swap moved, as the index gives them, and the run stands for frames 34 to 36.
// Dropped, it had put frames 6 to 33 a place early, and frame 34 last; a judge that knew no such
// entry asked for frame 37 among the run's frames, four frames for its three. So it is in a
// reference capture, where the entry names a record, and the reader gives the record's frame of the
// data file in the entry's place: a judge that looked for the record's place in the AVI file among
// the data file's frames never found it there. Read in neither place, the frame still fails.
// Swapped with the entry two in front of the run's first, it leaves the entry right in front of the
// run behind a frame from far ahead: the run's frames still stand behind that entry's, in front of
// the swapped entry's frame that ends the run. Every one of them had been lost.
TEST_F(DamageCampaign, AFrameEntryWhoseIdTheZerosCutStandsWhereItWasSwappedTo) {
    const auto ffmpeg = [this] { return DescribeFfmpegsClip(); };
    const auto reference = [this] { return DescribeAReferenceCapture(); };
    const struct {
        const char* what;
        std::function<Subject()> describe;
        const char* frameCode;
        /// The zeros run from this many bytes into the entry of frame `firstZeroed` to the first byte
        /// of the id of frame `cut`'s entry, which is then swapped with that of frame `swappedWith`.
        std::size_t into;
        std::size_t firstZeroed;
        std::size_t cut;
        std::size_t swappedWith;
    } cases[] = {
        {"ffmpeg's, swapped with frame 5's entry", ffmpeg, "00dc", 0, 34, 37, 5},
        {"ffmpeg's, swapped with frame 13's entry", ffmpeg, "00dc", 0, 34, 37, 13},
        {"ffmpeg's, swapped with frame 30's entry", ffmpeg, "00dc", 0, 34, 37, 30},
        {"ffmpeg's, swapped with frame 32's entry, two in front of the run", ffmpeg, "00dc", 0, 34, 37, 32},
        {"ffmpeg's, zeros from frame 4's entry, swapped with frame 2's", ffmpeg, "00dc", 0, 4, 37, 2},
        {"a reference capture, zeros from frame 22's id over the sound, swapped with frame 3's entry",
         reference, "00db", 3, 22, 34, 3},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const Subject subject = row.describe();
        const std::size_t idx1 = FindCode(subject.bytes, "idx1");
        const std::vector<std::size_t> frameEntries = FrameEntriesOfIdx1(subject.bytes, idx1, row.frameCode);
        ASSERT_EQ(frameEntries.size(), ReadPlainly(subject.bytes, subject.kind).frameChunks.size());
        ASSERT_GT(frameEntries.size(), row.cut);
        Bytes file = subject.bytes;
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(frameEntries[row.firstZeroed] + row.into),
                  file.begin() + static_cast<std::ptrdiff_t>(frameEntries[row.cut] + 1), std::uint8_t{0});
        std::swap_ranges(file.begin() + static_cast<std::ptrdiff_t>(frameEntries[row.cut]),
                         file.begin() + static_cast<std::ptrdiff_t>(frameEntries[row.cut]) + 16,
                         file.begin() + static_cast<std::ptrdiff_t>(frameEntries[row.swappedWith]));
        EXPECT_THAT(Judge(subject, file, "cut-id-swapped-far"), testing::IsEmpty());

        std::vector<std::uint64_t> expected = PlacesReadOf(subject.bytes, "cut-id-swapped-far-whole");
        ASSERT_EQ(expected.size(), frameEntries.size());
        std::swap(expected[row.cut], expected[row.swappedWith]);
        EXPECT_THAT(PlacesReadOf(file, "cut-id-swapped-far"), testing::ElementsAreArray(expected));

        // The entry swapped back in as a copy of the one that took its place: the cut frame is
        // read nowhere, and the other twice.
        Bytes readNowhere = file;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(frameEntries[row.cut]), 16,
                    readNowhere.begin() + static_cast<std::ptrdiff_t>(frameEntries[row.swappedWith]));
        ExpectWrongReadingsFail(subject, file, ReadPlainly(file, subject.kind),
                                {{"the cut frame read nowhere", readNowhere, "(h)"}},
                                "cut-id-swapped-far-wrong");
    }
}

// A stretch of ffmpeg's PAL file written twice, the copy right behind it, pushes every chunk behind
// it by whole frames with their sound, each of one size: the entries whose places lie in the copy
// name copies there of the frames as far in front, and those behind name the pushed frames a few
// places early. Each frame is read once, in its order, and none of the copies. A stretch that ends
// inside a frame leaves that frame broken at its entry's place, the copy's first bytes behind its
// start, and whole as far behind as the stretch is long: it is read once, there. So it is where its
// header's size, made less, leads nowhere, and the walk can't read it at its place, and where random
// bytes took its entry's size and every entry behind, so that none shows the push. Where its entry
// is zero-sized, the frame is the dropped one that the entry gives, and neither chunk is read.
TEST_F(DamageCampaign, AStretchOfWholeFramesWrittenTwiceGivesEachFrameOnce) {
    const Subject subject = DescribePalClip();
    const std::vector<std::uint64_t> frames = ReadPlainly(subject.bytes, subject.kind).frameChunks;
    ASSERT_EQ(frames.size(), 36u);
    enum class Index {
        Whole,
        /// Zeros over idx1's entries from frame 30's up to the last frame's, so that the index leaves
        /// room for a frame that no entry names.
        ZeroedBehind,
        /// Random bytes from the second byte of the size of the entry of the frame that the stretch
        /// ends inside up to the last frame's entry.
        GarbledFromTheSize,
        /// The entry of the frame that the stretch ends inside made zero-sized: a dropped frame.
        DroppedThere,
    };
    const struct {
        const char* what;
        std::size_t endsInFrontOf;
        std::size_t length;
        std::uint64_t bytesInFront;
        /// How far into that frame the stretch ends, where it does so.
        std::uint64_t bytesInto = 0;
        /// How much less that frame's header size is made before the stretch is written twice.
        std::uint32_t sizeMadeLess = 0;
        /// What damage takes of idx1 before the stretch is written twice.
        Index index = Index::Whole;
        /// Whether the id of the last frame's sound, the file's last chunk, is damaged before the
        /// stretch is written twice, so that no whole chunk behind the stretch shows the push.
        bool damagesTheLastSoundsId = false;
    } cases[] = {
        {"frames 7 to 9 in front of frame 10, ending inside frame 9's sound", 10, 3, 2},
        {"frames 18 and 19 in front of frame 20, ending inside frame 19's sound", 20, 2, 2},
        {"frames 2 to 7, ending at frame 8's header", 8, 6, 0},
        {"frames 26 to 29, the entries behind naming frames and sound", 30, 4, 2},
        {"frame 12 and 20,000 bytes of frame 13, ending inside it", 13, 1, 2, 20'000},
        {"frame 21's sound and 30,000 bytes of frame 22, ending inside it", 22, 0, 7'690, 30'000},
        // The walk can't read frame 22 at its place, whose size leads nowhere and hides the copy's
        // sound chunk: only its entry gives it there.
        {"frame 21's sound and 30,000 bytes of frame 22, its size 8 less, ending inside it, idx1's last "
         "entries zeroed",
         22, 0, 7'690, 30'000, 8, Index::ZeroedBehind},
        // Frame 15's entry names its broken place with a size that names nothing, and no entry behind
        // names a chunk: only the broken frame's bytes show the copy.
        {"frame 14's last bytes and sound and 57,470 bytes of frame 15, ending inside it, random bytes "
         "over idx1 from frame 15's size on",
         15, 0, 8'066, 57'470, 0, Index::GarbledFromTheSize},
        // Behind the last frame only its sound stands, and idx1: the sound's header, its id damaged,
        // still gives its entry's size as far behind the entry's place as the stretch is long.
        {"frame 34's sound and 1,342 bytes of frame 35, the last, ending inside it, the last sound's id "
         "damaged",
         35, 0, 7'690, 1'342, 0, Index::Whole, true},
        // No entry names the broken frame: the dropped frame's place shows where the stretch ended.
        {"18,770 bytes of frame 3, its sound and 1,710 bytes of frame 4, ending inside it, frame 4's "
         "entry zero-sized",
         4, 0, 18'770, 1'710, 0, Index::DroppedThere},
        {"frame 21's sound and 30,000 bytes of frame 22, ending inside it, frame 22's entry zero-sized", 22,
         0, 7'690, 30'000, 0, Index::DroppedThere},
    };
    const std::vector<std::size_t> frameEntries =
        FrameEntriesOfIdx1(subject.bytes, FindCode(subject.bytes, "idx1"));
    for (const auto& [what, endsInFrontOf, length, bytesInFront, bytesInto, sizeMadeLess, index,
                      damagesTheLastSoundsId] : cases) {
        SCOPED_TRACE(what);
        const std::uint64_t to =
            bytesInto != 0 ? frames[endsInFrontOf] + bytesInto : frames[endsInFrontOf] - bytesInFront;
        const std::uint64_t from = frames[endsInFrontOf - length] - bytesInFront;
        Bytes file = subject.bytes;
        const std::size_t size = frames[endsInFrontOf] + 4;
        StoreLe<std::uint32_t>(&file[size], U32(file, size) - sizeMadeLess);
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        if (index == Index::ZeroedBehind)
            std::fill(at(frameEntries[30]), at(frameEntries.back()), std::uint8_t{0});
        if (index == Index::GarbledFromTheSize) {
            std::mt19937 random(8074);
            std::generate(at(frameEntries[endsInFrontOf] + 13), at(frameEntries.back()),
                          [&] { return static_cast<std::uint8_t>(random()); });
        }
        if (index == Index::DroppedThere) StoreLe<std::uint32_t>(&file[frameEntries[endsInFrontOf] + 12], 0);
        if (damagesTheLastSoundsId) {
            const std::uint64_t lastSound = frames.back() + 8 + U32(file, frames.back() + 4);
            ASSERT_EQ(AsText(file).substr(lastSound, 4), "01wb");
            file[lastSound] = '1';
        }
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(from),
                         file.begin() + static_cast<std::ptrdiff_t>(to));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(to), copy.begin(), copy.end());
        std::vector<std::uint64_t> expected;
        for (const std::uint64_t frame : frames)
            expected.push_back(frame + (frame >= frames[endsInFrontOf] ? copy.size() : 0));
        if (index == Index::DroppedThere) expected[endsInFrontOf] = expected[endsInFrontOf - 1];
        EXPECT_THAT(Judge(subject, file, "pal-frames-written-twice"), testing::IsEmpty());
        EXPECT_EQ(PlacesReadOf(file, "pal-frames-written-twice-read"), expected);
        if (index == Index::DroppedThere) {
            // The whole chunk read beside the dropped frame, every frame behind one late against its
            // sound: each entry behind names the pushed frame in front of its own, and the last frame,
            // which no entry names, is read behind them.
            Bytes beside = file;
            const std::vector<std::size_t> entries = FrameEntriesOfIdx1(beside, FindCode(beside, "idx1"));
            for (std::size_t i = endsInFrontOf + 1; i < entries.size(); ++i)
                StoreLe<std::uint32_t>(&beside[entries[i] + 8], U32(file, entries[i - 1] + 8) +
                                                                    static_cast<std::uint32_t>(copy.size()));
            std::vector<std::uint64_t> late = expected;
            for (std::size_t i = endsInFrontOf + 1; i < late.size(); ++i)
                late[i] = frames[i - 1] + copy.size();
            late.push_back(frames.back() + copy.size());
            ASSERT_EQ(PlacesReadOf(beside, "pal-frames-written-twice-beside"), late);
            ExpectWrongReadingsFail(subject, file, ReadPlainly(file, subject.kind),
                                    {{"the whole chunk beside the dropped frame", beside, "(m)"}},
                                    "pal-frames-written-twice-beside");
        }
        if (!damagesTheLastSoundsId) continue;
        // The push lets the whole frame stand for its entry, and no other: shown again in its place,
        // the frame in front still fails.
        Bytes again = file;
        const std::vector<std::size_t> entries = FrameEntriesOfIdx1(again, FindCode(again, "idx1"));
        std::copy_n(again.begin() + static_cast<std::ptrdiff_t>(entries[34] + 8), 8,
                    again.begin() + static_cast<std::ptrdiff_t>(entries[35] + 8));
        ExpectWrongReadingsFail(subject, file, ReadPlainly(file, subject.kind),
                                {{"frame 34 shown again for frame 35", again, "(c)"}},
                                "pal-frames-written-twice-again");
    }
}

// Bytes written twice among idx1's entries, its size kept, push as many of its last entries behind
// that size, up to the file's end, and leave a copy of the stretch right behind the one it repeats:
// read by its size, the index shows the copied frames twice and loses the pushed ones, every frame
// in between a few places off its sound. Set aside, as a standard index's copy is, the copy leaves
// each frame of the file once, in its place, though a copy longer than the entries behind it
// pushes some of its own entries behind the size with them. So it is behind a zeroed run, whose
// frames the index then has room for: read by its size, the copies took the room of the run's last
// frame. The old reading, the copies shown and that frame lost, still fails whichever way the judge
// reads the index.
TEST_F(DamageCampaign, EntriesOfIdx1WrittenTwiceAreNoEntriesOfIt) {
    const Subject subject = DescribePalClip();
    UseStandard(subject.standard);
    const std::vector<std::uint64_t> frames = ReadPlainly(subject.bytes, subject.kind).frameChunks;
    ASSERT_EQ(frames.size(), 36u);
    const std::size_t index = FindCode(subject.bytes, "idx1");
    const auto entry = [&](std::size_t i) { return index + 8 + 16 * i; };
    const struct {
        const char* what;
        /// Written twice from this entry's byte on, the copy right behind.
        std::size_t from;
        std::size_t byte;
        std::size_t entries;
        /// Zeroed before, from the first entry's place.
        std::optional<std::pair<std::size_t, std::size_t>> zeroed;
    } cases[] = {
        {"two whole entries", 10, 0, 2},
        {"five entries from a frame entry's last byte", 20, 15, 5},
        // The copy runs on past the size: some of its own entries stand behind it, with those pushed.
        {"37 entries, more than the 24 behind them", 11, 0, 37},
        // Frame 4's entry keeps its id and flags, and frames 5 to 16 lose theirs.
        {"seven entries from a frame entry's second byte, behind a zeroed run", 42, 1, 7,
         std::pair(8 * 16 + 7, 33 * 16 + 14)},
    };
    for (const auto& [what, from, byte, entries, zeroed] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::size_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
        if (zeroed) std::fill(at(entry(0) + zeroed->first), at(entry(0) + zeroed->second), std::uint8_t{0});
        const auto stretch = at(entry(from) + byte);
        const Bytes copy(stretch, stretch + static_cast<std::ptrdiff_t>(16 * entries));
        file.insert(stretch + static_cast<std::ptrdiff_t>(copy.size()), copy.begin(), copy.end());
        EXPECT_THAT(Judge(subject, file, "pal-idx1-entries-twice"), testing::IsEmpty());
        EXPECT_EQ(PlacesReadOf(file, "pal-idx1-entries-twice-read"), frames);
        if (!zeroed) continue;
        // The old reading: the run's last frame lost, and the copied frames 21 to 24 shown again.
        std::vector<std::size_t> shown;
        for (std::size_t frame = 0; frame < 33; ++frame) {
            if (frame != 16) shown.push_back(frame);
            if (frame == 24) shown.insert(shown.end(), {21, 22, 23, 24});
        }
        ASSERT_EQ(shown.size(), frames.size());
        Bytes wrong = subject.bytes;
        const std::vector<std::size_t> frameEntries = FrameEntriesOfIdx1(wrong, index);
        for (std::size_t i = 0; i < shown.size(); ++i)
            StoreLe<std::uint32_t>(&wrong[frameEntries[i] + 8],
                                   U32(subject.bytes, frameEntries[shown[i]] + 8));
        // Read by its size, the index stood for the lost frame; the copy set aside, for the frames
        // that the copies are shown in the places of.
        for (const auto& [copyWrittenIn, check] :
             {std::pair(CopyWrittenIn::Read, "(h)"), std::pair(CopyWrittenIn::SetAside, "(c)")}) {
            const PlainAvi plain =
                ReadPlainly(file, subject.kind, std::nullopt, DamagedIndexHeader::Lost, copyWrittenIn);
            ExpectWrongReadingsFail(subject, file, plain, {{"the copies shown", wrong, check}},
                                    "pal-idx1-entries-twice-wrong");
        }
    }
}

// Two frames each written twice, the copy right behind it, where each frame copied lost its entry
// to zeros over its neighbours' too, or to the entry in front written over it: no entry names either
// chunk of a pair, and the entries behind the second copy stand pushed by both copies' lengths. Each
// pair holds a copy where the nearest entry behind shows the push of every pair in front of it: the
// frames are read once each, in their places, and an entry written over repeats the frame in front,
// as it names it. Where that entry shows one copy's push and a still picture's frames alike stand
// in front of it too, with the sound between them, the still's frames stay.
TEST_F(DamageCampaign, TwoFramesWrittenTwiceWhoseEntriesAreLostAreEachReadOnce) {
    enum class Lost { ZerosAroundEach, ZerosOverBoth, WrittenOverByTheOneInFront, BesideAStill };
    const struct {
        const char* file;
        std::size_t first;
        std::size_t second;
        Lost lost;
    } cases[] = {
        {"ffmpeg", 10, 20, Lost::ZerosAroundEach},
        {"ffmpeg", 10, 14, Lost::ZerosOverBoth},
        {"pal", 10, 20, Lost::ZerosAroundEach},
        {"pal", 10, 14, Lost::ZerosOverBoth},
        {"pal", 10, 14, Lost::WrittenOverByTheOneInFront},
        {"ffmpeg", 10, 14, Lost::BesideAStill},
        {"pal", 10, 14, Lost::BesideAStill},
    };
    const Subject pal = DescribePalClip();
    const Subject ffmpeg = DescribeFfmpegsClip();
    for (const auto& [name, first, second, lost] : cases) {
        SCOPED_TRACE(Format("%s: frames %zu and %zu, %s", name, first, second,
                            lost == Lost::ZerosAroundEach ? "zeros around each entry"
                            : lost == Lost::ZerosOverBoth ? "zeros over both entries"
                            : lost == Lost::WrittenOverByTheOneInFront
                                ? "each entry written over by the one in front"
                                : "the second a still's frame, not copied"));
        const Subject& subject = std::string_view(name) == "pal" ? pal : ffmpeg;
        UseStandard(subject.standard);
        const std::vector<Piece> frames = ChunksOf(subject, "00dc");
        const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
        const auto riff = std::ranges::find(subject.pieces, "RIFF", &Piece::id);
        ASSERT_NE(movie, subject.pieces.end());
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        const std::size_t index = FindCode(subject.bytes, "idx1", movie->position);
        const auto slotOf = [&](std::size_t frame) {
            return Idx1SlotOf(subject.bytes, index, *movie, frames[frame]);
        };
        const auto zero = [&](std::size_t from, std::size_t to) {
            std::fill(at(slotOf(from)), at(slotOf(to) + 16), std::uint8_t{0});
        };
        switch (lost) {
        case Lost::ZerosAroundEach:
            zero(first - 1, first + 1);
            zero(second - 1, second + 1);
            break;
        case Lost::ZerosOverBoth:
        case Lost::BesideAStill: zero(first - 1, second + 1); break;
        case Lost::WrittenOverByTheOneInFront:
            std::copy_n(at(slotOf(first - 1)), 16, at(slotOf(first)));
            std::copy_n(at(slotOf(second - 1)), 16, at(slotOf(second)));
            break;
        }
        if (lost == Lost::BesideAStill)
            std::copy(at(frames[second - 1].position), at(frames[second - 1].end()),
                      at(frames[second].position));
        const bool copiesTheSecond = lost != Lost::BesideAStill;
        const Bytes secondCopy(at(frames[second].position), at(frames[second].end()));
        const Bytes firstCopy(at(frames[first].position), at(frames[first].end()));
        if (copiesTheSecond) InsertIntoTheMovieList(file, frames[second].end(), secondCopy, *movie, *riff);
        InsertIntoTheMovieList(file, frames[first].end(), firstCopy, *movie, *riff);
        EXPECT_THAT(Judge(subject, file, "two-written-twice"), testing::IsEmpty());
        std::vector<std::uint64_t> expected;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            expected.push_back(frames[i].position + (i > first ? firstCopy.size() : 0) +
                               (copiesTheSecond && i > second ? secondCopy.size() : 0));
        }
        if (lost == Lost::WrittenOverByTheOneInFront) {
            expected[first] = expected[first - 1];
            expected[second] = expected[second - 1];
        }
        EXPECT_THAT(PlacesReadOf(file, "two-written-twice"), testing::ElementsAreArray(expected));
    }
    UseStandard(Standard::Ntsc);
}

}  // namespace
}  // namespace vindral::test
