#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <set>

#include "dv/audio_timing.h"
#include "dv/frame_audio.h"
#include "platform/scoped_value.h"
#include "platform/text.h"
#include "tests/editor/engine/media/index_layouts.h"
#include "tests/editor/engine/media/media_fixture.h"
#include "tests/support/avi_damage.h"
#include "tests/support/plain_avi.h"

// Damage as failing disks, copies and other programs leave it, thrown at files of every kind that the
// editor opens, and judged against a plain reading of the damaged bytes. VINDRAL_DAMAGE_SEED and
// VINDRAL_DAMAGE_ROUND ("file/round") replay one round, and leave the damaged file as "damaged.avi"
// in the working folder.

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

/// Whether every byte that differs between the two lies in one of the ranges.
bool ChangedOnlyIn(const Bytes& whole, const Bytes& damaged, std::span<const ByteRange> ranges) {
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
std::string WhatNamesNothing(const PlainAvi& plain) {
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

HeaderPlaces PlacesInTheHeaders(const Bytes& bytes) {
    const std::size_t headerList = FindCode(bytes, "hdrl");
    const std::size_t movi = FindCode(bytes, "movi");
    return {.soundList = FindCode(bytes, "strl", FindCode(bytes, "strl") + 4),
            .behindTheHeaders = headerList + U32(bytes, headerList - 4),
            .movi = movi,
            .firstRecord = FindCode(bytes, "00db", movi)};
}

/// Where the chunks of one id start in the subject's file, in the file's order.
/// The places of `frames` once `bytes` bytes are put in at `at`: those behind it move that far.
std::vector<std::uint64_t> PlacesWithBytesPutIn(const std::vector<Piece>& frames, std::uint64_t at,
                                                std::uint64_t bytes) {
    std::vector<std::uint64_t> places;
    for (const Piece& frame : frames) places.push_back(frame.position + (frame.position > at ? bytes : 0));
    return places;
}

std::vector<std::uint64_t> PlacesOf(const Subject& subject, std::string_view id) {
    std::vector<std::uint64_t> places;
    for (const Piece& piece : subject.pieces) {
        if (piece.id == id) places.push_back(piece.position);
    }
    return places;
}

/// The chunks of the stream that `id` names, in the file's order.
std::vector<Piece> ChunksOf(const Subject& subject, std::string_view id) {
    std::vector<Piece> chunks;
    std::ranges::copy_if(subject.pieces, std::back_inserter(chunks),
                         [&](const Piece& piece) { return piece.id == id; });
    return chunks;
}

/// Puts `copy` into the file at `place`, inside the movie list, which grows to hold it with the RIFF
/// chunk around it.
void InsertIntoTheMovieList(Bytes& file, std::uint64_t place, const Bytes& copy, const Piece& movie,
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

ReadFrames ReadFramesOf(const fs::path& file) {
    const RecordingUi ui;
    CAVIThread engine;
    EXPECT_TRUE(engine.Open(file));
    ReadFrames read;
    for (int i = 0; i < engine.GetFrameCount(); ++i) read.places.push_back(engine.GetFramePosition(i));
    read.told = ui.Messages();
    return read;
}

class DamageCampaign : public MediaTest {
protected:
    static constexpr std::size_t kReferenceFrames = 40;

    /// A reference capture of NTSC frames with their sound, beside its data file.
    Subject DescribeAReferenceCapture(const std::string& name = "reference") {
        UseStandard(Standard::Ntsc);
        const Frames frames =
            MakeFrames({.frames = static_cast<int>(kReferenceFrames), .sound = kStereoSound});
        const fs::path reference = WriteAvi(name + ".avi", frames, {.reference = true});
        return Describe(name, reference, Standard::Ntsc, m_folder / (name + ".000"));
    }

    /// Where the entries of a reference capture's records stand in its idx1, in their order.
    static std::vector<std::size_t> RecordEntriesOf(const Subject& subject) {
        const std::size_t index = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
        std::vector<std::size_t> records;
        for (std::size_t at = index + 8; at + 16 <= index + 8 + U32(subject.bytes, index + 4); at += 16) {
            if (AsText(subject.bytes).substr(at, 4) == "00db") records.push_back(at);
        }
        return records;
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
        // stand and moved past it, is read or set aside. The format allows each reading, and the
        // reader is held to the one that it took, with every invariant.
        if (faults.empty()) return faults;
        for (const auto& [damagedIndexHeader, copyWrittenIn] :
             {std::pair(DamagedIndexHeader::ReadBySuperIndex, CopyWrittenIn::Read),
              std::pair(DamagedIndexHeader::Lost, CopyWrittenIn::SetAside),
              std::pair(DamagedIndexHeader::ReadBySuperIndex, CopyWrittenIn::SetAside)}) {
            PlainAvi other =
                ReadPlainly(bytes, subject.kind, std::nullopt, damagedIndexHeader, copyWrittenIn);
            const bool isOther =
                (damagedIndexHeader == DamagedIndexHeader::Lost || other.indexesReadBySuperIndex > 0) &&
                (copyWrittenIn == CopyWrittenIn::Read || other.copiesSetAside > 0);
            if (!isOther) continue;
            other = ReadingByTheReadersBase(engine, subject, bytes, std::move(other), damagedIndexHeader,
                                            copyWrittenIn);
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
        expect(static_cast<std::size_t>(frames) <= plain.MostFramesGiven(),
               Format("(b) %d frames, of %zu entries and %zu whole chunks", frames, plain.frameEntries.size(),
                      plain.frameChunks.size()));
        ExpectFramesInPlace(engine, plain, bytes, subject.kind, faults);
        ExpectFramesThatAnyIndexNames(engine, plain, bytes, faults);
        ExpectFramesOfZeroedRuns(engine, plain, bytes, faults);
        if (!subject.isReference()) ExpectNoFrameShownInAnothersStead(engine, plain, bytes, faults);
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
    std::vector<std::uint64_t> PlacesReadOf(const Bytes& bytes, const std::string& name) {
        const fs::path damaged = m_folder / (name + ".avi");
        WriteBytes(damaged, bytes);
        return ReadFramesOf(damaged).places;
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
                                            CopyWrittenIn copyWrittenIn = CopyWrittenIn::Read) {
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
        // The list's code, and its id and size in front of it.
        constexpr std::uint64_t kCode = 4;
        constexpr std::uint64_t kListHeader = 12;
        for (const std::uint64_t chunk :
             ChunksThatGive(bytes, subject.kind, plain, engine.GetFramePosition(0))) {
            // A code that lost bytes moved before the file's start is no place that a plain
            // reading counts from.
            if (chunk < kListHeader || chunk >= bytes.size()) continue;
            PlainAvi byTheReader =
                ReadPlainly(bytes, subject.kind, chunk - kCode, damagedIndexHeader, copyWrittenIn);
            const auto first = tellingOf(byTheReader);
            const bool isTheList = (first != byTheReader.frameEntries.end() && first->NamesAChunk()) ||
                                   AsText(bytes).substr(chunk - kListHeader, 4) == "LIST" ||
                                   EndOfTheChunksInFront(bytes, chunk - kListHeader) == chunk - kListHeader ||
                                   LossMovedTheListTo(bytes, plain, chunk - kListHeader);
            if (isTheList && named(byTheReader) > named(plain)) plain = std::move(byTheReader);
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
    /// sound.
    static void ExpectFramesInPlace(const CAVIThread& engine, const PlainAvi& plain, const Bytes& bytes,
                                    const PlainAviKind& kind, std::vector<std::string>& faults) {
        const std::ptrdiff_t frames = engine.GetFrameCount();
        // A record kept for bytes that can't be read between whole chunks, and a zeroed run's frame
        // whose header zeros took, are no whole chunks, but hold their places as much as the whole
        // ones that no entry names.
        std::ptrdiff_t unnamed =
            static_cast<std::ptrdiff_t>(plain.UnnamedFrameChunks() + plain.unreadFramesBetweenChunks);
        const std::set<std::uint64_t> whole(plain.frameChunks.begin(), plain.frameChunks.end());
        for (const ZeroedRun& run : plain.zeroedRuns) {
            unnamed += std::ranges::count_if(run.overwritten,
                                             [&](std::uint64_t frame) { return !whole.contains(frame); });
        }
        std::ptrdiff_t namesNothing = 0;
        std::ptrdiff_t last = -1;
        for (std::ptrdiff_t i = 0; i < std::ssize(plain.frameEntries); ++i) {
            const PlainEntry& entry = plain.frameEntries[i];
            // A record that can't be read, and a zero-sized entry that names no place, may have been
            // mended or dropped as much as an entry that names nothing.
            if (entry.named == Named::Nothing || entry.named == Named::NotRead || entry.namesNoPlace)
                ++namesNothing;
            if (!entry.NamesAChunk()) continue;
            const std::ptrdiff_t from = std::max(last + 1, i - namesNothing);
            const std::ptrdiff_t to = std::min(frames - 1, i + unnamed);
            const std::optional<std::uint64_t> moved = ChunkThatACopyMoved(bytes, plain, entry.chunk);
            const auto isTheEntrys = [&](std::uint64_t frame) {
                return frame == entry.position || frame == entry.writtenAgainAt || (moved && frame == *moved);
            };
            std::ptrdiff_t found = from;
            while (found <= to && !isTheEntrys(engine.GetFramePosition(found))) ++found;
            const auto& byStandardIndexes = plain.framesInTheStandardIndexesOrder;
            // The standard index's frame holds place i before the entry's own chunk found further on:
            // where idx1's neighbours were swapped, the first one's chunk is the reader's next frame,
            // and counting it there would leave the second entry no place to take.
            if (found > i && i > last && i < frames && i < std::ssize(byStandardIndexes) &&
                byStandardIndexes[i] == engine.GetFramePosition(i)) {
                last = i;
                continue;
            }
            if (found > to && i > last && i < frames && IsCopiedOverTheNext(plain, i) &&
                std::ranges::count(ChunksThatGive(bytes, kind, plain, engine.GetFramePosition(i)),
                                   ChunkBehind(plain, entry.chunk)) > 0) {
                last = i;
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
            // A copy written in at a chunk's place is read where the chunk that it moved is, as (c) has it.
            const std::optional<std::uint64_t> moved = ChunkThatACopyMoved(bytes, plain, chunk);
            const bool isRead = read.contains(chunk) || (moved && read.contains(*moved));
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
        for (const ZeroedRun& run : plain.zeroedRuns) {
            if (run.namedBeside > 0 || run.movedUpOver > 0) continue;
            const std::optional<std::uint64_t> before = placeOf(run.before);
            const std::optional<std::uint64_t> after = placeOf(run.after);
            // Whether `first`, the run's frames behind it and `last` stand in that order among the
            // frames read: the first of them that does not, or none.
            const auto firstNotInOrder =
                [&](std::optional<std::uint64_t> first,
                    std::optional<std::uint64_t> last) -> std::optional<std::uint64_t> {
                std::vector<std::uint64_t> order;
                if (first) order.push_back(*first);
                std::ranges::copy_if(run.frames, std::back_inserter(order), [&](std::uint64_t frame) {
                    return frame != first && std::ranges::find(run.copies, frame) == run.copies.end() &&
                           !isNamedAtItsPlace(frame);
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

    /// (k) An entry of `idx1` zeroed behind its id is no dropped frame, which would repeat the frame
    /// before, but one that zeros took: it stood for a chunk that no entry names. So where the file
    /// holds such an entry, a frame is shown again only as the other entries allow (where two of them
    /// name its chunk, where a writer's dropped frame repeats it, or where one that names nothing may
    /// have kept its place with it), not while a whole frame chunk that no entry names, and that is
    /// no copy of a frame shown, is never shown.
    static void ExpectNoFrameShownInAnothersStead(const CAVIThread& engine, const PlainAvi& plain,
                                                  const Bytes& bytes, std::vector<std::string>& faults) {
        if (std::ranges::none_of(plain.frameEntries, &PlainEntry::isZeroedBehindItsId)) return;
        std::map<std::uint64_t, std::size_t> shown;
        for (int i = 0; i < engine.GetFrameCount(); ++i) ++shown[engine.GetFramePosition(i)];
        std::map<std::uint64_t, std::size_t> named;
        std::size_t allowed = 0;
        for (const PlainEntry& entry : plain.frameEntries) {
            if (entry.NamesAChunk() && ++named[entry.chunk] > 1) ++allowed;
            allowed += entry.named == Named::Dropped && !entry.isZeroedBehindItsId;
            allowed += entry.named == Named::Nothing;
        }
        std::set<std::uint64_t> whole(plain.frameChunks.begin(), plain.frameChunks.end());
        whole.insert(plain.shiftedFrameChunks.begin(), plain.shiftedFrameChunks.end());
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
    /// in the entries' order, or in the file's, to which a reader may take entries out of order back.
    static void ExpectTheStreamsSound(const CAVIThread& engine, const Samples& sound, const PlainAvi& plain,
                                      const Bytes& bytes, std::vector<std::string>& faults) {
        const PlainSound inEntriesOrder = StreamSoundOf(plain, bytes);
        if (inEntriesOrder.samples.empty()) return;
        if (!engine.GetSourceInfo().hasAudioStream) {
            faults.push_back("(d) the sound stream is gone");
            return;
        }
        std::vector<std::string> differences = SoundDifferences(engine, sound, inEntriesOrder);
        if (!differences.empty() &&
            !SoundDifferences(engine, sound, StreamSoundInFileOrder(plain, bytes)).empty())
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

    std::vector<Subject> Subjects() {
        std::vector<Subject> subjects;
        subjects.push_back(DescribeFfmpegsClip());
        subjects.push_back(DescribeTwoSoundClip());

        const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
        // Two RIFF chunks, the second from frame 24 on.
        subjects.push_back(
            Describe("ours", WriteAvi("ours.avi", frames, {.riffLimit = 3'000'000}), Standard::Ntsc));
        subjects.push_back(
            Describe("ours-behind", EachIndexBehindItsRun(m_folder / "ours.avi"), Standard::Ntsc));
        const fs::path reference = WriteAvi("reference.avi", frames, {.reference = true});
        subjects.push_back(Describe("reference", reference, Standard::Ntsc, m_folder / "reference.000"));

        subjects.push_back(DescribePalClip());
        subjects.push_back(
            Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal-riffs.avi"), Standard::Pal));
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

// Whatever the damage, a reader gives every frame and sound that an index entry names, where it
// names it, adds none, and tells of the damage in the right words.
TEST_F(DamageCampaign, EveryDamageKeepsWhatTheFileHoldsWhole) {
    const std::uint64_t seed = DamageSeedFromEnvironment();
    const char* only = DamageRoundFromEnvironment();
    std::map<std::string, int> failedByFamily;
    for (const Subject& subject : Subjects()) {
        ASSERT_EQ(std::ranges::count(subject.pieces, "RIFF", &Piece::id), RiffChunksOf(subject.name));
        UseStandard(subject.standard);
        {
            SCOPED_TRACE(subject.name + " whole");
            const std::vector<std::string> faults = Judge(subject, subject.bytes, subject.name + "-whole");
            EXPECT_THAT(faults, testing::IsEmpty());
        }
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
    }
    EXPECT_THAT(failedByFamily, testing::IsEmpty());
}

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
// sound entries swapped side by side behind the run keep the index's order.
TEST_F(DamageCampaign, ASoundEntryMovedIntoAZeroedRunIsHeardInTheSlotItLeft) {
    const Subject subject = DescribeFfmpegsClip();
    UseStandard(subject.standard);
    const std::size_t index = FindCode(subject.bytes, "idx1");
    const auto entry = [&](Bytes& file, std::size_t i) {
        return file.begin() + static_cast<std::ptrdiff_t>(index + 8 + 16 * i);
    };
    for (const bool neighboursSwapped : {false, true}) {
        SCOPED_TRACE(neighboursSwapped ? "neighbours swapped behind the run" : "alone");
        Bytes file = subject.bytes;
        for (const std::size_t sound : {4, 61, 62})
            ASSERT_EQ(AsText(file).substr(index + 8 + 16 * sound, 4), "01wb");
        // Zeros from the id of the run's first entry on, as far as the id of the entry behind it.
        std::fill(entry(file, 16) + 2, entry(file, 58) + 2, std::uint8_t{0});
        if (neighboursSwapped) std::swap_ranges(entry(file, 61), entry(file, 62), entry(file, 62));
        std::swap_ranges(entry(file, 4), entry(file, 5), entry(file, 36));
        if (neighboursSwapped) {
            EXPECT_THAT(Judge(subject, file, "sound-moved-into-a-zeroed-run"), testing::IsEmpty());
        } else {
            ExpectReadAs(subject, file, subject.bytes, "sound-moved-into-a-zeroed-run");
        }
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
// walk finds; where garbage took a frame's header and its entry's size too, the entry still names
// the frame whose bytes fill its place between two whole chunks, and the frame is read there.
TEST_F(DamageCampaign, AnEntryWhoseSizeWasDamagedStillNamesTheFrameThatFillsItsPlace) {
    const Subject subject = DescribeFfmpegsClip();
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
    Bytes file = subject.bytes;
    const std::size_t index = FindCode(file, "idx1");
    std::vector<std::size_t> frameEntries;
    for (std::size_t entry = index + 8; entry < index + 8 + U32(file, index + 4); entry += 16) {
        if (AsText(file).substr(entry, 4) == "00dc") frameEntries.push_back(entry);
    }
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::mt19937 random(10);
    std::generate_n(at(frames[10] - 1'000), 2'000, [&] { return static_cast<std::uint8_t>(random()); });
    StoreLe<std::uint32_t>(&file[frameEntries[10] + 12], 0xa4018ac0);
    file.resize(frameEntries[12]);
    EXPECT_THAT(Judge(subject, file, "entry-of-a-damaged-size"), testing::IsEmpty());
    EXPECT_THAT(PlacesReadOf(file, "entry-of-a-damaged-size"), testing::ElementsAreArray(frames));
}

// Random bytes from a frame's size over its first bytes, its id whole, in a file cut in front of its
// index: the frame still fills its place up to the sound behind it, and a reader keeps it there, so
// that every later picture keeps its own sound, and counts it among the frames but not the whole
// ones. Where its id was taken too, or bytes lost inside it leave the chunk behind it nearer than a
// frame's length, the plain reading has no frame there to allow for.
TEST_F(DamageCampaign, AFrameWhoseSizeAndFirstBytesAreDamagedKeepsItsPlaceWhereTheIndexIsCutOff) {
    const Subject subject = DescribeTwoSoundClip();
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
    ASSERT_EQ(frames.size(), 45u);
    const std::uint64_t frame = frames[22];
    const struct {
        const char* what;
        std::uint64_t from;
        bool isIdDamaged = false;
        std::size_t bytesLost = 0;
        std::size_t mostFrames;
    } cases[] = {
        {"from the size", frame + 4, false, 0, 45},
        {"from the size, and 4 bytes lost from the middle", frame + 4, false, 4, 44},
        {"from the id", frame, true, 0, 44},
    };
    for (const auto& [what, from, isIdDamaged, bytesLost, mostFrames] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        file.resize(FindCode(file, "idx1"));
        std::mt19937 random(26);
        std::generate_n(at(from), frame + 2'520 - from, [&] { return static_cast<std::uint8_t>(random()); });
        if (isIdDamaged) file[frame] = 'x';
        file.erase(at(frame + 60'000), at(frame + 60'000 + bytesLost));
        EXPECT_EQ(ReadPlainly(file, subject.kind).MostFrames(), mostFrames);
        EXPECT_THAT(Judge(subject, file, "frame-of-a-damaged-size"), testing::IsEmpty());
        if (bytesLost != 0 || isIdDamaged) continue;
        const auto damaged = OpenDamaged(file, "frame-of-a-damaged-size-told");
        ASSERT_TRUE(damaged);
        EXPECT_THAT(PlacesReadOf(file, "frame-of-a-damaged-size-read"), testing::ElementsAreArray(frames));
        EXPECT_THAT(damaged->ui.Messages(),
                    testing::Contains(
                        testing::HasSubstr("The file was cut short. 44 whole frames were found in it.")));
    }
}

// Bytes lost inside a frame chunk of our capture move every chunk behind it back into the frame's
// bytes, and the standard indexes out of the places that the super indexes give. The frame's header
// is whole, and the next frame starts inside it: a plain reading counts both, so that a reader that
// keeps the damaged frame's place adds none, and one that adds a frame is still caught.
TEST_F(DamageCampaign, BytesLostInsideAFrameLeaveTheFrameBehindThemToBeCounted) {
    const Subject pal = DescribePalClip();
    UseStandard(Standard::Ntsc);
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
    } cases[] = {
        {"a block of 4 KB from the middle", ours, 18, 94'704, 4096},
        {"an odd number of bytes from near the start", ours, 1, 8956, 2493},
        {"two bytes behind the header", ours, 30, 8, 2},
        {"PAL, an odd number of bytes from the second half, the header's size halved", pal, 18, 133'132, 3468,
         true},
    };
    for (const auto& [what, subject, frame, from, bytes, isSizeHalved] : cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        std::vector<Piece> frameChunks;
        std::ranges::copy_if(subject.pieces, std::back_inserter(frameChunks),
                             [](const Piece& piece) { return piece.id.starts_with("00d"); });
        Bytes file = subject.bytes;
        const std::size_t size = frameChunks[frame].position + 4;
        if (isSizeHalved) StoreLe<std::uint32_t>(&file[size], U32(file, size) / 2);
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(frameChunks[frame].position + from);
        file.erase(first, first + static_cast<std::ptrdiff_t>(bytes));
        EXPECT_EQ(ReadPlainly(file, subject.kind).MostFrames(), frameChunks.size());
        EXPECT_THAT(Judge(subject, file, "lost-inside-a-frame"), testing::IsEmpty());
    }
    UseStandard(Standard::Ntsc);
}

// Bytes lost from inside a frame of our capture pull the next RIFF chunk's header, and the first
// frames of its movie list, in front of the end that the damaged list's size gives, which then leads
// into those frames: that list ends at the header, and the frames behind it are the next list's.
// Lost from the list's last frame, they leave its size running over that header, and the walk goes
// on at the header, not where the size leads. Bytes written twice leave that end inside the list's
// last frame, which an odd number of them moved to an odd place: the list still holds it whole. The
// damaged frame keeps its place, and every other frame is the whole file's, so each later picture
// still plays with its own sound. Lost over the next frame's header too, they leave that frame at
// its entry's place, unreadable, not the chunk behind the loss, which is the frame after it.
TEST_F(DamageCampaign, BytesLostOrWrittenTwiceInsideAFrameLeaveEveryListItsFrames) {
    const Subject ours = DescribeOurCaptureInTwoRiffs();
    const Subject behind = DescribeOursBehind();
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const struct {
        const char* what;
        const Subject& subject;
        std::size_t frame;
        /// From the chunk's header.
        std::size_t from;
        std::size_t bytes;
        bool isWrittenTwice = false;
        /// How much smaller the size of the frame before was made.
        std::uint32_t shorterBefore = 0;
        /// An entry of the last frame index deleted first, those behind it moved up.
        std::optional<std::size_t> missingFromTheLastIndex;
    } cases[] = {
        {"NTSC, an odd number of bytes from the first RIFF chunk's fifth frame", ours, 4, 79'269, 445},
        {"PAL, an even number of bytes from the second RIFF chunk's fourth frame", pal, 11, 95'164, 2494},
        {"PAL, an odd number of bytes from the second RIFF chunk's seventh frame", pal, 14, 16'448, 921},
        {"PAL, 12 KB from the third RIFF chunk's last frame, whose size then runs over the next header", pal,
         23, 64'592, 12'288},
        {"NTSC, an odd number of bytes of the eleventh frame written twice, indexes behind each run", behind,
         10, 75'787, 2965, true},
        // Lost from a frame's end on over the next frame's header, which leaves that frame's place
        // unreadable and the chunk behind the loss, of the frame after, inside its bytes.
        {"NTSC, 1,845 bytes from the first RIFF chunk's sixth frame over the next header", ours, 5, 119'000,
         1'845},
        {"NTSC, 1,845 bytes from the second RIFF chunk's second frame over the next header", ours, 25,
         119'008, 1'845},
        {"NTSC, 12,000 bytes from the second RIFF chunk's second frame into the next frame", ours, 25,
         110'000, 12'000},
        {"PAL, 1,845 bytes from the second RIFF chunk's seventh frame over its last frame's header", pal, 14,
         143'000, 1'845},
        {"NTSC, 1,845 bytes from the eleventh frame over the next header, indexes behind each run", behind,
         10, 119'001, 1'845},
        // The list then ends at the first RIFF chunk's idx1 inside the frame's bytes, and the walk
        // reads nothing from the shortened end of the frame before on.
        {"PAL, 48 KB from the first RIFF chunk's last frame, the size of the frame before 4 short", pal, 7,
         63'048, 49'152, false, 4},
        // An odd number of bytes lost over the first RIFF chunk's last frame header moves the second
        // RIFF chunk whole to odd places, its lists and indexes with it, and its index lacks an entry:
        // its movie list still holds each of its frames.
        {"NTSC, 2,671 bytes over the first RIFF chunk's last frame header, an entry of the last index gone",
         ours, 22, 117'735, 2'671, false, 0, 4},
    };
    for (const auto& [what, subject, frame, from, bytes, isWrittenTwice, shorterBefore,
                      missingFromTheLastIndex] : cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        std::vector<Piece> frameChunks;
        std::ranges::copy_if(subject.pieces, std::back_inserter(frameChunks),
                             [](const Piece& piece) { return piece.id.starts_with("00d"); });
        ASSERT_LT(frame, frameChunks.size());
        Bytes file = subject.bytes;
        if (shorterBefore != 0) {
            const std::size_t size = frameChunks[frame - 1].position + 4;
            StoreLe<std::uint32_t>(&file[size], U32(file, size) - shorterBefore);
        }
        if (missingFromTheLastIndex) {
            const auto index = std::ranges::find_if(subject.pieces | std::views::reverse,
                                                    [](const Piece& piece) { return piece.id == "ix00"; });
            ASSERT_NE(index, (subject.pieces | std::views::reverse).end());
            const std::uint32_t count = U32(file, index->position + 12);
            const auto entry = [&](std::size_t i) {
                return file.begin() + static_cast<std::ptrdiff_t>(index->position + 32 + i * 8);
            };
            std::copy(entry(*missingFromTheLastIndex + 1), entry(count), entry(*missingFromTheLastIndex));
            std::fill(entry(count - 1), entry(count), 0);
            StoreLe<std::uint32_t>(&file[index->position + 12], count - 1);
        }
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(frameChunks[frame].position + from);
        const auto end = first + static_cast<std::ptrdiff_t>(bytes);
        if (isWrittenTwice) {
            const Bytes twice(first, end);
            file.insert(end, twice.begin(), twice.end());
        } else {
            file.erase(first, end);
        }
        const auto [wholeFrames, wholeSound] = FramesAndSoundOf(subject.bytes, "whole");
        const auto damaged = OpenDamaged(file, "lost-inside-a-frame");
        ASSERT_TRUE(damaged);
        EXPECT_EQ(damaged->engine.GetFrameCount(), std::ssize(wholeFrames));
        if (damaged->engine.GetFrameCount() != std::ssize(wholeFrames)) continue;
        EXPECT_EQ(damaged->engine.GetFramePosition(static_cast<int>(frame)), frameChunks[frame].position);
        const bool tookTheNextHeader =
            !isWrittenTwice && frameChunks[frame].position + from + bytes > frameChunks[frame + 1].position;
        if (tookTheNextHeader) {
            EXPECT_EQ(damaged->engine.GetFramePosition(static_cast<int>(frame + 1)),
                      frameChunks[frame + 1].position);
        }
        const Frames read = FramesOf(damaged->engine);
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (i == frame || (tookTheNextHeader && i == frame + 1) || (shorterBefore != 0 && i + 1 == frame))
                continue;
            EXPECT_TRUE(read[i] == wholeFrames[i]) << "frame " << i;
        }
        EXPECT_TRUE(SoundOf(damaged->engine) == wholeSound);
        EXPECT_THAT(Judge(subject, file, "lost-inside-a-frame-judged"), testing::IsEmpty());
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

// A copy of a frame chunk put into the third RIFF chunk's movie list, no size grown, moves every later
// RIFF chunk; with the fourth one's id damaged, the third movie list runs over its header, and its
// standard index keeps the base of its old place: each entry names the chunk in front of its own.
// Its frames are read where its RIFF chunk moved them, each once and in its place.
TEST_F(DamageCampaign, AStandardIndexMovedWithItsRiffChunkWhoseIdIsDamagedNamesItsOwnFrames) {
    const Subject subject = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours.avi"), Standard::Pal);
    UseStandard(Standard::Pal);
    std::vector<Piece> riffs;
    std::ranges::copy_if(subject.pieces, std::back_inserter(riffs),
                         [](const Piece& piece) { return piece.id == "RIFF"; });
    ASSERT_EQ(riffs.size(), 5u);
    std::vector<Piece> thirdsFrames;
    std::ranges::copy_if(subject.pieces, std::back_inserter(thirdsFrames), [&](const Piece& piece) {
        return piece.id == "00db" && riffs[2].position < piece.position && piece.position < riffs[3].position;
    });
    ASSERT_GE(thirdsFrames.size(), 4u);
    Bytes file = subject.bytes;
    const auto copied = file.begin() + static_cast<std::ptrdiff_t>(thirdsFrames[0].position);
    const Bytes copy(
        copied, copied + static_cast<std::ptrdiff_t>(thirdsFrames[1].position - thirdsFrames[0].position));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(thirdsFrames[3].position), copy.begin(),
                copy.end());
    file[riffs[3].position + copy.size() + 3] = 'D';
    EXPECT_THAT(Judge(subject, file, "riff-moved"), testing::IsEmpty());
    UseStandard(Standard::Ntsc);
}

// Our PAL capture keeps the sound of each RIFF chunk in one chunk. Bytes lost or written twice in
// front of the last RIFF chunk move its sound chunk to an odd place, where no entry names it: the
// stream's sound is whole only up to there, and a reader that finds the moved chunk plays it too.
// Lost from the standard index in front of it, they leave the sound's standard index over the
// index's last entries, one of which names the sound chunk of that RIFF chunk by its place and size:
// that chunk of the sound's id, of no frame's size, is no frame, and the frames get none more.
TEST_F(DamageCampaign, ASoundChunkMovedToAnOddPlaceIsOneThatNoEntryNames) {
    const Subject subject = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours.avi"), Standard::Pal);
    UseStandard(Standard::Pal);
    const auto lastRiff = std::ranges::find(subject.pieces | std::views::reverse, "RIFF", &Piece::id);
    ASSERT_NE(lastRiff, std::ranges::rend(subject.pieces));
    const std::uint64_t riff = lastRiff->position;
    const struct {
        const char* what;
        std::uint64_t from;
        std::uint64_t bytes;
        bool isLost;
    } cases[] = {
        {"19 bytes in front of the RIFF chunk written twice", riff - 19, 19, false},
        {"a byte of the RIFF chunk's frames lost", riff + 1000, 1, true},
        {"1515 bytes of the RIFF chunk's frames lost", riff + 2000, 1515, true},
        {"40 bytes of the standard index in front of the RIFF chunk lost", riff - 82, 40, true},
    };
    for (const auto& [what, from, bytes, isLost] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(from);
        const auto end = first + static_cast<std::ptrdiff_t>(bytes);
        if (isLost) {
            file.erase(first, end);
        } else {
            const Bytes twice(first, end);
            file.insert(end, twice.begin(), twice.end());
        }
        EXPECT_FALSE(StreamSoundOf(ReadPlainly(file, subject.kind), file).isWhole);
        EXPECT_THAT(Judge(subject, file, "ours-pal-moved"), testing::IsEmpty());
    }
}

// The headers hold chunks of no stream's id, such as the main header, and the filler that keeps room
// for the sound's super index gives the sound's id with a size of 0: neither is a chunk of the movie
// lists that no entry names, so the sound of each whole file is all of its stream's, and judged so.
TEST_F(DamageCampaign, TheSoundOfAWholeFileIsAllOfItsStream) {
    for (const Subject& subject : Subjects()) {
        SCOPED_TRACE(subject.name);
        const PlainAvi plain = ReadPlainly(subject.bytes, subject.kind);
        EXPECT_THAT(plain.damagedChunks, testing::IsEmpty());
        EXPECT_EQ(plain.UnnamedSoundChunks(), 0u);
        const PlainSound sound = StreamSoundOf(plain, subject.bytes);
        EXPECT_TRUE(sound.isWhole);
        std::size_t samples = 0;
        for (const PlainEntry& entry : plain.soundEntries) samples += entry.size / 2;
        EXPECT_EQ(sound.samples.size(), samples);
        EXPECT_GT(samples, 0u);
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
    } cases[] = {
        {"ffmpeg's, entries of frames 17 to 36", [this] { return DescribeFfmpegsClip(); }, 45, 17, 37, 36,
         600, 2'600, std::nullopt},
        {"PAL, entries of frames 3 to 34, frame 4's size 0", [this] { return DescribePalClip(); }, 36, 3, 35,
         30, 3'376, 337, 4},
        {"two sounds, entries of frames 11 to 41, a sound's id damaged behind frame 28",
         [this] { return DescribeTwoSoundClip(); }, 45, 11, 42, 12, 600, 2'600, std::nullopt, 28},
        {"ffmpeg's, entries of frames 29 to 42, frame 23's entry missing",
         [this] { return DescribeFfmpegsClip(); }, 45, 29, 43, 32, 803, 972, std::nullopt, std::nullopt, 23},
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
    };
    for (const auto& [what, describe, count, zeroedFrom, zeroedTo, overwritten, zerosInFront, zerosInto,
                      sizeLost, soundIdLostBehind, entryMissing, chunkPutInFront, keepsItsId] : cases) {
        SCOPED_TRACE(what);
        const Subject subject = describe();
        const std::size_t index = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
        std::vector<std::size_t> frameEntries;
        for (std::size_t at = index + 8; at + 16 <= subject.bytes.size(); at += 16) {
            if (AsText(subject.bytes).substr(at, 4) == "00dc") frameEntries.push_back(at);
        }
        const std::vector<std::uint64_t> frames = PlacesOf(subject, "00dc");
        ASSERT_EQ(frames.size(), count);
        Bytes file = subject.bytes;
        const auto zero = [&](std::uint64_t from, std::uint64_t to) {
            std::fill(file.begin() + static_cast<std::ptrdiff_t>(from),
                      file.begin() + static_cast<std::ptrdiff_t>(to), 0);
        };
        zero(frameEntries[zeroedFrom] + (sizeLost ? 8 : 0), frameEntries[zeroedTo]);
        zero(frames[overwritten] - zerosInFront, frames[overwritten] + zerosInto);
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
            const Piece& copied = ChunksOf(m_subject, "00dc")[10];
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

// A frame entry of size 0 swapped with the next stands out of order at a whole chunk that no entry
// names: it lost its size, and names that chunk. That is damage, which a reader may tell of.
TEST_F(DamageCampaign, AnEntryThatLostItsSizeMayBeTold) {
    const Subject subject = DescribeFfmpegsClip();
    std::vector<std::size_t> frameEntries;
    const std::size_t index = FindCode(subject.bytes, "idx1", FindCode(subject.bytes, "movi"));
    for (std::size_t at = index + 8; at + 16 <= subject.bytes.size(); at += 16) {
        if (AsText(subject.bytes).substr(at, 4) == "00dc") frameEntries.push_back(at);
    }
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
        const std::uint32_t place = static_cast<std::uint32_t>(frames[frame].position - movie->position - 8);
        std::size_t at = index + 8;
        while (AsText(subject.bytes).substr(at, 4) != "00dc" || U32(subject.bytes, at + 8) != place) at += 16;
        return at;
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

// A copy of frame 12 put in where the second RIFF chunk's first sound chunk stood moves every chunk
// behind it, so the sound's standard index names the copy's place, and the super index names no
// frame index of that chunk any more: its frames are the movie list's. The copy is none of them,
// though an index of another stream names it, whether the lists grew to hold it or the movie
// list's size ends inside it.
TEST_F(DamageCampaign, ACopyOfAFrameAtASoundChunksPlaceIsNoFrame) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> sounds = ChunksOf(subject, "01wb");
    ASSERT_EQ(frames.size(), 40u);
    std::vector<Piece> movies;
    std::ranges::copy_if(subject.pieces, std::back_inserter(movies),
                         [](const Piece& piece) { return piece.type == "movi"; });
    const std::vector<Piece> riffs = ChunksOf(subject, "RIFF");
    ASSERT_EQ(movies.size(), 2u);
    ASSERT_FALSE(sounds.empty());
    const Piece& sound = sounds.front();
    ASSERT_GT(sound.position, movies[1].position);
    for (const bool isTheListShort : {false, true}) {
        SCOPED_TRACE(isTheListShort ? "the movie list's size ends inside the copy" : "the lists grown");
        Bytes file = subject.bytes;
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[12].position),
                         file.begin() + static_cast<std::ptrdiff_t>(frames[12].end()));
        InsertIntoTheMovieList(file, sound.position, copy, movies[1], riffs[1]);
        if (isTheListShort) {
            StoreLe<std::uint32_t>(
                &file[movies[1].position + 4],
                static_cast<std::uint32_t>(sound.position + 5000 - movies[1].position - 8));
        }
        EXPECT_THAT(Judge(subject, file, "copy-at-a-sound-chunk"), testing::IsEmpty());

        EXPECT_THAT(PlacesReadOf(file, "copy-at-a-sound-chunk"),
                    testing::ElementsAreArray(PlacesWithBytesPutIn(frames, sound.position, copy.size())));
    }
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
        const std::uint32_t place = static_cast<std::uint32_t>(frames[frame].position - movie->position - 8);
        std::size_t at = index + 8;
        while (AsText(subject.bytes).substr(at, 4) != "00dc" || U32(subject.bytes, at + 8) != place) at += 16;
        return at;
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

// A copy of a later frame inserted in front of an earlier one, between that frame and the chunk
// before it, moves every chunk behind it from where the standard indexes name it, the copied frame
// too. The copy is the earlier of the two alike and no entry names it: it shows no moment of its
// own, and a reader gives the file's own frames, each with its sound.
TEST_F(DamageCampaign, ACopyInsertedInFrontOfItsOriginalIsNoFrame) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    ASSERT_GT(frames.size(), 16u);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    const auto riff = std::ranges::find(subject.pieces, "RIFF", &Piece::id);
    ASSERT_NE(movie, subject.pieces.end());
    for (const auto& [copied, inFrontOf] : {std::pair<std::size_t, std::size_t>{16, 8}, {20, 16}}) {
        SCOPED_TRACE(Format("a copy of frame %zu in front of frame %zu", copied, inFrontOf));
        const std::uint64_t place = frames[inFrontOf - 1].end();
        ASSERT_LT(place, frames[inFrontOf].position);
        Bytes file = subject.bytes;
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[copied].position),
                         file.begin() + static_cast<std::ptrdiff_t>(frames[copied].end()));
        InsertIntoTheMovieList(file, place, copy, *movie, *riff);
        EXPECT_THAT(Judge(subject, file, "copy-in-front"), testing::IsEmpty());

        const fs::path damaged = m_folder / "copy-in-front.avi";
        WriteBytes(damaged, file);
        EXPECT_THAT(ReadFramesOf(damaged).places,
                    testing::ElementsAreArray(PlacesWithBytesPutIn(frames, place, copy.size())));
    }
}

// Zeros over the entries of the second RIFF chunk's frame index leave a run of zero-sized entries
// that stood for every frame of that chunk's movie list, and a copy of one of those frames, put in
// at a frame's place in a later RIFF chunk, is named by that chunk's index. The run's frame is no
// copy though the later one's entry names it: the run stood for it, and each of its frames is read
// once, in its order.
TEST_F(DamageCampaign, AFrameThatZeroedStandardIndexEntriesStoodForIsNoCopyOfALaterNamedFrame) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> riffs = ChunksOf(subject, "RIFF");
    std::vector<Piece> movies;
    std::ranges::copy_if(subject.pieces, std::back_inserter(movies),
                         [](const Piece& piece) { return piece.type == "movi"; });
    ASSERT_GE(movies.size(), 3u);
    const std::size_t index = FindCode(subject.bytes, "ix00", movies[1].position);
    ASSERT_LT(index, movies[2].position);
    const std::uint32_t count = U32(subject.bytes, index + 12);
    std::vector<std::size_t> run;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].position > movies[1].position && frames[i].position < index) run.push_back(i);
    }
    ASSERT_EQ(run.size(), count);
    const std::size_t copied = run[run.size() / 2];
    const auto place = std::ranges::find_if(
        frames, [&](const Piece& frame) { return frame.position > movies[2].position + frames[0].size * 3; });
    ASSERT_NE(place, frames.end());

    Bytes file = subject.bytes;
    std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(index + 32), 8 * count, std::uint8_t{0});
    const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[copied].position),
                     file.begin() + static_cast<std::ptrdiff_t>(frames[copied].end()));
    InsertIntoTheMovieList(file, place->position, copy, movies[2], riffs[2]);
    EXPECT_THAT(Judge(subject, file, "copy-of-a-run"), testing::IsEmpty());

    const std::vector<std::uint64_t> read = PlacesReadOf(file, "copy-of-a-run");
    std::vector<std::uint64_t> ofTheRun;
    std::ranges::copy_if(read, std::back_inserter(ofTheRun), [&](std::uint64_t frame) {
        return frame >= frames[run.front()].position && frame <= frames[run.back()].position;
    });
    std::vector<std::uint64_t> expected;
    for (const std::size_t i : run) expected.push_back(frames[i].position);
    EXPECT_THAT(ofTheRun, testing::ElementsAreArray(expected));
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
        const std::uint32_t place = static_cast<std::uint32_t>(frames[frame].position - movie->position - 8);
        std::size_t at = index + 8;
        while (AsText(subject.bytes).substr(at, 4) != "00dc" || U32(subject.bytes, at + 8) != place) at += 16;
        return at;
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
// adds none.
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
    constexpr std::size_t kUnreadRecords = 3;
    constexpr std::size_t kFirstLostEntry = 8;
    constexpr std::size_t kLostEntries = 5;

    Bytes file = subject.bytes;
    const auto begin = [&](std::uint64_t at) { return file.begin() + static_cast<std::ptrdiff_t>(at); };
    std::fill(begin(records[beforeSound - kUnreadRecords].position + 4), begin(sound->position + 72),
              std::uint8_t{0});
    const std::uint64_t lost = index->position + 8 + 16 * kFirstLostEntry;
    for (std::uint64_t at = lost; at < lost + 16 * kLostEntries; ++at)
        file[at] = static_cast<std::uint8_t>(0x80 | (at * 37 % 127));

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    EXPECT_EQ(plain.frameChunks.size(), kReferenceFrames - kUnreadRecords);
    EXPECT_EQ(plain.frameEntries.size(), kReferenceFrames - kLostEntries);
    EXPECT_EQ(plain.MostFrames(), kReferenceFrames);
    EXPECT_THAT(Judge(subject, file, "reference-unread"), testing::IsEmpty());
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

// In our capture, the first standard index's entries of frames 7 and 20 swapped, and the size of
// the one that now names frame 7 and the two entries behind it garbled. That entry takes the frame
// at its place, out of order, which no room that the list leaves gives to the gap in front of it as
// a frame that the index dropped: neither a copy of a frame put behind the index in the first movie
// list, which shows no moment of its own and takes no frame's place, nor the chunk of an entry that
// was deleted, which goes back to its own place. Every picture then stands where the entries put
// it, with its sound.
TEST_F(DamageCampaign, AnEntryWhoseSizeIsGarbledTakesItsFrameOutOfOrderAndACopyTakesNoFramesPlace) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const Subject subject =
        Describe("ours", WriteAvi("ours.avi", frames, {.riffLimit = 3'000'000}), Standard::Ntsc);
    constexpr std::size_t kEntries = 32;
    constexpr std::size_t kEntryBytes = 8;
    constexpr std::size_t kCount = 12;
    constexpr std::size_t kBase = 20;
    const std::size_t index = FindCode(subject.bytes, "ix00");
    const auto entry = [&](std::size_t i) { return index + kEntries + kEntryBytes * i; };
    const std::uint64_t base =
        U32(subject.bytes, index + kBase) + (std::uint64_t{U32(subject.bytes, index + kBase + 4)} << 32);
    const auto at = [](std::size_t place) { return static_cast<std::ptrdiff_t>(place); };
    Bytes swapped = subject.bytes;
    std::swap_ranges(swapped.begin() + at(entry(7)), swapped.begin() + at(entry(7) + kEntryBytes),
                     swapped.begin() + at(entry(20)));
    std::uint32_t noise = 0x2545f491;
    for (std::size_t place = entry(20) + 5; place <= entry(20) + 22; ++place) {
        noise = noise * 1664525 + 1013904223;
        swapped[place] = static_cast<std::uint8_t>(noise >> 24);
    }
    const std::uint32_t indexBytes = U32(swapped, index + 4);
    const auto copyBehindTheIndex = [&](Bytes& file) {
        const std::uint64_t copied = base + U32(subject.bytes, entry(21)) - 8;
        ASSERT_EQ(AsText(file).substr(copied, 4), "00db");
        const Bytes copy(file.begin() + at(copied), file.begin() + at(copied + 8 + frames[21].size()));
        file.insert(file.begin() + at(index + 8 + indexBytes), copy.begin(), copy.end());
    };
    const auto deleteEntry16 = [&](Bytes& file) {
        std::copy(file.begin() + at(entry(17)), file.begin() + at(index + 8 + indexBytes),
                  file.begin() + at(entry(16)));
        std::fill_n(file.begin() + at(index + 8 + indexBytes - kEntryBytes), kEntryBytes, std::uint8_t{0});
        StoreLe<std::uint32_t>(&file[index + kCount], U32(file, index + kCount) - 1);
    };
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"a copy of frame 21 behind the index", copyBehindTheIndex},
        {"entry 16 deleted", deleteEntry16},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        Bytes file = swapped;
        damage(file);
        EXPECT_THAT(Judge(subject, file, "ours-swapped"), testing::IsEmpty());
        const auto damaged = OpenDamaged(file, "ours-swapped");
        ASSERT_TRUE(damaged);
        CAVIThread& engine = damaged->engine;
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(frames));
        const Frames read = FramesOf(engine);
        for (std::size_t i = 0; i < read.size(); ++i) {
            const std::size_t shown = i == 7 ? 20 : i == 20 ? 7 : i;
            EXPECT_TRUE(read[i] == frames[shown]) << i;
        }
    }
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

/// The standard indexes of the video stream in a capture, in the file's order.
std::vector<Piece> FrameIndexesOf(const Subject& subject) {
    std::vector<Piece> indexes;
    std::ranges::copy_if(subject.pieces, std::back_inserter(indexes),
                         [](const Piece& piece) { return piece.id == "ix00"; });
    return indexes;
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

// Zeros over the first RIFF chunk's idx1 header end the chunks of its movie list there: the next RIFF
// chunk's header behind them begins a list of its own, whose frames its own index names, also where
// filler inserted in front of that index moved it from the place that the super index gives.
TEST_F(DamageCampaign, ZerosOverTheFirstRiffChunksIndexEndItsMovieListBeforeTheNextRiffChunk) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const std::size_t movie = FindCode(subject.bytes, "movi");
    const std::size_t index = FindCode(subject.bytes, "idx1", movie);
    const std::size_t lastIndex = FindCode(subject.bytes, "ix00", FindCode(subject.bytes, "AVIX"));
    const auto zeroed = [&](std::size_t junk) {
        Bytes file = subject.bytes;
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(index), 52, std::uint8_t{0});
        if (junk == 0) return file;
        Bytes filler(junk + 8, 0);
        std::copy_n("JUNK", 4, filler.begin());
        StoreLe<std::uint32_t>(&filler[4], static_cast<std::uint32_t>(junk));
        const std::size_t riff = FindCode(file, "AVIX") - 8;
        const std::size_t list = FindCode(file, "movi", riff) - 8;
        for (const std::size_t size : {riff + 4, list + 4})
            StoreLe<std::uint32_t>(&file[size], U32(file, size) + static_cast<std::uint32_t>(filler.size()));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(lastIndex), filler.begin(), filler.end());
        return file;
    };
    for (const std::size_t junk : {std::size_t{0}, std::size_t{3726}}) {
        SCOPED_TRACE(Format("%zu bytes of filler in front of the last index", junk));
        EXPECT_THAT(Judge(subject, zeroed(junk), "ours-zeroed-idx1"), testing::IsEmpty());
    }
}

TEST_F(DamageCampaign, ACopyOfAnIndexDamagedAfterItIsNoIndexOfTheRiffChunkItStandsIn) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_EQ(frameIndexes.size(), 2u);
    const Piece& first = frameIndexes[0];
    const Piece& second = frameIndexes[1];
    const auto copyOfTheFirst = [&](std::size_t copiedEntry) {
        Bytes file = subject.bytes;
        const auto begin = subject.bytes.begin() + static_cast<std::ptrdiff_t>(first.position);
        const Bytes copy(begin, begin + static_cast<std::ptrdiff_t>(first.end() - first.position));
        const std::uint64_t entry = first.position + 32 + 8 * copiedEntry;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(entry), 8,
                    file.begin() + static_cast<std::ptrdiff_t>(entry + 8));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(second.position), copy.begin(), copy.end());
        return file;
    };
    for (const std::size_t copiedEntry : {std::size_t{0}, std::size_t{15}, std::size_t{22}}) {
        SCOPED_TRACE(Format("entry %zu copied over the next", copiedEntry));
        EXPECT_THAT(Judge(subject, copyOfTheFirst(copiedEntry), "ours-copy"), testing::IsEmpty());
    }
}

// A whole copy of the first RIFF chunk's frame index put in among its frames, the lists grown, moves
// the index that it copies away from the place that the super index gives, and zeros then took that
// index's chunk id, its base and its first entries. The copy names the chunks in front of it; the
// index names none, its zeroed entries dropped frames that name no place. Read beside the copy, it
// gave the chunk's last frame again for each of them.
TEST_F(DamageCampaign, AZeroedIndexBesideACopyOfItGivesNoFrameOfItsRiffChunkAgain) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_EQ(frameIndexes.size(), 2u);
    const Piece& index = frameIndexes[0];
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    const auto riff = std::ranges::find(subject.pieces, "RIFF", &Piece::id);
    const std::uint32_t count = U32(subject.bytes, index.position + 12);
    const auto at = [&](std::uint64_t place) {
        return subject.bytes.begin() + static_cast<std::ptrdiff_t>(place);
    };
    const Bytes copy(at(index.position), at(index.end()));
    for (const std::uint32_t zeroed : {5u, count}) {
        SCOPED_TRACE(Format("%u entries zeroed", zeroed));
        Bytes file = subject.bytes;
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(index.position + 16), 16 + 8 * zeroed,
                    std::uint8_t{0});
        InsertIntoTheMovieList(file, frames[4].position, copy, *movie, *riff);
        EXPECT_THAT(Judge(subject, file, "ours-zeroed-beside-a-copy"), testing::IsEmpty());
        const std::vector<std::uint64_t> read = PlacesReadOf(file, "ours-zeroed-beside-a-copy");
        EXPECT_EQ(read.size(), frames.size());
        EXPECT_EQ(std::set<std::uint64_t>(read.begin(), read.end()).size(), read.size());
    }
}

// Zeros over a standard index take its first entry's size and its second's offset, with the low
// byte of that one's size, and then the first entry is swapped with the third. The first entry names
// the third frame's chunk whole; the second names nothing; the third, of size 0, names the first
// frame's chunk out of the order that the entries around it keep. It is no dropped frame but that
// chunk's entry that lost its size, and the second stands for the chunk between, which no entry
// names: each of the three frames is read once, in the entries' order, as the swap has it. Read as a
// dropped frame, the third repeats the second's, and a frame is lost with a frame shown twice.
TEST_F(DamageCampaign, AZeroSizedEntrySwappedBesideOneThatLostItsOffsetGivesItsOwnChunk) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_FALSE(frameIndexes.empty());
    constexpr std::size_t kFirstEntry = 32;
    constexpr std::size_t kEntryBytes = 8;
    const struct {
        const char* what;
        std::size_t index;
    } cases[] = {
        {"in the first standard index", 0},
        {"in the last standard index", frameIndexes.size() - 1},
    };
    for (const auto& [what, index] : cases) {
        SCOPED_TRACE(what);
        const Piece& damaged = frameIndexes[index];
        const std::size_t count = U32(subject.bytes, damaged.position + 12);
        ASSERT_GE(count, 4u);
        // The frames that the index names follow its base in the file's order.
        const std::uint64_t base = LoadLe<std::uint64_t>(&subject.bytes[damaged.position + 20]);
        const auto first = std::ranges::find_if(frames, [&](const Piece& frame) {
            return frame.position + 8 == base + U32(subject.bytes, damaged.position + kFirstEntry);
        });
        ASSERT_NE(first, frames.end());
        const std::size_t frame = static_cast<std::size_t>(first - frames.begin());

        Bytes file = subject.bytes;
        const auto entry = [&](std::size_t i) {
            return file.begin() +
                   static_cast<std::ptrdiff_t>(damaged.position + kFirstEntry + i * kEntryBytes);
        };
        std::fill(entry(0) + 4, entry(1) + 5, std::uint8_t{0});
        std::swap_ranges(entry(0), entry(1), entry(2));

        EXPECT_THAT(Judge(subject, file, "ours-behind-swapped-and-zeroed"), testing::IsEmpty());
        std::vector<std::uint64_t> expected;
        for (const Piece& piece : frames) expected.push_back(piece.position);
        std::swap(expected[frame], expected[frame + 2]);
        const fs::path path = m_folder / "ours-behind-swapped-and-zeroed.avi";
        WriteBytes(path, file);
        const ReadFrames read = ReadFramesOf(path);
        EXPECT_THAT(read.places, testing::ElementsAreArray(expected));
        EXPECT_THAT(read.told, testing::Not(testing::IsEmpty()));
    }
}

// Bytes written twice over the start of a standard index leave a whole copy of that start behind
// it, inside the entries that the index's size and count still cover: those bytes are the copy's,
// and the frames of the run that its lost entries named are read from the movie list, not a frame
// of the copy's header given for one of them, nor a dropped frame made of its zeros.
TEST_F(DamageCampaign, BytesWrittenTwiceOverAStandardIndexsStartAreNoEntriesOfIt) {
    const Subject behind = DescribeOursBehind();
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const struct {
        const Subject& subject;
        std::size_t index;
        std::uint64_t bytes;
    } cases[] = {
        // The copy starts at an entry: the header's id and size read as one.
        {pal, 2, 56},
        // The copy starts inside an entry's size, and its base's zeros read as an entry of size 0.
        {pal, 2, 52},
        // The index's header alone: none of its entries is its own.
        {behind, 4, 32},
        // Its header and the first entries' places, the copy's zeros a place where no chunk of the
        // stream starts: no writer's dropped frame but an entry that lost its size, so that each
        // chunk of the RIFF chunk's movie list is read once, the last one too.
        {pal, 2, 20},
        {pal, 2, 28},
    };
    for (const auto& [subject, index, bytes] : cases) {
        SCOPED_TRACE(Format("%s: %llu bytes of index %zu", subject.name.c_str(),
                            static_cast<unsigned long long>(bytes), index));
        UseStandard(subject.standard);
        const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
        ASSERT_LT(index, frameIndexes.size());
        Bytes file = subject.bytes;
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(frameIndexes[index].position);
        const Bytes twice(first, first + static_cast<std::ptrdiff_t>(bytes));
        file.insert(first + static_cast<std::ptrdiff_t>(bytes), twice.begin(), twice.end());
        EXPECT_THAT(Judge(subject, file, "ours-index-twice"), testing::IsEmpty());
    }
}

// Bytes written twice inside the entries of a frame index that ends its movie list move the RIFF
// chunks behind it, and with them the last entry that its count, one more, gives past its size: the
// list's end, where no chunk follows, is not where the index ends. Its entries name the frames of its
// run, one of them twice, and the frames of the moved RIFF chunks, whose indexes are lost, are read
// from their movie lists.
TEST_F(DamageCampaign, BytesWrittenTwiceInsideAFrameIndexAtItsListsEndLeaveTheEntriesOfItsCount) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 2u);
    const Piece& index = frameIndexes[1];
    Bytes file = subject.bytes;
    ASSERT_EQ(AsText(file).substr(index.end(), 4), "RIFF");
    StoreLe<std::uint32_t>(&file[index.position + 12], U32(file, index.position + 12) + 1);
    // The fourth entry's size and the fifth's place.
    const auto twice = file.begin() + static_cast<std::ptrdiff_t>(index.position + 32 + 3 * 8 + 4);
    const Bytes copy(twice, twice + 8);
    file.insert(twice + 8, copy.begin(), copy.end());
    EXPECT_THAT(Judge(subject, file, "ours-pal-entries-twice"), testing::IsEmpty());
}

// Zeros over the header and first blocks of a frame in the fourth RIFF chunk, and a filler put
// in behind it, the lists grown, move the indexes of the fourth and fifth RIFF chunks from where the
// super index names them. The fourth chunk's own index still names its frames, the one whose header
// zeros took among them; the fifth's keeps its old base and names a place in the fourth, so the
// fifth chunk's frame is its movie list's. With an entry of the first chunk's index missing too,
// that frame is the movie list's. Each frame is read once, in its place, and the judge allows
// exactly the file's frames: a reader that gives one of them twice gives one too many.
TEST_F(DamageCampaign, EachRiffChunksFramesAreGivenByItsOwnIndexOrByItsMovieList) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> riffs = ChunksOf(subject, "RIFF");
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    std::vector<Piece> movies;
    std::ranges::copy_if(subject.pieces, std::back_inserter(movies),
                         [](const Piece& piece) { return piece.type == "movi"; });
    ASSERT_EQ(frames.size(), 32u);
    ASSERT_EQ(movies.size(), 5u);
    ASSERT_EQ(frameIndexes.size(), 5u);
    // The sixth of the fourth RIFF chunk's seven frames.
    const Piece& zeroed = frames[29];
    ASSERT_GT(zeroed.position, riffs[3].position);
    ASSERT_LT(frames[30].position, riffs[4].position);
    Bytes filler(212, 0);
    std::ranges::copy(std::string_view("JUNK"), filler.begin());
    StoreLe<std::uint32_t>(&filler[4], static_cast<std::uint32_t>(filler.size() - 8));

    for (const bool isAnEntryMissing : {false, true}) {
        SCOPED_TRACE(isAnEntryMissing ? "an entry of the first index missing" : "every entry there");
        Bytes file = subject.bytes;
        // From the end of the frame before, over the header and the first blocks, as a bad sector.
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(zeroed.position - 1436), 3886, 0);
        if (isAnEntryMissing) {
            // The entries behind the fourth move up, and the last place is left empty.
            const Piece& first = frameIndexes[0];
            const std::uint32_t count = U32(file, first.position + 12);
            const auto entry = [&](std::uint32_t i) {
                return file.begin() + static_cast<std::ptrdiff_t>(first.position + 32 + 8 * i);
            };
            std::copy(entry(4), entry(count), entry(3));
            std::fill(entry(count - 1), entry(count), 0);
            StoreLe<std::uint32_t>(&file[first.position + 12], count - 1);
        }
        InsertIntoTheMovieList(file, zeroed.end(), filler, movies[3], riffs[3]);
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        EXPECT_EQ(plain.MostFramesGiven(), frames.size());
        EXPECT_THAT(Judge(subject, file, "ours-pal-riffs-own-indexes"), testing::IsEmpty());

        EXPECT_THAT(PlacesReadOf(file, "ours-pal-riffs-own-indexes"),
                    testing::ElementsAreArray(PlacesWithBytesPutIn(frames, zeroed.position, filler.size())));
    }
}

// One sign of a frame index's kind damaged, its entry size or its sub type, and bytes lost over the
// header of a frame in front of it in its RIFF chunk, which move that index and every later one from
// where the super index names them. An index whose entries are two longs and whose type indexes
// chunks is a standard index whatever its sub type says, and the first RIFF chunk's frames are
// named by idx1 too: the chunk still holds every frame that those name, the one whose header the
// loss took among them, and the judge allows a reader exactly the file's frames.
TEST_F(DamageCampaign, AFrameIndexOfADamagedKindStillNamesTheFrameWhoseHeaderALossTook) {
    const Subject ours = DescribeOurCaptureInTwoRiffs();
    const Subject behind = DescribeOursBehind();
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const struct {
        const char* what;
        const Subject& subject;
        std::size_t index;
        /// The byte of the index's kind changed, from its entry size, and what it was made.
        std::size_t kindByte;
        std::uint8_t made;
        /// The frame from whose end the bytes were lost, over the next frame's header.
        std::size_t frame;
    } cases[] = {
        {"NTSC, the entry size of the first RIFF chunk's index, idx1 beside it", ours, 0, 1, 2, 17},
        {"NTSC, the entry size of the first of the first RIFF chunk's two indexes", behind, 0, 1, 1, 6},
        {"PAL, the sub type of the fourth RIFF chunk's index, which no idx1 names", pal, 3, 2, 0x80, 26},
    };
    for (const auto& [what, subject, index, kindByte, made, frame] : cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        const std::vector<Piece> frames = ChunksOf(subject, "00db");
        const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
        ASSERT_LT(index, frameIndexes.size());
        ASSERT_LT(frames[frame + 1].position, frameIndexes[index].position);
        Bytes file = subject.bytes;
        file[frameIndexes[index].position + 8 + kindByte] = made;
        // From 3,600 bytes before the frame's end, as a run of lost sectors.
        const std::size_t lost = 28'672;
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(frames[frame + 1].position - 3600);
        file.erase(first, first + static_cast<std::ptrdiff_t>(lost));
        EXPECT_EQ(ReadPlainly(file, subject.kind).MostFramesGiven(), frames.size());
        EXPECT_THAT(Judge(subject, file, "kind-damaged-header-lost"), testing::IsEmpty());
        EXPECT_EQ(PlacesReadOf(file, "kind-damaged-header-lost").size(), frames.size());
    }
}

// A frame index whose count was damaged, behind which zeros took the header of the sound index that
// the super index names there, holds the entries that its size holds: the zeroed header and the
// sound entries are the sound index's bytes, never dropped frames of the frame index.
TEST_F(DamageCampaign, AFrameIndexEndsWhereTheSuperIndexNamesTheSoundIndexBehindIt) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    std::optional<Piece> frameIndex;
    std::optional<Piece> soundIndex;
    for (std::size_t i = 0; i + 1 < subject.pieces.size(); ++i) {
        const Piece& piece = subject.pieces[i];
        if (piece.id == "ix00" && subject.pieces[i + 1].id == "ix01" &&
            subject.pieces[i + 1].position == piece.end()) {
            frameIndex = piece;
            soundIndex = subject.pieces[i + 1];
            break;
        }
    }
    ASSERT_TRUE(frameIndex && soundIndex);
    Bytes file = subject.bytes;
    constexpr std::uint64_t kZeroed = 28;
    std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(soundIndex->position), kZeroed, 0);
    StoreLe<std::uint32_t>(&file[frameIndex->position + 12], 0xFFFF'FFF0);
    EXPECT_THAT(Judge(subject, file, "ours-pal-counted-over"), testing::IsEmpty());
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

// Zeros over the pictures' super index entries leave the frames to idx1 and the movie lists, but
// the sound's super index still names its standard indexes, which name each sound chunk at its
// place and size: a chunk whose id is damaged is still the sound's, and no later sample moves.
// Our capture holds its sound in few large chunks, so that one id costs a good part of the sound.
TEST_F(DamageCampaign, ASoundChunkWhoseIdIsDamagedIsHeardByTheSoundsIndexBesideALostFrameIndex) {
    for (const Subject& subject : {DescribeOurs(), DescribeOursBehind()}) {
        SCOPED_TRACE(subject.name);
        Bytes file = subject.bytes;
        const std::uint64_t superIndex = FindCode(file, "indx");
        const std::uint64_t entries = superIndex + 8 + 24;
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(entries),
                  file.begin() + static_cast<std::ptrdiff_t>(superIndex + 8 + U32(file, superIndex + 4)),
                  std::uint8_t{0});
        const PlainAvi plain = ReadPlainly(subject.bytes, subject.kind);
        ASSERT_GE(plain.soundEntries.size(), 2u);
        for (const std::size_t damaged : {std::size_t{0}, plain.soundEntries.size() - 1}) {
            SCOPED_TRACE(damaged);
            Bytes damagedFile = file;
            damagedFile[plain.soundEntries[damaged].chunk] = '1';
            EXPECT_THAT(Judge(subject, damagedFile, "ours-sound-id"), testing::IsEmpty());
        }
    }
}

// Random bytes as a round of the campaign left them over a sound index's size, entry size, sub type
// and type take both signs of its kind, and keep its count, its chunk id and its base. The chunks
// that it names have damaged ids too, so the movie list can't give them: the chunk id that the
// header keeps and the super index that names the index tell it, and its entries name the sound.
TEST_F(DamageCampaign, ASoundIndexThatLostItsKindStillGivesItsChunksWhoseIdsAreDamaged) {
    const Subject ours = DescribeOurs();
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    for (const Subject* subject : {&ours, &pal}) {
        SCOPED_TRACE(subject->name);
        UseStandard(subject->standard);
        Bytes file = subject->bytes;
        const std::size_t index = FindCode(file, "ix01");
        const std::uint64_t base = LoadLe<std::uint64_t>(&file[index + 20]);
        for (std::uint32_t i = 0; i < U32(file, index + 12); ++i) {
            const std::uint64_t chunk = base + U32(file, index + 32 + 8 * i) - 8;
            ASSERT_EQ(AsText(file).substr(chunk, 4), "01wb");
            file[chunk + 2] = '7';
        }
        constexpr std::array<std::uint8_t, 5> kRandom = {0xbd, 0x0e, 0xbe, 0x96, 0x03};
        std::ranges::copy(kRandom, file.begin() + static_cast<std::ptrdiff_t>(index + 7));
        EXPECT_THAT(Judge(*subject, file, "ours-sound-index-kind"), testing::IsEmpty());
    }
    UseStandard(Standard::Ntsc);
}

// Random bytes over the header of the second RIFF chunk's first frame index, its size among them
// running past the file's end, where the super indexes no longer name the indexes behind it, leave
// its entries to name their run: the rest of the movie list is no part of that index, and its
// frames are read from the list.
TEST_F(DamageCampaign, AFrameIndexWhoseHeaderIsGarbledEndsBehindItsEntries) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 4u);
    const std::uint64_t garbled = frameIndexes[2].position;
    Bytes file = subject.bytes;
    // Random bytes as a round of the campaign left them, over all but the id's first two bytes and
    // the chunk id's last two: they give a size that runs past the file's end, and keep the index
    // known by its entries.
    constexpr std::array<std::uint8_t, 16> kRandom = {0x28, 0x11, 0xda, 0xd5, 0x2d, 0x69, 0x56, 0x6d,
                                                      0x05, 0x01, 0x2c, 0x30, 0x3e, 0x26, 0x43, 0x30};
    std::ranges::copy(kRandom, file.begin() + static_cast<std::ptrdiff_t>(garbled + 2));
    // The super indexes' entries from the garbled one on, but for it, name no index.
    constexpr std::uint64_t kSuperEntries = 32;
    constexpr std::uint64_t kSuperEntryBytes = 16;
    for (const Piece& piece : subject.pieces) {
        if (piece.id != "indx") continue;
        for (std::uint64_t i = 0; i < U32(file, piece.position + 12); ++i) {
            const std::uint64_t entry = piece.position + kSuperEntries + i * kSuperEntryBytes;
            if (LoadLe<std::uint64_t>(&file[entry]) > garbled) StoreLe<std::uint64_t>(&file[entry], 0);
        }
    }
    EXPECT_THAT(Judge(subject, file, "ours-behind-garbled"), testing::IsEmpty());
}

// Random bytes as a round of the campaign left them, from the size's last byte to the chunk id, take
// every field that bounds the index's entries: a size far past the file's end, no kind, and a count
// of billions. The size of the sound chunk behind the index, made huge too, leaves no whole chunk to
// end the entries at for megabytes, so only the few entries that the super index gives the index
// are its own: the chunks behind it are no frames.
TEST_F(DamageCampaign, AFrameIndexWhoseHeaderIsGarbledHoldsNoMoreEntriesThanTheSuperIndexGivesIt) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 4u);
    const std::uint64_t garbled = frameIndexes[2].position;
    Bytes file = subject.bytes;
    constexpr std::array<std::uint8_t, 13> kRandom = {0x9e, 0x5e, 0x55, 0x05, 0x59, 0xe1, 0xce,
                                                      0x52, 0xd9, 0x89, 0x26, 0xce, 0x62};
    std::ranges::copy(kRandom, file.begin() + static_cast<std::ptrdiff_t>(garbled + 7));
    const std::uint64_t behind = frameIndexes[2].end();
    ASSERT_EQ(AsText(file).substr(behind, 4), "01wb");
    StoreLe<std::uint32_t>(&file[behind + 4], 4'294'967'280);
    EXPECT_THAT(Judge(subject, file, "ours-behind-huge"), testing::IsEmpty());
}

// Zeros over the headers take the video super index, so a plain reading takes `idx1`, in which the
// entry of frame 17 was copied over frame 18's. The standard index behind the first run still names
// frame 18's own chunk: a reader that gives it there, as that index stands, shows the frame that the
// file holds rather than a repeat, and keeps every picture with its sound.
TEST_F(DamageCampaign, AFrameThatAStandardIndexNamesWhereIdx1RepeatsTheOneBeforeIsInPlace) {
    const Subject subject = DescribeOursBehind();
    Bytes file = subject.bytes;
    // As a round of the campaign left them: from the headers over the video super index's header
    // and first entries.
    const auto videoSuperIndex = std::ranges::find_if(
        subject.pieces, [](const Piece& piece) { return piece.id == "indx" && piece.parent == "strl"; });
    ASSERT_NE(videoSuperIndex, subject.pieces.end());
    ASSERT_LT(videoSuperIndex->position, 1926u);
    std::fill(file.begin() + 229, file.begin() + 1926, std::uint8_t{0});
    constexpr std::uint64_t kEntryBytes = 16;
    std::vector<std::uint64_t> frameEntries;
    const std::uint64_t index = FindCode(file, "idx1");
    for (std::uint64_t at = index + 8; at + kEntryBytes <= index + 8 + U32(file, index + 4);
         at += kEntryBytes)
        if (AsText(file).substr(at, 4) == "00db") frameEntries.push_back(at);
    ASSERT_GT(frameEntries.size(), 18u);
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(frameEntries[17]), kEntryBytes,
                file.begin() + static_cast<std::ptrdiff_t>(frameEntries[18]));
    EXPECT_THAT(Judge(subject, file, "ours-behind-copied-entry"), testing::IsEmpty());
}

// Neighbouring idx1 entries swapped, the video super index's id changed, and a small chunk put in
// front of the first RIFF chunk's last frame, which moves that chunk's standard index from the place
// that the super index names. A plain reading then takes no super index and reads the first RIFF
// chunk by idx1; the standard index still stands whole in the movie list and names the frames in
// the file's order. A reader that takes it gives the frame that it names at each place, though the
// first swapped entry's chunk also stands at the next place: the file holds both indexes.
TEST_F(DamageCampaign, SwappedIdx1NeighboursBesideAMovedStandardIndexMayBeReadByThatIndex) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const auto videoSuperIndex = std::ranges::find_if(
        subject.pieces, [](const Piece& piece) { return piece.id == "indx" && piece.parent == "strl"; });
    ASSERT_NE(videoSuperIndex, subject.pieces.end());
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    constexpr std::uint64_t kEntryBytes = 16;
    std::vector<std::uint64_t> frameEntries;
    const std::uint64_t index = FindCode(subject.bytes, "idx1");
    for (std::uint64_t at = index + 8; at + kEntryBytes <= index + 8 + U32(subject.bytes, index + 4);
         at += kEntryBytes)
        if (AsText(subject.bytes).substr(at, 4) == "00db") frameEntries.push_back(at);
    ASSERT_GE(frameEntries.size(), 7u);
    // A chunk of the frames' id with 16 bytes, too small to be a frame.
    Bytes stray(24, 0);
    std::ranges::copy(std::string_view("00dc"), stray.begin());
    stray[4] = 16;
    const std::uint64_t lastOfTheFirstRiff = U32(subject.bytes, frameEntries.back() + 8);
    for (const std::size_t first : {0u, 5u}) {
        SCOPED_TRACE(Format("idx1 entries %zu and %zu swapped", first, first + 1));
        Bytes file = subject.bytes;
        file[videoSuperIndex->position] = 'y';
        std::swap_ranges(file.begin() + static_cast<std::ptrdiff_t>(frameEntries[first]),
                         file.begin() + static_cast<std::ptrdiff_t>(frameEntries[first] + kEntryBytes),
                         file.begin() + static_cast<std::ptrdiff_t>(frameEntries[first + 1]));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(lastOfTheFirstRiff), stray.begin(),
                    stray.end());
        EXPECT_THAT(Judge(subject, file, "ours-pal-riffs-swapped-beside-a-moved-index"), testing::IsEmpty());
        EXPECT_THAT(
            PlacesReadOf(file, "ours-pal-riffs-swapped-beside-a-moved-index"),
            testing::ElementsAreArray(PlacesWithBytesPutIn(frames, lastOfTheFirstRiff - 1, stray.size())));
    }
}

// Bytes lost inside frame 2 move every index behind it away from the places that the super index
// gives, so a plain reading takes no index; the first standard index still names frames 0 to 2 at
// their places. A reader that takes it keeps frame 1, whose header and first bytes zeros took, at
// its place, so that every picture behind it stays with its sound: one frame more than the whole
// chunks, which the entries of the indexes that the movie lists hold allow.
TEST_F(DamageCampaign, AFrameThatAMovedStandardIndexKeepsInPlaceIsNoFrameAdded) {
    const Subject subject = DescribeOursBehind();
    Bytes file = subject.bytes;
    constexpr std::uint64_t kHeader = 8;
    const std::uint64_t first = FindCode(file, "00db", FindCode(file, "movi"));
    const std::uint64_t second = first + kHeader + U32(file, first + 4);
    const std::uint64_t third = second + kHeader + U32(file, second + 4);
    ASSERT_EQ(AsText(file).substr(third, 4), "00db");
    std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(second), kHeader + 100, std::uint8_t{0});
    const auto lost = file.begin() + static_cast<std::ptrdiff_t>(third + kHeader + 40'000);
    file.erase(lost, lost + 36'864);
    EXPECT_THAT(Judge(subject, file, "ours-behind-lost"), testing::IsEmpty());
}

// Where each standard index stands behind its run, a copy of the second RIFF chunk's first index,
// made before an entry of it was damaged, stands where that chunk's next index stood, which the super
// index names. The copy is read as the index that it stands for, and its run is read again behind
// it. The frame that a reader keeps in the place of the damaged entry keeps the frames behind it
// with their sound, and holds a place that no frame of the runs whose indexes are lost can take:
// a frame that can't be read where the entry names nothing, or the whole chunk at the entry's
// place, which the copy names too, where the entry's size alone is damaged.
TEST_F(DamageCampaign, AFrameKeptForAnEntryThatNamesNothingHoldsItsPlace) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_EQ(frameIndexes.size(), 5u);
    const Piece& copied = frameIndexes[2];
    const Piece& replaced = frameIndexes[3];
    struct Damage {
        const char* what;
        std::size_t entry;
        /// From the entry's start.
        std::size_t at;
        Bytes bytes;
    };
    const Damage damages[] = {
        {"the offset's upper bytes and the size's lower ones zeroed", 1, 1, Bytes(5, 0)},
        {"the offset's upper bytes and the size's lower ones zeroed", 4, 1, Bytes(5, 0)},
        // Random bytes from the size's upper byte over the next entry, so that the copy names a
        // chunk that the damaged index no longer names.
        {"random bytes from the size's upper byte on", 2, 7,
         Bytes{0xb2, 0x92, 0xbd, 0xdd, 0xa0, 0x42, 0xa1, 0xe3, 0xdb, 0x17}},
        {"random bytes from the size's upper byte on", 0, 7,
         Bytes{0x40, 0x92, 0xbd, 0xdd, 0xa0, 0x42, 0xa1, 0xe3, 0xdb}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(Format("entry %zu: %s", damage.entry, damage.what));
        Bytes file = subject.bytes;
        const auto begin = subject.bytes.begin() + static_cast<std::ptrdiff_t>(copied.position);
        const Bytes copy(begin, begin + static_cast<std::ptrdiff_t>(copied.end() - copied.position));
        const std::uint64_t entry = copied.position + 32 + 8 * damage.entry;
        std::ranges::copy(damage.bytes, file.begin() + static_cast<std::ptrdiff_t>(entry + damage.at));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(replaced.position), copy.begin(), copy.end());
        EXPECT_THAT(Judge(subject, file, Format("ours-copy-%zu-%zu", damage.entry, damage.at)),
                    testing::IsEmpty());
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
    const std::uint64_t from = records[30] - 2571;
    const std::uint64_t to = records.back() + 7;
    Bytes file = subject.bytes;
    const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(from),
                     file.begin() + static_cast<std::ptrdiff_t>(to));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(to), copy.begin(), copy.end());
    EXPECT_THAT(Judge(subject, file, "reference-written-twice"), testing::IsEmpty());
    const auto damaged = OpenDamaged(file, "reference-written-twice");
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->engine.GetFrameCount(), static_cast<int>(kReferenceFrames));
}

// A frame chunk's header size one more or less than a frame, or smaller or larger by far, then bytes lost
// from inside that frame: the chunks behind it are pulled into the bytes that its entry gives, and every
// entry behind it names a place the loss's length behind its chunk. The frame's start stands whole
// at its entry's place, right behind the chunk in front of it, and the frame is read there, so that
// the chunk behind the loss is the next frame's, not this one's.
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

// A frame kept for an entry whose place lies far past the file's end ends no chunk that the index
// gives: the frames of the RIFF chunk behind it, whose standard index the super index no longer
// names, are still walked for. Here the first frame index's entries 7 and 20 were swapped and random
// bytes took the size of entry 20 and entries 21 and 22, and a copy of frame 21's chunk was put
// behind the first movie list, which moved the second RIFF chunk away from where the super index
// names its index.
TEST_F(DamageCampaign, AFrameKeptPastTheFilesEndLeavesTheFramesOfTheNextRiffChunkToTheWalk) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_EQ(frameIndexes.size(), 2u);
    const Piece& first = frameIndexes[0];
    std::vector<Piece> chunks;
    std::ranges::copy_if(subject.pieces, std::back_inserter(chunks), [&](const Piece& piece) {
        return piece.id == "00db" && piece.position < first.position;
    });
    ASSERT_GT(chunks.size(), 21u);
    const auto at = [](std::uint64_t place) { return static_cast<std::ptrdiff_t>(place); };
    Bytes file = subject.bytes;
    const std::uint64_t entries = first.position + 32;
    std::swap_ranges(file.begin() + at(entries + 7 * 8), file.begin() + at(entries + 8 * 8),
                     file.begin() + at(entries + 20 * 8));
    // As a round of the campaign left them: entry 22's offset lies far past the file's end.
    constexpr std::array<std::uint8_t, 18> kRandom = {0xc2, 0x41, 0x14, 0xa9, 0x26, 0x2c, 0x8d, 0x1a, 0x43,
                                                      0xa4, 0xf8, 0x29, 0x2a, 0x56, 0x8c, 0x58, 0xd3, 0x01};
    std::ranges::copy(kRandom, file.begin() + at(entries + 20 * 8 + 5));
    const Piece& copied = chunks[21];
    const Bytes copy(subject.bytes.begin() + at(copied.position), subject.bytes.begin() + at(copied.end()));
    file.insert(file.begin() + at(first.end()), copy.begin(), copy.end());
    EXPECT_THAT(Judge(subject, file, "ours-kept-past-the-end"), testing::IsEmpty());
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
    std::vector<std::uint64_t> frameEntries;
    for (std::uint64_t at = idx1 + 8; at + 16 <= idx1 + 8 + U32(subject.bytes, idx1 + 4); at += 16) {
        if (AsText(subject.bytes).substr(at, 4) == "00dc") frameEntries.push_back(at);
    }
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

// Two runs of zeroed entries whose chunks the movie list still holds: frames 18 to 29, between
// frames 17 and 30, and frames 34 and 35 behind the index's last entry, which names frame 2 since it
// was swapped with frame 34's zeroed entry. The room kept for the first run's hole is the run's own:
// its chunks are its frames, in the file's order right behind frame 17. Where other gaps' room
// filled the hole's first chunks, those were taken as chunks added beyond the entries, which the
// sound then moved behind the index's end, frames 34 and 35 taking their places.
TEST_F(DamageCampaign, ZeroedRunsTakeTheirOwnChunksWhateverOrderTheyAreMetIn) {
    const Subject subject = DescribePalClip();
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    ASSERT_EQ(whole.frameChunks.size(), 36u);
    const std::uint64_t idx1 = FindCode(subject.bytes, "idx1");
    ASSERT_EQ(U32(subject.bytes, idx1 + 4), 72u * 16);
    Bytes file = subject.bytes;
    // Entry 2k names frame k, entry 2k + 1 its sound.
    const auto entry = [&](std::size_t i) {
        return file.begin() + static_cast<std::ptrdiff_t>(idx1 + 8 + 16 * i);
    };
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
// frame 21, or frame 28 behind frame 32.
TEST_F(DamageCampaign, AZeroedRunKeepsItsChunksThoughAnEntrySwappedFarOffNamesAnotherInItsHole) {
    const Subject subject = DescribePalClip();
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    ASSERT_EQ(whole.frameChunks.size(), 36u);
    const std::uint64_t idx1 = FindCode(subject.bytes, "idx1");
    ASSERT_EQ(U32(subject.bytes, idx1 + 4), 72u * 16);
    struct Row {
        const char* name;
        bool losesFrame21sEntry;
        /// Entry 2k names frame k, entry 2k + 1 its sound: the frame whose entry is swapped into the
        /// run, and the zeroed entry there that it is swapped with, once frame 21's entry is lost or not.
        std::size_t frame;
        std::size_t into;
    };
    // Frames 21 to 27 come a place early, or frames 28 to 32 a place late.
    const std::array rows{
        Row{"pal-run-beside-a-far-swap", true, 20, 54},
        Row{"pal-run-split-by-a-far-swap", false, 20, 55},
        Row{"pal-run-split-by-a-far-swap-from-behind", false, 33, 55},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bytes file = subject.bytes;
        const auto entry = [&](std::size_t i) {
            return file.begin() + static_cast<std::ptrdiff_t>(idx1 + 8 + 16 * i);
        };
        // Zeros from inside frame 27's id up to inside the id of frame 30's sound.
        std::fill(entry(54) + 3, entry(61) + 3, std::uint8_t{0});
        // Frame 21's entry lost: those behind it move up, and the last slot is left zeroed.
        if (row.losesFrame21sEntry) {
            std::copy(entry(43), entry(72), entry(42));
            std::fill(entry(71), entry(72), std::uint8_t{0});
        }
        std::swap_ranges(entry(2 * row.frame), entry(2 * row.frame + 1), entry(row.into));
        EXPECT_THAT(Judge(subject, file, row.name), testing::IsEmpty());

        // The swapped entry's frame stands right behind frame 27, where its entry now is.
        std::vector<std::uint64_t> expected = whole.frameChunks;
        std::erase(expected, whole.frameChunks[row.frame]);
        expected.insert(std::ranges::find(expected, whole.frameChunks[27]) + 1, whole.frameChunks[row.frame]);
        const fs::path damaged = m_folder / (std::string(row.name) + ".avi");
        WriteBytes(damaged, file);
        EXPECT_THAT(ReadFramesOf(damaged).places, testing::ElementsAreArray(expected));
    }
}

// A chunk that no entry names, whose room a run of zeroed entries far behind it in the index gives,
// goes to the run's place, not beside its neighbours in the file: there it would move every frame
// between, each named at its own place, off its sound. Here the first entry names the chunk of the
// run's place, and the first chunk is left over; the entry after the run may keep its id or lose it.
TEST_F(DamageCampaign, ALeftOverChunkTakesTheRunsPlaceWhereItsNeighboursWouldMoveTheFramesBetween) {
    const Subject subject = DescribePalClip();
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    ASSERT_EQ(whole.frameChunks.size(), 36u);
    const std::uint64_t idx1 = FindCode(subject.bytes, "idx1");
    ASSERT_EQ(U32(subject.bytes, idx1 + 4), 72u * 16);
    std::vector<std::uint64_t> expected = whole.frameChunks;
    std::swap(expected[0], expected[34]);
    for (const bool losesTheNextId : {false, true}) {
        SCOPED_TRACE(losesTheNextId ? "the next entry's id lost" : "the next entry whole");
        Bytes file = subject.bytes;
        // Entry 2k names frame k, entry 2k + 1 its sound.
        const auto entry = [&](std::size_t i) {
            return file.begin() + static_cast<std::ptrdiff_t>(idx1 + 8 + 16 * i);
        };
        std::swap_ranges(entry(0), entry(1), entry(68));
        std::fill(entry(68), entry(70), std::uint8_t{0});
        if (losesTheNextId) std::fill(entry(70), entry(70) + 4, std::uint8_t{0});
        EXPECT_THAT(Judge(subject, file, "pal-left-over-far-from-its-room"), testing::IsEmpty());

        EXPECT_THAT(PlacesReadOf(file, "pal-left-over-far-from-its-room"),
                    testing::ElementsAreArray(expected));
    }
}

// Where the filler in front of the movie list lost its id, a header list whose size so leads to no
// chunk reads on past it as far as chunks go. A cut that leaves the movie list short of its size
// hides that list from the search for the next chunk, which then finds the first frame behind the
// list's header, its own id damaged: that frame is the movie list's, and the headers end before it.
TEST_F(DamageCampaign, TheHeadersEndBeforeAMovieListThatACutLeftShort) {
    UseStandard(Standard::Ntsc);
    const Subject subject = Describe(
        "ours",
        WriteAvi("ours.avi", MakeFrames({.frames = 40, .sound = kStereoSound}), {.riffLimit = 3'000'000}),
        Standard::Ntsc);
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    const std::uint64_t filler = FindCode(subject.bytes, "JUNK");
    const std::uint64_t first = whole.frameChunks.front();
    ASSERT_LT(filler, first);
    const struct {
        const char* what;
        std::uint64_t cut;
    } cuts[] = {
        {"behind frame 11", whole.frameChunks[12]},
        {"inside frame 5", whole.frameChunks[5] + 60'000},
    };
    for (const auto& [what, cut] : cuts) {
        SCOPED_TRACE(what);
        Bytes file(subject.bytes.begin(), subject.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        file[filler + 2] = '^';
        file[first + 1] = 'p';
        EXPECT_THAT(Judge(subject, file, "ours-short-movie-list"), testing::IsEmpty());
        const auto damaged = OpenDamaged(file, "ours-short-movie-list");
        ASSERT_TRUE(damaged);
        ASSERT_GT(damaged->engine.GetFrameCount(), 0);
        EXPECT_EQ(damaged->engine.GetFramePosition(0), first);
    }
}

// A cut leaves the last RIFF chunk's movie list short, with the standard index behind its frames
// lost. A DV frame first in that list, whose header lost its id and its size, still fills the place
// from the list's header to the next chunk: one of the frames that the file holds whole.
TEST_F(DamageCampaign, AFrameWhoseHeaderLostItsIdAndSizeFirstInAListThatACutLeftShortIsWhole) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    const std::uint64_t riff = FindCode(subject.bytes, "AVIX");
    const auto first = std::ranges::upper_bound(whole.frameChunks, riff);
    ASSERT_GT(whole.frameChunks.end() - first, 4);
    Bytes file(subject.bytes.begin(), subject.bytes.begin() + static_cast<std::ptrdiff_t>(first[3] + 60'000));
    file[*first] = '0';
    file[*first + 1] = '8';
    StoreLe<std::uint32_t>(&file[*first + 4], 0xFFFF'FFF0);
    const PlainAvi plain = ReadPlainly(file, subject.kind);
    EXPECT_TRUE(std::ranges::binary_search(plain.frameChunks, *first));
    EXPECT_THAT(Judge(subject, file, "ours-lost-header-cut"), testing::IsEmpty());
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
// lost, its chunk is that frame though other frames hold its bytes: every frame is read in its own
// place, and none is set aside as a copy.
TEST_F(DamageCampaign, AFrameWhoseEntryIsLostIsReadThoughOtherFramesHoldItsBytes) {
    UseStandard(Standard::Ntsc);
    constexpr int kFrames = 12;
    const auto writeClip = [&](const std::string& name, const std::string& picture, int frames) {
        const fs::path clip = m_folder / (name + ".avi");
        Ffmpeg("-f lavfi -i " + picture +
               ":size=720x480:rate=30000/1001 -f lavfi -i anullsrc=r=48000:cl=stereo -frames:v " +
               std::to_string(frames) + " -shortest -c:v dvvideo -pix_fmt yuv411p -c:a pcm_s16le " +
               Quoted(clip));
        return clip;
    };
    const auto writeLoop = [&] {
        const fs::path loop = m_folder / "loop.avi";
        Ffmpeg("-stream_loop 2 -i " + Quoted(writeClip("turn", "testsrc=decimals=0", kFrames / 3)) +
               " -c copy " + Quoted(loop));
        return loop;
    };
    // A clip's last frame, whose entry is lost, stands where a copy put behind the last frame would:
    // in a loop it is told from one only by the headers' count.
    const struct {
        const char* name;
        fs::path file;
        int alikeFrom;
        std::vector<int> lost;
    } files[] = {
        {"still", writeClip("still", "color=c=gray", kFrames), 1, {0, 5, kFrames - 1}},
        {"loop", writeLoop(), kFrames / 3, {0, 5}},
    };
    for (const auto& [name, path, alikeFrom, lostEntries] : files) {
        const Subject subject = Describe(name, path, Standard::Ntsc);
        const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
        ASSERT_EQ(whole.frameChunks.size(), std::size_t{kFrames}) << name;
        const auto chunkAt = [&](std::uint64_t place) {
            const auto begin = subject.bytes.begin() + static_cast<std::ptrdiff_t>(place);
            return Bytes(begin, begin + 8 + U32(subject.bytes, place + 4));
        };
        ASSERT_TRUE(chunkAt(whole.frameChunks[0]) == chunkAt(whole.frameChunks[alikeFrom])) << name;
        const std::size_t idx1 = FindCode(subject.bytes, "idx1");
        std::vector<std::size_t> frameEntries;
        for (std::size_t at = idx1 + 8; at + 16 <= idx1 + 8 + U32(subject.bytes, idx1 + 4); at += 16) {
            if (AsText(subject.bytes).substr(at, 4) == "00dc") frameEntries.push_back(at);
        }
        ASSERT_EQ(frameEntries.size(), std::size_t{kFrames}) << name;
        for (const int lost : lostEntries) {
            SCOPED_TRACE(Format("%s, the entry of frame %d lost", name, lost));
            Bytes file = subject.bytes;
            const auto entry = file.begin() + static_cast<std::ptrdiff_t>(frameEntries[lost]);
            file.erase(entry, entry + 16);
            StoreLe<std::uint32_t>(&file[idx1 + 4], U32(file, idx1 + 4) - 16);
            StoreLe<std::uint32_t>(&file[4], U32(file, 4) - 16);
            const std::string damagedName = Format("%s-lost-%d", name, lost);
            EXPECT_THAT(Judge(subject, file, damagedName), testing::IsEmpty());
            const fs::path damaged = m_folder / (damagedName + ".avi");
            WriteBytes(damaged, file);
            CAVIThread engine;
            ASSERT_TRUE(engine.Open(damaged));
            ASSERT_EQ(engine.GetFrameCount(), kFrames);
            for (int frame = 0; frame < kFrames; ++frame)
                EXPECT_EQ(engine.GetFramePosition(frame), whole.frameChunks[frame]) << "frame " << frame;
        }
    }
}

// Zeros from inside an idx1 entry's id, or from behind it, to its end leave a zero-sized entry of
// the frames' stream that names no place: no writer's dropped frame, which gives one, but the entry
// of the frame whose chunk no entry names now. A writer's dropped frame beside it still repeats its
// frame.
TEST_F(DamageCampaign, AnEntryZeroedBehindItsIdIsNoDroppedFrame) {
    const Subject subject = DescribePalClip();
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    const std::size_t idx1 = FindCode(subject.bytes, "idx1");
    std::vector<std::size_t> frameEntries;
    for (std::size_t at = idx1 + 8; at + 16 <= idx1 + 8 + U32(subject.bytes, idx1 + 4); at += 16) {
        if (AsText(subject.bytes).substr(at, 4) == "00dc") frameEntries.push_back(at);
    }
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
        // So the round that found it: the entry's neighbours out of order, the frame before it shown
        // twice and another never.
        {"the entry of frame 27 zeroed behind its id, frame 20's swapped in behind it",
         [&](Bytes& file) {
             zeroedBehindTheId(file, 27);
             swapped(file, 20, 28);
         },
         whole.frameChunks.size()},
        {"the entry of frame 20 zeroed behind its id, frame 10 a writer's dropped frame",
         [&](Bytes& file) {
             zeroedBehindTheId(file, 20);
             dropped(file, 10);
         },
         whole.frameChunks.size() - 1},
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
}

// Zeros that begin inside a standard index entry that a copy of the entry before it took leave it
// naming the frame before with no size, as a writer's dropped frame would, and zero the entries
// behind it whole. The run is the damage's: its entries stand for the frames whose entries they
// lost, and none of them repeats the frame before.
TEST_F(DamageCampaign, AnEntryCopiedOverTheNextAndCutByZerosIsNoDroppedFrame) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 2u);
    const struct {
        const char* what;
        std::size_t index;
        std::size_t copied;
        std::size_t zeroedTo;
    } cases[] = {
        {"entry 0 over 1, zeros into entry 8", 1, 1, 8},
        {"entry 2 over 3, zeros into entry 5", 0, 3, 5},
    };
    for (const auto& [what, index, copied, zeroedTo] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        const std::uint64_t entries = frameIndexes[index].position + 32;
        std::copy_n(at(entries + 8 * (copied - 1)), 8, at(entries + 8 * copied));
        std::fill(at(entries + 8 * copied + 3), at(entries + 8 * zeroedTo + 7), std::uint8_t{0});
        EXPECT_THAT(Judge(subject, file, Format("ours-behind-copied-and-zeroed-%zu", copied)),
                    testing::IsEmpty());
    }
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
    const Subject subject = DescribeFfmpegsClip();
    const std::vector<std::uint64_t> frames = ReadPlainly(subject.bytes, subject.kind).frameChunks;
    ASSERT_EQ(frames.size(), 45U);
    const std::size_t soundList = FindCode(subject.bytes, "strl", FindCode(subject.bytes, "strl") + 4);
    const std::size_t soundFiller = FindCode(subject.bytes, "JUNK", soundList);
    const std::size_t movie = FindCode(subject.bytes, "movi");
    const std::size_t idx1 = FindCode(subject.bytes, "idx1", movie);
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
        {"1,397 bytes lost from the end of frame 34 in front of frame 35's header, frame 40's entry zeroed",
         35, Header::Kept, false, frames[35] - 1407, 1397, false, 40},
    };
    for (const auto& [what, frame, header, isWrittenTwice, from, bytes, zerosItsEntry, zerosTheEntryOf,
                      garblesTheEntry] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        if (header == Header::Garbled || header == Header::Zeroed) {
            for (std::size_t at = frames[frame] - 400; at < frames[frame] + 1200; ++at)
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
            while (U32(file, entry + 8) != frames[*zerosTheEntryOf] - movie) entry += 16;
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
        EXPECT_EQ(ReadPlainly(file, subject.kind).MostFrames(), frames.size());
        EXPECT_THAT(Judge(subject, file, "moved-index"), testing::IsEmpty());

        const fs::path damaged = m_folder / "moved-index.avi";
        WriteBytes(damaged, file);
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(damaged));
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(frames));
        const std::int64_t moved = isWrittenTwice ? std::int64_t(bytes) : -std::int64_t(bytes);
        for (int i = 0; i < engine.GetFrameCount(); ++i) {
            const bool isBehindTheChange = frames[i] > from && !(header == Header::Lost && i == int(frame));
            const std::uint64_t place = frames[i] + (isBehindTheChange ? moved : 0);
            EXPECT_EQ(engine.GetFramePosition(i), place) << "frame " << i;
        }
    }
}

// Random bytes over a standard index's header, from its size to its chunk id, leave its base and
// entries whole, and the super index still names its place, its size and how many frames it holds:
// a reader that takes it by them reads each frame at its entry's place, among them the frame whose
// header zeros took. The judge reads the file either way, the index lost and its frames the movie
// list's, or the index read by its super index entry, and holds the reader to one of them whole; an
// index whose entries zeros took with its header is lost in both.
TEST_F(DamageCampaign, AFrameIndexWhoseHeaderIsGarbledIsReadByItsSuperIndexEntry) {
    const Subject subject = DescribeOursBehind();
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    ASSERT_EQ(whole.frameEntries.size(), 40U);
    const std::uint64_t index = FrameIndexesOf(subject)[2].position;
    const std::uint64_t zeroedFrame = whole.frameEntries[26].chunk;
    ASSERT_LT(zeroedFrame, index);
    Bytes file = subject.bytes;
    for (std::uint64_t at = index + 4; at < index + 20; ++at)
        file[at] = static_cast<std::uint8_t>(0x61 + 59 * at);
    std::fill(file.begin() + static_cast<std::ptrdiff_t>(zeroedFrame - 400),
              file.begin() + static_cast<std::ptrdiff_t>(zeroedFrame + 3500), std::uint8_t{0});
    std::vector<std::uint64_t> expected;
    for (const PlainEntry& entry : whole.frameEntries) expected.push_back(entry.chunk);
    EXPECT_THAT(PlacesReadOf(file, "garbled-index-header"), testing::ElementsAreArray(expected));
    EXPECT_EQ(ReadPlainly(file, subject.kind).lostIndexes, 1);
    const PlainAvi bySuperIndex =
        ReadPlainly(file, subject.kind, std::nullopt, DamagedIndexHeader::ReadBySuperIndex);
    EXPECT_EQ(bySuperIndex.indexesReadBySuperIndex, 1U);
    EXPECT_EQ(bySuperIndex.frameEntries.size(), whole.frameEntries.size());
    EXPECT_THAT(Judge(subject, file, "garbled-index-header-judged"), testing::IsEmpty());

    // Zeros over the header reach into the entries behind it, which then give no place. The first
    // index's offsets count from the file's start, so that its base of 0 survives them.
    const std::uint64_t first = FrameIndexesOf(subject)[0].position;
    ASSERT_EQ(U32(subject.bytes, first + 20) | U32(subject.bytes, first + 24), 0U);
    Bytes zeroed = subject.bytes;
    std::fill(zeroed.begin() + static_cast<std::ptrdiff_t>(first + 8),
              zeroed.begin() + static_cast<std::ptrdiff_t>(first + 56), std::uint8_t{0});
    EXPECT_EQ(ReadPlainly(zeroed, subject.kind, std::nullopt, DamagedIndexHeader::ReadBySuperIndex)
                  .indexesReadBySuperIndex,
              0U);
    EXPECT_THAT(Judge(subject, zeroed, "zeroed-index-header"), testing::IsEmpty());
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

// Damaged records of a reference capture, each beside damage that hides which frame it stood for.
// Every record that can be read gives its own frame once, in its entry's place, and one that can't
// stands for the data file's frame after the record before it in the file; a reader adds no frame
// and refuses no file whose movie list holds whole records. -1: a frame that can't be read.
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

// The entry of record 3 copied over the next, and bytes lost from the last sound chunk, so that the
// file ends before its RIFF size says: a reader takes the records that the movie list holds, record
// 4 among them in its place, where the copy would show record 3 twice and record 4 never.
TEST_F(DamageCampaign, ARecordThatACopiedEntryLeftUnnamedMayTakeTheCopysPlace) {
    const Subject subject = DescribeAReferenceCapture();
    const auto [records, sounds, slots] = PartsOf(subject);
    Bytes file = subject.bytes;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::copy(at(slots[3]), at(slots[3] + 16), at(slots[4]));
    file.erase(at(sounds.back().position + 32'000), at(sounds.back().position + 32'608));

    EXPECT_THAT(Judge(subject, file, "reference-copied-entry"), testing::IsEmpty());
    ExpectEveryRecordInItsPlace(subject, file, "reference-copied-entry-read");
}

// A copy of a frame index put into the movie lists, the lists not grown, moves the indexes behind it
// from the places that the super index names, so the movie lists' own indexes are read. The copy
// stands in front of the chunks it names, or among them, and its original behind them: it is no
// index of its own, whichever comes first in the file, and adds no frame. Where the original lost an
// entry that the copy holds, the copy is read in its stead, and in its place among the indexes, though
// it stands behind the next run's index.
TEST_F(DamageCampaign, ACopyOfAFrameIndexPutIntoTheMovieListsAddsNoFrame) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 4u);
    const auto at = [](auto& bytes, std::uint64_t place) {
        return bytes.begin() + static_cast<std::ptrdiff_t>(place);
    };
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00db");
    const std::uint64_t firstMovieListsEnd = PlacesOf(subject, "idx1").at(0);
    const struct {
        const char* what;
        std::size_t copied;
        std::uint64_t inFrontOf;
        bool zeroesTheFirstIndexsLastEntry;
        std::optional<std::size_t> lostEntry;
        bool lossShrinksTheSize = false;
        bool lossIsTheCopys = false;
    } cases[] = {
        {"the second RIFF chunk's first, in front of frame 20", 2, frames[20], false, std::nullopt},
        {"the second RIFF chunk's first, in front of frame 14, the first index's last entry zeroed", 2,
         frames[14], true, std::nullopt},
        {"the second RIFF chunk's first, in front of frame 20, the first index's last entry zeroed", 2,
         frames[20], true, std::nullopt},
        {"the second RIFF chunk's first, in front of frame 23, the first index's last entry zeroed", 2,
         frames[23], true, std::nullopt},
        {"the second RIFF chunk's first, among its chunks in front of frame 26, the original's entry 3 lost",
         2, frames[26], false, 3, true},
        {"the first index, behind the first RIFF chunk's last, the original's entry 6 lost", 0,
         firstMovieListsEnd, false, 6},
        {"the first index, behind the first RIFF chunk's last, the original's entry 0 lost", 0,
         firstMovieListsEnd, false, 0},
        {"the first index, behind the first RIFF chunk's last, the original's last entry lost", 0,
         firstMovieListsEnd, false, 11},
        {"the first index, behind the first RIFF chunk's last, the original's entry 6 lost with its room", 0,
         firstMovieListsEnd, false, 6, true},
        {"the first RIFF chunk's second, in front of frame 20, the original's entry 2 lost", 1, frames[20],
         false, 2},
        {"the first RIFF chunk's second, in front of frame 5, the copy's entry 2 lost", 1, frames[5], false,
         2, false, true},
    };
    for (const auto& [what, copied, inFrontOf, zeroesTheFirstIndexsLastEntry, lostEntry, lossShrinksTheSize,
                      lossIsTheCopys] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        std::uint64_t place = inFrontOf;
        if (zeroesTheFirstIndexsLastEntry) {
            const Piece& first = frameIndexes[0];
            std::fill(at(file, first.end() - 8), at(file, first.end()), std::uint8_t{0});
        }
        const Piece& original = frameIndexes[copied];
        Bytes copy(at(subject.bytes, original.position), at(subject.bytes, original.end()));
        if (lostEntry && lossIsTheCopys) {
            const std::uint64_t entry = 32 + 8 * *lostEntry;
            std::copy(at(copy, entry + 8), copy.end(), at(copy, entry));
            std::fill(copy.end() - 8, copy.end(), std::uint8_t{0});
            StoreLe<std::uint32_t>(&copy[12], U32(copy, 12) - 1);
        } else if (lostEntry) {
            const std::uint64_t entry = original.position + 32 + 8 * *lostEntry;
            if (lossShrinksTheSize) {
                file.erase(at(file, entry), at(file, entry + 8));
                StoreLe<std::uint32_t>(&file[original.position + 4], U32(file, original.position + 4) - 8);
                if (place > entry) place -= 8;
            } else {
                std::copy(at(file, entry + 8), at(file, original.end()), at(file, entry));
                std::fill(at(file, original.end() - 8), at(file, original.end()), std::uint8_t{0});
            }
            StoreLe<std::uint32_t>(&file[original.position + 12], U32(file, original.position + 12) - 1);
        }
        file.insert(at(file, place), copy.begin(), copy.end());
        EXPECT_THAT(Judge(subject, file,
                          Format("ours-behind-index-copy-%llu", static_cast<unsigned long long>(place))),
                    testing::IsEmpty());
    }
}

// A copy of a frame put into a RIFF chunk's movie list at a frame's start, the lists not grown,
// moves the standard index at the list's end behind the size that the list gives, and the super
// index no longer names it. The last frame in front of that index, its header's size zeroed, leads
// the walk to no chunk. The index still stands in front of the next RIFF chunk: it is the list's,
// and its entry names the copy at the place of the frame that the copy pushed away.
TEST_F(DamageCampaign, AStandardIndexThatACopyPushedBehindItsListsEndIsRead) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 3u);
    const auto at = [](auto& bytes, std::uint64_t place) {
        return bytes.begin() + static_cast<std::ptrdiff_t>(place);
    };
    std::vector<std::uint64_t> frames = PlacesOf(subject, "00db");
    // The frames of the third RIFF chunk, which its index behind them names.
    std::erase_if(frames, [&](std::uint64_t frame) {
        return frame < frameIndexes[1].position || frame > frameIndexes[2].position;
    });
    ASSERT_GE(frames.size(), 3u);
    for (const bool zeroesTheLastFramesSize : {false, true}) {
        SCOPED_TRACE(zeroesTheLastFramesSize ? "the last frame's size zeroed" : "the sizes whole");
        Bytes file = subject.bytes;
        if (zeroesTheLastFramesSize) StoreLe<std::uint32_t>(&file[frames.back() + 4], 0);
        const std::uint64_t copied = PlacesOf(subject, "00db")[4];
        const Bytes copy(at(subject.bytes, copied),
                         at(subject.bytes, copied + 8 + U32(subject.bytes, copied + 4)));
        file.insert(at(file, frames[1]), copy.begin(), copy.end());
        EXPECT_THAT(Judge(subject, file, Format("ours-pal-pushed-index-%d", zeroesTheLastFramesSize)),
                    testing::IsEmpty());
    }
}

// The first movie list's size a few bytes long ends inside the `idx1` behind it, and the size of the
// frame index in front of that `idx1`, grown, carries a walk of the list's chunks over the next RIFF
// chunk's header. A copy of a frame put into the second RIFF chunk then moves the frame indexes
// behind it away from the places that the super index names, so that only the movie lists hold
// them. The list ends with its RIFF chunk: the second RIFF chunk stays a movie list of its own, and
// its indexes give every frame that they name whole.
TEST_F(DamageCampaign, AListSizeAndAnIndexSizeGrownLeaveTheNextRiffChunkItsFrames) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    const auto riff = std::ranges::find(subject.pieces, "AVIX", &Piece::type);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    ASSERT_NE(riff, subject.pieces.end());
    ASSERT_NE(movie, subject.pieces.end());
    const auto lastInFirst =
        std::ranges::find_if(frameIndexes | std::views::reverse,
                             [&](const Piece& index) { return index.position < riff->position; });
    const auto firstInNext = std::ranges::find_if(
        frameIndexes, [&](const Piece& index) { return index.position > riff->position; });
    ASSERT_NE(lastInFirst, (frameIndexes | std::views::reverse).end());
    ASSERT_NE(firstInNext, frameIndexes.end());
    const std::uint64_t copied = PlacesOf(subject, "00db")[5];
    const Bytes copy(
        subject.bytes.begin() + static_cast<std::ptrdiff_t>(copied),
        subject.bytes.begin() + static_cast<std::ptrdiff_t>(copied + 8 + U32(subject.bytes, copied + 4)));
    for (const std::uint32_t longer : {2u, 4u, 12u, 100u}) {
        SCOPED_TRACE(testing::Message() << "the movie list " << longer << " bytes longer");
        Bytes file = subject.bytes;
        StoreLe<std::uint32_t>(&file[movie->position + 4], movie->size + longer);
        // Far enough to pass the next RIFF chunk's header, not the file's end.
        StoreLe<std::uint32_t>(&file[lastInFirst->position + 4], 29123);
        const std::uint64_t at = firstInNext->end();
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(), copy.end());
        for (const std::uint64_t list : {riff->position, riff->position + 12})
            StoreLe<std::uint32_t>(&file[list + 4],
                                   U32(file, list + 4) + static_cast<std::uint32_t>(copy.size()));
        EXPECT_THAT(Judge(subject, file, Format("ours-behind-list-over-riff-%u", longer)),
                    testing::IsEmpty());
    }
}

TEST_F(DamageCampaign, AFrameIndexWrittenTwiceOverItsLastEntriesGivesItsFramesOnce) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 3u);
    const Piece& index = frameIndexes[frameIndexes.size() - 2];
    // The stretch written twice begins inside the frame in front of the index and ends inside its
    // entries, so the first of the two indexes keeps its header and first entries and takes the
    // frame's bytes for the rest: entries that name places past the file's end.
    constexpr std::uint64_t kIntoTheFrame = 2195;
    constexpr std::uint64_t kEntries = 32;
    constexpr std::uint64_t kEntryBytes = 8;
    const std::uint64_t entries = (index.end() - index.position - kEntries) / kEntryBytes;
    ASSERT_GE(entries, 3u);
    for (const std::uint64_t keptEntries : {entries - 2, entries - 1}) {
        for (const std::uint64_t intoTheEntry : {std::uint64_t{0}, std::uint64_t{4}}) {
            const std::uint64_t end = index.position + kEntries + keptEntries * kEntryBytes + intoTheEntry;
            SCOPED_TRACE(testing::Message() << "written twice up to " << end);
            Bytes file = subject.bytes;
            const auto first = file.begin() + static_cast<std::ptrdiff_t>(index.position - kIntoTheFrame);
            const auto last = file.begin() + static_cast<std::ptrdiff_t>(end);
            const Bytes twice(first, last);
            file.insert(last, twice.begin(), twice.end());
            EXPECT_THAT(Judge(subject, file, "ours-pal-index-written-twice"), testing::IsEmpty());
        }
    }
}

// A copy of a frame put into a later RIFF chunk's movie list, its sizes not grown, moves the
// standard indexes behind it from where the super index names them, and that list's size then ends
// short, inside the copy: the RIFF chunk's frames are those that its movie list holds. The walk of
// them goes on where the bytes show the next chunk: past a frame header whose size was halved, and
// not over the next RIFF chunk, whose id damage made "PIFF", which holds frames of its own. Every
// frame of the whole file is read, in its order.
TEST_F(DamageCampaign, AWalkOfAShortMovieListGoesOnPastDamagedSizesAndStopsAtTheNextRiffChunk) {
    const Subject behind = DescribeOursBehind();
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const struct {
        const char* what;
        const Subject& subject;
        /// The RIFF chunk, from 0, into whose movie list the copy goes, behind its first frame index
        /// or in front of its third frame.
        std::size_t riff;
        bool behindTheFirstIndex;
        bool halvesAFrameSizeBehindTheCopy;
        bool damagesTheNextRiffId;
    } cases[] = {
        {"NTSC, behind the second RIFF chunk's first index, a frame's size halved", behind, 1, true, true,
         false},
        {"PAL, in the third RIFF chunk, the fourth RIFF chunk's id damaged", pal, 2, false, false, true},
    };
    for (const auto& [what, subject, riff, behindTheFirstIndex, halvesAFrameSize, damagesTheNextRiffId] :
         cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        const std::vector<std::uint64_t> riffs = PlacesOf(subject, "RIFF");
        ASSERT_LT(riff, riffs.size());
        const std::uint64_t riffEnd = riff + 1 < riffs.size() ? riffs[riff + 1] : subject.bytes.size();
        const auto inRiff = [&](const Piece& piece) {
            return piece.position > riffs[riff] && piece.position < riffEnd;
        };
        std::vector<Piece> frames;
        std::optional<Piece> movie;
        std::optional<Piece> index;
        for (const Piece& piece : subject.pieces) {
            if (!inRiff(piece)) continue;
            if (piece.id == "LIST" && piece.type == "movi") movie = piece;
            if (piece.id.starts_with("ix00") && !index) index = piece;
            if (piece.id == "00db") frames.push_back(piece);
        }
        ASSERT_TRUE(movie && index);
        ASSERT_GE(frames.size(), 4U);
        const std::uint64_t at = behindTheFirstIndex ? index->end() : frames[2].position;
        Bytes file = subject.bytes;
        if (damagesTheNextRiffId) file[riffEnd] = 'P';
        // The first frame chunk behind the place, behind a chunk of sound where one follows it.
        const auto halved =
            std::ranges::find_if(frames, [&](const Piece& frame) { return frame.position > at; });
        ASSERT_NE(halved, frames.end());
        if (halvesAFrameSize) StoreLe<std::uint32_t>(&file[halved->position + 4], halved->size / 2);
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[0].position),
                         file.begin() + static_cast<std::ptrdiff_t>(frames[0].end()));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(), copy.end());
        // The list's size ends inside the copy.
        StoreLe<std::uint32_t>(&file[movie->position + 4],
                               static_cast<std::uint32_t>(at + 100 - (movie->position + 8)));

        const auto [wholeFrames, wholeSound] = FramesAndSoundOf(subject.bytes, "whole");
        const auto damaged = OpenDamaged(file, "short-list-past-damage");
        ASSERT_TRUE(damaged);
        const Frames read = FramesOf(damaged->engine);
        // The copy may be read as a frame at its place: no more.
        EXPECT_LE(read.size(), wholeFrames.size() + 1);
        std::size_t found = 0;
        for (const Bytes& frame : read) {
            if (found < wholeFrames.size() && frame == wholeFrames[found]) ++found;
        }
        EXPECT_EQ(found, wholeFrames.size()) << "of " << read.size() << " frames read";
        EXPECT_THAT(Judge(subject, file, "short-list-past-damage-judged"), testing::IsEmpty());
    }

    // The first list's size halved, and its last frame's size grown over the index behind it and
    // the next RIFF chunk's header: the walk past that size goes on in no other RIFF chunk's list,
    // whose frames are the movie list's where a filler put in front of its index, the sizes grown,
    // moved that index from where the super index names it.
    UseStandard(Standard::Pal);
    const std::vector<std::uint64_t> riffs = PlacesOf(pal, "RIFF");
    ASSERT_GE(riffs.size(), 2U);
    const auto movie =
        std::ranges::find_if(pal.pieces, [](const Piece& piece) { return piece.type == "movi"; });
    const auto last = std::ranges::find_if(pal.pieces | std::views::reverse, [&](const Piece& piece) {
        return piece.id == "00db" && piece.position < riffs[1];
    });
    ASSERT_TRUE(movie != pal.pieces.end() && last != pal.pieces.rend());
    Bytes file = pal.bytes;
    StoreLe<std::uint32_t>(&file[movie->position + 4], movie->size / 2);
    StoreLe<std::uint32_t>(&file[last->position + 4], last->size + 4096);
    ASSERT_GT(last->position + 8 + last->size + 4096, riffs[1] + 12);
    ASSERT_GE(riffs.size(), 3U);
    const auto secondIndex = std::ranges::find_if(pal.pieces, [&](const Piece& piece) {
        return piece.id == "ix00" && piece.position > riffs[1] && piece.position < riffs[2];
    });
    ASSERT_NE(secondIndex, pal.pieces.end());
    Bytes filler(1132);
    std::ranges::copy(std::string_view("JUNK"), filler.begin());
    StoreLe<std::uint32_t>(&filler[4], static_cast<std::uint32_t>(filler.size() - 8));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(secondIndex->position), filler.begin(),
                filler.end());
    for (const std::uint64_t size : {riffs[1] + 4, riffs[1] + 16})
        StoreLe<std::uint32_t>(&file[size], U32(file, size) + static_cast<std::uint32_t>(filler.size()));
    EXPECT_THAT(Judge(pal, file, "grown-over-the-next-riff"), testing::IsEmpty());
    UseStandard(Standard::Ntsc);
}

// A copy of a frame written into a movie list at another frame's place, its sizes grown or left as
// they were, moves the standard index behind it by the copy's length from where the super index
// names it. Where the frames are of one size with no sound between, each entry from that place on
// still names a whole frame, the one in front of its own: only the index's move shows the copy. A
// reader gives the file's own frames, each in its place, and no copy, whether its original stands
// in front of it or in a later RIFF chunk. A frame behind the copy whose header random bytes took
// stands where its neighbours leave it room, and hides neither the move nor the copy.
TEST_F(DamageCampaign, ACopyThatMovedAStandardIndexIsNoFrame) {
    const Frames ntscFrames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const Subject ntsc =
        Describe("ours", WriteAvi("ours.avi", ntscFrames, {.riffLimit = 3'000'000}), Standard::Ntsc);
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const struct {
        const char* name;
        const Subject& subject;
        std::size_t copied;
        std::size_t place;
        std::optional<std::size_t> garbled = std::nullopt;
    } cases[] = {
        {"NTSC, frame 11 copied to frame 21's place", ntsc, 11, 21},
        {"NTSC, frame 2 copied to the first RIFF chunk's last frame's place", ntsc, 2, 23},
        {"NTSC, the second RIFF chunk's frame 30 copied to frame 34's place", ntsc, 30, 34},
        {"PAL, a later RIFF chunk's frame 21 copied to frame 12's place", pal, 21, 12},
        {"NTSC, frame 10 copied to frame 27's place, frame 33's header garbled", ntsc, 10, 27, 33},
        {"NTSC, frame 11 copied to frame 21's place, that frame's header garbled", ntsc, 11, 21, 21},
        {"PAL, frame 21 copied to frame 12's place, frame 14's header garbled", pal, 21, 12, 14},
    };
    for (const auto& [name, subject, copied, place, garbled] : cases) {
        UseStandard(&subject == &pal ? Standard::Pal : Standard::Ntsc);
        const std::vector<Piece> frames = ChunksOf(subject, "00db");
        ASSERT_GT(frames.size(), std::max(copied, place));
        const auto movie = std::ranges::find_if(subject.pieces, [&](const Piece& piece) {
            return piece.type == "movi" && piece.position < frames[place].position &&
                   frames[place].position < piece.end();
        });
        const auto riff = std::ranges::find_if(subject.pieces, [&](const Piece& piece) {
            return piece.id == "RIFF" && piece.position < frames[place].position &&
                   frames[place].position < piece.end();
        });
        ASSERT_NE(movie, subject.pieces.end());
        ASSERT_NE(riff, subject.pieces.end());
        for (const auto& [growsTheSizes, damagesTheSuperIndexId] :
             {std::pair(false, false), std::pair(true, false), std::pair(false, true),
              std::pair(true, true)}) {
            SCOPED_TRACE(Format("%s, %s%s", name, growsTheSizes ? "the sizes grown" : "the sizes kept",
                                damagesTheSuperIndexId ? ", the super index's id damaged" : ""));
            Bytes file = subject.bytes;
            if (damagesTheSuperIndexId) file[FindCode(file, "indx")] = 'x';
            if (garbled) {
                // Its header and its DV header block, so that neither its id nor its bytes tell it.
                std::mt19937 random(*garbled);
                const auto header = file.begin() + static_cast<std::ptrdiff_t>(frames[*garbled].position);
                std::generate_n(header, 8 + 80, [&] { return static_cast<std::uint8_t>(random()); });
            }
            const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[copied].position),
                             file.begin() + static_cast<std::ptrdiff_t>(frames[copied].end()));
            if (growsTheSizes) {
                InsertIntoTheMovieList(file, frames[place].position, copy, *movie, *riff);
            } else {
                file.insert(file.begin() + static_cast<std::ptrdiff_t>(frames[place].position), copy.begin(),
                            copy.end());
            }
            EXPECT_THAT(Judge(subject, file, "copy-moved-an-index"), testing::IsEmpty());

            std::vector<std::uint64_t> expected;
            for (std::size_t i = 0; i < frames.size(); ++i)
                expected.push_back(frames[i].position + (i >= place ? copy.size() : 0));
            EXPECT_THAT(PlacesReadOf(file, "copy-moved-an-index"), testing::ElementsAreArray(expected));
        }
    }
    // Where an entry of that index was copied over the next too, its entries no longer name each
    // next chunk, and the move shows nothing of where the copy went in: the index stands as it is.
    UseStandard(Standard::Ntsc);
    const Piece firstIndex = FrameIndexesOf(ntsc).front();
    const std::vector<Piece> frames = ChunksOf(ntsc, "00db");
    Bytes file = ntsc.bytes;
    const auto entry = [&](std::size_t i) { return firstIndex.position + 32 + 8 * i; };
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(entry(7)), 8,
                file.begin() + static_cast<std::ptrdiff_t>(entry(8)));
    const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[37].position),
                     file.begin() + static_cast<std::ptrdiff_t>(frames[37].end()));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(frames[4].position), copy.begin(), copy.end());
    EXPECT_THAT(Judge(ntsc, file, "copy-moved-a-damaged-index"), testing::IsEmpty());
}

// Bytes written into a movie list, its sizes kept, leave the list's chunks running on past the end
// that its size gives, up to the next RIFF chunk's header. Where that header's type is damaged too,
// its id and its first chunk, the movie list's header, still tell it: the walk of the short list
// ends there, and the later RIFF chunk's frames are read from its own list and index.
TEST_F(DamageCampaign, ARiffChunkWhoseTypeIsDamagedEndsTheShortListInFrontOfIt) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    std::vector<Piece> riffs;
    std::ranges::copy_if(subject.pieces, std::back_inserter(riffs),
                         [](const Piece& piece) { return piece.id == "RIFF" && piece.type == "AVIX"; });
    ASSERT_GE(riffs.size(), 3u);
    // A frame of the RIFF chunk in front of the damaged one, where the bytes go in.
    const Piece& damaged = riffs[1];
    const auto place = std::ranges::find_if(frames,
                                            [&](const Piece& frame) {
                                                return frame.position > riffs[0].position &&
                                                       frame.position < damaged.position;
                                            }) +
                       1;
    ASSERT_LT(place->position, damaged.position);
    const struct {
        const char* name;
        Bytes written;
    } cases[] = {
        {"a copy of an earlier RIFF chunk's frame",
         Bytes(subject.bytes.begin() + static_cast<std::ptrdiff_t>(frames[3].position),
               subject.bytes.begin() + static_cast<std::ptrdiff_t>(frames[3].end()))},
        {"a filler of 100 bytes",
         [] {
             Bytes filler(108);
             std::ranges::copy(std::string_view("JUNK\x64\0\0\0"), filler.begin());
             return filler;
         }()},
    };
    for (const auto& [name, written] : cases) {
        SCOPED_TRACE(name);
        Bytes file = subject.bytes;
        file[damaged.position + 10] = '\t';
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(place->position), written.begin(),
                    written.end());
        EXPECT_THAT(Judge(subject, file, "riff-type-damaged"), testing::IsEmpty());
        std::vector<std::uint64_t> expected;
        for (const Piece& frame : frames)
            expected.push_back(frame.position + (frame.position >= place->position ? written.size() : 0));
        EXPECT_THAT(PlacesReadOf(file, "riff-type-damaged"), testing::ElementsAreArray(expected));
    }
}

// Where the super index's id is damaged too, nothing but that index's own places shows the move, and
// the entries of `idx1` name whole frames both as they stand, the copy among them, and moved past the
// copy. A plain reading that sets the copy aside names each of the file's own frames once, in its
// place, and counts none for the copy, so a reader that drops a frame, or gives the copy beside them
// all, still fails it. A repeated frame, as a still picture has, is no copy to set aside.
TEST_F(DamageCampaign, AReadingThatSetsACopyAsideNamesEachFrameOnce) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const auto copiedInto = [&](std::size_t copied, std::size_t place) {
        Bytes file = subject.bytes;
        file[FindCode(file, "indx")] = 'x';
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[copied].position),
                         file.begin() + static_cast<std::ptrdiff_t>(frames[copied].end()));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(frames[place].position), copy.begin(),
                    copy.end());
        return file;
    };
    constexpr std::size_t kPlace = 21;
    const Bytes file = copiedInto(11, kPlace);
    const PlainAvi asItStands = ReadPlainly(file, subject.kind);
    const PlainAvi setAside =
        ReadPlainly(file, subject.kind, std::nullopt, DamagedIndexHeader::Lost, CopyWrittenIn::SetAside);
    EXPECT_EQ(asItStands.copiesSetAside, 0u);
    EXPECT_EQ(setAside.copiesSetAside, 1u);
    EXPECT_EQ(asItStands.MostFramesGiven(), frames.size() + 1);
    EXPECT_EQ(setAside.MostFramesGiven(), frames.size());
    const std::uint64_t length = frames[11].end() - frames[11].position;
    std::vector<std::uint64_t> own;
    for (std::size_t i = 0; i < setAside.frameEntries.size(); ++i)
        own.push_back(frames[i].position + (i >= kPlace ? length : 0));
    std::vector<std::uint64_t> named;
    for (const PlainEntry& entry : setAside.frameEntries) {
        if (entry.named == Named::WholeChunk) named.push_back(entry.chunk);
    }
    EXPECT_THAT(named, testing::ElementsAreArray(own));

    const Bytes still = copiedInto(kPlace - 1, kPlace);
    EXPECT_EQ(
        ReadPlainly(still, subject.kind, std::nullopt, DamagedIndexHeader::Lost, CopyWrittenIn::SetAside)
            .copiesSetAside,
        0u);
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

// A standard index whose size was cut below its entries keeps them by its count where the last of
// them names a chunk of its stream. A bit flipped in that chunk's id leaves a chunk of the entry's
// size under an id that no stream the headers list writes: it is still the stream's, so the index
// keeps its count, the chunk its sound, and each frame the place that its entry gives, as where the
// id alone was damaged.
TEST_F(DamageCampaign, AStandardIndexWhoseSizeWasCutKeepsItsCountThoughItsLastChunksIdIsDamaged) {
    const Subject ours = DescribeOurs();
    const Subject behind = DescribeOursBehind();
    const struct {
        const Subject* subject;
        std::string_view index;
        std::uint32_t size;
        /// The byte of the last entry's chunk id changed, and the bit flipped in it.
        std::size_t idByte;
        std::uint8_t bit;
        /// Whether the index's third and fourth entries are swapped, so that the movie list's order
        /// is not theirs.
        bool swapped = false;
    } cases[] = {
        // "01sb" and "p1wb": ids that no writer gives a chunk.
        {&behind, "ix01", 0, 2, 0x04},
        {&behind, "ix01", 20, 0, 0x40},
        {&ours, "ix01", 0, 2, 0x04},
        // "00wb", sound under the pictures' number, and "21wb", under one that no stream has.
        {&behind, "ix01", 0, 1, 0x01},
        {&behind, "ix01", 0, 0, 0x02},
        // "p0db", behind two frames' entries swapped.
        {&behind, "ix00", 21, 0, 0x40, true},
    };
    for (const auto& [subject, id, size, idByte, bit, swapped] : cases) {
        SCOPED_TRACE(Format("%s's last %s of size %u, byte %zu of its last chunk's id ^ %#x%s",
                            subject->name.c_str(), std::string(id).c_str(), size, idByte, bit,
                            swapped ? ", two entries swapped" : ""));
        const auto index = std::ranges::find(subject->pieces | std::views::reverse, id, &Piece::id);
        ASSERT_NE(index, subject->pieces.rend());
        Bytes file = subject->bytes;
        const std::uint64_t entries = index->position + 32;
        const std::uint32_t count = U32(file, index->position + 12);
        ASSERT_GE(count, swapped ? 5u : 1u);
        const std::uint64_t base = LoadLe<std::uint64_t>(&file[index->position + 20]);
        const std::uint64_t chunk = base + U32(file, entries + 8 * (count - 1)) - 8;
        ASSERT_EQ(AsText(file).substr(chunk, 2), "0" + std::string(1, id[3]));
        if (swapped) {
            const auto entry = [&](std::uint64_t i) {
                return file.begin() + static_cast<std::ptrdiff_t>(entries + 8 * i);
            };
            std::swap_ranges(entry(2), entry(3), entry(3));
        }
        StoreLe<std::uint32_t>(&file[index->position + 4], size);
        file[chunk + idByte] ^= bit;
        EXPECT_THAT(Judge(*subject, file, subject->name + "-cut-index"), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace vindral::test
