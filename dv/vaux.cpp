#include "dv/vaux.h"

namespace vindral {
namespace {

constexpr std::uint8_t kFiftyFields = 0x20;          // source pack, PC3
constexpr std::uint8_t kDisplayModeMask = 0x07;      // control pack, PC2
constexpr std::uint8_t kWideCompanionBits = 0x48;    // control pack, PC2
constexpr std::uint8_t kBroadcastSystemMask = 0x03;  // control pack, PC3
constexpr int kLastYearOfThisCentury = 90;

constexpr std::uint8_t WideDisplayMode(Standard standard) { return IsPal(standard) ? 7 : 2; }

template <class Change>
void ChangeControlPacks(ByteSpan frame, Standard standard, Change change) {
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        const std::size_t offset = VauxPackOffset(sequence, MainPack::Control);
        Pack pack = ReadPack(frame, offset);
        if (pack.id != PackId::VideoControl) continue;
        change(pack);
        WritePack(frame, offset, pack);
    }
}

/// The bits above a BCD field are reserved, and reserved bits are ones.
constexpr std::uint8_t ReservedBcd(int value, int tensBits) {
    return static_cast<std::uint8_t>(0xFF << (4 + tensBits) | ToBcd(value));
}

}  // namespace

Standard ReadFrameStandard(ConstByteSpan frame) {
    const Pack source = ReadPack(frame, VauxPackOffset(0, MainPack::Source));
    return source.pc3 & kFiftyFields ? Standard::Pal : Standard::Ntsc;
}

bool IsWideControlPack(Pack pack, Standard standard) {
    return pack.id == PackId::VideoControl && (pack.pc2 & kDisplayModeMask) == WideDisplayMode(standard);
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
    ChangeControlPacks(frame, standard,
                       [&](Pack& pack) { pack.pc2 |= kWideCompanionBits | WideDisplayMode(standard); });
}

void StampDisplayMode(ByteSpan frame, Standard standard, bool wide) {
    ChangeControlPacks(frame, standard, [&](Pack& pack) {
        pack.pc2 = (pack.pc2 & ~kDisplayModeMask) | (wide ? WideDisplayMode(standard) : 0);
        pack.pc3 = (pack.pc3 & ~kBroadcastSystemMask) | (IsPal(standard) ? 1 : 0);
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
