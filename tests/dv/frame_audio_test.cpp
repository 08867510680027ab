#include "dv/frame_audio.h"

#include <gmock/gmock.h>

#include <random>

#include "dv/audio_12bit.h"
#include "dv/codec.h"
#include "dv/frame_stamp.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

using Samples = std::vector<std::int16_t>;
using testing::ElementsAre;

constexpr DvAudioFormat kTwelveBit{.rate = 32000, .twelveBit = true};

Samples Noise(int count, int limit = 32767) {
    std::mt19937 random(count + limit);
    Samples samples(2 * count);
    for (auto& sample : samples) sample = std::uniform_int_distribution(-limit, limit)(random);
    return samples;
}

Bytes FrameWith(const Samples& samples, DvAudioFormat format = {}, Standard standard = Standard::Ntsc,
                const Samples& secondPair = {}) {
    Bytes frame(BlackDvFrame(standard).begin(), BlackDvFrame(standard).end());
    InsertDvAudio(frame, standard, format, samples, secondPair);
    StampDvFrame(frame, standard, 0, false);
    return frame;
}

/// Turns the lowest 16-bit samples into the mark that a deck writes where it has none.
Bytes WithDropOuts(Bytes frame) {
    for (int block = 0; block < DifSequences(Standard::Ntsc) * kAudioBlocks; ++block) {
        std::uint8_t* bytes = &frame[AudioBlockOffset(block / kAudioBlocks, block % kAudioBlocks)];
        for (std::size_t at = kDifBlockIdBytes + kPackBytes; at < kDifBlockBytes; at += 2) {
            if (bytes[at] == 0x80 && bytes[at + 1] == 0x01) bytes[at + 1] = 0;
        }
    }
    return frame;
}

Samples Extracted(ConstByteSpan frame, decltype(ExtractDvAudio) extract = ExtractDvAudio,
                  SampleHold hold = {}) {
    FrameAudioBuffer out;
    return {out.begin(), out.begin() + 2 * extract(frame, out, hold).samples};
}

TEST(TwelveBitSound, ConvertsAtTheEdgesOfItsRuns) {
    using Case = std::pair<int, int>;
    for (const auto& [code, sample] : {Case{0x1FF, 511},
                                       {0x200, 512},
                                       {0x7FF, 32704},
                                       {0x800, -32768},
                                       {0x801, -32641},
                                       {0xDFF, -513},
                                       {0xE00, -512},
                                       {0xFFF, -1}})
        EXPECT_EQ(ExpandDvSample12(code), sample) << code;
    for (const auto& [sample, code] : {Case{32767, 0x7FF},
                                       {512, 0x200},
                                       {-512, 0xE00},
                                       {-513, 0xDFF},
                                       {-1024, 0xCFF},
                                       {-32767, 0x801},
                                       {-32768, 0x800}})
        EXPECT_EQ(CompressDvSample12(sample), code) << sample;
    // A sample that came from a code goes back to it, so that sound packed again stays as it was.
    for (std::uint16_t code = 0; code < 0x1000; ++code)
        EXPECT_EQ(CompressDvSample12(ExpandDvSample12(code)), code) << code;
}

TEST(AudioTiming, FollowsTheLockedPatterns) {
    const auto counts = [](int rate, int first, int frames) {
        std::vector<int> result;
        for (int frame = first; frame < first + frames; ++frame)
            result.push_back(LockedFrameSamples(frame, rate, Standard::Ntsc));
        return result;
    };
    EXPECT_THAT(counts(48000, 0, 6), ElementsAre(1600, 1602, 1602, 1602, 1602, 1600));
    EXPECT_THAT(counts(44100, 22, 5), ElementsAre(1471, 1472, 1472, 1471, 1472));
    EXPECT_THAT(counts(32000, 14, 10),
                ElementsAre(1068, 1066, 1068, 1068, 1068, 1068, 1068, 1068, 1066, 1068));
    EXPECT_EQ(AudioBytesForFrame(30'000'000, 48000, Standard::Ntsc), 4 * 48'048'000'000);
    EXPECT_EQ(AudioBytesForFrame(25, 44100, Standard::Pal), 4 * 44100);
}

TEST(FrameAudio, FfmpegHearsWhatWasInsertedAndSoDoWe) {
    const test::TempFolder folder;
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        for (const int rate : {48000, 44100, 32000}) {
            const Samples samples = Noise(LockedFrameSamples(1, rate, standard));
            const Bytes frame = FrameWith(samples, {.rate = rate}, standard);
            test::WriteBytes(folder / "frame.dv", frame);
            const Bytes heard = test::Ffmpeg("-f dv -i " + test::Quoted(folder / "frame.dv") + " -f s16le -");
            EXPECT_TRUE(
                std::ranges::equal(std::as_bytes(std::span(heard)), std::as_bytes(std::span(samples))))
                << rate;
            EXPECT_EQ(Extracted(frame), samples) << rate;
            EXPECT_EQ(FindAudioSource(frame, standard)->format, DvAudioFormat{.rate = rate});
        }
        // In 12 bits the samples are rounded to their codes, and both readers turn those back alike.
        const Bytes frame = FrameWith(Noise(LockedFrameSamples(1, 32000, standard)), kTwelveBit, standard);
        test::WriteBytes(folder / "frame.dv", frame);
        const Bytes heard = test::Ffmpeg("-f dv -i " + test::Quoted(folder / "frame.dv") + " -f s16le -");
        const Samples extracted = Extracted(frame);
        EXPECT_TRUE(std::ranges::equal(std::as_bytes(std::span(heard)), std::as_bytes(std::span(extracted))));
    }
}

TEST(FrameAudio, WritesThePacksOfEachHalf) {
    const Bytes frame = FrameWith(Noise(1602));
    EXPECT_EQ(ReadPack(frame, 4323), (Pack{PackId::AudioSource, 0x56, 0x00, 0xC0, 0xC0}));
    EXPECT_EQ(ReadPack(frame, 60483), (Pack{PackId::AudioSource, 0x56, 0x01, 0xC0, 0xC0}));
    EXPECT_EQ(ReadPack(frame, 61763), (Pack{PackId::AudioControl, 0x3F, 0xCF, 0xA0, 0xFF}));

    Bytes unlocked =
        FrameWith(Noise(1280), {.rate = 32000, .twelveBit = true, .locked = false}, Standard::Pal);
    EXPECT_EQ(ReadPack(unlocked, 4323), (Pack{PackId::AudioSource, 0xD0, 0x30, 0xE0, 0xD1}));
    RelabelAudioSource(unlocked, Standard::Pal, 44100, true);
    EXPECT_EQ(ReadPack(unlocked, 4323), (Pack{PackId::AudioSource, 0xD0, 0x00, 0xE0, 0xC8}));
}

TEST(FrameAudio, TwelveBitFramesCarryTwoPairsOrMono) {
    const Samples first = Noise(1068, 511);
    const Samples second = Noise(1068, 500);
    Bytes frame = FrameWith(first, kTwelveBit, Standard::Ntsc, second);
    EXPECT_EQ(Extracted(frame), first);
    EXPECT_EQ(Extracted(frame, ExtractSecondAudioPair), second);
    EXPECT_EQ(Extracted(FrameWith(first, kTwelveBit), ExtractSecondAudioPair), Samples(first.size()));
    EXPECT_TRUE(Extracted(FrameWith(Noise(1600)), ExtractSecondAudioPair).empty());

    frame[AauxPackOffset(0, MainPack::Source) + 2] = 0x21;
    EXPECT_EQ(Extracted(frame)[1], first[0]);
}

TEST(FrameAudio, ConcealsMissingSamplesAcrossFrames) {
    Samples samples(2 * 1600, 7);
    samples[0] = samples[5] = kNoSample;
    samples[3] = 9;
    const Samples heard = Extracted(WithDropOuts(FrameWith(samples)), ExtractDvAudio, {.left = 5});
    EXPECT_THAT(Samples(heard.begin(), heard.begin() + 6), ElementsAre(5, 7, 7, 9, 7, 9));
}

TEST(FrameAudio, ClippedPeaksAreNotTakenForMissingSamples) {
    EXPECT_EQ(Extracted(FrameWith(Samples(2 * 1600, -32768))), Samples(2 * 1600, -32767));
    EXPECT_EQ(Extracted(FrameWith(Samples(2 * 1068, -32768), kTwelveBit)), Samples(2 * 1068, -32641));

    Bytes frame = FrameWith(Samples(2 * 1600, -30000));
    ScaleDvAudio(frame, Standard::Ntsc, 200);
    EXPECT_EQ(Extracted(frame), Samples(2 * 1600, -32767));
}

TEST(FrameAudio, OutlivesTheLossOfTheVideoSourcePack) {
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        const Samples sound = Noise(LockedFrameSamples(0, 48000, standard));
        Bytes frame = FrameWith(sound, {}, standard);
        WritePack(frame, VauxPackOffset(0, MainPack::Source), Pack{});
        EXPECT_EQ(Extracted(frame), sound);
    }
}

TEST(FrameAudio, DamagedPacksNeverReadPastTheSound) {
    const std::size_t source = AauxPackOffset(0, MainPack::Source);
    Bytes frame = FrameWith(Noise(1600));
    frame[source + 1] |= 0x3F;
    EXPECT_EQ(Extracted(frame).size(), 2 * 1620);

    frame[source + 4] = 0xD8;  // No such rate: the next sequence's pack counts.
    EXPECT_EQ(Extracted(frame), Noise(1600));

    frame[451] |= 0x20;  // Claims to be longer than it is.
    EXPECT_TRUE(Extracted(frame).empty());

    Bytes twelveBit = FrameWith(Noise(1068), kTwelveBit);
    twelveBit[source + 1] |= 0x3F;
    EXPECT_EQ(Extracted(twelveBit).size(), 2 * 1080);
    EXPECT_TRUE(Extracted(BlackDvFrame(Standard::Ntsc)).empty());
}

TEST(FrameAudio, ScalesAndClips) {
    Samples samples(2 * 1600, 30000);
    samples[1] = -300;
    samples[2] = kNoSample;
    Bytes frame = WithDropOuts(FrameWith(samples));
    ScaleDvAudio(frame, Standard::Ntsc, 50);
    const Samples halved = Extracted(frame);
    EXPECT_THAT(Samples(halved.begin(), halved.begin() + 3), ElementsAre(15000, -150, 15000));
    ScaleDvAudio(frame, Standard::Ntsc, 400);
    EXPECT_EQ(Extracted(frame).back(), 32767);
    ClearDvAudio(frame, Standard::Ntsc);
    EXPECT_EQ(Extracted(frame), Samples(samples.size()));

    const Bytes untouched = FrameWith(Noise(1068), kTwelveBit);
    frame = untouched;
    ScaleDvAudio(frame, Standard::Ntsc, 100);
    EXPECT_TRUE(frame == untouched);
    frame = FrameWith(Samples(2 * 1068, 400), kTwelveBit);
    ScaleDvAudio(frame, Standard::Ntsc, 200);
    EXPECT_EQ(Extracted(frame), Samples(2 * 1068, 800));
}

}  // namespace
}  // namespace vindral
