#include "dv/aaux.h"

#include <algorithm>
#include <array>

#include "dv/audio_timing.h"

namespace vindral {
namespace {

// The source pack's PC1.
constexpr std::uint8_t kUnlocked = 0x80;
constexpr std::uint8_t kSizeReserved = 0x40;
constexpr std::uint8_t kSizeMask = 0x3F;  // samples above the rate's minimum

// PC2.
constexpr std::uint8_t kChannelLayoutMask = 0x70;
constexpr std::uint8_t kTwoChannelsPerHalf = 0x30;
constexpr std::uint8_t kSecondChannel = 0x01;
constexpr std::uint8_t kMonoMask = 0x6F;
constexpr std::uint8_t kMono = 0x21;

// PC3.
constexpr std::uint8_t kSystem525 = 0xC0;
constexpr std::uint8_t kSystem625 = 0xE0;

// PC4.
constexpr std::uint8_t kNoEmphasis = 0xC0;
constexpr int kRateShift = 3;
constexpr std::uint8_t kCodeMask = 0x07;
constexpr std::uint8_t kTwelveBitCode = 1;
constexpr std::array kRateByCode = {48000, 44100, 32000};

constexpr Pack kControlPack{PackId::AudioControl, 0x3F, 0xCF, 0xA0, 0xFF};

std::uint8_t RateAndSizeBits(DvAudioFormat format) {
    const auto* found = std::ranges::find(kRateByCode, format.rate);
    const auto rateCode = found == kRateByCode.end() ? 0 : found - kRateByCode.begin();
    return static_cast<std::uint8_t>(rateCode << kRateShift | (format.usesTwelveBits() ? kTwelveBitCode : 0));
}

}  // namespace

std::optional<DvAudioSource> ParseAudioSourcePack(Pack pack, Standard standard) {
    const std::size_t rateCode = pack.pc4 >> kRateShift & kCodeMask;
    if (pack.id != PackId::AudioSource || rateCode >= kRateByCode.size()) return std::nullopt;
    const int rate = kRateByCode[rateCode];
    return DvAudioSource{.format = {.rate = rate,
                                    .twelveBit = rate == 32000 && (pack.pc4 & kCodeMask) == kTwelveBitCode,
                                    .locked = (pack.pc1 & kUnlocked) == 0},
                         .samples = SampleLimits(rate, standard).min + (pack.pc1 & kSizeMask),
                         .mono = (pack.pc2 & kMonoMask) == kMono};
}

std::optional<DvAudioSource> FindAudioSource(ConstByteSpan frame, Standard standard) {
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        if (const auto source =
                ParseAudioSourcePack(ReadPack(frame, AauxPackOffset(sequence, MainPack::Source)), standard))
            return source;
    }
    return std::nullopt;
}

void WriteAudioPacks(ByteSpan frame, Standard standard, DvAudioFormat format, int samples) {
    const int size = std::clamp<int>(samples - SampleLimits(format.rate, standard).min, 0, kSizeMask);
    Pack source{.id = PackId::AudioSource,
                .pc1 = static_cast<std::uint8_t>((format.locked ? 0 : kUnlocked) | kSizeReserved | size),
                .pc3 = IsPal(standard) ? kSystem625 : kSystem525,
                .pc4 = static_cast<std::uint8_t>(kNoEmphasis | RateAndSizeBits(format))};
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        if (format.usesTwelveBits())
            source.pc2 = kTwoChannelsPerHalf;
        else
            source.pc2 = InFirstHalf(sequence, standard) ? 0 : kSecondChannel;
        WritePack(frame, AauxPackOffset(sequence, MainPack::Source), source);
        WritePack(frame, AauxPackOffset(sequence, MainPack::Control), kControlPack);
    }
}

void RelabelAudioSource(ByteSpan frame, Standard standard, int rate, bool twelveBit) {
    const DvAudioFormat format{.rate = rate, .twelveBit = twelveBit};
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        const std::size_t offset = AauxPackOffset(sequence, MainPack::Source);
        Pack pack = ReadPack(frame, offset);
        if (pack.id != PackId::AudioSource) continue;
        pack.pc2 = format.usesTwelveBits() ? kTwoChannelsPerHalf : pack.pc2 & ~kChannelLayoutMask;
        pack.pc4 = (pack.pc4 & kNoEmphasis) | RateAndSizeBits(format);
        WritePack(frame, offset, pack);
        return;
    }
}

}  // namespace vindral
