#include "tests/support/avi_damage.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <stdexcept>

#include "platform/text.h"
#include "tests/support/sandbox.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

using Random = std::mt19937_64;

std::uint64_t Below(Random& random, std::uint64_t count) { return count == 0 ? 0 : random() % count; }

std::vector<Piece> Select(const Subject& subject, const std::function<bool(const Piece&)>& which) {
    std::vector<Piece> chosen;
    std::ranges::copy_if(subject.pieces, std::back_inserter(chosen), which);
    return chosen;
}

template <class T>
const T& OneOf(Random& random, const std::vector<T>& items) {
    return items.at(Below(random, items.size()));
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
    Piece index;
    std::vector<EntrySlot> all;
    std::vector<EntrySlot> slots;
    char stream = 0;
    // A standard index of a stream that has one chunk in its RIFF chunk has one entry: draw again.
    for (int draw = 0; slots.size() < 2; ++draw) {
        if (draw == 100) throw std::runtime_error("An index of one entry");
        const bool takesIdx1 = !subject.isOpenDml || random() % 4 == 0;
        index = OneOf(random, Select(subject, [&](const Piece& piece) {
                          return takesIdx1 ? piece.id == "idx1" : piece.id.starts_with("ix");
                      }));
        all = SlotsOf(subject.bytes, index);
        stream = OneOf(random, all).stream;
        slots.clear();
        std::ranges::copy_if(all, std::back_inserter(slots),
                             [&](const EntrySlot& slot) { return slot.stream == stream; });
    }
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
    const Piece piece =
        OneOf(random, Select(subject, [](const Piece& candidate) {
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
        const Piece copied = OneOf(random, Select(subject, [](const Piece& candidate) {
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

// Now and then a disk loses whole blocks: a round whose one damage is a zeroed stretch has instead
// zeros from a movie list's header, its id, size or type, over one to three megabytes of its chunks.
// Which rounds do is drawn apart from the rounds' own numbers, so that every other round stays as it
// was. Such zeros come alone: beside a damaged index, a plain reading bounds the frames too tightly.
std::optional<ByteRange> BlocksLost(const Subject& subject, std::uint64_t seed, const std::string& round) {
    constexpr std::uint64_t kMegabyte = 1 << 20;
    Random apart(seed * 1'000'003 + Hash(round + " lost blocks"));
    if (apart() % 8 != 0) return std::nullopt;
    const Piece movie =
        OneOf(apart, Select(subject, [](const Piece& candidate) { return candidate.type == "movi"; }));
    const std::uint64_t first = movie.position + 4 * Below(apart, 3);
    return ByteRange{first, std::min<std::uint64_t>(subject.bytes.size(),
                                                    first + kMegabyte + Below(apart, 2 * kMegabyte))};
}

/// A stretch that a copy or a disk lost or wrote twice: one of up to 4 KB anywhere, or in a piece that
/// damage finds most, or whole blocks of 4 KB, as a disk's or a copy's blocks fall.
ByteRange MovedStretch(const Subject& subject, Random& random) {
    constexpr std::uint64_t kBlock = 4096;
    const std::uint64_t size = subject.bytes.size();
    switch (Below(random, 3)) {
    case 0: {
        const std::uint64_t first = Below(random, size);
        return {first, first + 1 + Below(random, std::min<std::uint64_t>(kBlock, size - first))};
    }
    case 1: return StretchIn(subject, random);
    default: {
        const std::uint64_t first = kBlock * Below(random, size / kBlock);
        return {first, std::min(size, first + kBlock * (1 + Below(random, 16)))};
    }
    }
}

/// Bytes lost from the middle: every chunk behind them moves back, and no size says so.
std::string LoseStretch(Bytes& file, const ByteRange& range) {
    file.erase(file.begin() + range.first, file.begin() + std::min<std::uint64_t>(range.end, file.size()));
    return Over("lost", range);
}

/// A stretch written twice, the copy right behind it: every chunk behind it moves on.
std::string WriteStretchTwice(Bytes& file, const ByteRange& range) {
    const Bytes copy(file.begin() + range.first,
                     file.begin() + std::min<std::uint64_t>(range.end, file.size()));
    file.insert(file.begin() + range.first, copy.begin(), copy.end());
    return Over("written twice", range);
}

/// Whether the stretch lies inside `idx1`'s entries and is no run of whole entries: the entry in
/// front of it and the one behind it are glued into one, the id of the one and the place and size
/// of the other.
bool GluesIdx1Entries(const Subject& subject, const ByteRange& range) {
    constexpr std::uint64_t kEntryBytes = 16;
    return std::ranges::any_of(subject.pieces, [&](const Piece& piece) {
        const std::uint64_t entries = piece.position + 8;
        return piece.id == "idx1" && entries <= range.first && range.first < piece.end() &&
               ((range.first - entries) % kEntryBytes != 0 || (range.end - range.first) % kEntryBytes != 0);
    });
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

/// Damage that moves every chunk behind a stretch, which the rounds behind the first
/// `kDamageRoundsPerFile` bring.
struct MovingFamily {
    const char* name;
    std::string (*move)(Bytes& file, const ByteRange& range);
};

const std::vector<MovingFamily>& MovingFamilies() {
    static const std::vector<MovingFamily> families{
        {"lost bytes", LoseStretch},
        {"bytes written twice", WriteStretchTwice},
    };
    return families;
}

/// A round behind the first `kDamageRoundsPerFile`, drawn apart from theirs so that each of them stays
/// as it was: bytes lost from the middle or written twice, now and then behind a damage that keeps the
/// places, or three damages in a row.
///
/// Two kinds are held apart. Chunks moved behind another damage: a reader that finds the chunks
/// moved takes them from the movie list, and drops what whole entries in front of them said of a
/// swapped or a copied entry, or of a chunk whose id was damaged. And idx1 entries glued by a
/// stretch lost or written twice inside them: where the glued entry has the frames' id and names a
/// sound chunk, a reader keeps a frame for it beside the frames that it finds in the hole.
void DamageApart(DamagedRound& damaged, const Subject& subject, Random& random) {
    std::vector<const Family*> steps;
    const MovingFamily* moving = nullptr;
    const auto keepingPlaces = [&] {
        const Family* family = nullptr;
        while (!family || !family->keepsPlaces) family = &OneOf(random, Families());
        return family;
    };
    if (random() % 3 == 0) {
        steps = {keepingPlaces(), keepingPlaces()};
        const std::size_t last = Below(random, Families().size() + MovingFamilies().size());
        if (last < Families().size()) {
            steps.push_back(&Families()[last]);
        } else {
            moving = &MovingFamilies()[last - Families().size()];
        }
    } else {
        if (random() % 4 == 0) steps.push_back(keepingPlaces());
        moving = &OneOf(random, MovingFamilies());
    }
    const auto add = [&](const char* family, const std::string& damage) {
        damaged.damage += damaged.damage.empty() ? damage : "; then " + damage;
        damaged.families += (damaged.families.empty() ? "" : " and ") + std::string(family);
    };
    for (const Family* family : steps) add(family->name, family->damage(damaged.bytes, subject, random));
    if (!moving) return;
    const ByteRange range = MovedStretch(subject, random);
    add(moving->name, moving->move(damaged.bytes, range));
    damaged.isHeldApart = !steps.empty() || GluesIdx1Entries(subject, range);
}
}  // namespace

std::uint32_t U32(const Bytes& file, std::uint64_t at) {
    if (at + 4 > file.size()) throw std::out_of_range("A field past the end");
    return LoadLe<std::uint32_t>(&file[at]);
}

std::string Position(std::uint64_t position) { return std::to_string(position); }

Subject Describe(std::string name, const fs::path& file, Standard standard, const fs::path& dataFile) {
    Subject subject{.name = std::move(name), .bytes = ReadBytes(file), .standard = standard};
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

DamagedRound DamageRound(const Subject& subject, std::uint64_t seed, int round) {
    DamagedRound damaged{.name = subject.name + "/" + std::to_string(round), .bytes = subject.bytes};
    if (round >= kDamageRoundsPerFile) {
        Random apart(seed * 1'000'003 + Hash(damaged.name + " apart"));
        DamageApart(damaged, subject, apart);
        return damaged;
    }
    Random random(seed * 1'000'003 + Hash(damaged.name));
    const Family& family = OneOf(random, Families());
    damaged.damage = family.damage(damaged.bytes, subject, random);
    damaged.families = family.name;
    // Damage seldom comes alone.
    if (family.keepsPlaces && random() % 4 == 0) {
        const Family& then = OneOf(random, Families());
        damaged.damage += "; then " + then.damage(damaged.bytes, subject, random);
        damaged.families += std::string(" and ") + then.name;
    } else if (const auto lost = damaged.families == "zeroed bytes" ? BlocksLost(subject, seed, damaged.name)
                                                                    : std::nullopt) {
        damaged.bytes = subject.bytes;
        std::fill(damaged.bytes.begin() + lost->first, damaged.bytes.begin() + lost->end, 0);
        damaged.damage = Over("zeroed", *lost);
    }
    return damaged;
}

std::uint64_t DamageSeedFromEnvironment() {
    const char* seed = std::getenv("VINDRAL_DAMAGE_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : kDefaultDamageSeed;
}

const char* DamageRoundFromEnvironment() { return std::getenv("VINDRAL_DAMAGE_ROUND"); }

bool DamageHeldApartFromEnvironment() { return std::getenv("VINDRAL_DAMAGE_HELD") != nullptr; }

bool DamagePicturesFromEnvironment() { return std::getenv("VINDRAL_DAMAGE_PICTURES") != nullptr; }

std::string ReplayLine(std::uint64_t seed, const DamagedRound& round) {
    return std::string(round.isHeldApart ? "VINDRAL_DAMAGE_HELD=1 " : "") +
           "VINDRAL_DAMAGE_SEED=" + std::to_string(seed) + " VINDRAL_DAMAGE_ROUND=" + round.name + ", " +
           round.families + ": " + round.damage;
}

}  // namespace vindral::test
