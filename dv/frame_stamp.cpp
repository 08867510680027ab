#include "dv/frame_stamp.h"

#include <algorithm>
#include <array>

#include "dv/subcode.h"
#include "dv/vaux.h"

namespace vindral {
namespace {

/// The first byte of a block's ID.
enum class Section : std::uint8_t { Header = 0x1F, Subcode = 0x3F, Vaux = 0x5F, Audio = 0x7F, Video = 0x9F };

constexpr std::uint8_t kSectionMask = 0xE0;
constexpr std::uint8_t kHeader625 = 0x80;
constexpr std::uint8_t kFirstHalfFlag = 0x80;

/// The IDs of the twelve sync blocks of a sequence, without the flag that marks the first half.
constexpr std::uint8_t kSyncBlockIds[kSubcodeBlocks][kSyncBlocks][2] = {
    {{0x00, 0x10}, {0x70, 0x01}, {0x70, 0x02}, {0x70, 0x13}, {0x70, 0x04}, {0x70, 0x05}},
    {{0x00, 0x16}, {0x70, 0x07}, {0x70, 0x08}, {0x70, 0x19}, {0x70, 0x0A}, {0x00, 0x0B}},
};

/// Empty packs for the sync blocks that get neither a time code nor a binary group.
constexpr std::array<PackId, kSyncBlocks> kSecondHalfPacks = {PackId::Timecode,      PackId::RecordingDate,
                                                              PackId::RecordingTime, PackId::Timecode,
                                                              PackId::RecordingDate, PackId::RecordingTime};

constexpr std::uint8_t kFiftyFields = 0x20;  // source pack, PC3

/// The main packs of a picture in 4:3 that may be copied freely, interlaced.
constexpr Pack SourcePack(Standard standard) {
    return {PackId::VideoSource, 0xFF, 0xFF,
            static_cast<std::uint8_t>(0xC0 | (IsPal(standard) ? kFiftyFields : 0)), 0xFF};
}
constexpr Pack kControlPack{PackId::VideoControl, 0x3F, 0xC8, 0xFC, 0xFF};

/// A video block is its status and quantiser byte, then four luminance blocks and two colour
/// blocks. Each holds its nine-bit DC coefficient, the mode and class bits, and the end of block.
constexpr std::uint8_t kFinestQuantiser = 0x0F;
constexpr int kLumaBlocks = 4;
constexpr int kChromaBlocks = 2;
constexpr std::size_t kLumaBlockBytes = 14;
constexpr std::size_t kChromaBlockBytes = 10;
constexpr std::array<std::uint8_t, 2> kBlackLuma = {0x90, 0x06};    // DC -224 (Y 16), class 0
constexpr std::array<std::uint8_t, 2> kBlackChroma = {0x00, 0x16};  // DC 0 (128), class 1

void WriteBlackVideoBlock(ByteSpan frame, std::size_t offset) {
    std::size_t at = offset + kDifBlockIdBytes;
    frame[at++] = kFinestQuantiser;
    for (int block = 0; block < kLumaBlocks; ++block, at += kLumaBlockBytes)
        std::ranges::copy(kBlackLuma, &frame[at]);
    for (int block = 0; block < kChromaBlocks; ++block, at += kChromaBlockBytes)
        std::ranges::copy(kBlackChroma, &frame[at]);
}

void WriteBlockId(ByteSpan frame, std::size_t offset, Section section, int sequence, int number) {
    frame[offset] = static_cast<std::uint8_t>(section);
    frame[offset + 1] = static_cast<std::uint8_t>(sequence << 4 | 0x07);
    frame[offset + 2] = static_cast<std::uint8_t>(number);
}

void WriteHeaderBlock(ByteSpan frame, Standard standard, int sequence) {
    const std::size_t offset = DifBlockOffset(sequence, 0);
    const std::uint8_t system = 0x3F | (IsPal(standard) ? kHeader625 : 0);
    const std::array<std::uint8_t, 5> fields = {system, 0x08, 0x78, 0x78, 0x78};
    std::ranges::fill(frame.subspan(offset, kDifBlockBytes), 0xFF);
    WriteBlockId(frame, offset, Section::Header, sequence, 0);
    std::ranges::copy(fields, &frame[offset + kDifBlockIdBytes]);
}

void WriteEmptySubcodeBlock(ByteSpan frame, Standard standard, int sequence, int block) {
    const std::size_t offset = SubcodeBlockOffset(sequence, block);
    const std::uint8_t halfFlag = InFirstHalf(sequence, standard) ? kFirstHalfFlag : 0;
    std::ranges::fill(frame.subspan(offset, kDifBlockBytes), 0xFF);
    WriteBlockId(frame, offset, Section::Subcode, sequence, block);
    for (int syncBlock = 0; syncBlock < kSyncBlocks; ++syncBlock) {
        const std::size_t syncOffset = SyncBlockOffset(sequence, block, syncBlock);
        frame[syncOffset] = kSyncBlockIds[block][syncBlock][0] | halfFlag;
        frame[syncOffset + 1] = kSyncBlockIds[block][syncBlock][1];
        WritePack(frame, SubcodePackOffset(sequence, block, syncBlock),
                  Pack{.id = kSecondHalfPacks[syncBlock]});
    }
}

void WriteDataBlockIds(ByteSpan frame, int sequence) {
    for (int block = 0; block < kVauxBlocks; ++block)
        WriteBlockId(frame, VauxBlockOffset(sequence, block), Section::Vaux, sequence, block);
    for (int block = 0; block < kAudioBlocks; ++block)
        WriteBlockId(frame, AudioBlockOffset(sequence, block), Section::Audio, sequence, block);
    for (int block = 0; block < kVideoBlocks; ++block)
        WriteBlockId(frame, VideoBlockOffset(sequence, block), Section::Video, sequence, block);
}

/// The header, the empty subcode and every block's ID.
void WriteStructure(ByteSpan frame, Standard standard, int sequence) {
    WriteHeaderBlock(frame, standard, sequence);
    for (int block = 0; block < kSubcodeBlocks; ++block)
        WriteEmptySubcodeBlock(frame, standard, sequence, block);
    WriteDataBlockIds(frame, sequence);
}

}  // namespace

void StampDvFrame(ByteSpan frame, Standard standard, std::uint32_t bcdTimecode, bool wide) {
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence)
        WriteStructure(frame, standard, sequence);
    StampTimecodePacks(frame, standard, bcdTimecode, 0);
    StampDisplayMode(frame, standard, wide);
}

Bytes MakeBlackDvFrame(Standard standard) {
    Bytes frame(FrameBytes(standard), 0xFF);
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        WriteStructure(frame, standard, sequence);
        WritePack(frame, VauxPackOffset(sequence, MainPack::Source), SourcePack(standard));
        WritePack(frame, VauxPackOffset(sequence, MainPack::Control), kControlPack);
        for (int block = 0; block < kVideoBlocks; ++block)
            WriteBlackVideoBlock(frame, VideoBlockOffset(sequence, block));
    }
    StampDisplayMode(frame, standard, false);
    return frame;
}

std::optional<Standard> ReadHeaderStandard(ConstByteSpan frame) {
    const auto isSection = [&](std::size_t offset, Section section) {
        return (frame[offset] & kSectionMask) == (static_cast<std::uint8_t>(section) & kSectionMask);
    };
    if (frame.size() < AudioBlockOffset(0, 0) || !isSection(0, Section::Header) ||
        !isSection(SubcodeBlockOffset(0, 0), Section::Subcode) ||
        !isSection(VauxBlockOffset(0, 0), Section::Vaux))
        return std::nullopt;
    return frame[kDifBlockIdBytes] & kHeader625 ? Standard::Pal : Standard::Ntsc;
}

}  // namespace vindral
