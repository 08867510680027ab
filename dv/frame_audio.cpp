#include "dv/frame_audio.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "dv/audio_12bit.h"
#include "dv/vaux.h"

namespace vindral {
namespace {

constexpr std::size_t kSampleAreaOffset = kDifBlockIdBytes + kPackBytes;
constexpr std::size_t kSampleAreaBytes = kDifBlockBytes - kSampleAreaOffset;

struct SamplePair {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

/// Sequences of the first half carry the left channel in 16 bits, or channels 1 and 2 in 12 bits;
/// those of the second half the right channel, or channels 3 and 4.
enum class Half { First, Second };

/// Where each sample lies. Neighbours in time are spread far apart, so that a drop-out costs many
/// single samples, which can be concealed, and not a run of them.
class Shuffle {
public:
    Shuffle(Standard standard, DvAudioFormat format)
        : m_sequences(DifSequences(standard) / 2),
          m_blocks(m_sequences * kAudioBlocks),
          m_sampleBytes(format.usesTwelveBits() ? 3 : 2) {
        for (int sample = 0; sample < m_blocks; ++sample) {
            const int sequence = (sample / 3 + 2 * (sample % 3)) % m_sequences;
            const int block = 3 * (sample % 3) + sample / (m_blocks / 3);
            m_firstOffsets[sample] = AudioBlockOffset(sequence, block) + kSampleAreaOffset;
        }
    }

    /// `samples`, or as many as there is room for.
    int Limit(std::size_t samples) const {
        return static_cast<int>(std::min(samples, m_blocks * (kSampleAreaBytes / m_sampleBytes)));
    }

    /// Calls `visit(sample, offset)` for the first `count` samples, with each one's offset in the
    /// first half. The samples go round the blocks, one sample further into each at every round.
    template <class Visit>
    void ForEach(int count, Visit visit) const {
        std::size_t intoBlock = 0;
        for (int round = 0; round < count; round += m_blocks, intoBlock += m_sampleBytes) {
            const int end = std::min(count, round + m_blocks);
            for (int sample = round; sample < end; ++sample)
                visit(sample, m_firstOffsets[sample - round] + intoBlock);
        }
    }

    /// What takes a sample's offset from the first half to the same place in the second.
    std::size_t SecondHalf() const { return m_sequences * kDifSequenceBytes; }

    std::size_t Offset(Half half, std::size_t firstHalfOffset) const {
        return firstHalfOffset + (half == Half::Second ? SecondHalf() : 0);
    }

private:
    int m_sequences;
    int m_blocks;
    std::size_t m_sampleBytes;
    std::array<std::size_t, 6 * kAudioBlocks> m_firstOffsets{};
};

std::int16_t Read16(ConstByteSpan frame, std::size_t offset) {
    return static_cast<std::int16_t>(frame[offset] << 8 | frame[offset + 1]);
}

void Write16(ByteSpan frame, std::size_t offset, std::int16_t sample) {
    frame[offset] = static_cast<std::uint8_t>(sample >> 8);
    frame[offset + 1] = static_cast<std::uint8_t>(sample);
}

/// A 12-bit pair is the high bytes of left and right, then both low nibbles.
SamplePair Read12(ConstByteSpan frame, std::size_t offset) {
    const std::uint8_t nibbles = frame[offset + 2];
    return {ExpandDvSample12(frame[offset] << 4 | nibbles >> 4),
            ExpandDvSample12(frame[offset + 1] << 4 | (nibbles & 0x0F))};
}

void Write12(ByteSpan frame, std::size_t offset, SamplePair pair) {
    const std::uint16_t left = CompressDvSample12(pair.left);
    const std::uint16_t right = CompressDvSample12(pair.right);
    frame[offset] = static_cast<std::uint8_t>(left >> 4);
    frame[offset + 1] = static_cast<std::uint8_t>(right >> 4);
    frame[offset + 2] = static_cast<std::uint8_t>(left << 4 | (right & 0x0F));
}

/// In a frame the lowest value means "no sample", so real sound stops one short of it.
std::int16_t Storable(std::int64_t sample) {
    return static_cast<std::int16_t>(
        std::clamp<std::int64_t>(sample, kNoSample + 1, std::numeric_limits<std::int16_t>::max()));
}

SamplePair PairAt(std::span<const std::int16_t> samples, std::size_t index) {
    if (index >= samples.size() / 2) return {};
    return {Storable(samples[2 * index]), Storable(samples[2 * index + 1])};
}

std::int16_t Conceal(std::int16_t sample, std::int16_t& held) {
    if (sample != kNoSample) held = sample;
    return held;
}

std::int16_t Scale(std::int16_t sample, int percent) {
    return sample == kNoSample ? sample : Storable(std::int64_t{sample} * percent / 100);
}

/// `half` is where the pair lies if the frame has 12-bit sound.
/// The frame says what standard it has, unless the caller knows it.
ExtractedAudio ExtractPair(ConstByteSpan frame, std::optional<Standard> known, Half half,
                           std::span<std::int16_t> out, SampleHold& hold) {
    if (frame.size() < kDifSequenceBytes) return {};
    const Standard standard = known.value_or(ReadFrameStandard(frame));
    if (frame.size() < FrameBytes(standard)) return {};
    const auto source = FindAudioSource(frame, standard);
    if (!source || (half == Half::Second && !source->format.twelveBit)) return {};

    const Shuffle shuffle(standard, source->format);
    const int count = shuffle.Limit(std::min<std::size_t>(source->samples, out.size() / 2));
    const bool twelveBit = source->format.twelveBit;
    const bool mono = source->mono;
    const std::size_t halfOffset = shuffle.Offset(half, 0);
    const std::size_t rightOffset = shuffle.SecondHalf();
    SampleHold held = hold;  // A copy that the samples written can't alias.
    shuffle.ForEach(count, [&](int sample, std::size_t offset) {
        const SamplePair pair = twelveBit
                                    ? Read12(frame, offset + halfOffset)
                                    : SamplePair{Read16(frame, offset), Read16(frame, offset + rightOffset)};
        out[2 * sample] = Conceal(pair.left, held.left);
        out[2 * sample + 1] = Conceal(mono ? pair.left : pair.right, held.right);
    });
    hold = held;
    return {count, source->format.rate};
}

}  // namespace

ExtractedAudio ExtractDvAudio(ConstByteSpan frame, std::span<std::int16_t> out, SampleHold& hold) {
    return ExtractPair(frame, std::nullopt, Half::First, out, hold);
}

ExtractedAudio ExtractDvAudioOf(ConstByteSpan frame, Standard standard, std::span<std::int16_t> out,
                                SampleHold& hold) {
    return ExtractPair(frame, standard, Half::First, out, hold);
}

ExtractedAudio ExtractSecondAudioPair(ConstByteSpan frame, std::span<std::int16_t> out, SampleHold& hold) {
    return ExtractPair(frame, std::nullopt, Half::Second, out, hold);
}

void InsertDvAudio(ByteSpan frame, Standard standard, DvAudioFormat format,
                   std::span<const std::int16_t> samples, std::span<const std::int16_t> secondPair) {
    const Shuffle shuffle(standard, format);
    const int count = shuffle.Limit(samples.size() / 2);
    WriteAudioPacks(frame, standard, format, count);
    const bool twelveBit = format.usesTwelveBits();
    const std::size_t secondHalf = shuffle.SecondHalf();
    shuffle.ForEach(count, [&](int sample, std::size_t offset) {
        const SamplePair pair = PairAt(samples, sample);
        if (twelveBit) {
            Write12(frame, offset, pair);
            Write12(frame, offset + secondHalf, PairAt(secondPair, sample));
        } else {
            Write16(frame, offset, pair.left);
            Write16(frame, offset + secondHalf, pair.right);
        }
    });
}

void ClearDvAudio(ByteSpan frame, Standard standard) {
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        for (int block = 0; block < kAudioBlocks; ++block)
            std::ranges::fill(
                frame.subspan(AudioBlockOffset(sequence, block) + kSampleAreaOffset, kSampleAreaBytes), 0);
    }
}

void ScaleDvAudio(ByteSpan frame, Standard standard, int percent) {
    // Negative 12-bit codes do not all survive expanding and compressing, so unity must not try.
    const auto source = FindAudioSource(frame, standard);
    if (!source || percent == 100) return;
    const Shuffle shuffle(standard, source->format);
    const int count = shuffle.Limit(source->samples);
    for (const Half half : {Half::First, Half::Second}) {
        shuffle.ForEach(count, [&](int /*sample*/, std::size_t firstHalfOffset) {
            const std::size_t offset = shuffle.Offset(half, firstHalfOffset);
            if (source->format.twelveBit) {
                const SamplePair pair = Read12(frame, offset);
                Write12(frame, offset, {Scale(pair.left, percent), Scale(pair.right, percent)});
            } else {
                Write16(frame, offset, Scale(Read16(frame, offset), percent));
            }
        });
    }
}

}  // namespace vindral
