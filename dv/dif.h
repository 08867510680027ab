#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "dv/standard.h"
#include "platform/bytes.h"

// Where things lie in a DV frame. A frame is 10 or 12 DIF sequences of 150 blocks:
//
//     header | subcode x2 | VAUX x3 | 9 x (audio | video x15)
//
// Every function in `dv/` that takes a frame and a standard expects a whole frame of that standard.

namespace vindral {

inline constexpr std::size_t kDifBlockBytes = 80;
inline constexpr std::size_t kDifBlockIdBytes = 3;
inline constexpr std::size_t kDifSequenceBytes = 150 * kDifBlockBytes;
inline constexpr std::size_t kPackBytes = 5;

inline constexpr int kSubcodeBlocks = 2;
inline constexpr int kSyncBlocks = 6;  ///< In each subcode block.
inline constexpr int kVauxBlocks = 3;
inline constexpr int kPacksPerVauxBlock = 15;
inline constexpr int kAudioBlocks = 9;
inline constexpr int kVideoBlocksPerAudioBlock = 15;
inline constexpr int kVideoBlocks = kAudioBlocks * kVideoBlocksPerAudioBlock;  ///< In each sequence.

enum class PackId : std::uint8_t {
    Timecode = 0x13,
    BinaryGroup = 0x14,
    AudioSource = 0x50,
    AudioControl = 0x51,
    VideoSource = 0x60,
    VideoControl = 0x61,
    RecordingDate = 0x62,
    RecordingTime = 0x63,
    None = 0xFF,
};

/// The four data bytes of a pack that says nothing.
inline constexpr std::uint32_t kNoPackData = 0xFFFFFFFF;

/// The five-byte record in which a frame carries everything but picture and sound.
struct Pack {
    PackId id = PackId::None;
    std::uint8_t pc1 = 0xFF;
    std::uint8_t pc2 = 0xFF;
    std::uint8_t pc3 = 0xFF;
    std::uint8_t pc4 = 0xFF;

    /// The four data bytes as one word, PC1 lowest.
    constexpr std::uint32_t data() const { return pc1 | pc2 << 8 | pc3 << 16 | std::uint32_t{pc4} << 24; }

    static constexpr Pack FromData(PackId id, std::uint32_t data) {
        return {id, std::uint8_t(data), std::uint8_t(data >> 8), std::uint8_t(data >> 16),
                std::uint8_t(data >> 24)};
    }

    bool operator==(const Pack&) const = default;
};

constexpr Pack ReadPack(ConstByteSpan frame, std::size_t offset) {
    return {PackId{frame[offset]}, frame[offset + 1], frame[offset + 2], frame[offset + 3],
            frame[offset + 4]};
}

constexpr void WritePack(ByteSpan frame, std::size_t offset, Pack pack) {
    frame[offset] = static_cast<std::uint8_t>(pack.id);
    frame[offset + 1] = pack.pc1;
    frame[offset + 2] = pack.pc2;
    frame[offset + 3] = pack.pc3;
    frame[offset + 4] = pack.pc4;
}

constexpr std::uint8_t ToBcd(int value) { return static_cast<std::uint8_t>(value / 10 << 4 | value % 10); }

/// Packs keep flags above the tens digit, so the caller says how wide that digit is.
constexpr int FromBcd(std::uint8_t bcd, int tensBits) {
    return (bcd >> 4 & ((1 << tensBits) - 1)) * 10 + (bcd & 0x0F);
}

constexpr std::size_t DifBlockOffset(int sequence, int block) {
    return sequence * kDifSequenceBytes + block * kDifBlockBytes;
}

constexpr std::size_t SubcodeBlockOffset(int sequence, int block) {
    return DifBlockOffset(sequence, 1 + block);
}

constexpr std::size_t VauxBlockOffset(int sequence, int block) {
    return DifBlockOffset(sequence, 1 + kSubcodeBlocks + block);
}

constexpr std::size_t AudioBlockOffset(int sequence, int block) {
    return VauxBlockOffset(sequence, kVauxBlocks) + block * (1 + kVideoBlocksPerAudioBlock) * kDifBlockBytes;
}

/// `block` counts the `kVideoBlocks` video blocks of the sequence.
constexpr std::size_t VideoBlockOffset(int sequence, int block) {
    return AudioBlockOffset(sequence, block / kVideoBlocksPerAudioBlock) +
           (1 + block % kVideoBlocksPerAudioBlock) * kDifBlockBytes;
}

/// A sync block is two ID bytes, one byte FF and a pack.
constexpr std::size_t SyncBlockOffset(int sequence, int block, int syncBlock) {
    return SubcodeBlockOffset(sequence, block) + kDifBlockIdBytes + syncBlock * (3 + kPackBytes);
}

constexpr std::size_t SubcodePackOffset(int sequence, int block, int syncBlock) {
    return SyncBlockOffset(sequence, block, syncBlock) + 3;
}

constexpr std::size_t VauxPackOffset(int sequence, int block, int pack) {
    return VauxBlockOffset(sequence, block) + kDifBlockIdBytes + pack * kPackBytes;
}

constexpr std::size_t AauxPackOffset(int sequence, int block) {
    return AudioBlockOffset(sequence, block) + kDifBlockIdBytes;
}

/// The packs that every sequence repeats, in their order. Even and odd sequences keep them in
/// different places, so that a scratch along the tape cannot take all copies.
enum class MainPack { Source, Control, RecordingDate, RecordingTime };

constexpr std::size_t VauxPackOffset(int sequence, MainPack pack) {
    const int index = static_cast<int>(pack);
    return sequence % 2 == 0 ? VauxPackOffset(sequence, 2, 9 + index) : VauxPackOffset(sequence, 0, index);
}

constexpr std::size_t AauxPackOffset(int sequence, MainPack pack) {
    return AauxPackOffset(sequence, (sequence % 2 == 0 ? 3 : 0) + static_cast<int>(pack));
}

/// Whether the bytes start as a frame does: with the ID of its first sequence's header block.
constexpr bool StartsAsAFrame(ConstByteSpan start) {
    return start.size() >= kDifBlockIdBytes && start[0] == 0x1F && start[1] == 0x07 && start[2] == 0x00;
}

/// Whether the bytes start as a frame's first subcode block does, the block behind its header
/// block: with the ID of a subcode block of the first sequence, numbered 0.
constexpr bool StartsAsAFramesFirstSubcode(ConstByteSpan start) {
    return start.size() >= kDifBlockIdBytes && (start[0] & 0xE0) == 0x20 && (start[1] & 0xF0) == 0 &&
           start[2] == 0x00;
}

/// Of each block of a sequence, counted in blocks, the section type and the block number in its
/// section that its ID holds.
inline constexpr auto kIdsOfBlocksInSequence = [] {
    struct Id {
        std::uint8_t type = 0;
        std::uint8_t number = 0;
    };
    std::array<Id, kDifSequenceBytes / kDifBlockBytes> ids{};
    for (int block = 1; block < static_cast<int>(ids.size()); ++block) {
        const auto id = [](int type, int number) {
            return Id{static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(number)};
        };
        if (block < 1 + kSubcodeBlocks) {
            ids[block] = id(1, block - 1);
        } else if (block < 1 + kSubcodeBlocks + kVauxBlocks) {
            ids[block] = id(2, block - 1 - kSubcodeBlocks);
        } else {
            const int inAudio = block - 1 - kSubcodeBlocks - kVauxBlocks;
            const int audio = inAudio / (1 + kVideoBlocksPerAudioBlock);
            const int video = inAudio % (1 + kVideoBlocksPerAudioBlock);
            ids[block] = video == 0 ? id(3, audio) : id(4, audio * kVideoBlocksPerAudioBlock + video - 1);
        }
    }
    return ids;
}();

/// Whether `id`, the first bytes of the DIF block at `offset` of a frame, is the ID of that place:
/// the section's type, the sequence and the block's number in its section, in the bits that every
/// writer sets alike.
constexpr bool IsTheIdOfItsPlace(ConstByteSpan id, std::size_t offset) {
    const auto sequence = offset / kDifSequenceBytes;
    const auto& own = kIdsOfBlocksInSequence[offset % kDifSequenceBytes / kDifBlockBytes];
    return id.size() >= kDifBlockIdBytes && id[0] >> 5 == own.type &&
           static_cast<std::size_t>(id[1] >> 4) == sequence && id[2] == own.number;
}

/// Of each section type and block number that an ID holds, the place of the block in its sequence,
/// counted in blocks, or -1 where the type has no block of that number. A table, since the reads of
/// a damaged file's frame ends look up hundreds of IDs a frame.
inline constexpr auto kBlocksInSequenceById = [] {
    std::array<std::array<std::int16_t, 256>, 8> blocks{};
    for (int type = 0; type < 8; ++type) {
        for (int number = 0; number < 256; ++number) {
            const auto in = [&](int first, int count) { return number < count ? first + number : -1; };
            const int audio = 1 + kSubcodeBlocks + kVauxBlocks + number * (1 + kVideoBlocksPerAudioBlock);
            const int video = 1 + kSubcodeBlocks + kVauxBlocks +
                              number / kVideoBlocksPerAudioBlock * (1 + kVideoBlocksPerAudioBlock) + 1 +
                              number % kVideoBlocksPerAudioBlock;
            const int block = type == 0   ? in(0, 1)
                              : type == 1 ? in(1, kSubcodeBlocks)
                              : type == 2 ? in(1 + kSubcodeBlocks, kVauxBlocks)
                              : type == 3 ? (number < kAudioBlocks ? audio : -1)
                              : type == 4 ? (number < kVideoBlocks ? video : -1)
                                          : -1;
            blocks[type][number] = static_cast<std::int16_t>(block);
        }
    }
    return blocks;
}();

/// The place in a frame of the DIF block whose ID `id` is, where it is one.
constexpr std::optional<std::size_t> PlaceOfId(ConstByteSpan id) {
    if (id.size() < kDifBlockIdBytes) return std::nullopt;
    const int block = kBlocksInSequenceById[id[0] >> 5][id[2]];
    if (block < 0) return std::nullopt;
    return DifBlockOffset(id[1] >> 4, block);
}

/// Whether the ID of bytes `b0` to `b2` can name the place behind the one that the ID of `a0` to
/// `a2` names, by a test of their bytes that holds wherever it does: both name a block that their
/// section has, and the second names the block behind the first in the same sequence, which is of
/// another section or numbered one more in the same, or the next sequence's header behind the last
/// video block. Made of operations on bytes without a branch, so that a loop of it vectorises.
constexpr std::uint8_t MayFollow(std::uint8_t a0, std::uint8_t a1, std::uint8_t a2, std::uint8_t b0,
                                 std::uint8_t b1, std::uint8_t b2) {
    const auto is = [](bool condition) { return static_cast<std::uint8_t>(-static_cast<int>(condition)); };
    // The blocks of each section type, one more than the largest number its IDs can hold.
    const auto blocksOf = [&](std::uint8_t type) {
        return static_cast<std::uint8_t>((is(type == 0) & 1) | (is(type == 1) & kSubcodeBlocks) |
                                         (is(type == 2) & kVauxBlocks) | (is(type == 3) & kAudioBlocks) |
                                         (is(type == 4) & kVideoBlocks));
    };
    const auto typeA = static_cast<std::uint8_t>(a0 >> 5);
    const auto typeB = static_cast<std::uint8_t>(b0 >> 5);
    const auto sequences = static_cast<std::uint8_t>((b1 >> 4) - (a1 >> 4));
    const std::uint8_t areBlocks = is(a2 < blocksOf(typeA)) & is(b2 < blocksOf(typeB));
    const std::uint8_t inOneSequence =
        is(sequences == 0) & (is(typeA != typeB) | is(b2 == static_cast<std::uint8_t>(a2 + 1)));
    const std::uint8_t intoTheNext =
        is(sequences == 1) & is(typeA == 4) & is(a2 == kVideoBlocks - 1) & is(typeB == 0);
    return areBlocks & (inOneSequence | intoTheNext);
}

/// The DIF blocks at a frame's end that `EndsInOtherPlacesBytes` reads.
inline constexpr std::size_t kFrameEndBlocks = 8;

/// Whether `end`, the last `kFrameEndBlocks` DIF blocks of a frame of `frameBytes`, holds bytes of
/// other places: a run of blocks whose IDs name places one behind the other, standing off the
/// blocks' edges or at other places than their own. Bytes that a loss or a stretch written twice
/// moved keep their IDs a block apart wherever they land; zeros and random bytes give no such run.
/// Nor do a frame's own bytes off their edges, but a run of three can: the bytes at one offset of
/// each block follow the picture. A run of three that ends at the frame's last block, in front of
/// its own place, is the frame's own end pulled forward: bytes lost from inside the frame bring as
/// many of the chunk behind it into its end, and a loss of 321 to 400 bytes leaves only three of its
/// IDs in front of them.
constexpr bool EndsInOtherPlacesBytes(ConstByteSpan end, std::size_t frameBytes) {
    constexpr int kRun = 4;
    constexpr int kRunToTheLastBlock = 3;
    if (end.size() != kFrameEndBlocks * kDifBlockBytes || frameBytes < end.size()) return false;
    // Whether the ID at `at` names the place behind the one that the ID a block in front names.
    const auto follows = [&](std::size_t at) {
        const std::optional<std::size_t> place = PlaceOfId(end.subspan(at, kDifBlockIdBytes));
        if (!place) return false;
        const std::optional<std::size_t> before =
            PlaceOfId(end.subspan(at - kDifBlockBytes, kDifBlockIdBytes));
        return before && *place == *before + kDifBlockBytes;
    };
    // Every run of four among the seven or eight IDs at a shift holds the third and the fourth of
    // them, or the fifth and the sixth, and every run of three that ends in front of the last
    // block's own place holds those or the second and the third, so a shift where none of the three
    // pairs follows on holds neither. The pairs of every shift first pass a test of their bytes that
    // a pair which follows on never fails, in a loop over the shifts that the compiler vectorises:
    // it passes over the shifts of zeros, and all but a few of random bytes, without a lookup.
    static_assert(kRun == 4 && kRunToTheLastBlock == 3 && kFrameEndBlocks == 8);
    std::array<std::uint8_t, kDifBlockBytes> mayFollow{};
    for (const std::size_t second : {2 * kDifBlockBytes, 3 * kDifBlockBytes, 5 * kDifBlockBytes}) {
        for (std::size_t shift = 0; shift < kDifBlockBytes; ++shift) {
            const std::size_t at = shift + second;
            mayFollow[shift] |= MayFollow(end[at - kDifBlockBytes], end[at - kDifBlockBytes + 1],
                                          end[at - kDifBlockBytes + 2], end[at], end[at + 1], end[at + 2]);
        }
    }
    const std::size_t lastBlock = frameBytes - kDifBlockBytes;
    for (std::size_t shift = 0; shift < kDifBlockBytes; ++shift) {
        if (!mayFollow[shift]) continue;
        if (!follows(shift + 2 * kDifBlockBytes) && !follows(shift + 3 * kDifBlockBytes) &&
            !follows(shift + 5 * kDifBlockBytes))
            continue;
        int run = 0;
        std::optional<std::size_t> before;
        for (std::size_t at = shift; at + kDifBlockIdBytes <= end.size(); at += kDifBlockBytes) {
            const std::optional<std::size_t> place = PlaceOfId(end.subspan(at, kDifBlockIdBytes));
            run = place && before && *place == *before + kDifBlockBytes ? run + 1 : (place ? 1 : 0);
            before = place;
            if (run >= kRun && (shift != 0 || *place != frameBytes - end.size() + at)) return true;
            if (run >= kRunToTheLastBlock && *place == lastBlock && at < end.size() - kDifBlockBytes)
                return true;
        }
    }
    return false;
}

/// Whether `end`, the last `kFrameEndBlocks` DIF blocks of a frame of `frameBytes`, ends it in a DV
/// frame's order: one of them holds the ID of its place, or zeros took all their IDs. Bytes that a
/// loss brought in from another place stand off their blocks' edges, or in other places' blocks,
/// and hold none there; random bytes too few to take every one of the IDs leave one standing.
constexpr bool EndsInAFramesOrder(ConstByteSpan end, std::size_t frameBytes) {
    if (end.size() != kFrameEndBlocks * kDifBlockBytes || frameBytes < end.size()) return false;
    bool isZeroed = true;
    for (std::size_t at = 0; at < end.size(); at += kDifBlockBytes) {
        const ConstByteSpan id = end.subspan(at, kDifBlockIdBytes);
        if (IsTheIdOfItsPlace(id, frameBytes - end.size() + at)) return true;
        isZeroed = isZeroed && id[0] == 0 && id[1] == 0 && id[2] == 0;
    }
    return isZeroed;
}

/// Whether the sequence belongs to the half of the frame that carries the first sound channel.
constexpr bool InFirstHalf(int sequence, Standard standard) { return sequence < DifSequences(standard) / 2; }

}  // namespace vindral
