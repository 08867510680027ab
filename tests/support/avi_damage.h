#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dv/standard.h"
#include "platform/bytes.h"
#include "tests/support/plain_avi.h"

// Damage as failing disks, copies and other programs leave it, in seeded rounds: each round's damage
// follows from the seed, the file and the round alone, so that any test that damages a file the same
// way meets the same bytes, and one line replays it.

namespace vindral::test {

inline constexpr int kDamageRoundsPerFile = 80;
/// Rounds behind those, of damage that moves the chunks behind it or comes three times.
inline constexpr int kMovingRoundsPerFile = 20;
/// The seed that CI runs.
inline constexpr std::uint64_t kDefaultDamageSeed = 33;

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

/// A whole file to damage, and where its parts are.
struct Subject {
    std::string name;
    Bytes bytes;
    Standard standard = Standard::Ntsc;
    PlainAviKind kind;
    bool isOpenDml = false;
    std::vector<Piece> pieces;
    /// The bytes that say that it is an AVI file and what its streams are.
    std::vector<ByteRange> identity;
    /// The bytes of the index entries.
    std::vector<ByteRange> entries;
    ByteRange headers;

    bool isReference() const { return kind.dataFileBytes.has_value(); }
};

/// A whole file, with the data file beside it where it is a reference file.
Subject Describe(std::string name, const std::filesystem::path& file, Standard standard,
                 const std::filesystem::path& dataFile = {});

/// One round's damage to a subject.
struct DamagedRound {
    /// "file/round", as `VINDRAL_DAMAGE_ROUND` names it.
    std::string name;
    Bytes bytes;
    /// What was done, in words that let it be made again.
    std::string damage;
    /// The families of damage, such as "cut" or "random bytes and zeroed bytes".
    std::string families;
    /// A damage that a reader is known to read wrong, run only where `VINDRAL_DAMAGE_HELD` is set
    /// until the reader is mended; its place among the rounds is kept.
    bool isHeldApart = false;
};

DamagedRound DamageRound(const Subject& subject, std::uint64_t seed, int round);

/// `VINDRAL_DAMAGE_SEED`, or CI's seed.
std::uint64_t DamageSeedFromEnvironment();
/// `VINDRAL_DAMAGE_ROUND`, the one round to replay, or null for all of them.
const char* DamageRoundFromEnvironment();
/// Whether `VINDRAL_DAMAGE_HELD` asks for the rounds that are held apart too.
bool DamageHeldApartFromEnvironment();
/// Whether `VINDRAL_DAMAGE_PICTURES` asks for each picture to be judged against its own sound.
bool DamagePicturesFromEnvironment();
/// The line that replays a round.
std::string ReplayLine(std::uint64_t seed, const DamagedRound& round);

/// The little-endian word at `at`; past the end is an error.
std::uint32_t U32(const Bytes& file, std::uint64_t at);
std::string Position(std::uint64_t position);

}  // namespace vindral::test
