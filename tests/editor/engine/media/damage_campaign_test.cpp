#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "platform/scoped_value.h"
#include "platform/text.h"
#include "tests/editor/engine/media/index_layouts.h"
#include "tests/editor/engine/media/media_fixture.h"
#include "tests/support/plain_avi.h"

// Damage as failing disks, copies and other programs leave it, thrown at files of every kind that the
// editor opens, and judged against a plain reading of the damaged bytes. Each round's damage follows
// from the seed, the file and the round: VINDRAL_DAMAGE_SEED and VINDRAL_DAMAGE_ROUND ("file/round")
// replay one, and leave the damaged file as "damaged.avi" in the working folder.

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRoundsPerFile = 80;
constexpr std::uint64_t kDefaultSeed = 33;

using Random = std::mt19937_64;

std::uint64_t Below(Random& random, std::uint64_t count) { return count == 0 ? 0 : random() % count; }

template <class T>
const T& OneOf(Random& random, const std::vector<T>& items) {
    return items.at(Below(random, items.size()));
}

/// A chunk or list of a whole file, as its sizes say.
struct Piece {
    std::uint64_t position = 0;
    std::string id;
    std::uint32_t size = 0;
    /// A list's type, such as "movi"; empty for a chunk.
    std::string type;
    /// The type of the list that holds it.
    std::string parent;

    std::uint64_t end() const { return position + 8 + size + size % 2; }
    bool isIndex() const { return id == "idx1" || id == "indx" || id.starts_with("ix"); }
};

std::uint32_t U32(const Bytes& file, std::uint64_t at) {
    if (at + 4 > file.size()) throw std::out_of_range("A field past the end");
    return LoadLe<std::uint32_t>(&file[at]);
}

/// The same number for the same name on every machine, as a seed.
std::uint64_t Hash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 1099511628211u;
    return hash;
}

/// Every chunk of a whole file, trusting its sizes.
void Walk(const Bytes& file, std::uint64_t at, std::uint64_t end, const std::string& parent,
          std::vector<Piece>& pieces) {
    while (at + 8 <= end) {
        Piece piece{.position = at,
                    .id = std::string(AsText(file).substr(at, 4)),
                    .size = U32(file, at + 4),
                    .parent = parent};
        if (piece.id == "RIFF" || piece.id == "LIST") piece.type = AsText(file).substr(at + 8, 4);
        pieces.push_back(piece);
        if (!piece.type.empty()) Walk(file, at + 12, std::min(end, at + 8 + piece.size), piece.type, pieces);
        at = piece.end();
    }
}

/// A whole file to damage, and where its parts are.
struct Subject {
    std::string name;
    Bytes bytes;
    PlainAviKind kind;
    bool isOpenDml = false;
    std::vector<Piece> pieces;
    /// The bytes that say that it is an AVI file and what its streams are.
    std::vector<ByteRange> identity;
    /// The bytes of the index entries.
    std::vector<ByteRange> entries;
    ByteRange headers;

    bool isReference() const { return kind.dataFileBytes.has_value(); }
    std::vector<Piece> Select(const std::function<bool(const Piece&)>& which) const {
        std::vector<Piece> chosen;
        std::ranges::copy_if(pieces, std::back_inserter(chosen), which);
        return chosen;
    }
};

Subject Describe(std::string name, const fs::path& file, Standard standard, const fs::path& dataFile = {}) {
    Subject subject{.name = std::move(name), .bytes = ReadBytes(file)};
    subject.kind.frameBytes = FrameBytes(standard);
    if (!dataFile.empty()) {
        subject.kind.dataFileBytes = fs::file_size(dataFile);
        subject.kind.dataFileName = dataFile.native();
    }
    Walk(subject.bytes, 0, subject.bytes.size(), "", subject.pieces);
    subject.identity = IdentityOf(subject.bytes);
    for (const Piece& piece : subject.pieces) {
        if (piece.type == "hdrl") subject.headers = {piece.position, piece.end()};
        if (piece.type == "strl") ++subject.kind.streams;
        if (piece.id == "idx1") subject.entries.push_back({piece.position + 8, piece.end()});
        if (piece.id.starts_with("ix")) subject.entries.push_back({piece.position + 32, piece.end()});
        if (piece.id == "indx") {
            subject.entries.push_back(
                {piece.position + 32, piece.position + 32 + 16 * U32(subject.bytes, piece.position + 12)});
            subject.isOpenDml = true;
        }
    }
    return subject;
}

/// One entry of an index: where it lies, and where its fields are.
struct EntrySlot {
    std::uint64_t at = 0;
    std::uint64_t bytes = 0;
    std::uint64_t sizeField = 0;
    char stream = 0;
};

std::vector<EntrySlot> SlotsOf(const Bytes& file, const Piece& index) {
    std::vector<EntrySlot> slots;
    if (index.id == "idx1") {
        for (std::uint64_t at = index.position + 8; at + 16 <= index.position + 8 + index.size; at += 16) {
            if (file[at + 2] == 'd' || file[at + 2] == 'w')
                slots.push_back({at, 16, at + 12, static_cast<char>(file[at + 1])});
        }
    } else {
        const std::uint32_t count = U32(file, index.position + 12);
        const char stream = static_cast<char>(file[index.position + 17]);
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t at = index.position + 32 + 8 * i;
            slots.push_back({at, 8, at + 4, stream});
        }
    }
    return slots;
}

std::string Position(std::uint64_t position) { return std::to_string(position); }

/// A damage, and what it did, in words that let it be made again.
using Damage = std::function<std::string(Bytes& file, const Subject& subject, Random& random)>;

/// Entries of the index that a reader takes, and now and then of another, swapped, copied, made
/// zero-sized or missing.
std::string ChangedEntries(Bytes& file, const Subject& subject, Random& random) {
    const bool takesIdx1 = !subject.isOpenDml || random() % 4 == 0;
    const Piece index = OneOf(random, subject.Select([&](const Piece& piece) {
        return takesIdx1 ? piece.id == "idx1" : piece.id.starts_with("ix");
    }));
    const std::vector<EntrySlot> all = SlotsOf(subject.bytes, index);
    const char stream = OneOf(random, all).stream;
    std::vector<EntrySlot> slots;
    std::ranges::copy_if(all, std::back_inserter(slots),
                         [&](const EntrySlot& slot) { return slot.stream == stream; });
    if (slots.size() < 2) throw std::runtime_error("An index of one entry");
    const std::size_t one = Below(random, slots.size() - 1);
    const int change = static_cast<int>(Below(random, 5));
    const std::string where = Format(" of %s at %llu, entry %zu of stream %c", index.id.c_str(),
                                     static_cast<unsigned long long>(index.position), one, stream);
    const auto entryBytes = [&](const EntrySlot& slot) {
        return Bytes(file.begin() + slot.at, file.begin() + slot.at + slot.bytes);
    };
    const auto put = [&](const EntrySlot& slot, const Bytes& entry) {
        std::ranges::copy(entry, file.begin() + slot.at);
    };
    switch (change) {
    case 0: {
        const std::size_t other = one + 1;
        const Bytes a = entryBytes(slots[one]);
        put(slots[one], entryBytes(slots[other]));
        put(slots[other], a);
        return "neighbours swapped" + where;
    }
    case 1: {
        const std::size_t other = Below(random, slots.size());
        const Bytes a = entryBytes(slots[one]);
        put(slots[one], entryBytes(slots[other]));
        put(slots[other], a);
        return Format("swapped with entry %zu", other) + where;
    }
    case 4: put(slots[one + 1], entryBytes(slots[one])); return "copied over the next" + where;
    case 2: StoreLe<std::uint32_t>(&file[slots[one].sizeField], 0); return "made zero-sized" + where;
    default: {
        // The entries behind it move up, and the last place is left empty.
        const std::uint64_t end =
            index.id == "idx1" ? index.position + 8 + index.size : all.back().at + all.back().bytes;
        std::copy(file.begin() + slots[one].at + slots[one].bytes, file.begin() + end,
                  file.begin() + slots[one].at);
        std::fill(file.begin() + end - slots[one].bytes, file.begin() + end, 0);
        if (index.id != "idx1") StoreLe<std::uint32_t>(&file[index.position + 12], all.size() - 1);
        return "missing" + where;
    }
    }
}

std::string Cut(Bytes& file, const Subject& subject, Random& random) {
    std::uint64_t at = Below(random, file.size());
    if (random() % 2) {
        const Piece piece = OneOf(random, subject.pieces);
        const std::vector<std::uint64_t> offsets{0, 1, 4, 9};
        at = std::min<std::uint64_t>(file.size() - 1,
                                     (random() % 2 ? piece.position : piece.end()) + OneOf(random, offsets));
    }
    file.resize(at);
    return Format("cut at %llu", static_cast<unsigned long long>(at));
}

/// A stretch of up to 4 KB inside one of the pieces that damage finds most: an index, the header
/// list or a movie list.
ByteRange StretchIn(const Subject& subject, Random& random) {
    const Piece piece = OneOf(random, subject.Select([](const Piece& candidate) {
        return candidate.isIndex() || candidate.type == "hdrl" || candidate.type == "movi";
    }));
    const std::uint64_t end = std::min<std::uint64_t>(piece.end(), subject.bytes.size());
    const std::uint64_t first = piece.position + Below(random, end - piece.position);
    return {first, first + 1 + Below(random, std::min<std::uint64_t>(4096, end - first))};
}

std::string Over(const char* what, const ByteRange& range) {
    return Format("%s over %llu to %llu", what, static_cast<unsigned long long>(range.first),
                  static_cast<unsigned long long>(range.end));
}

std::string RandomBytes(Bytes& file, const Subject& subject, Random& random) {
    const ByteRange range = StretchIn(subject, random);
    for (std::uint64_t at = range.first; at < range.end; ++at) file[at] = static_cast<std::uint8_t>(random());
    return Over("random bytes", range);
}

std::string ZeroedBytes(Bytes& file, const Subject& subject, Random& random) {
    const ByteRange range = StretchIn(subject, random);
    std::fill(file.begin() + range.first, file.begin() + range.end, 0);
    return Over("zeroed", range);
}

/// The id, the size, a list's type or an index's count of any chunk or list, changed as a bit
/// flip, a writer's slip or another program would change it.
std::string ChangedField(Bytes& file, const Subject& subject, Random& random) {
    const Piece piece = OneOf(random, subject.pieces);
    const std::string what = Format(" of %s%s%s at %llu", piece.id.c_str(), piece.type.empty() ? "" : " ",
                                    piece.type.c_str(), static_cast<unsigned long long>(piece.position));
    const bool hasCount = piece.id == "indx" || piece.id.starts_with("ix");
    switch (Below(random, hasCount ? 4 : piece.type.empty() ? 2 : 3)) {
    case 0: {
        const std::uint64_t at = piece.position + Below(random, 4);
        file[at] = static_cast<std::uint8_t>(file[at] ^ (1u << Below(random, 8)));
        return "id changed" + what;
    }
    case 1: {
        const std::vector<std::int64_t> moves{-1000, -8, -4, -1, 1, 4, 8, 100, 4096};
        std::int64_t size = piece.size;
        switch (Below(random, 5)) {
        case 0: size /= 2; break;
        case 1: size /= 3; break;
        case 2: size = 0; break;
        case 3: size = 0xFFFFFFF0; break;
        default: size = std::max<std::int64_t>(0, size + OneOf(random, moves)); break;
        }
        StoreLe<std::uint32_t>(&file[piece.position + 4], static_cast<std::uint32_t>(size));
        return Format("size %u made %lld", piece.size, static_cast<long long>(size)) + what;
    }
    case 2: {
        const std::uint64_t at = piece.position + 8 + Below(random, 4);
        file[at] = static_cast<std::uint8_t>(file[at] ^ (1u << Below(random, 8)));
        return "type changed" + what;
    }
    default: {
        const std::uint32_t count = U32(file, piece.position + 12);
        const std::vector<std::uint32_t> counts{0, count / 2, count - 1, count + 1, count + 100, 0xFFFFFFF0};
        const std::uint32_t changed = OneOf(random, counts);
        StoreLe<std::uint32_t>(&file[piece.position + 12], changed);
        return Format("count %u made %u", count, changed) + what;
    }
    }
}

/// A chunk that no index names, added as a writer or another program adds one: a small frame chunk,
/// a copy of a movie chunk or junk, before or after any chunk or at the end, with the sizes of the
/// lists that hold it grown or left as they were.
std::string AddedChunk(Bytes& file, const Subject& subject, Random& random) {
    Bytes chunk;
    const auto header = [&](std::string_view id, std::uint32_t size) {
        chunk.assign(8 + size + size % 2, 0);
        std::ranges::copy(id, chunk.begin());
        StoreLe<std::uint32_t>(&chunk[4], size);
    };
    std::string what;
    switch (Below(random, 3)) {
    case 0:
        header("00dc", 16);
        what = "a 16-byte 00dc chunk";
        break;
    case 1: {
        const Piece copied = OneOf(random, subject.Select([](const Piece& candidate) {
            return candidate.parent == "movi" && candidate.type.empty();
        }));
        chunk.assign(subject.bytes.begin() + copied.position, subject.bytes.begin() + copied.end());
        what = "a copy of the " + copied.id + " chunk at " + Position(copied.position);
        break;
    }
    default: {
        const std::uint32_t size = 2 * Below(random, 2048);
        header("JUNK", size);
        what = Format("%u bytes of junk", size);
        break;
    }
    }
    const Piece beside = OneOf(random, subject.pieces);
    const bool atEnd = random() % 4 == 0;
    const std::uint64_t at = atEnd ? file.size() : random() % 2 ? beside.position : beside.end();
    file.insert(file.begin() + at, chunk.begin(), chunk.end());
    const bool grows = random() % 2 == 0;
    if (grows) {
        // Every list that holds the place, as its sizes say, grows by the chunk.
        for (const Piece& piece : subject.pieces) {
            const bool holds =
                piece.position + 12 <= at && (at < piece.end() || (atEnd && at == piece.end()));
            if (piece.type.empty() || !holds) continue;
            const std::uint64_t field = piece.position + 4;
            StoreLe<std::uint32_t>(&file[field], U32(file, field) + static_cast<std::uint32_t>(chunk.size()));
        }
    }
    return what + (atEnd ? " appended" : Format(" inserted at %llu", static_cast<unsigned long long>(at))) +
           (grows ? ", the lists grown" : "");
}

struct Family {
    const char* name;
    Damage damage;
    /// The file keeps its length and its chunks their places, so that another damage may follow.
    bool keepsPlaces = true;
};

const std::vector<Family>& Families() {
    static const std::vector<Family> families{
        {"random bytes", RandomBytes},      {"zeroed bytes", ZeroedBytes},
        {"changed field", ChangedField},    {"changed entries", ChangedEntries},
        {"added chunk", AddedChunk, false}, {"cut", Cut, false},
    };
    return families;
}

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

class DamageCampaign : public MediaTest {
protected:
    /// What went wrong with the file: nothing when every invariant holds. Each damaged file has a
    /// name of its own, since the user is told once for a file as it is.
    std::vector<std::string> Judge(const Subject& subject, const Bytes& bytes, const std::string& name) {
        const fs::path file = m_folder / (name + ".avi");
        WriteBytes(file, bytes);
        const ScopeExit remove([&] { fs::remove(file); });
        const PlainAvi plain = ReadPlainly(bytes, subject.kind);
        const RecordingUi ui;
        CAVIThread engine;
        const bool opened = engine.Open(file);
        // A frame that can't be read is told as it is read.
        Bytes frame(subject.kind.frameBytes);
        for (int i = 0; opened && i < engine.GetFrameCount(); ++i) engine.ReadFrameDirect(i, frame);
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
        const int frames = engine.GetFrameCount();
        expect(static_cast<std::size_t>(frames) <= plain.MostFrames(),
               Format("(b) %d frames, of %zu entries and %zu whole chunks", frames, plain.frameEntries.size(),
                      plain.frameChunks.size()));
        ExpectFramesInPlace(engine, plain, faults);
        ExpectFramesThatAnyIndexNames(engine, plain, faults);
        ExpectFramesOfZeroedRuns(engine, plain, faults);
        if (keepsIdentity) ExpectTheStreamsSound(engine, plain, bytes, faults);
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
                                      plain.lostIndexes == 0 && plain.UnnamedFrameChunks() == 0 &&
                                      plain.UnnamedSoundChunks() == 0;
            expect(!mustTell || !told.empty(), "(f) no word, though " + WhatNamesNothing(plain));
            expect(!mustBeSilent || told.empty(), "(f) told, though every entry names a whole chunk: " +
                                                      (told.empty() ? std::string() : told.front()));
        }
        return faults;
    }

    /// (c) Each entry that names a chunk gives that chunk, in the entries' order, and no further from
    /// its own place than the entries that name nothing before it and the chunks that no entry
    /// names allow.
    static void ExpectFramesInPlace(const CAVIThread& engine, const PlainAvi& plain,
                                    std::vector<std::string>& faults) {
        const std::ptrdiff_t frames = engine.GetFrameCount();
        const std::ptrdiff_t unnamed = plain.UnnamedFrameChunks();
        std::ptrdiff_t namesNothing = 0;
        std::ptrdiff_t last = -1;
        for (std::ptrdiff_t i = 0; i < std::ssize(plain.frameEntries); ++i) {
            const PlainEntry& entry = plain.frameEntries[i];
            // A record that can't be read may have been mended or dropped as much as an entry that
            // names nothing.
            if (entry.named == Named::Nothing || entry.named == Named::NotRead) ++namesNothing;
            if (!entry.NamesAChunk()) continue;
            const std::ptrdiff_t from = std::max(last + 1, i - namesNothing);
            const std::ptrdiff_t to = std::min(frames - 1, i + unnamed);
            std::ptrdiff_t found = from;
            while (found <= to && engine.GetFramePosition(found) != entry.position) ++found;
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

    /// (g) A whole frame that a standard index names, wherever that index stands, is read: an index
    /// that a reader can't take, or a copy of one, costs no frame that the file holds. But (c) keeps
    /// a frame in place for each entry of the taken index that names a chunk, and (b) allows no more
    /// frames than the file holds: where a whole taken entry repeats the frame before, a copy of the
    /// index from before that repeat names a chunk that no frame is left for. So a chunk that no taken
    /// entry names is asked for only as far as those two leave room.
    static void ExpectFramesThatAnyIndexNames(const CAVIThread& engine, const PlainAvi& plain,
                                              std::vector<std::string>& faults) {
        std::set<std::uint64_t> read;
        for (int i = 0; i < engine.GetFrameCount(); ++i) read.insert(engine.GetFramePosition(i));
        std::set<std::uint64_t> taken;
        std::size_t kept = 0;
        for (const PlainEntry& entry : plain.frameEntries) {
            if (!entry.NamesAChunk()) continue;
            taken.insert(entry.chunk);
            ++kept;
        }
        const std::size_t room = plain.MostFrames() - std::min(kept, plain.MostFrames());
        std::size_t others = 0;
        std::size_t othersRead = 0;
        std::optional<std::uint64_t> lost;
        std::optional<std::uint64_t> otherLost;
        for (const std::uint64_t chunk : plain.framesNamedByAnyIndex) {
            const bool isRead = read.contains(chunk);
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

    /// (h) Where a run of zeroed entries stood for whole frames that the movie lists hold, between
    /// the chunks that the entries on either side name, and no entry names them, each is read in its
    /// order there: behind a frame that shows the entry before the run and before one that shows the
    /// entry after it, which a frame mended elsewhere may show as well.
    static void ExpectFramesOfZeroedRuns(const CAVIThread& engine, const PlainAvi& plain,
                                         std::vector<std::string>& faults) {
        std::vector<std::uint64_t> read;
        for (int i = 0; i < engine.GetFrameCount(); ++i) read.push_back(engine.GetFramePosition(i));
        const auto placeOf = [&](std::optional<std::size_t> entry) {
            return entry ? std::optional(plain.frameEntries[*entry].position) : std::nullopt;
        };
        for (const ZeroedRun& run : plain.zeroedRuns) {
            const std::optional<std::uint64_t> before = placeOf(run.before);
            const std::optional<std::uint64_t> after = placeOf(run.after);
            // The neighbours and the run's frames, in their order among the frames read.
            std::vector<std::uint64_t> order;
            if (before) order.push_back(*before);
            order.insert(order.end(), run.frames.begin(), run.frames.end());
            if (after) order.push_back(*after);
            auto next = order.begin();
            for (std::size_t i = 0; i < read.size() && next != order.end(); ++i) {
                if (read[i] == *next) ++next;
            }
            if (next == order.end()) continue;
            const auto where = [](std::optional<std::uint64_t> place, const char* end) {
                return place ? "the frame at " + Position(*place) : std::string(end);
            };
            // The first frame of the run that is not read in its place.
            const bool isOfTheRun = std::ranges::find(run.frames, *next) != run.frames.end();
            const std::uint64_t missing = isOfTheRun ? *next : run.frames.front();
            faults.push_back(
                Format("(h) the frame at %s, which zeroed entries stood for, is not read between %s "
                       "and %s",
                       Position(missing).c_str(), where(before, "the start").c_str(),
                       where(after, "the end").c_str()));
            return;
        }
    }

    /// (d) As long as the sound's entries name whole chunks, the engine gives the stream's samples.
    static void ExpectTheStreamsSound(CAVIThread& engine, const PlainAvi& plain, const Bytes& bytes,
                                      std::vector<std::string>& faults) {
        Samples stream;
        const std::uint64_t unnamed = plain.FirstUnnamedSoundChunk(bytes.size());
        bool isWhole = unnamed == bytes.size();
        for (const PlainEntry& entry : plain.soundEntries) {
            if (entry.named == Named::Dropped) continue;
            // A chunk whose header gives another size may be either.
            const bool sizeIsKnown =
                entry.named == Named::WholeChunk ||
                (entry.named == Named::DamagedHeader && U32(bytes, entry.chunk + 4) == entry.size);
            if (!sizeIsKnown || entry.chunk > unnamed) {
                isWhole = false;
                break;
            }
            const std::size_t from = stream.size();
            stream.resize(from + entry.size / 2);
            std::copy_n(bytes.begin() + entry.chunk + 8, entry.size / 2 * 2,
                        StoredForm(stream).begin() + 2 * from);
        }
        if (stream.empty()) return;
        if (!engine.GetSourceInfo().hasAudioStream) {
            faults.push_back("(d) the sound stream is gone");
            return;
        }
        if (isWhole && engine.GetSourceInfo().audioSamples != std::ssize(stream) / 2) {
            faults.push_back(Format("(d) %lld samples in the stream, of %zu in its chunks",
                                    static_cast<long long>(engine.GetSourceInfo().audioSamples),
                                    stream.size() / 2));
        }
        const Samples sound = SoundOf(engine);
        const std::size_t common = std::min(sound.size(), stream.size());
        const auto differs = std::mismatch(sound.begin(), sound.begin() + common, stream.begin()).first;
        if (differs != sound.begin() + common) {
            faults.push_back(Format("(d) the sound differs from the stream's from sample %td",
                                    (differs - sound.begin()) / 2));
        }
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

    std::vector<Subject> Subjects() {
        UseStandard(Standard::Ntsc);
        std::vector<Subject> subjects;
        const fs::path ffmpeg = MakeClip(m_folder / "ffmpeg.avi", {.frames = 45, .sound = kStereoSound});
        subjects.push_back(Describe("ffmpeg", ffmpeg, Standard::Ntsc));

        const fs::path two = MakeTwoSoundAvi(m_folder / "two-sounds.avi", 45);
        subjects.push_back(Describe("two-sounds", two, Standard::Ntsc));

        const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
        // Two RIFF chunks, the second from frame 24 on.
        subjects.push_back(
            Describe("ours", WriteAvi("ours.avi", frames, {.riffLimit = 3'000'000}), Standard::Ntsc));
        subjects.push_back(
            Describe("ours-behind", EachIndexBehindItsRun(m_folder / "ours.avi"), Standard::Ntsc));
        const fs::path reference = WriteAvi("reference.avi", frames, {.reference = true});
        subjects.push_back(Describe("reference", reference, Standard::Ntsc, m_folder / "reference.000"));
        return subjects;
    }
};

std::uint64_t SeedFromEnvironment() {
    const char* seed = std::getenv("VINDRAL_DAMAGE_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : kDefaultSeed;
}

// Whatever the damage, a reader gives every frame and sound that an index entry names, where it
// names it, adds none, and tells of the damage in the right words.
TEST_F(DamageCampaign, EveryDamageKeepsWhatTheFileHoldsWhole) {
    const std::uint64_t seed = SeedFromEnvironment();
    const char* only = std::getenv("VINDRAL_DAMAGE_ROUND");
    std::map<std::string, int> failedByFamily;
    for (const Subject& subject : Subjects()) {
        ASSERT_EQ(subject.Select([](const Piece& piece) { return piece.id == "RIFF"; }).size(),
                  subject.name.starts_with("ours") ? 2u : 1u);
        {
            SCOPED_TRACE(subject.name + " whole");
            const std::vector<std::string> faults = Judge(subject, subject.bytes, subject.name + "-whole");
            EXPECT_THAT(faults, testing::IsEmpty());
        }
        for (int round = 0; round < kRoundsPerFile; ++round) {
            const std::string name = subject.name + "/" + std::to_string(round);
            if (only && name != only) continue;
            Random random(seed * 1'000'003 + Hash(name));
            const Family& family = OneOf(random, Families());
            Bytes bytes = subject.bytes;
            std::string damage = family.damage(bytes, subject, random);
            // Damage seldom comes alone.
            std::string families = family.name;
            if (family.keepsPlaces && random() % 4 == 0) {
                const Family& then = OneOf(random, Families());
                damage += "; then " + then.damage(bytes, subject, random);
                families += std::string(" and ") + then.name;
            }
            // A replayed damage is kept for a look at its bytes.
            if (only) {
                WriteBytes(fs::current_path() / "damaged.avi", bytes);
                // The data file beside it, by the name that a reader looks for beside an AVI file.
                if (subject.isReference())
                    fs::copy_file(subject.kind.dataFileName, fs::current_path() / "damaged.000",
                                  fs::copy_options::overwrite_existing);
            }
            const std::vector<std::string> faults =
                Judge(subject, bytes, subject.name + "-" + std::to_string(round));
            if (faults.empty()) continue;
            ++failedByFamily[subject.name + ": " + families];
            ADD_FAILURE() << "VINDRAL_DAMAGE_SEED=" << seed << " VINDRAL_DAMAGE_ROUND=" << name << ", "
                          << families << ": " << damage << "\n  " << testing::PrintToString(faults);
        }
    }
    EXPECT_THAT(failedByFamily, testing::IsEmpty());
}

}  // namespace
}  // namespace vindral::test
