#include "dv/subcode.h"

#include <array>

namespace vindral {
namespace {

/// What the sync blocks of a subcode block hold in the first half of a frame.
constexpr std::array<PackId, kSyncBlocks> kFirstHalfPacks = {PackId::Timecode,    PackId::BinaryGroup,
                                                             PackId::Timecode,    PackId::Timecode,
                                                             PackId::BinaryGroup, PackId::Timecode};
constexpr std::array kFirstHalfTimecodes = {0, 2, 3, 5};
constexpr std::array kSecondHalfTimecodes = {0, 3};

}  // namespace

std::uint32_t TimecodeToBcd(Timecode timecode, bool dropFrame) {
    const Pack pack{PackId::Timecode, ToBcd(timecode.frames), ToBcd(timecode.seconds),
                    ToBcd(timecode.minutes), ToBcd(timecode.hours)};
    return pack.data() | (dropFrame ? kBcdDropFrame : 0);
}

Timecode TimecodeFromBcd(std::uint32_t bcd) {
    const Pack pack = Pack::FromData(PackId::Timecode, bcd);
    return {.hours = FromBcd(pack.pc4, 2),
            .minutes = FromBcd(pack.pc3, 3),
            .seconds = FromBcd(pack.pc2, 3),
            .frames = FromBcd(pack.pc1, 2)};
}

std::uint32_t FrameToBcdTimecode(int frame, TimecodeFormat format) {
    Timecode timecode = ToTimecode(frame, format);
    timecode.hours %= kHoursPerDay;
    return TimecodeToBcd(timecode, format.drops());
}

std::optional<RecordedTimecode> ParseTimecodePack(Pack pack, Standard standard) {
    if (pack.id != PackId::Timecode) return std::nullopt;
    const Timecode timecode = TimecodeFromBcd(pack.data());
    if (timecode.hours > 23 || timecode.minutes > 59 || timecode.seconds > 59 ||
        timecode.frames >= FramesPerSecond(standard))
        return std::nullopt;
    return RecordedTimecode{timecode, (pack.data() & kBcdDropFrame) != 0};
}

std::optional<RecordedTimecode> ReadFrameTimecode(ConstByteSpan frame, Standard standard) {
    for (const int syncBlock : kFirstHalfTimecodes) {
        if (const auto timecode =
                ParseTimecodePack(ReadPack(frame, SubcodePackOffset(0, 0, syncBlock)), standard))
            return timecode;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> ReadConfirmedBcdTimecode(ConstByteSpan frame) {
    const std::uint32_t bcd = ReadPack(frame, SubcodePackOffset(0, 0, 3)).data();
    if (bcd == kNoPackData) return std::nullopt;
    for (const std::size_t copy :
         {SubcodePackOffset(1, 0, 5), SubcodePackOffset(2, 1, 3), SubcodePackOffset(3, 1, 5)}) {
        if (ReadPack(frame, copy).data() != bcd) return std::nullopt;
    }
    return bcd;
}

std::optional<std::uint32_t> ReadBinaryGroup(ConstByteSpan frame) {
    const Pack pack = ReadPack(frame, SubcodePackOffset(0, 0, 1));
    return pack.id == PackId::BinaryGroup ? std::optional(pack.data()) : std::nullopt;
}

void StampTimecodePacks(ByteSpan frame, Standard standard, std::uint32_t bcdTimecode,
                        std::uint32_t binaryGroup) {
    const Pack timecode = Pack::FromData(PackId::Timecode, bcdTimecode);
    const Pack userBits = Pack::FromData(PackId::BinaryGroup, binaryGroup);
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        for (int block = 0; block < kSubcodeBlocks; ++block) {
            if (InFirstHalf(sequence, standard)) {
                for (int syncBlock = 0; syncBlock < kSyncBlocks; ++syncBlock)
                    WritePack(frame, SubcodePackOffset(sequence, block, syncBlock),
                              kFirstHalfPacks[syncBlock] == PackId::Timecode ? timecode : userBits);
            } else {
                for (const int syncBlock : kSecondHalfTimecodes)
                    WritePack(frame, SubcodePackOffset(sequence, block, syncBlock), timecode);
            }
        }
    }
}

}  // namespace vindral
