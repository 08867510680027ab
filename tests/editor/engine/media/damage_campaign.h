#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string_view>

#include "dv/audio_timing.h"
#include "dv/frame_audio.h"
#include "platform/scoped_value.h"
#include "platform/text.h"
#include "tests/editor/engine/media/index_layouts.h"
#include "tests/editor/engine/media/media_fixture.h"
#include "tests/support/avi_damage.h"
#include "tests/support/plain_avi.h"

// The files that the damage campaign damages, the helpers that damage them in the tests, and the
// judge that holds a reader to a plain reading of the damaged bytes.

namespace vindral::test {

namespace fs = std::filesystem;

/// Whether every byte that differs between the two lies in one of the ranges.
inline bool ChangedOnlyIn(const Bytes& whole, const Bytes& damaged, std::span<const ByteRange> ranges) {
    if (whole.size() != damaged.size()) return false;
    for (std::uint64_t at = 0; at < whole.size(); ++at) {
        at = std::mismatch(whole.begin() + at, whole.end(), damaged.begin() + at).first - whole.begin();
        if (at == whole.size()) break;
        if (std::ranges::none_of(ranges, [&](const ByteRange& range) { return range.contains(at); }))
            return false;
    }
    return true;
}

/// The first entry that names nothing, or the index that is lost.
inline std::string WhatNamesNothing(const PlainAvi& plain) {
    for (const auto& [entries, stream] :
         {std::pair{&plain.frameEntries, "frame"}, std::pair{&plain.soundEntries, "sound"}}) {
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const PlainEntry& entry = (*entries)[i];
            if (entry.named != Named::Nothing) continue;
            return Format("%s entry %zu, of %u bytes at %s, names no whole chunk of its stream", stream, i,
                          entry.size, Position(entry.chunk).c_str());
        }
    }
    return Format("%d standard indexes are lost", plain.lostIndexes);
}

/// Where bytes put into a capture's headers go, and what they move: the sound's stream list's type,
/// the first byte behind the header list, the movie list's type and its first record.
struct HeaderPlaces {
    std::size_t soundList;
    std::size_t behindTheHeaders;
    std::size_t movi;
    std::size_t firstRecord;
};

inline HeaderPlaces PlacesInTheHeaders(const Bytes& bytes) {
    const std::size_t headerList = FindCode(bytes, "hdrl");
    const std::size_t movi = FindCode(bytes, "movi");
    return {.soundList = FindCode(bytes, "strl", FindCode(bytes, "strl") + 4),
            .behindTheHeaders = headerList + U32(bytes, headerList - 4),
            .movi = movi,
            .firstRecord = FindCode(bytes, "00db", movi)};
}

/// The places of `frames` once `bytes` bytes are put in at `at`: those behind it move that far.
inline std::vector<std::uint64_t> PlacesWithBytesPutIn(const std::vector<Piece>& frames, std::uint64_t at,
                                                       std::uint64_t bytes) {
    std::vector<std::uint64_t> places;
    for (const Piece& frame : frames) places.push_back(frame.position + (frame.position > at ? bytes : 0));
    return places;
}

/// Where the chunks of one id start in the subject's file, in the file's order.
inline std::vector<std::uint64_t> PlacesOf(const Subject& subject, std::string_view id) {
    std::vector<std::uint64_t> places;
    for (const Piece& piece : subject.pieces) {
        if (piece.id == id) places.push_back(piece.position);
    }
    return places;
}

/// The chunks of the stream that `id` names, in the file's order.
inline std::vector<Piece> ChunksOf(const Subject& subject, std::string_view id) {
    std::vector<Piece> chunks;
    std::ranges::copy_if(subject.pieces, std::back_inserter(chunks),
                         [&](const Piece& piece) { return piece.id == id; });
    return chunks;
}

/// Puts `copy` into the file at `place`, inside the movie list, which grows to hold it with the RIFF
/// chunk around it.
inline void InsertIntoTheMovieList(Bytes& file, std::uint64_t place, const Bytes& copy, const Piece& movie,
                                   const Piece& riff) {
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(place), copy.begin(), copy.end());
    for (const std::uint64_t size : {movie.position + 4, riff.position + 4})
        StoreLe<std::uint32_t>(&file[size], U32(file, size) + static_cast<std::uint32_t>(copy.size()));
}

/// The places of the frames that the engine reads of the file, and the words it tells.
struct ReadFrames {
    std::vector<std::uint64_t> places;
    std::vector<std::string> told;
};

inline ReadFrames ReadFramesOf(const fs::path& file) {
    const RecordingUi ui;
    CAVIThread engine;
    EXPECT_TRUE(engine.Open(file));
    ReadFrames read;
    for (int i = 0; i < engine.GetFrameCount(); ++i) read.places.push_back(engine.GetFramePosition(i));
    read.told = ui.Messages();
    return read;
}

/// The files that the damage campaign damages, by the names that their rounds give them.
inline constexpr std::array<std::string_view, 7> kCampaignFiles = {
    "ffmpeg", "two-sounds", "ours", "ours-behind", "reference", "pal", "ours-pal-riffs"};

class DamageCampaign : public MediaTest {
protected:
    static constexpr std::size_t kReferenceFrames = 40;

    /// A reference capture of NTSC frames with their sound, beside its data file; its folder's name
    /// ends in `folderEnd` where one is given. With `withRuns`, it is saved as a reference save is,
    /// the run of its frames in the data file behind idx1.
    Subject DescribeAReferenceCapture(const std::string& name = "reference",
                                      const std::string& folderEnd = {}, bool withRuns = false) {
        UseStandard(Standard::Ntsc);
        return DescribeReferenceCapture(
            name, MakeFrames({.frames = static_cast<int>(kReferenceFrames), .sound = kStereoSound}),
            folderEnd, withRuns);
    }

    /// The length of the data file's path that every reference capture's records store: the one
    /// that most of the campaign's rounds found so far were drawn with, so that they replay as found.
    static constexpr std::size_t kDataFilePathLength = 73;

    /// A reference capture of `frames`, written as `name`.avi in the folder beside its data file.
    /// Each record stores the data file's path, so that a record's size, and with it the place of
    /// every chunk behind it and of every damage drawn by them, would turn on the temporary folder's
    /// path: the capture is written in a folder of its own whose name gives that path one length,
    /// and a damaged round replays alike in any folder. Links to both files stand in the folder,
    /// where a reader looks for a data file first: beside the AVI file, by the name its records give.
    /// The folder's name ends in `folderEnd`, six characters, where one is given: the records' bytes
    /// then stand as in a folder of that name.
    Subject DescribeReferenceCapture(const std::string& name, const Frames& frames,
                                     const std::string& folderEnd = {}, bool withRuns = false) {
        const fs::path temporary = fs::temp_directory_path();
        const std::string dataFileName = name + ".000";
        // Unless given, the folder's name ends in the capture's count among this test's, in six
        // digits: the temporary folder is this process's own, and a name drawn at random would give
        // the records other bytes in each run, and a damaged record read by them another reading.
        const std::string end = folderEnd.empty() ? Format("%06zu", m_referenceFolders.size()) : folderEnd;
        if (end.size() != 6) throw std::runtime_error("A folder's end of another length: " + end);
        const std::size_t fixed = temporary.native().size() + 1 + end.size() + 1 + dataFileName.size();
        if (fixed > kDataFilePathLength)
            throw std::runtime_error(
                Format("The temporary folder %s is too long for a reference capture "
                       "whose records name a data file of %zu characters",
                       temporary.c_str(), kDataFilePathLength));
        const TempFolder& folder = *m_referenceFolders.emplace_back(
            TempFolder::At(temporary / (std::string(kDataFilePathLength - fixed, 'r') + end)));
        const fs::path avi = folder / (name + ".avi");
        const fs::path dataFile = folder / dataFileName;
        if (dataFile.native().size() != kDataFilePathLength)
            throw std::runtime_error("A data file's path of another length: " + dataFile.native());
        const std::unique_ptr<AviWriter> writer = AviWriter::Create(avi, {.reference = true});
        if (!writer) throw std::runtime_error("Can't create " + avi.native());
        std::vector<ReferenceRun> runs;
        if (withRuns) {
            runs.push_back({dataFile.native(), {}});
            for (std::size_t i = 0; i < frames.size(); ++i)
                runs[0].positions.push_back(static_cast<std::uint32_t>(i * (frames[i].size() + 8)));
        }
        for (const Bytes& frame : frames) EXPECT_EQ(writer->WriteFrame(frame), WriteResult::Written);
        EXPECT_TRUE(writer->Finish(runs));
        // A capture written again under its name replaces the one before.
        for (const fs::path& file : {avi, dataFile}) {
            fs::remove(m_folder / file.filename());
            fs::create_hard_link(file, m_folder / file.filename());
        }
        return Describe(name, m_folder / avi.filename(), Standard::Ntsc, dataFile);
    }

    /// The folders that reference captures are written in.
    std::vector<std::unique_ptr<TempFolder>> m_referenceFolders;

    /// Where the entries of a reference capture's records stand in its idx1, in their order.
    static std::vector<std::size_t> RecordEntriesOf(const Subject& subject) {
        return EntriesOf(subject, "00db");
    }

    /// Where the entries of `id` stand in the file's idx1, in their order.
    static std::vector<std::size_t> EntriesOf(const Subject& subject, std::string_view id) {
        const std::size_t index = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
        std::vector<std::size_t> entries;
        for (std::size_t at = index + 8; at + 16 <= index + 8 + U32(subject.bytes, index + 4); at += 16) {
            if (AsText(subject.bytes).substr(at, 4) == id) entries.push_back(at);
        }
        return entries;
    }

    /// What a damage to a reference capture finds its way by: its records and its sound chunks, in
    /// the file's order, and where the records' entries stand in idx1.
    struct ReferenceParts {
        std::vector<Piece> records;
        std::vector<Piece> sounds;
        std::vector<std::size_t> slots;
    };

    static ReferenceParts PartsOf(const Subject& subject) {
        ReferenceParts parts{.records = ChunksOf(subject, "00db"),
                             .sounds = ChunksOf(subject, "01wb"),
                             .slots = RecordEntriesOf(subject)};
        if (parts.records.size() != kReferenceFrames || parts.slots.size() != kReferenceFrames ||
            parts.sounds.empty())
            throw std::runtime_error("Not a reference capture of its records with their sound");
        return parts;
    }

    /// Our capture of NTSC frames with their sound, in two RIFF chunks.
    Subject DescribeOurCaptureInTwoRiffs(const std::string& name = "ours") {
        UseStandard(Standard::Ntsc);
        const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
        return Describe(name, WriteAvi(name + ".avi", frames, {.riffLimit = 3'000'000}), Standard::Ntsc);
    }

    /// What went wrong with the file: nothing when every invariant holds. Each damaged file has a
    /// name of its own, since the user is told once for a file as it is. `heardInstead`, where given,
    /// stands for the engine's sound, so that a test can show what the judge asks of a reader.
    std::vector<std::string> Judge(const Subject& subject, const Bytes& bytes, const std::string& name,
                                   const std::optional<Samples>& heardInstead = std::nullopt) {
        const fs::path file = m_folder / (name + ".avi");
        WriteBytes(file, bytes);
        const ScopeExit remove([&] { fs::remove(file); });
        PlainAvi plain = ReadPlainly(bytes, subject.kind);
        const RecordingUi ui;
        CAVIThread engine;
        const bool opened = engine.Open(file);
        if (opened) plain = ReadingByTheReadersBase(engine, subject, bytes, std::move(plain));
        // A frame or a sound chunk whose header disagrees with its entry is told as it is read.
        Bytes frame(subject.kind.frameBytes);
        for (int i = 0; opened && i < engine.GetFrameCount(); ++i) engine.ReadFrameDirect(i, frame);
        const Samples heard = heardInstead                                      ? *heardInstead
                              : opened && engine.GetSourceInfo().hasAudioStream ? SoundOf(engine)
                                                                                : Samples();
        const std::vector<std::string> told = ui.Messages();
        const bool keepsIdentity = KeepsBytes(subject.bytes, bytes, subject.identity);
        std::vector<std::string> faults;
        const auto expect = [&](bool holds, const std::string& what) {
            if (!holds) faults.push_back(what);
        };

        const bool namesAFrame = std::ranges::any_of(plain.frameEntries, &PlainEntry::NamesAChunk);
        if (keepsIdentity) {
            expect(opened || (!namesAFrame && plain.readableFrameChunks == 0),
                   "(a) refused, though it holds a whole frame");
        }
        if (!opened) {
            expect(!told.empty(), "refused without a word");
            return faults;
        }
        faults = FaultsAgainst(subject, bytes, engine, plain, heard, told, keepsIdentity);
        // A frame index whose header damage took is read by the super index entry that names it, or
        // lost and its RIFF chunk's frames taken from the movie list, in the list's order; a copy of
        // a frame written in at a frame's place, where the entries name whole frames both as they
        // stand and moved past it, is read or set aside; an idx1 that a byte gained or lost moved to
        // an odd place is counted or read. The format allows each reading, and the reader is held
        // to the one that it took, with every invariant.
        if (faults.empty()) return faults;
        for (const auto& [damagedIndexHeader, copyWrittenIn, movedIdx1] :
             {std::tuple(DamagedIndexHeader::ReadBySuperIndex, CopyWrittenIn::Read, MovedIdx1::Counted),
              std::tuple(DamagedIndexHeader::Lost, CopyWrittenIn::SetAside, MovedIdx1::Counted),
              std::tuple(DamagedIndexHeader::ReadBySuperIndex, CopyWrittenIn::SetAside, MovedIdx1::Counted),
              std::tuple(DamagedIndexHeader::Lost, CopyWrittenIn::Read, MovedIdx1::Read)}) {
            PlainAvi other =
                ReadPlainly(bytes, subject.kind, std::nullopt, damagedIndexHeader, copyWrittenIn, movedIdx1);
            const bool isOther =
                (damagedIndexHeader == DamagedIndexHeader::Lost || other.indexesReadBySuperIndex > 0) &&
                (copyWrittenIn == CopyWrittenIn::Read || other.copiesSetAside > 0) &&
                (movedIdx1 == MovedIdx1::Counted || other.readsAMovedIdx1);
            if (!isOther) continue;
            other = ReadingByTheReadersBase(engine, subject, bytes, std::move(other), damagedIndexHeader,
                                            copyWrittenIn, movedIdx1);
            if (FaultsAgainst(subject, bytes, engine, other, heard, told, keepsIdentity).empty()) return {};
        }
        return faults;
    }

    /// What the engine's reading of the damaged bytes breaks of the invariants, judged against the
    /// plain reading `plain`, with the sound that it gave and what the user was told.
    static std::vector<std::string> FaultsAgainst(const Subject& subject, const Bytes& bytes,
                                                  CAVIThread& engine, const PlainAvi& plain,
                                                  const Samples& heard, const std::vector<std::string>& told,
                                                  bool keepsIdentity) {
        std::vector<std::string> faults;
        const auto expect = [&](bool holds, const std::string& what) {
            if (!holds) faults.push_back(what);
        };
        const int frames = engine.GetFrameCount();
        // A hole of a frame's length that only the sound shows is a frame that the file holds beside
        // its whole frames.
        const std::size_t framesOfHoles =
            subject.isReference()
                ? 0
                : HolesOfAFramesLength(plain, bytes, subject.kind).FramesThatOnlyTheSoundShows();
        expect(static_cast<std::size_t>(frames) <=
                   std::max(plain.MostFramesGiven(), plain.frameChunks.size() + framesOfHoles),
               Format("(b) %d frames, of %zu entries and %zu whole chunks", frames, plain.frameEntries.size(),
                      plain.frameChunks.size()));
        ExpectRecordsOfDeletedEntries(engine, plain, faults);
        ExpectFramesInPlace(engine, plain, bytes, subject.kind, faults);
        ExpectFramesThatAnyIndexNames(engine, plain, bytes, faults);
        ExpectNoCopyOfAStretchWrittenTwice(engine, subject, plain, bytes, faults);
        ExpectFramesOfZeroedRuns(engine, plain, bytes, faults);
        if (!subject.isReference()) ExpectNoFrameShownInAnothersStead(engine, plain, bytes, faults);
        if (!subject.isReference()) ExpectFramesAtTheirChunks(engine, plain, subject.kind, faults);
        if (!subject.isReference()) ExpectFramesOfTheirOwnBytes(engine, subject, faults);
        if (!subject.isReference())
            ExpectAFrameInEachHoleOfAFramesLength(engine, plain, bytes, subject.kind, faults);
        ExpectPlacesBehindUnreadRecords(engine, plain, faults);
        if (keepsIdentity) ExpectTheStreamsSound(engine, heard, plain, bytes, faults);
        if (!subject.isReference() && DamagePicturesFromEnvironment())
            ExpectPicturesWithTheirSound(engine, subject, plain, faults);
        const bool saysCutShort = std::ranges::any_of(
            told, [](const std::string& text) { return text.find("cut short") != std::string::npos; });
        expect(!saysCutShort || plain.endsBeforeRiffSizes,
               "(e) told that it was cut short, though it ends where its RIFF sizes say");
        if (keepsIdentity) {
            const auto namesNothing = [](const PlainEntry& entry) { return entry.named == Named::Nothing; };
            const bool mustTell = std::ranges::any_of(plain.frameEntries, namesNothing) ||
                                  std::ranges::any_of(plain.soundEntries, namesNothing) ||
                                  plain.lostIndexes > 0;
            const auto isWhole = [](const PlainEntry& entry) {
                return entry.named == Named::WholeChunk || entry.named == Named::Dropped ||
                       entry.named == Named::NotRead;
            };
            const bool mustBeSilent = ChangedOnlyIn(subject.bytes, bytes, subject.entries) &&
                                      std::ranges::all_of(plain.frameEntries, isWhole) &&
                                      std::ranges::all_of(plain.soundEntries, isWhole) &&
                                      plain.lostIndexes == 0 && plain.otherEntriesNamingNothing == 0 &&
                                      plain.lostSizes == 0 && plain.UnnamedFrameChunks() == 0 &&
                                      plain.UnnamedSoundChunks() == 0;
            expect(!mustTell || !told.empty(), "(f) no word, though " + WhatNamesNothing(plain));
            expect(!mustBeSilent || told.empty(), "(f) told, though every entry names a whole chunk: " +
                                                      (told.empty() ? std::string() : told.front()));
        }
        return faults;
    }

    /// A damaged file written under a name of its own, and the engine that opened it, with what its
    /// user was told; and, where asked for, the whole file that it was made of. Each engine goes
    /// before the user it tells.
    struct OpenedDamage {
        CAVIThread whole;
        RecordingUi ui;
        CAVIThread engine;
    };

    /// The frames and the sound that the engine reads of the bytes, written as `name` in the folder.
    std::pair<Frames, Samples> FramesAndSoundOf(const Bytes& bytes, const std::string& name) {
        const fs::path path = m_folder / (name + ".avi");
        WriteBytes(path, bytes);
        CAVIThread engine;
        EXPECT_TRUE(engine.Open(path));
        return std::pair(FramesOf(engine), SoundOf(engine));
    }

    /// Expects the damaged bytes to give the frames and the sound that `as` gives, and the judge to
    /// find nothing wrong with them.
    void ExpectReadAs(const Subject& subject, const Bytes& damaged, const Bytes& as,
                      const std::string& name) {
        const auto [frames, sound] = FramesAndSoundOf(as, name + "-as");
        const auto [framesRead, soundHeard] = FramesAndSoundOf(damaged, name);
        EXPECT_EQ(framesRead.size(), frames.size());
        EXPECT_TRUE(framesRead == frames);
        EXPECT_TRUE(soundHeard == sound);
        EXPECT_THAT(Judge(subject, damaged, name), testing::IsEmpty());
    }

    /// The places of the frames that the engine reads of the damaged bytes, written as `name`.
    /// Writes the damaged file as `name` and opens it: the places of the frames read, and the words
    /// told.
    ReadFrames FramesReadOf(const Bytes& bytes, const std::string& name) {
        const fs::path damaged = m_folder / (name + ".avi");
        WriteBytes(damaged, bytes);
        return ReadFramesOf(damaged);
    }

    std::vector<std::uint64_t> PlacesReadOf(const Bytes& bytes, const std::string& name) {
        return FramesReadOf(bytes, name).places;
    }

    /// Opens the damaged reference capture, written as `name`, and expects each of its records'
    /// frames in its own place, the records standing side by side from the file's start.
    void ExpectEveryRecordInItsPlace(const Subject& subject, const Bytes& file, const std::string& name) {
        const auto damaged = OpenDamaged(file, name);
        ASSERT_TRUE(damaged);
        const CAVIThread& engine = damaged->engine;
        ASSERT_EQ(engine.GetFrameCount(), static_cast<int>(kReferenceFrames));
        for (int i = 0; i < engine.GetFrameCount(); ++i)
            EXPECT_EQ(engine.GetFramePosition(i),
                      static_cast<std::uint64_t>(i) * (subject.kind.frameBytes + 8))
                << i;
    }

    /// A reading that the judge must refuse: the file that gives it, and the check that it fails.
    struct WrongReading {
        const char* what;
        const Bytes& bytes;
        const char* check;
    };

    /// Opens each wrong reading's file, written as `name`, and expects the engine's reading of it to
    /// fail its check against `plain`, the plain reading of the damaged `file`.
    void ExpectWrongReadingsFail(const Subject& subject, const Bytes& file, const PlainAvi& plain,
                                 std::initializer_list<WrongReading> wrongs, const std::string& name) {
        for (const auto& [what, bytes, check] : wrongs) {
            SCOPED_TRACE(what);
            const auto wrong = OpenDamaged(bytes, name);
            ASSERT_TRUE(wrong);
            EXPECT_THAT(FaultsAgainst(subject, file, wrong->engine, plain, SoundOf(wrong->engine), {}, false),
                        testing::Contains(testing::StartsWith(check)));
        }
    }

    /// Writes the damaged bytes as `name` in the folder and opens them, and the `whole` file where
    /// one is given. Null, the refusal recorded with what the user was told, where either is refused.
    std::unique_ptr<OpenedDamage> OpenDamaged(const Bytes& bytes, const std::string& name,
                                              const fs::path& whole = {}) {
        auto opened = std::make_unique<OpenedDamage>();
        if (!whole.empty() && !opened->whole.Open(whole)) {
            ADD_FAILURE() << whole << " was refused";
            return nullptr;
        }
        const fs::path path = m_folder / (name + ".avi");
        WriteBytes(path, bytes);
        if (opened->engine.Open(path)) return opened;
        ADD_FAILURE() << name << " was refused: " << testing::PrintToString(opened->ui.Messages());
        return nullptr;
    }

    /// Where the movie list's type is lost and the first frame entry that gives a place, counted
    /// from the file's start, names no chunk, the file no longer says where the offsets count from.
    /// A reader that finds the list's code gives its first frame at the chunk behind it. The file is
    /// judged as its entries stand from there where more of them name whole chunks of their ids than
    /// from the file's start, and the place is the list's by what the file still holds: the first
    /// entry names a whole chunk there, or the list's id stands in front of its lost size and type,
    /// or the chunks in front of the list end there, or bytes lost from the file moved it in front
    /// of their end.
    static PlainAvi ReadingByTheReadersBase(const CAVIThread& engine, const Subject& subject,
                                            const Bytes& bytes, PlainAvi plain,
                                            DamagedIndexHeader damagedIndexHeader = DamagedIndexHeader::Lost,
                                            CopyWrittenIn copyWrittenIn = CopyWrittenIn::Read,
                                            MovedIdx1 movedIdx1 = MovedIdx1::Counted) {
        const auto tellingOf = [](const PlainAvi& reading) {
            return std::ranges::find_if(
                reading.frameEntries, [](const PlainEntry& entry) { return entry.named != Named::Dropped; });
        };
        const auto telling = tellingOf(plain);
        const bool holdsTheCode = plain.movieCode && AsText(bytes).substr(*plain.movieCode, 4) == "movi";
        if (holdsTheCode || engine.GetFrameCount() == 0 || telling == plain.frameEntries.end() ||
            telling->NamesAChunk())
            return plain;
        const auto named = [](const PlainAvi& reading) {
            return std::ranges::count_if(reading.frameEntries, &PlainEntry::NamesAChunk);
        };
        std::vector<std::uint64_t> firstFrame =
            ChunksThatGive(bytes, subject.kind, plain, engine.GetFramePosition(0));
        // A reference capture's frame that no record gives is shown as damage at its entry's place.
        // Where a loss took that record and moved the list's code before the file's start, that
        // place lies there too, and tells the reader's base as a record's would.
        const std::uint64_t shownFirst = engine.GetFramePosition(0);
        if (firstFrame.empty() && subject.kind.dataFileBytes && shownFirst >= bytes.size())
            firstFrame.push_back(shownFirst);
        const PlainAvi asItStands = plain;
        // The list's code, and its id and size in front of it.
        constexpr std::uint64_t kCode = 4;
        constexpr std::uint64_t kListHeader = 12;
        for (const std::uint64_t chunk : firstFrame) {
            // A code that lost bytes moved before the file's start is read below.
            if (chunk < kListHeader || chunk >= bytes.size()) continue;
            PlainAvi byTheReader =
                ReadPlainly(bytes, subject.kind, chunk - kCode, damagedIndexHeader, copyWrittenIn, movedIdx1);
            const auto first = tellingOf(byTheReader);
            const bool isTheList = (first != byTheReader.frameEntries.end() && first->NamesAChunk()) ||
                                   AsText(bytes).substr(chunk - kListHeader, 4) == "LIST" ||
                                   EndOfTheChunksInFront(bytes, chunk - kListHeader) == chunk - kListHeader ||
                                   LossMovedTheListTo(bytes, plain, chunk - kListHeader);
            if (isTheList && named(byTheReader) > named(plain)) plain = std::move(byTheReader);
        }
        return ReadingFromACodeMovedBeforeTheStart(subject, bytes, asItStands, firstFrame, std::move(plain),
                                                   damagedIndexHeader, copyWrittenIn, movedIdx1);
    }

    /// Bytes lost over the movie list's start move its code back with every chunk behind it, by as
    /// much as the file falls short of its RIFF size, and may move it before the file's start, the
    /// first frame's chunk with it: a reader that counts from there keeps that frame's place, before
    /// the start, which no code in the file gives. The entries then count from the code at which one
    /// of the first of them names that place, where from there more entries of either stream name
    /// whole chunks of their ids than the reading from a code in the file does. A code at which the
    /// first entry names the first whole frame behind the loss is no such reading: there the even
    /// stride of a file's chunks lets each entry name the chunk behind its own by chance.
    /// `asItStands` is the reading that knows no code, whose entries' places are their offsets.
    static PlainAvi ReadingFromACodeMovedBeforeTheStart(const Subject& subject, const Bytes& bytes,
                                                        const PlainAvi& asItStands,
                                                        std::span<const std::uint64_t> firstFrame,
                                                        PlainAvi plain, DamagedIndexHeader damagedIndexHeader,
                                                        CopyWrittenIn copyWrittenIn, MovedIdx1 movedIdx1) {
        constexpr std::uint64_t kRiffHeader = 8;
        constexpr std::size_t kEntriesThatTell = 16;
        const std::uint64_t riffEnd = kRiffHeader + U32(bytes, 4);
        if (asItStands.movieCode || !asItStands.endsBeforeRiffSizes || riffEnd <= bytes.size()) return plain;
        const std::uint64_t lost = riffEnd - bytes.size();
        // Places count modulo 2^64, as the reader counts them.
        const auto isBeforeTheStart = [&](std::uint64_t place) { return place != 0 && 0 - place <= lost; };
        const auto named = [](const PlainAvi& reading) {
            return std::ranges::count_if(reading.frameEntries, &PlainEntry::NamesAChunk) +
                   std::ranges::count_if(reading.soundEntries, &PlainEntry::NamesAChunk);
        };
        const auto& entries = asItStands.frameEntries;
        for (const std::uint64_t chunk : firstFrame) {
            if (!isBeforeTheStart(chunk)) continue;
            for (std::size_t i = 0; i < std::min(kEntriesThatTell, entries.size()); ++i) {
                const std::uint64_t code = chunk - entries[i].chunk;
                if (!isBeforeTheStart(code)) continue;
                // Where the code stood before the loss, and how far the loss moved it.
                PlainAvi byTheReader = ReadPlainly(bytes, subject.kind, code + lost, damagedIndexHeader,
                                                   copyWrittenIn, movedIdx1, lost);
                if (named(byTheReader) > named(plain)) plain = std::move(byTheReader);
            }
        }
        return plain;
    }

    /// Whether bytes lost from the file in front of the movie list may have moved its header back to
    /// `place`, in front of where the chunks before it end: by no more than the file, a single RIFF
    /// chunk, falls short of its RIFF size.
    static bool LossMovedTheListTo(const Bytes& bytes, const PlainAvi& plain, std::uint64_t place) {
        constexpr std::uint64_t kRiffHeader = 8;
        const std::uint64_t riffEnd = kRiffHeader + U32(bytes, 4);
        if (!plain.endsBeforeRiffSizes || riffEnd <= bytes.size()) return false;
        const std::uint64_t end = EndOfTheChunksInFront(bytes, place);
        return end > place && end - place <= riffEnd - bytes.size();
    }

    /// Where the RIFF chunk's chunks in front of `place`, the header list and the fillers behind it,
    /// end as their sizes say.
    static std::uint64_t EndOfTheChunksInFront(const Bytes& bytes, std::uint64_t place) {
        constexpr std::uint64_t kFirstChunk = 12;
        std::uint64_t at = kFirstChunk;
        while (at < place && at + 8 <= bytes.size()) {
            const std::uint32_t size = U32(bytes, at + 4);
            at += 8 + size + size % 2;
        }
        return at;
    }

    /// (c) Each entry that names a chunk gives that chunk, in the entries' order, and no further from
    /// its own place than the entries that name nothing before it and the chunks that no entry
    /// names allow. Where a standard index of the movie lists names another whole frame for that
    /// place, as where an `idx1` entry was copied over the next, the file holds both indexes, and a
    /// reader that gives the standard index's frame there reads the file as it stands. An entry that
    /// names the chunk that the entry before it names, where the whole frame chunk behind that one
    /// is named by no entry, is an entry copied over the next: a reader that reads the movie list,
    /// as it does a file cut short, may give that chunk in its place, which shows every frame that
    /// the file holds with its sound where the copy would show one twice and lose the next. An entry
    /// that names a copy of another frame, written in at the place of the chunk that stands right
    /// behind it, may have meant that chunk: bytes written in at a chunk's place leave its entry
    /// naming them, and a copy adds no moment, where the moved chunk keeps every picture with its
    /// sound. An entry that names a frame that a stretch written twice ended inside may be given that
    /// frame where the copy pushed it whole: the entry's place holds the frame's header and first
    /// bytes, then the stretch's start again, and the two places start the same frame. Behind a
    /// record copied right behind itself, every record stands one record on from where the entries
    /// that named it before the copy came put it, and an entry may be given the record behind the
    /// one at its place: where two of those entries were swapped, matching them by the records at
    /// their places alone would take the first's record for the second's.
    static void ExpectFramesInPlace(const CAVIThread& engine, const PlainAvi& plain, const Bytes& bytes,
                                    const PlainAviKind& kind, std::vector<std::string>& faults) {
        const std::ptrdiff_t frames = engine.GetFrameCount();
        // A record kept for bytes that can't be read between whole chunks, and a zeroed run's frame
        // whose header zeros took, are no whole chunks, but hold their places as much as the whole
        // ones that no entry names.
        // So does a frame in a hole of a frame's length that only the sound shows, which zeroed
        // entries may have stood for as well, and one whose header and entry were both lost between
        // two whole frames of a RIFF chunk whose index the super index gives a frame more.
        const std::size_t framesOfHoles =
            kind.dataFileBytes ? 0 : HolesOfAFramesLength(plain, bytes, kind).FramesThatOnlyTheSoundShows();
        std::ptrdiff_t unnamed = static_cast<std::ptrdiff_t>(
            plain.UnnamedFrameChunks() + std::max(plain.unreadFramesBetweenChunks, framesOfHoles) +
            plain.framesKeptOfRiffsThatNoEntryNames);
        const std::set<std::uint64_t> whole(plain.frameChunks.begin(), plain.frameChunks.end());
        for (const ZeroedRun& run : plain.zeroedRuns) {
            unnamed += std::ranges::count_if(run.overwritten,
                                             [&](std::uint64_t frame) { return !whole.contains(frame); });
        }
        const std::optional<std::uint64_t> recordCopied = FirstRecordCopiedBehindItself(bytes, plain, kind);
        std::ptrdiff_t namesNothing = 0;
        std::ptrdiff_t last = -1;
        for (std::ptrdiff_t i = 0; i < std::ssize(plain.frameEntries); ++i) {
            const PlainEntry& entry = plain.frameEntries[i];
            // A record that can't be read, and a zero-sized entry that names no place, may have been
            // mended or dropped as much as an entry that names nothing.
            if (entry.named == Named::Nothing || entry.named == Named::NotRead || entry.namesNoPlace)
                ++namesNothing;
            if (!entry.NamesAChunk()) continue;
            // A record that holds the bytes of the whole record right in front of it, frame number
            // and all, is a copy written in behind its original, and gives that frame again: where
            // the reader gave that frame for the entry in front, this one adds no moment, and names
            // nothing of its own, as the records' entries behind it, each pushed onto the record in
            // front of its own, show.
            if (kind.dataFileBytes && last >= 0 && last < frames &&
                IsACopyOfTheChunkInFront(bytes, plain, entry.chunk) &&
                engine.GetFramePosition(last) == entry.position) {
                ++namesNothing;
                continue;
            }
            const std::ptrdiff_t from = std::max(last + 1, i - namesNothing);
            const std::ptrdiff_t to = std::min(frames - 1, i + unnamed);
            const std::optional<std::uint64_t> moved = ChunkThatACopyMoved(bytes, plain, entry.chunk);
            const std::optional<std::uint64_t> pushedOnto =
                recordCopied && *recordCopied < entry.chunk ? ChunkBehind(plain, entry.chunk) : std::nullopt;
            const auto isTheEntrys = [&](std::uint64_t frame) {
                return frame == entry.position || frame == entry.writtenAgainAt ||
                       (entry.mayStayUnread && frame == entry.chunk) || (moved && frame == *moved) ||
                       (pushedOnto &&
                        std::ranges::count(ChunksThatGive(bytes, kind, plain, frame), *pushedOnto) > 0);
            };
            std::ptrdiff_t found = from;
            while (found <= to && !isTheEntrys(engine.GetFramePosition(found))) ++found;
            if (found > to && !kind.dataFileBytes) {
                if (const auto pushed = FrameThatAStretchWrittenTwicePushed(bytes, plain, entry.chunk)) {
                    found = from;
                    while (found <= to && engine.GetFramePosition(found) != *pushed) ++found;
                }
            }
            const auto& byStandardIndexes = plain.framesInTheStandardIndexesOrder;
            // The standard index's frame holds place i before the entry's own chunk found further on:
            // where idx1's neighbours were swapped, the first one's chunk is the reader's next frame,
            // and counting it there would leave the second entry no place to take.
            if (found > i && i > last && i < frames && i < std::ssize(byStandardIndexes) &&
                byStandardIndexes[i] == engine.GetFramePosition(i)) {
                last = i;
                continue;
            }
            // The entry copied over the next takes the place right behind the frame that showed the
            // entry in front of it: entries whose ids zeros took are no frame entries, so that the
            // entry's number may run behind the frames'.
            if (found > to && last + 1 < frames && IsCopiedOverTheNext(plain, i) &&
                std::ranges::count(ChunksThatGive(bytes, kind, plain, engine.GetFramePosition(last + 1)),
                                   ChunkBehind(plain, entry.chunk)) > 0) {
                ++last;
                continue;
            }
            if (found > to) {
                faults.push_back(
                    Format("(c) entry %td names the chunk at %s, which is not among frames %td to %td", i,
                           Position(entry.position).c_str(), from, to) +
                    (i < frames
                         ? ": frame " + std::to_string(i) + " is at " + Position(engine.GetFramePosition(i))
                         : ""));
                return;
            }
            last = found;
        }
    }

    /// (l) Where a reader gives more frames than the file could hold but for the records of entries
    /// deleted from idx1, which zeroed slots at its end stood for, the frames it adds are those
    /// records, each in the place of its entry, right behind the frame in front of it: not another
    /// frame taken twice, nor one moved off its sound.
    static void ExpectRecordsOfDeletedEntries(const CAVIThread& engine, const PlainAvi& plain,
                                              std::vector<std::string>& faults) {
        const int frames = engine.GetFrameCount();
        if (plain.recordsOfDeletedEntries.empty() ||
            static_cast<std::size_t>(frames) <= plain.MostFramesGivenBesideTheDeletedEntries())
            return;
        for (const auto& [frame, behind] : plain.recordsOfDeletedEntries) {
            bool isInItsPlace = false;
            for (int i = 1; i < frames && !isInItsPlace; ++i)
                isInItsPlace =
                    engine.GetFramePosition(i) == frame && engine.GetFramePosition(i - 1) == behind;
            if (isInItsPlace) continue;
            faults.push_back(
                Format("(l) %d frames, but the record of the frame at %s, whose entry was deleted "
                       "from idx1, is not read behind the frame at %s",
                       frames, Position(frame).c_str(), Position(behind).c_str()));
            return;
        }
    }

    /// (m) A stretch written twice, the copy right behind it, leaves a second copy of each chunk in
    /// it, as far behind the first as the stretch is long, and of the chunk it ended inside a whole
    /// one, that starts in the copy: (b) counts such a copy among the whole chunks, but it is no frame
    /// of the file. So no frame is read from a chunk that no entry names where its start lies inside
    /// bytes that equal the bytes as far in front of them as they are long, a whole chunk standing
    /// there too. A DV frame so read is a frame read from that chunk when the one in front is read
    /// too; a record, one that gives a frame of the data file more often than the entries that name
    /// that frame and the dropped frames behind them do. A zero-sized entry's place holds no frame,
    /// but the writer's dropped frame, which gives the frame in front again: where the stretch held
    /// the chunk that still stands there, or ended inside it, the chunk's copy is that dropped
    /// frame's too, and a DV frame read from it beside the dropped frame, the frame in front read
    /// as often as the entries give it, adds a moment that no entry gives, every picture behind late
    /// against its sound.
    /// Frames alike, as a still's are, and zeros repeat for longer than the distance, or hold one
    /// byte alone, and where the entries behind the bytes name chunks of their own nothing was
    /// pushed: neither counts as a copy, nor does a frame that holds the bytes of the frame behind
    /// it.
    /// Whether the frame chunk at `frame` holds the same bytes as the whole frame chunk behind it, as
    /// a still's frames do: there a frame whose entry was lost is told from a copy written twice only
    /// by the headers' count, and the bytes repeat for as far as the layout of the chunks between
    /// them does, which may end by chance right behind a frame's length.
    static bool HoldsTheBytesOfTheFrameBehind(ConstByteSpan bytes, const PlainAvi& plain,
                                              std::uint64_t frame) {
        const auto behind = std::ranges::upper_bound(plain.frameChunks, frame);
        if (behind == plain.frameChunks.end() || frame + 8 > bytes.size() || *behind + 8 > bytes.size())
            return false;
        const std::uint64_t size = 8 + std::uint64_t{LoadLe<std::uint32_t>(&bytes[frame + 4])};
        if (size != 8 + std::uint64_t{LoadLe<std::uint32_t>(&bytes[*behind + 4])} ||
            *behind + size > bytes.size() || frame + size > bytes.size())
            return false;
        return std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(frame),
                          bytes.begin() + static_cast<std::ptrdiff_t>(frame + size),
                          bytes.begin() + static_cast<std::ptrdiff_t>(*behind));
    }

    static void ExpectNoCopyOfAStretchWrittenTwice(const CAVIThread& engine, const Subject& subject,
                                                   const PlainAvi& plain, ConstByteSpan bytes,
                                                   std::vector<std::string>& faults) {
        const bool isReference = subject.isReference();
        std::set<std::uint64_t> named(plain.framesNamedByAnyIndex.begin(), plain.framesNamedByAnyIndex.end());
        // How often the entries give each frame: once for each that names it, and again for each
        // dropped frame behind those.
        std::map<std::uint64_t, std::size_t> given;
        std::optional<std::uint64_t> last;
        // The places of the dropped frames' entries, each with the frame that it gives again.
        std::map<std::uint64_t, std::uint64_t> droppedAt;
        for (const PlainEntry& entry : plain.frameEntries) {
            if (entry.NamesAChunk()) {
                named.insert(entry.position);
                ++given[entry.position];
                last = entry.position;
            } else if (entry.named == Named::Dropped && last) {
                ++given[*last];
                if (!entry.namesNoPlace && entry.chunk != *last) droppedAt.emplace(entry.chunk, *last);
            }
            if (entry.writtenAgainAt) named.insert(*entry.writtenAgainAt);
        }
        for (const PlainAvi::FrameOfADamagedId& entry : plain.framesOfDamagedIds)
            named.insert(entry.position);
        // A dropped frame's entry may give the place where the frame behind it stands, which that
        // frame's entry names.
        for (const PlainEntry& entry : plain.frameEntries) {
            if (entry.named != Named::Dropped) droppedAt.erase(entry.chunk);
        }
        std::map<std::uint64_t, std::size_t> read;
        for (int i = 0; i < engine.GetFrameCount(); ++i) ++read[engine.GetFramePosition(i)];
        // Whether the chunk at `copy` starts inside bytes that equal those `distance` in front of them
        // for as far as that, and no farther than a few bytes alike by chance, its header with them.
        constexpr std::uint64_t kHeader = 8;
        constexpr std::uint64_t kChance = 256;
        const auto isInACopy = [&](std::uint64_t copy, std::uint64_t distance) {
            const auto repeats = [&](std::uint64_t at) { return bytes[at] == bytes[at - distance]; };
            std::uint64_t end = copy;
            while (end < bytes.size() && end - copy < distance + kChance && repeats(end)) ++end;
            if (end - copy < kHeader) return false;
            std::uint64_t start = copy;
            while (start > distance && copy - start < distance + kChance && repeats(start - 1)) --start;
            if (end - start < distance || end - start >= distance + kChance || copy - start >= distance)
                return false;
            // Zeros over a stretch some twice the distance long repeat for about the distance from
            // its middle on: a stretch written twice holds chunk headers, never one byte alone.
            const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(start);
            if (std::all_of(first, bytes.begin() + static_cast<std::ptrdiff_t>(end),
                            [&](std::uint8_t byte) { return byte == *first; }))
                return false;
            // Every chunk behind the stretch stands that far behind its place: an entry there names a
            // place that a chunk stands that far behind, and no chunk of its own outside the copy. Where
            // the entries behind name their own chunks, the bytes repeat as the frames' pictures do.
            // An entry of any standard index of the frames shows it as well, where the push moved the
            // indexes off the places that the super index names and no index is taken.
            const auto startsAt = [&](std::uint64_t place) {
                return std::ranges::binary_search(plain.frameChunks, place) ||
                       std::ranges::binary_search(plain.soundChunks, place);
            };
            const auto isPushedPlace = [&](std::uint64_t place) {
                return place >= start && (place < end || !startsAt(place)) && startsAt(place + distance);
            };
            const auto isPushed = [&](const PlainEntry& entry) {
                if (entry.named == Named::Dropped || entry.chunk < start) return false;
                if (entry.NamesAChunk() && (entry.chunk < start || entry.chunk >= end)) return false;
                return startsAt(entry.chunk + distance);
            };
            return std::ranges::any_of(plain.frameEntries, isPushed) ||
                   std::ranges::any_of(plain.soundEntries, isPushed) ||
                   std::ranges::any_of(plain.placesThatAnyIndexNames, isPushedPlace);
        };
        for (const auto& [frame, times] : read) {
            std::vector<std::uint64_t> copies;
            std::vector<std::uint64_t> originals;
            if (isReference) {
                if (times <= std::max<std::size_t>(1, given[frame])) continue;
                copies = ChunksThatGive(bytes, subject.kind, plain, frame);
                originals = plain.frameChunks;
            } else {
                if (named.contains(frame) || HoldsTheBytesOfTheFrameBehind(bytes, plain, frame)) continue;
                copies = {frame};
                for (const auto& [other, count] : read) originals.push_back(other);
            }
            for (const std::uint64_t copy : copies) {
                if (copy + kHeader > bytes.size()) continue;
                for (const std::uint64_t original : originals) {
                    if (original >= copy || !isInACopy(copy, copy - original)) continue;
                    faults.push_back(
                        Format("(m) the frame at %s is read from the chunk at %s, which stands in a "
                               "copy of the %s bytes in front of it written twice, beside the chunk "
                               "at %s",
                               Position(frame).c_str(), Position(copy).c_str(),
                               std::to_string(copy - original).c_str(), Position(original).c_str()));
                    return;
                }
                if (isReference) continue;
                for (const auto& [place, repeated] : droppedAt) {
                    const auto repeats = read.find(repeated);
                    if (place >= copy || repeats == read.end() || repeats->second < given[repeated] ||
                        !isInACopy(copy, copy - place))
                        continue;
                    faults.push_back(Format(
                        "(m) the frame at %s is read from a copy of the %s bytes in front of it written "
                        "twice, beside the dropped frame that the entry at %s gives",
                        Position(frame).c_str(), std::to_string(copy - place).c_str(),
                        Position(place).c_str()));
                    return;
                }
            }
        }
    }

    /// Whether the whole frame chunk at `chunk` holds the bytes of the whole frame chunk that ends
    /// right in front of it.
    static bool IsACopyOfTheChunkInFront(ConstByteSpan bytes, const PlainAvi& plain, std::uint64_t chunk) {
        const auto at = std::ranges::lower_bound(plain.frameChunks, chunk);
        if (at == plain.frameChunks.begin() || at == plain.frameChunks.end() || *at != chunk) return false;
        const std::uint64_t inFront = *std::prev(at);
        if (inFront + 8 > bytes.size()) return false;
        const std::uint64_t size = LoadLe<std::uint32_t>(&bytes[inFront + 4]);
        return inFront + 8 + size + size % 2 == chunk && HoldsTheBytesOfTheFrameBehind(bytes, plain, inFront);
    }

    /// The first record of a reference capture that is a copy written in behind its original, if
    /// any. Records stand side by side, all of one size, so the copy pushed each record behind it one
    /// record on, and an entry that names a record there before the copy came may mean the record
    /// that now stands behind the one at its place, as much as that one.
    static std::optional<std::uint64_t> FirstRecordCopiedBehindItself(ConstByteSpan bytes,
                                                                      const PlainAvi& plain,
                                                                      const PlainAviKind& kind) {
        if (!kind.dataFileBytes) return std::nullopt;
        const auto copy = std::ranges::find_if(plain.frameChunks, [&](std::uint64_t chunk) {
            return IsACopyOfTheChunkInFront(bytes, plain, chunk);
        });
        return copy == plain.frameChunks.end() ? std::nullopt : std::optional(*copy);
    }

    /// The whole frame chunk that stands behind `chunk` in the file, if any.
    static std::optional<std::uint64_t> ChunkBehind(const PlainAvi& plain, std::uint64_t chunk) {
        const auto behind = std::ranges::upper_bound(plain.frameChunks, chunk);
        return behind == plain.frameChunks.end() ? std::nullopt : std::optional(*behind);
    }

    /// Whether frame entry `i` names the chunk that the entry before it names, and no entry names the
    /// whole frame chunk behind that one.
    static bool IsCopiedOverTheNext(const PlainAvi& plain, std::ptrdiff_t i) {
        const std::vector<PlainEntry>& entries = plain.frameEntries;
        if (i == 0 || !entries[i - 1].NamesAChunk() || entries[i - 1].chunk != entries[i].chunk) return false;
        const auto behind = ChunkBehind(plain, entries[i].chunk);
        return behind &&
               std::ranges::none_of(entries, [&](const PlainEntry& entry) { return entry.chunk == *behind; });
    }

    /// (g) A whole frame that a standard index names, wherever that index stands, is read: an index
    /// that a reader can't take, or a copy of one, costs no frame that the file holds. But (c) keeps
    /// a frame in place for each entry of the taken index that names a chunk, and (b) allows no more
    /// frames than the file holds: where a whole taken entry repeats the frame before, a copy of the
    /// index from before that repeat names a chunk that no frame is left for. A zero-sized entry of
    /// the taken index that stands alone in order is a dropped frame, which keeps its place as well,
    /// whatever a copy of that index from before says of it. A whole chunk of the movie lists that no
    /// index names at all, which a reader takes where the indexes of its run are lost, holds a frame's
    /// place too, and so does a frame kept for an entry that names no whole chunk. So a chunk that no
    /// taken entry names is asked for only as far as those leave room.
    static void ExpectFramesThatAnyIndexNames(const CAVIThread& engine, const PlainAvi& plain,
                                              ConstByteSpan bytes, std::vector<std::string>& faults) {
        std::set<std::uint64_t> read;
        for (int i = 0; i < engine.GetFrameCount(); ++i) read.insert(engine.GetFramePosition(i));
        // The entries of zeroed runs stand for the chunks between their neighbours, which (h) asks for.
        std::set<std::size_t> inRuns;
        for (const ZeroedRun& run : plain.zeroedRuns) {
            const std::size_t end = run.after.value_or(plain.frameEntries.size());
            for (std::size_t i = run.before ? *run.before + 1 : 0; i < end; ++i) inRuns.insert(i);
        }
        std::set<std::uint64_t> taken;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < plain.frameEntries.size(); ++i) {
            const PlainEntry& entry = plain.frameEntries[i];
            if (entry.named == Named::Dropped && !inRuns.contains(i)) ++kept;
            if (!entry.NamesAChunk()) continue;
            taken.insert(entry.chunk);
            ++kept;
        }
        std::set<std::uint64_t> whole(plain.frameChunks.begin(), plain.frameChunks.end());
        whole.insert(plain.shiftedFrameChunks.begin(), plain.shiftedFrameChunks.end());
        const std::set<std::uint64_t> namedByAny(plain.framesNamedByAnyIndex.begin(),
                                                 plain.framesNamedByAnyIndex.end());
        kept += static_cast<std::size_t>(std::ranges::count_if(read, [&](std::uint64_t chunk) {
            return whole.contains(chunk) && !taken.contains(chunk) && !namedByAny.contains(chunk);
        }));
        // A frame kept in the place of an entry that names no whole chunk, told as one that can't be
        // read, holds that place so that the frames behind it stay with their sound.
        kept +=
            static_cast<std::size_t>(std::ranges::count_if(plain.frameEntries, [&](const PlainEntry& entry) {
                return entry.named == Named::Nothing && !whole.contains(entry.position) &&
                       read.contains(entry.position);
            }));
        kept += SecondReadingsOfDamagedEntries(engine, plain, whole, taken);
        const std::size_t room = plain.MostFrames() - std::min(kept, plain.MostFrames());
        std::size_t others = 0;
        std::size_t othersRead = 0;
        std::optional<std::uint64_t> lost;
        std::optional<std::uint64_t> otherLost;
        for (const std::uint64_t chunk : plain.framesNamedByAnyIndex) {
            // A copy written in at a chunk's place is read where the chunk that it moved is, and a frame
            // that a stretch written twice ended inside where the copy pushed it, as (c) has it.
            const std::optional<std::uint64_t> moved = ChunkThatACopyMoved(bytes, plain, chunk);
            const auto isPushedRead = [&] {
                const std::optional<std::uint64_t> pushed =
                    FrameThatAStretchWrittenTwicePushed(bytes, plain, chunk);
                return pushed && read.contains(*pushed);
            };
            const bool isRead = read.contains(chunk) || (moved && read.contains(*moved)) || isPushedRead();
            if (taken.contains(chunk)) {
                if (!isRead && !lost) lost = chunk;
                continue;
            }
            ++others;
            if (isRead) {
                ++othersRead;
            } else if (!otherLost) {
                otherLost = chunk;
            }
        }
        if (!lost && othersRead < std::min(others, room)) lost = otherLost;
        if (lost) {
            faults.push_back(Format("(g) the frame at %s, which a standard index names, is not read",
                                    Position(*lost).c_str()));
        }
    }

    /// An entry whose size alone is damaged still names the whole chunk at its place, and a reader
    /// gives that chunk there. Where an entry of a later index that a reader takes names the same
    /// chunk, such as a copy of the index from before the damage, the chunk is read once for each,
    /// and the reading for the damaged entry holds that entry's place: how many such readings there
    /// are beyond those of the entries that name the chunk whole.
    static std::size_t SecondReadingsOfDamagedEntries(const CAVIThread& engine, const PlainAvi& plain,
                                                      const std::set<std::uint64_t>& whole,
                                                      const std::set<std::uint64_t>& taken) {
        std::map<std::uint64_t, std::ptrdiff_t> unaccounted;
        for (int i = 0; i < engine.GetFrameCount(); ++i) ++unaccounted[engine.GetFramePosition(i)];
        for (const PlainEntry& entry : plain.frameEntries) {
            if (entry.NamesAChunk()) --unaccounted[entry.chunk];
        }
        std::size_t readings = 0;
        for (const PlainEntry& entry : plain.frameEntries) {
            if (entry.named != Named::Nothing || !whole.contains(entry.position) ||
                !taken.contains(entry.position) || unaccounted[entry.position] <= 0)
                continue;
            --unaccounted[entry.position];
            ++readings;
        }
        return readings;
    }

    /// (h) Where a run of zeroed entries stood for whole frames that the movie lists hold, between
    /// the chunks that the entries on either side name, and no entry names them, each is read in its
    /// order there: behind a frame that shows the entry before the run and before one that shows the
    /// entry after it, which a frame mended elsewhere may show as well. Where an entry beside the run
    /// may have named one of them, or the zeroed slots at the index's end may have stood for a chunk
    /// further up whose entry was deleted, which of them the run stood for is not known. Where the
    /// entry before the run names a copy of another frame written in at a frame's place, it may have
    /// meant the chunk that the copy moved, as (c) lets it: bytes written in at a chunk's place leave
    /// its entry naming them. That chunk then shows the entry, and the run stands for the frames
    /// behind it.
    /// An entry whose size alone is damaged still names the chunk at its place, as (g) has it: a
    /// reader that gives that chunk in the entry's place, out of the run's order where entries stand
    /// out of order around it, reads the entry as the format stands. Such a chunk need only be read.
    /// An `idx1` entry zeroed behind its id away from the run stood for a chunk that no entry names
    /// too, and names none: which of those chunks it stood for, and which the run did, is not known,
    /// as where its entry was swapped out of the run before the zeros came. One of the run's frames
    /// read in that entry's place, between the frames of its neighbours, is read where the format
    /// has it; every other frame of the run still stands in its order, and (k) catches a frame
    /// shown twice. So it is where zeros took an entry's id too, and left its size at that of the
    /// frames on either side (or the high bytes of it, where the zeros ran on into its size's first
    /// bytes), away from the run, between two entries whose chunks have no frame
    /// between them that no entry names: such a slot is no run of its own, but by its size it stood
    /// for a frame as much, and the run's hole may hold a sound chunk that no entry names beside its
    /// frames, for which one of the run's slots of no id stood. A frame read there is read once. A
    /// slot of no size may as well have been the sound's, and gives the run's frames no place.
    /// An `idx1` entry whose id alone is damaged, such as the run's last entry whose id's first byte
    /// the zeros took, swapped far off before or after, still gives the place and size of one of the
    /// run's frames: read by them, the frame stands in that entry's place, between the frames of the
    /// entries around it, where every frame between keeps its sound; read by its id, the entry names
    /// nothing, and the frame is one of the run's in its order. The format allows both readings; a
    /// frame read in neither place still fails.
    /// An entry swapped in from far off between the entry before the run and the run's zeroed
    /// entries gives its frame there, as the index has it: a reader that gives the run's frames in
    /// front of it moves that frame past them, off its sound.
    static void ExpectFramesOfZeroedRuns(const CAVIThread& engine, const PlainAvi& plain, const Bytes& bytes,
                                         std::vector<std::string>& faults) {
        std::vector<std::uint64_t> read;
        for (int i = 0; i < engine.GetFrameCount(); ++i) read.push_back(engine.GetFramePosition(i));
        const auto placeOf = [&](std::optional<std::size_t> entry) {
            return entry ? std::optional(plain.frameEntries[*entry].position) : std::nullopt;
        };
        const auto isNamedAtItsPlace = [&](std::uint64_t frame) {
            return std::ranges::any_of(plain.frameEntries, [&](const PlainEntry& entry) {
                return entry.named == Named::Nothing && entry.size != 0 && entry.position == frame;
            });
        };
        const auto isReadInADamagedIdsPlace = [&](std::uint64_t frame) {
            return std::ranges::any_of(
                plain.framesOfDamagedIds, [&](const PlainAvi::FrameOfADamagedId& entry) {
                    return entry.position == frame && IsReadBetweenTheFramesOf(read, plain, entry);
                });
        };
        for (const ZeroedRun& run : plain.zeroedRuns) {
            if (run.namedBeside > 0 || run.movedUpOver > 0) continue;
            const std::optional<std::uint64_t> before = placeOf(run.before);
            const std::optional<std::uint64_t> after = placeOf(run.after);
            const std::vector<std::uint64_t> readInAZeroedEntrysPlace =
                FramesOfTheRunInThePlacesOfEntriesZeroedBehindTheirIds(read, plain, run);
            const auto isReadInAZeroedEntrysPlace = [&](std::uint64_t frame) {
                return std::ranges::find(readInAZeroedEntrysPlace, frame) != readInAZeroedEntrysPlace.end();
            };
            // Whether `first`, the run's frames behind it and `last` stand in that order among the
            // frames read: the first of them that does not, or none.
            const auto firstNotInOrder =
                [&](std::optional<std::uint64_t> first,
                    std::optional<std::uint64_t> last) -> std::optional<std::uint64_t> {
                std::vector<std::uint64_t> order;
                if (first) order.push_back(*first);
                if (run.stray) order.push_back(*run.stray);
                // Each copy passes over one frame that it gives: a record's copy gives its original's
                // frame again, which still stands in its order.
                std::multiset<std::uint64_t> copies(run.copies.begin(), run.copies.end());
                std::ranges::copy_if(run.frames, std::back_inserter(order), [&](std::uint64_t frame) {
                    if (const auto copy = copies.find(frame); copy != copies.end()) {
                        copies.erase(copy);
                        return false;
                    }
                    return frame != first && frame != run.copiedOver && !isNamedAtItsPlace(frame) &&
                           !isReadInAZeroedEntrysPlace(frame) && !isReadInADamagedIdsPlace(frame);
                });
                if (last) order.push_back(*last);
                auto next = order.begin();
                for (std::size_t i = 0; i < read.size() && next != order.end(); ++i) {
                    if (read[i] == *next) ++next;
                }
                return next == order.end() ? std::nullopt : std::optional(*next);
            };
            std::optional<std::uint64_t> notInOrder = firstNotInOrder(before, after);
            if (notInOrder) {
                const std::optional<std::uint64_t> beforeMoved =
                    before ? ChunkThatACopyMoved(bytes, plain, *before) : std::nullopt;
                if (beforeMoved && !firstNotInOrder(beforeMoved, after)) notInOrder.reset();
            }
            const auto unread = std::ranges::find_if(run.frames, [&](std::uint64_t frame) {
                return isNamedAtItsPlace(frame) && std::ranges::find(read, frame) == read.end();
            });
            if (!notInOrder && unread == run.frames.end()) continue;
            const auto where = [](std::optional<std::uint64_t> place, const char* end) {
                return place ? "the frame at " + Position(*place) : std::string(end);
            };
            if (notInOrder && notInOrder == run.stray) {
                faults.push_back(
                    Format("(h) the frame at %s, which an entry swapped in from far off names "
                           "in front of a zeroed run, is not read between %s and the run's frames",
                           Position(*run.stray).c_str(), where(before, "the start").c_str()));
                return;
            }
            // The first frame of the run that is not read in its place.
            const bool isOfTheRun =
                notInOrder && std::ranges::find(run.frames, *notInOrder) != run.frames.end();
            const std::uint64_t missing = !notInOrder  ? *unread
                                          : isOfTheRun ? *notInOrder
                                                       : run.frames.front();
            faults.push_back(
                Format("(h) the frame at %s, which zeroed entries stood for, is not read between %s "
                       "and %s",
                       Position(missing).c_str(), where(before, "the start").c_str(),
                       where(after, "the end").c_str()));
            return;
        }
    }

    /// Whether the reading `read` gives the frame that an entry of a damaged id names right behind
    /// the frame of the frame entry in front of that entry and right before that of the one behind
    /// it, where those name chunks.
    static bool IsReadBetweenTheFramesOf(const std::vector<std::uint64_t>& read, const PlainAvi& plain,
                                         const PlainAvi::FrameOfADamagedId& entry) {
        const std::vector<PlainEntry>& entries = plain.frameEntries;
        const auto frameOf = [&](std::size_t i) {
            return i < entries.size() && entries[i].NamesAChunk() ? std::optional(entries[i].position)
                                                                  : std::nullopt;
        };
        const std::optional<std::uint64_t> previous =
            entry.entriesBefore > 0 ? frameOf(entry.entriesBefore - 1) : std::nullopt;
        const std::optional<std::uint64_t> next = frameOf(entry.entriesBefore);
        if (!previous && !next) return false;
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (read[i] != entry.position) continue;
            const bool follows = !previous || (i > 0 && read[i - 1] == *previous);
            const bool precedes = !next || (i + 1 < read.size() && read[i + 1] == *next);
            if (follows && precedes) return true;
        }
        return false;
    }

    /// The frames of the run that the reading `read` gives in the place of an entry zeroed behind its
    /// id that stands apart from the run: right behind the frame of the entry before it and right
    /// before that of the entry after it, where those name chunks. One for each such entry; and one
    /// for each entry whose id zeros took but not its size, a frame's, alone apart from the run,
    /// between two entries whose chunks in the file's order have none between them that no entry
    /// names.
    static std::vector<std::uint64_t> FramesOfTheRunInThePlacesOfEntriesZeroedBehindTheirIds(
        const std::vector<std::uint64_t>& read, const PlainAvi& plain, const ZeroedRun& run) {
        std::vector<std::uint64_t> found;
        const std::vector<PlainEntry>& entries = plain.frameEntries;
        const auto chunkOf = [&](std::size_t entry) {
            return entry < entries.size() && entries[entry].NamesAChunk()
                       ? std::optional(entries[entry].chunk)
                       : std::nullopt;
        };
        // The frame that the entry names, as the reading gives it: a record's is its data file's.
        const auto frameOf = [&](std::size_t entry) {
            return chunkOf(entry) ? std::optional(entries[entry].position) : std::nullopt;
        };
        const auto isNamed = [&](std::uint64_t chunk) {
            return std::ranges::any_of(
                entries, [&](const PlainEntry& it) { return it.NamesAChunk() && it.chunk == chunk; });
        };
        // The slot of no id in front of `entry` kept the size of the frames on either side, or the
        // high bytes of it where the zeros ran on into the size's first bytes: a sound's size never
        // leaves those of a frame's.
        const auto keptAFramesSize = [&](std::size_t entry) {
            const std::uint32_t left = entries[entry].lastZeroedSize;
            const std::uint32_t size = entries[entry].size;
            if (left == size) return true;
            if (!entries[entry].lastZeroedSizeIsCut || left == 0) return false;
            return std::ranges::any_of(std::array{8, 16, 24},
                                       [&](int bits) { return (size >> bits) << bits == left; });
        };
        // Zeros that took the id of the entry in front of `entry` left a frame's slot there that no
        // run fills: the frames on either side of it stand side by side, each named. The index's
        // first slot is such a slot too where every frame chunk in front of the first entry's is
        // named: the reading's first frame stands for it.
        const auto isSpareSlot = [&](std::size_t entry) {
            if (entries[entry].zeroedBefore != 1 || !keptAFramesSize(entry) ||
                (entry > 0 && entries[entry - 1].size != entries[entry].size))
                return false;
            const std::optional<std::uint64_t> from = entry > 0 ? chunkOf(entry - 1) : std::nullopt;
            const std::optional<std::uint64_t> to = chunkOf(entry);
            return (from || entry == 0) && to && (!from || *from < *to) &&
                   std::ranges::all_of(plain.frameChunks, [&](std::uint64_t chunk) {
                       return (from && chunk <= *from) || chunk >= *to || isNamed(chunk);
                   });
        };
        // An entry right in front of the run's first neighbour stands apart from the run as much: that
        // neighbour names its own chunk between them, so a frame of the run read in the entry's
        // place, between the chunks of the entries around it, is out of the run's order, and read
        // where the format has it.
        for (std::size_t entry = 0; entry < entries.size(); ++entry) {
            const bool isBesideTheRun =
                (!run.before || *run.before <= entry) && (!run.after || entry <= *run.after + 1);
            if (isBesideTheRun) continue;
            const bool isSpare = !entries[entry].isZeroedBehindItsId && isSpareSlot(entry);
            if (!entries[entry].isZeroedBehindItsId && !isSpare) continue;
            const bool isFirstSlot = isSpare && entry == 0;
            const std::optional<std::uint64_t> previous =
                !isFirstSlot && entry > 0 ? frameOf(entry - 1) : std::nullopt;
            const std::optional<std::uint64_t> next = isSpare ? frameOf(entry) : frameOf(entry + 1);
            if (!previous && !next) continue;
            for (std::size_t i = 0; i < read.size(); ++i) {
                const bool follows = isFirstSlot ? i == 0 : !previous || (i > 0 && read[i - 1] == *previous);
                const bool precedes = !next || (i + 1 < read.size() && read[i + 1] == *next);
                if (!follows || !precedes || std::ranges::find(run.frames, read[i]) == run.frames.end() ||
                    std::ranges::find(found, read[i]) != found.end() ||
                    (isSpare && std::ranges::count(read, read[i]) != 1))
                    continue;
                found.push_back(read[i]);
                break;
            }
        }
        return found;
    }

    /// (k) An entry of `idx1` zeroed behind its id is no dropped frame, which would repeat the frame
    /// before, but one that zeros took: it stood for a chunk that no entry names. So where the file
    /// holds such an entry, a frame is shown again only as the other entries allow (where two of them
    /// name its chunk, where a writer's dropped frame repeats it, or where one that names nothing may
    /// have kept its place with it), not while a whole frame chunk that no entry names, and that is
    /// no copy of a frame shown, is never shown. So it is where a standard index whose count says
    /// nothing of its entries leaves empty places at its end: an entry deleted from it left them,
    /// and they stood for a frame that no entry names, not for the frame before again. So it is
    /// too where a frame index whose word of entry size and type damage took is read by its super
    /// index entry: what its count gives behind that entry's bound are no entries. And so it is
    /// where a zero-sized entry names the header of a whole frame chunk whose id damage changed: it
    /// lost its size, and stands for that chunk. But that damage is the chunk's, not the index's:
    /// beside it, a zero-sized entry at a whole chunk of the frames' own id is still the dropped
    /// frame that the format makes of it.
    static void ExpectNoFrameShownInAnothersStead(const CAVIThread& engine, const PlainAvi& plain,
                                                  const Bytes& bytes, std::vector<std::string>& faults) {
        const auto standsForAFrameThatNoEntryNames = [](const PlainEntry& entry) {
            return entry.isZeroedBehindItsId || entry.lostItsSizeAtADamagedId;
        };
        if (std::ranges::none_of(plain.frameEntries, standsForAFrameThatNoEntryNames) &&
            plain.emptyPlacesSetAside == 0 && plain.damagedKindsReadBySuperIndex == 0)
            return;
        std::map<std::uint64_t, std::size_t> shown;
        for (int i = 0; i < engine.GetFrameCount(); ++i) ++shown[engine.GetFramePosition(i)];
        std::map<std::uint64_t, std::size_t> named;
        for (const PlainEntry& entry : plain.frameEntries) {
            if (entry.NamesAChunk()) ++named[entry.chunk];
        }
        std::set<std::uint64_t> whole(plain.frameChunks.begin(), plain.frameChunks.end());
        whole.insert(plain.shiftedFrameChunks.begin(), plain.shiftedFrameChunks.end());
        // Where zeros took a frame entry behind its id, the index is known to be damaged, and a
        // zero-sized entry whose place holds a whole frame chunk that no entry of a size names lost
        // its size to that damage: no writer's dropped frame names a chunk of its own that no other
        // entry names, and the repeat would lose that frame. Elsewhere it is the dropped frame that
        // the format makes of it.
        const bool zerosTookAnEntry =
            std::ranges::any_of(plain.frameEntries, &PlainEntry::isZeroedBehindItsId);
        const auto lostItsSizeAtItsChunk = [&](const PlainEntry& entry) {
            return zerosTookAnEntry && whole.contains(entry.chunk) && !named.contains(entry.chunk);
        };
        std::size_t allowed = 0;
        for (const auto& [chunk, times] : named) allowed += times - 1;
        for (const PlainEntry& entry : plain.frameEntries) {
            allowed += entry.named == Named::Dropped && !standsForAFrameThatNoEntryNames(entry) &&
                       !lostItsSizeAtItsChunk(entry);
            allowed += entry.named == Named::Nothing;
        }
        std::size_t again = 0;
        std::optional<std::uint64_t> twice;
        for (const auto& [frame, times] : shown) {
            if (times < 2 || !whole.contains(frame)) continue;
            again += times - 1;
            if (!twice) twice = frame;
        }
        if (again <= allowed) return;
        const auto chunkOf = [&](std::uint64_t at) {
            return AsText(bytes).substr(at, 8 + std::uint64_t{U32(bytes, at + 4)});
        };
        const auto isACopyOfAFrameShown = [&](std::uint64_t chunk) {
            return std::ranges::any_of(shown, [&](const auto& frame) {
                return whole.contains(frame.first) && chunkOf(frame.first) == chunkOf(chunk);
            });
        };
        const auto unshown = std::ranges::find_if(whole, [&](std::uint64_t chunk) {
            return !shown.contains(chunk) && !named.contains(chunk) && !isACopyOfAFrameShown(chunk);
        });
        if (unshown == whole.end()) return;
        faults.push_back(
            Format("(k) the frame at %s is shown again in the stead of the frame at %s, which "
                   "no entry names and which is not read",
                   Position(*twice).c_str(), Position(*unshown).c_str()));
    }

    /// (m) A DV frame read from bytes that are a whole frame chunk's shifted by a few, a place that
    /// starts inside that chunk or a little in front of it, is no frame of the file: its DIF blocks
    /// stand off their edges, and the picture and sound that it gives are broken, where the chunk
    /// itself stands whole. Where an entry's place stands a few bytes off a whole chunk, as bytes lost
    /// or gained in front of it leave a stale index, a reader gives that chunk. A frame that the
    /// reader can't read, black and told, gives none of those bytes: it only holds the place of an
    /// entry that names nothing, so that the pictures behind it keep their sound.
    static void ExpectFramesAtTheirChunks(const CAVIThread& engine, const PlainAvi& plain,
                                          const PlainAviKind& kind, std::vector<std::string>& faults) {
        std::set<std::uint64_t> whole(plain.frameChunks.begin(), plain.frameChunks.end());
        whole.insert(plain.shiftedFrameChunks.begin(), plain.shiftedFrameChunks.end());
        // A few bytes: far less than a DIF sequence, so that the bytes read are mostly the chunk's.
        constexpr std::uint64_t kFewBytes = 4'096;
        Bytes frame(kind.frameBytes);
        for (int i = 0; i < engine.GetFrameCount(); ++i) {
            const std::uint64_t place = engine.GetFramePosition(i);
            if (whole.contains(place) || !engine.ReadFrameDirect(i, frame)) continue;
            const auto after = whole.lower_bound(place);
            std::optional<std::uint64_t> near;
            if (after != whole.end() && *after - place < kFewBytes) near = *after;
            if (after != whole.begin() && place - *std::prev(after) < kFewBytes) near = *std::prev(after);
            if (!near) continue;
            faults.push_back(Format("(m) frame %d is read at %s, %lld bytes off the whole frame chunk at %s",
                                    i, Position(place).c_str(),
                                    static_cast<long long>(place) - static_cast<long long>(*near),
                                    Position(*near).c_str()));
            return;
        }
    }

    /// The stretches of a frame chunk's length that stand between two whole frame chunks of the
    /// movie lists, in the file's order with no other whole frame between them, and that hold no
    /// whole chunk, or only a frame that no entry names and whose header lost its id: frames whose
    /// headers damage took, where an entry of the frame stream names the stretch, as it stands,
    /// with a frame's size, or where it lies between whole chunks and the sound chunks between the
    /// two frames hold half a frame's sound more than a frame's, a frame's sound with no picture. A
    /// writer drops a frame with an entry of size 0 or with none, and leaves no hole of a frame's
    /// length.
    class HolesOfAFramesLength {
    public:
        HolesOfAFramesLength(const PlainAvi& plain, const Bytes& bytes, const PlainAviKind& kind)
            : m_plain(plain),
              m_bytes(bytes),
              m_frameBytes(kind.frameBytes),
              m_frameChunk(kChunkHeaderBytes + kind.frameBytes),
              m_frames(plain.frameChunks.begin(), plain.frameChunks.end()) {
            for (const PlainEntry& entry : plain.frameEntries) {
                if (entry.NamesAChunk()) m_named.insert(entry.chunk);
            }
            for (const std::uint64_t chunk : plain.frameChunks) m_whole[chunk] = chunk + m_frameChunk;
            std::uint64_t soundBytes = 0;
            for (const std::uint64_t chunk : plain.soundChunks) {
                if (chunk + kChunkHeaderBytes > bytes.size()) continue;
                m_whole[chunk] = std::max(m_whole[chunk], EndOf(chunk));
                m_sounds[chunk] = U32(bytes, chunk + 4);
                soundBytes += m_sounds[chunk];
            }
            for (const std::uint64_t chunk : plain.damagedChunks) {
                if (chunk + kChunkHeaderBytes <= bytes.size())
                    m_whole[chunk] = std::max(m_whole[chunk], EndOf(chunk));
            }
            // The chunks of the streams that the plain reading does not follow, such as a second
            // sound's, stand whole between them too: a hole may start where one of those ends.
            std::vector<std::uint64_t> ends;
            for (const auto& [chunk, end] : m_whole) ends.push_back(end);
            while (!ends.empty()) {
                const std::uint64_t at = ends.back();
                ends.pop_back();
                if (m_whole.contains(at) || !IsAnotherStreamsChunk(at)) continue;
                m_whole[at] = EndOf(at);
                ends.push_back(EndOf(at));
            }
            if (!m_frames.empty()) m_frameSound = static_cast<double>(soundBytes) / m_frames.size();
        }

        /// The hole between the whole frames at `before` and `after`, if any, that `isTaken` does not
        /// rule out.
        std::optional<std::uint64_t> Between(std::uint64_t before, std::uint64_t after,
                                             const std::function<bool(std::uint64_t)>& isTaken) const {
            if (!m_frames.contains(before) || !m_frames.contains(after) || after < before + 2 * m_frameChunk)
                return std::nullopt;
            const auto first = m_frames.upper_bound(before);
            const auto last = m_frames.lower_bound(after);
            if (std::distance(first, last) > 1) return std::nullopt;
            const auto inBetween = [&](std::uint64_t place) {
                return place >= before + m_frameChunk && place <= after - m_frameChunk && !isTaken(place) &&
                       (first == last || *first == place);
            };
            for (const PlainEntry& entry : m_plain.frameEntries) {
                if (entry.size == m_frameBytes && inBetween(entry.chunk) && IsAHole(entry.chunk))
                    return entry.chunk;
            }
            if (m_frameSound == 0 || SoundBetween(before, after) <= 1.5 * m_frameSound) return std::nullopt;
            for (auto chunk = m_whole.find(before); chunk != m_whole.end() && chunk->first < after; ++chunk) {
                const std::uint64_t from = chunk->second;
                const bool endsAtAChunk = from + m_frameChunk == after || EndsAtAChunk(from + m_frameChunk);
                if (inBetween(from) && endsAtAChunk && IsAHole(from)) return from;
            }
            return std::nullopt;
        }

        /// How many holes hold frames that neither an entry of the frame stream nor a whole chunk
        /// counts: those that only the sound shows.
        std::size_t FramesThatOnlyTheSoundShows() const {
            std::set<std::uint64_t> namedAsFrames;
            for (const PlainEntry& entry : m_plain.frameEntries) {
                if (entry.size == m_frameBytes) namedAsFrames.insert(entry.chunk);
            }
            std::size_t frames = 0;
            for (auto next = m_frames.begin(); next != m_frames.end() && std::next(next) != m_frames.end();
                 ++next) {
                const auto hole = Between(*next, *std::next(next), [](std::uint64_t) { return false; });
                if (hole && !namedAsFrames.contains(*hole)) ++frames;
            }
            return frames;
        }

    private:
        std::uint64_t EndOf(std::uint64_t chunk) const {
            const std::uint32_t size = U32(m_bytes, chunk + 4);
            return chunk + kChunkHeaderBytes + size + size % 2;
        }

        /// The stretch starts with no readable id, which a chunk whose header stands would give, and
        /// holds no whole chunk but a frame that no entry names.
        bool IsAHole(std::uint64_t from) const {
            if (from + m_frameChunk > m_bytes.size()) return false;
            const std::string_view id = AsText(m_bytes).substr(from, 4);
            if (std::ranges::all_of(
                    id, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == ' '; }))
                return false;
            if (HoldsAStreamsChunk(from + 1, from + m_frameChunk)) return false;
            auto next = m_whole.lower_bound(from);
            if (next != m_whole.begin() && std::prev(next)->second > from) return false;
            if (next != m_whole.end() && next->first == from && next->second == from + m_frameChunk &&
                !m_named.contains(from))
                ++next;
            return next == m_whole.end() || next->first >= from + m_frameChunk;
        }

        /// Whether a whole chunk starts at the place, or a row of another stream's chunks that leads to
        /// one.
        bool EndsAtAChunk(std::uint64_t at) const {
            for (int chunks = 0; chunks < 16 && !m_whole.contains(at) && IsAnotherStreamsChunk(at); ++chunks)
                at = EndOf(at);
            return m_whole.contains(at);
        }

        /// Whether a chunk header of a stream's id, whose size keeps it inside the file, starts at the
        /// place.
        bool IsAStreamsChunk(std::uint64_t at) const {
            if (at + kChunkHeaderBytes > m_bytes.size()) return false;
            const std::string_view id = AsText(m_bytes).substr(at, 4);
            return std::isdigit(static_cast<unsigned char>(id[0])) &&
                   std::isdigit(static_cast<unsigned char>(id[1])) &&
                   (id.substr(2) == "wb" || id.substr(2) == "dc" || id.substr(2) == "db") &&
                   at + kChunkHeaderBytes + U32(m_bytes, at + 4) <= m_bytes.size();
        }

        /// Whether a chunk of a stream that neither the frames nor the first sound are starts there.
        bool IsAnotherStreamsChunk(std::uint64_t at) const {
            if (!IsAStreamsChunk(at)) return false;
            const std::string_view number = AsText(m_bytes).substr(at, 2);
            return number != "00" && number != "01";
        }

        /// Whether a chunk header of a stream's id, whose size keeps it inside the file, starts
        /// between the two places: a chunk of a stream that this reading does not follow, such as a
        /// second sound's, or one that a loss moved into the stretch.
        bool HoldsAStreamsChunk(std::uint64_t from, std::uint64_t to) const {
            for (std::uint64_t at = from; at + kChunkHeaderBytes <= to; ++at) {
                if (IsAStreamsChunk(at)) return true;
            }
            return false;
        }

        double SoundBetween(std::uint64_t from, std::uint64_t to) const {
            std::uint64_t sound = 0;
            for (auto chunk = m_sounds.upper_bound(from); chunk != m_sounds.end() && chunk->first < to;
                 ++chunk)
                sound += chunk->second;
            return static_cast<double>(sound);
        }

        const PlainAvi& m_plain;
        const Bytes& m_bytes;
        std::uint32_t m_frameBytes;
        std::uint64_t m_frameChunk;
        std::set<std::uint64_t> m_frames;
        std::set<std::uint64_t> m_named;
        /// The whole chunks of the movie lists, as the places where they start and end.
        std::map<std::uint64_t, std::uint64_t> m_whole;
        std::map<std::uint64_t, std::uint32_t> m_sounds;
        /// A frame's sound, as the whole chunks hold it on average.
        double m_frameSound = 0;
    };

    /// (o) Where the reading gives two whole frame chunks one behind the other and a hole of a
    /// frame's length stands between them, the frame in it is read there, or the frame before
    /// shown again: a reading that gives no frame in that place shows every picture behind it a
    /// frame early, off its sound.
    static void ExpectAFrameInEachHoleOfAFramesLength(const CAVIThread& engine, const PlainAvi& plain,
                                                      const Bytes& bytes, const PlainAviKind& kind,
                                                      std::vector<std::string>& faults) {
        const HolesOfAFramesLength holes(plain, bytes, kind);
        std::set<std::uint64_t> read;
        for (int i = 0; i < engine.GetFrameCount(); ++i) read.insert(engine.GetFramePosition(i));
        const auto isRead = [&](std::uint64_t place) { return read.contains(place); };
        for (int i = 0; i + 1 < engine.GetFrameCount(); ++i) {
            const std::uint64_t before = engine.GetFramePosition(i);
            if (i > 0 && engine.GetFramePosition(i - 1) == before) continue;
            const std::optional<std::uint64_t> hole =
                holes.Between(before, engine.GetFramePosition(i + 1), isRead);
            if (!hole) continue;
            faults.push_back(
                Format("(o) the frame at %s, in a hole of a frame's length, is not read between "
                       "frames %d and %d",
                       Position(*hole).c_str(), i, i + 1));
            return;
        }
    }

    /// (n) A frame shown whole holds its own bytes up to its end. Bytes lost from inside a frame, or
    /// in front of a place that a stale entry keeps, leave a chunk of a frame's size ending in the
    /// bytes of another place of the whole file: the rest of the frame behind, or of the next one,
    /// which is no frame's end. Such a frame can't be read whole, and is shown black and told; one
    /// whose end random bytes or zeros took is found nowhere in the whole file, and stays.
    static void ExpectFramesOfTheirOwnBytes(const CAVIThread& engine, const Subject& subject,
                                            std::vector<std::string>& faults) {
        const std::size_t frameBytes = subject.kind.frameBytes;
        std::set<std::uint64_t> ends;
        for (const Piece& piece : subject.pieces) {
            if (piece.id.size() == 4 && piece.id[2] == 'd' && piece.size == frameBytes)
                ends.insert(piece.position + kChunkHeaderBytes + piece.size);
        }
        constexpr std::size_t kEndBytes = 640;
        Bytes frame(frameBytes);
        for (int i = 0; i < engine.GetFrameCount(); ++i) {
            if (!engine.ReadFrameDirect(i, frame)) continue;
            const auto end = frame.end() - kEndBytes;
            if (std::all_of(end, frame.end(), [](std::uint8_t byte) { return byte == 0; })) continue;
            // Most frames end as a whole frame does, which a look at each end tells, without the
            // search through the whole file that takes most of a round's time under the sanitizers.
            if (std::ranges::any_of(ends, [&](std::uint64_t at) {
                    return at >= kEndBytes && at <= subject.bytes.size() &&
                           std::equal(end, frame.end(),
                                      subject.bytes.begin() + static_cast<std::ptrdiff_t>(at - kEndBytes));
                }))
                continue;
            const std::boyer_moore_horspool_searcher searcher(end, frame.end());
            std::optional<std::uint64_t> elsewhere;
            for (auto at = subject.bytes.begin();;) {
                at = std::search(at, subject.bytes.end(), searcher);
                if (at == subject.bytes.end()) break;
                const auto place = static_cast<std::uint64_t>(at - subject.bytes.begin());
                if (ends.contains(place + kEndBytes)) {
                    elsewhere.reset();
                    break;
                }
                elsewhere = elsewhere.value_or(place);
                ++at;
            }
            if (!elsewhere) continue;
            faults.push_back(
                Format("(n) frame %d, read at %s, ends in the whole file's bytes at %s, no frame's end", i,
                       Position(engine.GetFramePosition(i)).c_str(), Position(*elsewhere).c_str()));
            return;
        }
    }

    /// (i) Where bytes that can't be read between two whole records hold records exactly, and zeroed
    /// entries stood for them, a frame holds the place of each: the record behind them is read as
    /// many frames behind the one in front of them, so that every picture keeps its sound.
    static void ExpectPlacesBehindUnreadRecords(const CAVIThread& engine, const PlainAvi& plain,
                                                std::vector<std::string>& faults) {
        // The frame that gives a place of the data file, where one alone gives it.
        const auto frameOf = [&](std::uint64_t place) -> std::optional<int> {
            std::optional<int> found;
            for (int i = 0; i < engine.GetFrameCount(); ++i) {
                if (engine.GetFramePosition(i) != place) continue;
                if (found) return std::nullopt;
                found = i;
            }
            return found;
        };
        for (const PlainAvi::UnreadRecords& stretch : plain.unreadRecordStretches) {
            const auto before = frameOf(stretch.before);
            const auto after = frameOf(stretch.after);
            if (!before || !after) continue;
            const auto expected = *before + 1 + static_cast<int>(stretch.records);
            if (*after == expected) continue;
            faults.push_back(
                Format("(i) the frame at %s, behind %zu records that can't be read, is frame %d, "
                       "not %d",
                       Position(stretch.after).c_str(), stretch.records, *after, expected));
            return;
        }
    }

    /// (j) A DV frame carries its own sound, so each picture read shows where in the whole file's
    /// stream it stands. Where both a picture's own sound and the sound that the engine gives with
    /// it are found in the whole stream, they stand at one place, unless the entries as they stand
    /// put that picture there, or it repeats the frame before, as a dropped frame does. Rounds that
    /// it fails are still to be sorted into the reader's and the judge's, so it runs only where
    /// VINDRAL_DAMAGE_PICTURES is set.
    static void ExpectPicturesWithTheirSound(CAVIThread& engine, const Subject& subject,
                                             const PlainAvi& plain, std::vector<std::string>& faults) {
        const Samples whole = StreamSoundOf(ReadPlainly(subject.bytes, subject.kind), subject.bytes).samples;
        // Enough stereo samples to tell one place of the test sound from every other.
        constexpr std::size_t kKeyValues = 32;
        const auto keyOf = [](std::span<const std::int16_t> values) {
            return std::string(reinterpret_cast<const char*>(values.data()),
                               kKeyValues * sizeof(std::int16_t));
        };
        std::map<std::string, std::ptrdiff_t> placeOf;
        for (std::size_t at = 0; at + kKeyValues <= whole.size(); at += 2)
            placeOf.emplace(keyOf(std::span(whole).subspan(at, kKeyValues)),
                            static_cast<std::ptrdiff_t>(at / 2));
        const auto find = [&](std::span<const std::int16_t> values) -> std::optional<std::ptrdiff_t> {
            if (values.size() < kKeyValues) return std::nullopt;
            const auto found = placeOf.find(keyOf(values));
            return found == placeOf.end() ? std::nullopt : std::optional(found->second);
        };
        const Samples sound = SoundOf(engine);
        Bytes frame(subject.kind.frameBytes);
        std::size_t start = 0;
        // Within the samples by which a frame's count varies.
        constexpr std::ptrdiff_t kSlack = 8;
        for (int i = 0; i < engine.GetFrameCount(); ++i) {
            const std::size_t values = 2 * static_cast<std::size_t>(engine.GetSamplesPerFrame(i));
            const std::size_t from = std::min(start, sound.size());
            const auto given = std::span(sound).subspan(from, std::min(values, sound.size() - from));
            start += values;
            if (!engine.ReadFrameDirect(i, frame)) continue;
            FrameAudioBuffer own;
            SampleHold hold;
            const int count = ExtractDvAudioOf(frame, subject.standard, own, hold).samples;
            const auto picture = find(std::span(own).first(2 * static_cast<std::size_t>(count)));
            const auto heard = find(given);
            if (!picture || !heard || std::abs(*picture - *heard) <= kSlack) continue;
            const std::uint64_t position = engine.GetFramePosition(i);
            if (i < std::ssize(plain.frameEntries) && plain.frameEntries[i].position == position) continue;
            if (i > 0 && engine.GetFramePosition(i - 1) == position) continue;
            faults.push_back(
                Format("(j) frame %d, at %s, shows the picture of sample %td with the sound of "
                       "sample %td",
                       i, Position(position).c_str(), *picture, *heard));
            return;
        }
    }

    /// (d) As long as the sound's entries name whole chunks, the engine gives the stream's samples:
    /// in the entries' order, or in the file's, to which a reader may take entries out of order back,
    /// or with each chunk whose header was written again inside it read from the copy.
    static void ExpectTheStreamsSound(const CAVIThread& engine, const Samples& sound, const PlainAvi& plain,
                                      const Bytes& bytes, std::vector<std::string>& faults) {
        const PlainSound inEntriesOrder = StreamSoundOf(plain, bytes);
        if (inEntriesOrder.samples.empty()) return;
        if (!engine.GetSourceInfo().hasAudioStream) {
            faults.push_back("(d) the sound stream is gone");
            return;
        }
        std::vector<std::string> differences = SoundDifferences(engine, sound, inEntriesOrder);
        const bool isWrittenAgain = std::ranges::any_of(
            plain.soundEntries, [](const PlainEntry& entry) { return entry.writtenAgainAt.has_value(); });
        const auto differsFrom = [&](const PlainSound& stream) {
            return !SoundDifferences(engine, sound, stream).empty();
        };
        if (!differences.empty() && differsFrom(StreamSoundInFileOrder(plain, bytes)) &&
            (!isWrittenAgain || differsFrom(StreamSoundOf(plain, bytes, WrittenAgain::AtTheCopy))))
            faults.insert(faults.end(), differences.begin(), differences.end());
    }

    static std::vector<std::string> SoundDifferences(const CAVIThread& engine, const Samples& sound,
                                                     const PlainSound& stream) {
        std::vector<std::string> faults;
        const Samples& samples = stream.samples;
        if (stream.isWhole && engine.GetSourceInfo().audioSamples != std::ssize(samples) / 2) {
            faults.push_back(Format("(d) %lld samples in the stream, of %zu in its chunks",
                                    static_cast<long long>(engine.GetSourceInfo().audioSamples),
                                    samples.size() / 2));
        }
        const std::size_t common = std::min(sound.size(), samples.size());
        const auto differs = std::mismatch(sound.begin(), sound.begin() + common, samples.begin()).first;
        if (differs != sound.begin() + common) {
            faults.push_back(Format("(d) the sound differs from the stream's from sample %td",
                                    (differs - sound.begin()) / 2));
        }
        return faults;
    }

    /// A copy of our file in two RIFF chunks whose frame indexes a writer split in parts, each
    /// behind the run of frames that it names, among the frames of the movie list.
    fs::path EachIndexBehindItsRun(const fs::path& ours) {
        Bytes bytes = ReadBytes(ours);
        SplitStandardIndex(bytes, FindCode(bytes, "ix00", FindCode(bytes, "ix00") + 4), 3);
        SplitStandardIndex(bytes, FindCode(bytes, "ix00"), 2);
        PutEachIndexBehindItsRun(bytes);
        const std::size_t first = FindCode(bytes, "ix00");
        EXPECT_EQ(AsText(bytes).substr(first + 8 + U32(bytes, first + 4), 4), "00db");
        const fs::path behind = m_folder / "ours-behind.avi";
        WriteBytes(behind, bytes);
        return behind;
    }

    /// Our NTSC capture of 40 frames in two RIFF chunks.
    Subject DescribeOurs() {
        UseStandard(Standard::Ntsc);
        return Describe(
            "ours",
            WriteAvi("ours.avi", MakeFrames({.frames = 40, .sound = kStereoSound}), {.riffLimit = 3'000'000}),
            Standard::Ntsc);
    }

    /// Our NTSC capture of 40 frames in two RIFF chunks, each frame index split in parts behind
    /// the run that it names.
    Subject DescribeOursBehind() {
        UseStandard(Standard::Ntsc);
        WriteAvi("ours.avi", MakeFrames({.frames = 40, .sound = kStereoSound}), {.riffLimit = 3'000'000});
        return Describe("ours-behind", EachIndexBehindItsRun(m_folder / "ours.avi"), Standard::Ntsc);
    }

    /// ffmpeg's AVI 1.0 file of NTSC frames with their sound.
    Subject DescribeFfmpegsClip() {
        UseStandard(Standard::Ntsc);
        const fs::path ffmpeg = MakeClip(m_folder / "ffmpeg.avi", {.frames = 45, .sound = kStereoSound});
        return Describe("ffmpeg", ffmpeg, Standard::Ntsc);
    }

    Subject DescribeTwoSoundClip() {
        UseStandard(Standard::Ntsc);
        return Describe("two-sounds", MakeTwoSoundAvi(m_folder / "two-sounds.avi", 45), Standard::Ntsc);
    }

    /// ffmpeg's AVI 1.0 file of PAL frames with their sound.
    Subject DescribePalClip() {
        UseStandard(Standard::Pal);
        const fs::path pal =
            MakeClip(m_folder / "pal.avi", {.standard = Standard::Pal, .frames = 36, .sound = kStereoSound});
        return Describe("pal", pal, Standard::Pal);
    }

    /// The file of the campaign that `name` names, made on its own: each is made alike whatever was
    /// made before it, so that its rounds meet the same bytes in a test of their own.
    Subject DescribeFile(std::string_view name) {
        if (name == "ffmpeg") return DescribeFfmpegsClip();
        if (name == "two-sounds") return DescribeTwoSoundClip();
        // Two RIFF chunks, the second from frame 24 on.
        if (name == "ours") return DescribeOurs();
        if (name == "ours-behind") return DescribeOursBehind();
        if (name == "reference") return DescribeAReferenceCapture();
        if (name == "pal") return DescribePalClip();
        if (name == "ours-pal-riffs") {
            UseStandard(Standard::Pal);
            return Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal-riffs.avi"), Standard::Pal);
        }
        throw std::invalid_argument("No file of the campaign is named " + std::string(name));
    }

    std::vector<Subject> Subjects() {
        std::vector<Subject> subjects;
        for (const std::string_view name : kCampaignFiles) subjects.push_back(DescribeFile(name));
        UseStandard(Standard::Ntsc);
        return subjects;
    }

    /// Our PAL capture of frames with 32 kHz 12-bit sound, in five RIFF chunks, so that the super
    /// indexes have an entry for each.
    fs::path WriteTwelveBitPalCapture(const std::string& name) {
        constexpr int kFrames = 32;
        constexpr int kRate = 32000;
        Frames frames = MakeFrames({.standard = Standard::Pal, .frames = kFrames, .sound = kStereoSound});
        const Bytes stream = Ffmpeg(
            "-f lavfi -i \"aevalsrc=0.4*sin(1873*t)|0.3*sin(2531*t):s=32000\" "
            "-t 2 -f s16le -");
        ConstSampleSpan sound(reinterpret_cast<const std::int16_t*>(stream.data()), stream.size() / 2);
        for (int frame = 0; frame < kFrames; ++frame) {
            const std::size_t values = 2 * std::size_t(LockedFrameSamples(frame, kRate, Standard::Pal));
            InsertDvAudio(frames[frame], Standard::Pal, {.rate = kRate, .twelveBit = true},
                          sound.first(values));
            sound = sound.subspan(values);
        }
        return WriteAvi(name, frames, {.globals = DvStandardGlobals{Standard::Pal}, .riffLimit = 1'200'000});
    }

    /// How many RIFF chunks each subject's writer made.
    static std::ptrdiff_t RiffChunksOf(const std::string& name) {
        if (name == "ours-pal-riffs") return 5;
        return name.starts_with("ours") ? 2 : 1;
    }
};

// Zeros over most of idx1 beside damage elsewhere, and readings that give every frame of the file in
// its place, which the judge lets by.
class DamageBesideZeroedEntries : public DamageCampaign {
protected:
    /// The frame entries of ffmpeg's clip and its frames' places, and a copy to damage.
    void SetUp() override {
        DamageCampaign::SetUp();
        m_subject = DescribeFfmpegsClip();
        const std::size_t index = FindCode(m_subject.bytes, "idx1", FindCode(m_subject.bytes, "movi"));
        for (std::size_t at = index + 8; at + 16 <= m_subject.bytes.size(); at += 16) {
            if (AsText(m_subject.bytes).substr(at, 4) == "00dc") m_frameEntries.push_back(at);
        }
        m_frames = PlacesOf(m_subject, "00dc");
        m_file = m_subject.bytes;
    }

    /// Zeros over the entries from frame `first`'s up to frame `end`'s.
    void ZeroEntries(std::size_t first, std::size_t end) {
        std::fill(At(m_frameEntries[first]), At(m_frameEntries[end]), 0);
    }

    /// The entries that a row of a table zeros, from frame `first`'s up to frame `end`'s.
    struct ZeroedEntries {
        std::size_t first;
        std::size_t end;
    };

    /// Starts a row of a table on a fresh copy of the clip, with the entries it names zeroed.
    void StartARow(std::optional<ZeroedEntries> zeroed = std::nullopt) {
        m_file = m_subject.bytes;
        if (zeroed) ZeroEntries(zeroed->first, zeroed->end);
    }
    Bytes::iterator At(std::size_t place) { return m_file.begin() + static_cast<std::ptrdiff_t>(place); }

    Subject m_subject;
    std::vector<std::size_t> m_frameEntries;
    std::vector<std::uint64_t> m_frames;
    Bytes m_file;
};

/// The places of the frame entries of the `idx1` at `index`, those of the id `frameCode`, in the
/// index's order.
inline std::vector<std::size_t> FrameEntriesOfIdx1(const Bytes& bytes, std::size_t index,
                                                   std::string_view frameCode = "00dc") {
    std::vector<std::size_t> entries;
    const std::size_t end = std::min<std::size_t>(bytes.size(), index + 8 + U32(bytes, index + 4));
    for (std::size_t at = index + 8; at + 16 <= end; at += 16) {
        if (AsText(bytes).substr(at, 4) == frameCode) entries.push_back(at);
    }
    return entries;
}

/// Where the `idx1` at `index` holds the entry of `frame`: the first frame entry that names its
/// place, counted from the "movi" code of its movie list.
inline std::size_t Idx1SlotOf(const Bytes& bytes, std::size_t index, const Piece& movie, const Piece& frame) {
    const auto place = static_cast<std::uint32_t>(frame.position - movie.position - 8);
    std::size_t at = index + 8;
    while (AsText(bytes).substr(at, 4) != "00dc" || U32(bytes, at + 8) != place) at += 16;
    return at;
}

/// The standard indexes of the video stream in a capture, in the file's order.
inline std::vector<Piece> FrameIndexesOf(const Subject& subject) {
    std::vector<Piece> indexes;
    std::ranges::copy_if(subject.pieces, std::back_inserter(indexes),
                         [](const Piece& piece) { return piece.id == "ix00"; });
    return indexes;
}

}  // namespace vindral::test
