#include "dv/vaux.h"

#include "dv/frame_stamp.h"

namespace vindral {
namespace {

constexpr std::uint8_t kFiftyFields = 0x20;          // source pack, PC3
constexpr std::uint8_t kDisplayModeMask = 0x07;      // control pack, PC2
constexpr std::uint8_t kWideCompanionBits = 0x48;    // control pack, PC2
constexpr std::uint8_t kBroadcastSystemMask = 0x03;  // control pack, PC3
constexpr std::uint8_t kBroadcastSystem625 = 0x01;
constexpr std::uint8_t kWideMode = 2;
constexpr std::uint8_t kWideMode625 = 7;
constexpr int kLastYearOfThisCentury = 90;

constexpr std::uint8_t WideDisplayMode(Standard standard) {
    return IsPal(standard) ? kWideMode625 : kWideMode;
}

/// Changes every copy of the control pack, not only the one in each sequence's main place: an
/// encoder may repeat it in any VAUX pack, and a reader that finds a copy which says otherwise
/// sees the picture change its aspect or stillness from one frame to the next.
template <class Change>
void ChangeControlPacks(ByteSpan frame, Standard standard, Change change) {
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        for (int block = 0; block < kVauxBlocks; ++block) {
            for (int index = 0; index < kPacksPerVauxBlock; ++index) {
                const std::size_t offset = VauxPackOffset(sequence, block, index);
                Pack pack = ReadPack(frame, offset);
                if (pack.id != PackId::VideoControl) continue;
                change(pack);
                WritePack(frame, offset, pack);
            }
        }
    }
}

/// The bits above a BCD field are reserved, and reserved bits are ones.
constexpr std::uint8_t ReservedBcd(int value, int tensBits) {
    return static_cast<std::uint8_t>(0xFF << (4 + tensBits) | ToBcd(value));
}

}  // namespace

Standard ReadFrameStandard(ConstByteSpan frame) {
    const Pack source = ReadPack(frame, VauxPackOffset(0, MainPack::Source));
    // After a drop-out the pack is all ones, which would read as 625 lines.
    if (source.id == PackId::None) return ReadHeaderStandard(frame).value_or(Standard::Pal);
    return source.pc3 & kFiftyFields ? Standard::Pal : Standard::Ntsc;
}

// The broadcast system says which table the display mode is from. Some 625-line recordings use the
// 525-line one; in their own, its 16:9 mode is a letterbox within a 4:3 picture.
bool IsWideControlPack(Pack pack, Standard standard) {
    if (pack.id != PackId::VideoControl) return false;
    const std::uint8_t mode = pack.pc2 & kDisplayModeMask;
    return mode == WideDisplayMode(standard) ||
           (mode == kWideMode && (pack.pc3 & kBroadcastSystemMask) != kBroadcastSystem625);
}

std::optional<Pack> FindVideoControlPack(ConstByteSpan frame, Standard standard) {
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        const Pack pack = ReadPack(frame, VauxPackOffset(sequence, MainPack::Control));
        if (pack.id == PackId::VideoControl) return pack;
    }
    return std::nullopt;
}

bool ScanFrameWide(ConstByteSpan frame, Standard standard) {
    return IsWideControlPack(FindVideoControlPack(frame, standard).value_or(Pack{}), standard);
}

void SetFrameWide(ByteSpan frame, Standard standard) {
    ChangeControlPacks(frame, standard, [&](Pack& pack) {
        pack.pc2 = (pack.pc2 & ~kDisplayModeMask) | kWideCompanionBits | WideDisplayMode(standard);
    });
}

void StampDisplayMode(ByteSpan frame, Standard standard, bool wide) {
    ChangeControlPacks(frame, standard, [&](Pack& pack) {
        pack.pc2 = (pack.pc2 & ~kDisplayModeMask) | (wide ? WideDisplayMode(standard) : 0);
        pack.pc3 = (pack.pc3 & ~kBroadcastSystemMask) | (IsPal(standard) ? kBroadcastSystem625 : 0);
    });
}

void StampVauxControl(ByteSpan frame, Standard standard, StillField field) {
    ChangeControlPacks(frame, standard, [&](Pack& pack) { pack.pc3 = static_cast<std::uint8_t>(field); });
}

std::optional<RecordingTime> ReadRecordingTime(ConstByteSpan frame) {
    const Pack date = ReadPack(frame, VauxPackOffset(0, MainPack::RecordingDate));
    const Pack time = ReadPack(frame, VauxPackOffset(0, MainPack::RecordingTime));
    if (date.id != PackId::RecordingDate || time.id != PackId::RecordingTime || date.data() == kNoPackData ||
        time.data() == kNoPackData)
        return std::nullopt;
    const int year = FromBcd(date.pc4, 4);
    return RecordingTime{.year = year + (year <= kLastYearOfThisCentury ? 2000 : 1900),
                         .month = FromBcd(date.pc3, 1),
                         .day = FromBcd(date.pc2, 2),
                         .hour = FromBcd(time.pc4, 2),
                         .minute = FromBcd(time.pc3, 3),
                         .second = FromBcd(time.pc2, 3)};
}

void StampRecordingTime(ByteSpan frame, Standard standard, const RecordingTime& time) {
    const Pack datePack{.id = PackId::RecordingDate,
                        .pc2 = ReservedBcd(time.day, 2),
                        .pc3 = ReservedBcd(time.month, 1),
                        .pc4 = ToBcd(time.year % 100)};
    const Pack timePack{.id = PackId::RecordingTime,
                        .pc2 = ReservedBcd(time.second, 3),
                        .pc3 = ReservedBcd(time.minute, 3),
                        .pc4 = ReservedBcd(time.hour, 2)};
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        WritePack(frame, VauxPackOffset(sequence, MainPack::RecordingDate), datePack);
        WritePack(frame, VauxPackOffset(sequence, MainPack::RecordingTime), timePack);
    }
}

}  // namespace vindral
