#include <cmath>

#include "devlib/halvo32.h"
#include "dv/codec.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/media/snd_thread.h"
#include "editor/engine/media/wav_writer.h"
#include "tests/editor/engine/media/media_fixture.h"

namespace vindral::test {
namespace {

using testing::Each;
using testing::ElementsAre;

class Sound : public MediaTest {
protected:
    /// Opens a file whose sample n is (n + 1, -n - 1).
    void OpenCounter(int rate, int count) {
        Samples samples;
        for (int i = 1; i <= count; ++i) samples.insert(samples.end(), {std::int16_t(i), std::int16_t(-i)});
        WavWriter writer;
        ASSERT_FALSE(writer.Create(m_folder / "counter.wav"));
        ASSERT_TRUE(writer.Append(StoredForm(samples)) && writer.Finish(rate));
        ASSERT_TRUE(m_engine.OpenSound(m_folder / "counter.wav"));
    }
    /// The first and the last left value that a track gets.
    std::pair<int, int> Ends(int track, int frame, int count) {
        Samples block(2 * count);
        m_engine.GetTrackAudio(track, frame, block);
        EXPECT_EQ(block[0], -block[1]);
        return {block.front(), block[block.size() - 2]};
    }

    CSNDThread m_engine;
};

TEST_F(Sound, NextFrameGoesOnWithTheNextSampleAndOthersSeek) {
    OpenCounter(48000, 8008 + 1000);
    EXPECT_EQ(Ends(0, 0, 1602), std::pair(1, 1602));
    EXPECT_EQ(Ends(1, 3, 10), std::pair(4805, 4814));
    EXPECT_EQ(Ends(0, 1, 1600), std::pair(1603, 3202));
    EXPECT_EQ(Ends(0, 1, 1), std::pair(1601, 1601));
    EXPECT_EQ(Ends(0, 5, 1600), std::pair(8009, 0));
    EXPECT_EQ(Ends(0, 6, 1600), std::pair(0, 0));

    m_engine.SetAudioReversed(true);
    EXPECT_EQ(Ends(0, 2, 1602), std::pair(3202, 1601));
    EXPECT_EQ(Ends(0, 1, 1602), std::pair(1600, 0));
}

TEST_F(Sound, PlaybackConvertsToTheProjectsRateWithoutASeam) {
    OpenCounter(44100, 30000);
    m_engine.SetProjectAudioRate(48000);
    m_engine.ResetAudioState(AVIJOB_PLAY);
    const Samples sound = SoundOf(m_engine);
    ASSERT_EQ(SampleCount(sound), 4 * 8008);
    for (int i = 0; i < SampleCount(sound); ++i) {
        ASSERT_NEAR(sound[2 * i], 1 + i * 44100.0 / 48000, 0.501) << i;
        ASSERT_EQ(sound[2 * i + 1], -sound[2 * i]) << i;
    }
    m_engine.ResetAudioState(AVIJOB_RENDER);
    EXPECT_EQ(m_engine.GetAudioRate(), 44100);
}

TEST_F(Sound, SoundClipPutsItsSamplesIntoTheCallersFrame) {
    OpenCounter(44100, 1471 + 1000);
    const ConstByteSpan black = BlackDvFrame(Standard::Ntsc);
    Frames frame{{black.begin(), black.end()}};
    EXPECT_EQ(m_engine.FillFrameAudio(2, frame[0]), 0);
    EXPECT_TRUE(std::ranges::equal(frame[0], black));

    EXPECT_EQ(m_engine.FillFrameAudio(1, frame[0]), 4 * 1452);
    EXPECT_EQ(FindAudioSource(frame[0], Standard::Ntsc)->format.rate, 44100);
    const Samples sound = SoundIn(frame);
    EXPECT_THAT((std::array{sound[0], sound[2 * 999], sound[2 * 1000]}), ElementsAre(1472, 2471, 0));

    m_engine.SetMute(true);
    EXPECT_EQ(m_engine.FillFrameAudio(0, frame[0]), 4 * 1471);
    EXPECT_THAT(SoundIn(frame), Each(0));
}

TEST_F(Sound, SoundClipLeavesTheFramesOtherChannels) {
    OpenCounter(32000, 2000);
    const ConstByteSpan black = BlackDvFrame(Standard::Ntsc);
    Bytes frame(black.begin(), black.end());
    const Samples other(2 * 1066, 300);
    InsertDvAudio(frame, Standard::Ntsc, {.rate = 32000, .twelveBit = true}, other, other);
    ASSERT_TRUE(m_engine.ReadFrame(0, frame));

    Samples heard(other.size());
    SampleHold hold;
    ExtractSecondAudioPair(frame, heard, hold);
    EXPECT_EQ(heard, other);
}

TEST_F(Sound, PlayedFramesCarryTheStreamsSoundInTheProjectsFormat) {
    MakeFrames({.frames = 6, .sound = ""});
    const std::filesystem::path avi = m_folder / "dubbed.avi";
    Ffmpeg("-i " + Quoted(m_folder / "frames.dv") + " -f lavfi -t 1 -i '" + kStereoSound +
           "' -map 0:v -map 1:a -c:v copy -c:a pcm_s16le " + Quoted(avi));
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(avi));
    Frames frames(6, Bytes(120000));
    const auto readAll = [&] {
        engine.ResetAudioState(AVIJOB_PLAY);
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(engine.ReadFrame(i, frames[i]));
    };
    readAll();
    EXPECT_TRUE(frames == FramesOf(engine)) << "a source that is not playing leaves its frames alone";

    engine.SetMode(TransportMode::Playing);
    readAll();
    Samples expected = SoundByFfmpeg(avi);
    expected.resize(2 * (8008 + 1600));
    EXPECT_TRUE(SoundIn(frames) == expected);

    for (const int code : {32012, 32016}) {
        engine.SetProjectAudioRate(code);
        readAll();
        EXPECT_EQ(FindAudioSource(frames[0], Standard::Ntsc)->format, (DvAudioFormat{32000, code == 32012}));
    }
    engine.SetMute(true);
    readAll();
    EXPECT_THAT(SoundIn(frames), Each(0));
}

TEST_F(Sound, ToneFadesInAndOutOverTheClipsFirstAndLastFrame) {
    ASSERT_TRUE(m_engine.OpenMemoryClip("5bars.clr", BlackDvFrame(Standard::Ntsc)));
    Samples block(2 * 1600);
    for (int frame = 0; frame < 3; ++frame) {
        m_engine.GetFrameAudio(GENERATED_IN_POINT + frame, block, 3);
        for (int i = 0; i < 1600; i += 7) {
            const double gain = std::array{i / 1600.0, 1.0, 1 - i / 1600.0}[frame];
            ASSERT_NEAR(block[2 * i], gain * 3276.7 * std::sin((frame * 1600 + i) * 2 * M_PI / 48), 1.01);
        }
    }
}

TEST_F(Sound, UnlockedSoundGoesByItsMeasuredPace) {
    ZekSetAdjustment(ADJ_TRACK_PITCH, 64);
    ZekSetAdjustment(ADJ_AUDIO_SAMPLE_ADJUST, 1);
    Frames frames(90, MakeFrames({.frames = 1})[0]);
    for (Bytes& frame : frames) InsertDvAudio(frame, Standard::Ntsc, {.locked = false}, Samples(2 * 1603));

    CAVIThread engine;
    ASSERT_TRUE(engine.Open(WriteAvi("long.avi", frames)));
    EXPECT_EQ(engine.GetAudioBytePos(1'000'001, 48000), std::int64_t{4} * 1603 * 1'000'001);
    ASSERT_TRUE(engine.Open(WriteAvi("short.avi", std::span(frames).first(89))));
    EXPECT_EQ(engine.GetAudioBytePos(35, 48000), 4 * (48048 + 8008));
}

TEST_F(Sound, SilentFramesSayTheirSampleSizeByEachFunctionsFlag) {
    struct Case {
        bool fillsSilence;  ///< `FillAudioAux` rather than `FillSilentAudioAux`.
        int rate;
        bool flag;
        bool twelveBit;
    };
    const CAVIThread engine;
    for (const auto& [fillsSilence, rate, flag, twelveBit] : {
             Case{true, 32000, true, true},
             Case{true, 32000, false, false},
             Case{false, 32000, false, true},
             Case{false, 32000, true, false},
             Case{false, 48000, false, false},
         }) {
        Bytes frame(BlackDvFrame(Standard::Ntsc).begin(), BlackDvFrame(Standard::Ntsc).end());
        if (fillsSilence) {
            engine.FillAudioAux(0, frame, rate, flag);
        } else {
            engine.FillSilentAudioAux(0, frame, rate, flag);
        }
        const auto source = FindAudioSource(frame, Standard::Ntsc);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->format.rate, rate);
        EXPECT_EQ(source->format.usesTwelveBits(), twelveBit) << fillsSilence << " " << rate << " " << flag;
    }
}

}  // namespace
}  // namespace vindral::test
