#pragma once

#include <cstddef>
#include <cstdint>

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

/// Whether the sequence belongs to the half of the frame that carries the first sound channel.
constexpr bool InFirstHalf(int sequence, Standard standard) { return sequence < DifSequences(standard) / 2; }

}  // namespace vindral
