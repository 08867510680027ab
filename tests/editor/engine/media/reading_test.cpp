#include <random>

#include "dv/codec.h"
#include "editor/engine/media/snd_thread.h"
#include "editor/engine/media/wav_format.h"
#include "platform/settings.h"
#include "tests/editor/engine/media/media_fixture.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

class Reading : public MediaTest {
protected:
    fs::path MakeWav(const std::string& name, const std::string& options) {
        Ffmpeg(std::string("-f lavfi -t 1.5 -i '") + kStereoSound + "' " + options + " " +
               Quoted(m_folder / name));
        return m_folder / name;
    }
    fs::path Store(const Bytes& bytes, const std::string& name = "changed.avi") {
        WriteBytes(m_folder / name, bytes);
        return m_folder / name;
    }
    Bytes Avi1Bytes(const Frames& frames) {
        SharedSettings().SetInt("Reelhaven", "AVI1", 1);
        return ReadBytes(WriteAvi("whole.avi", frames));
    }
};

void ExpectSameStart(Samples ours, Samples theirs) {
    ASSERT_NEAR(ours.size(), theirs.size(), 2 * kMaxFrameSamples);
    ours.resize(std::min(ours.size(), theirs.size()));
    theirs.resize(ours.size());
    EXPECT_TRUE(ours == theirs);
}

TEST_F(Reading, FfmpegsFilesGiveFfmpegsFramesAndSamples) {
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        UseStandard(standard);
        const fs::path raw =
            MakeClip(m_folder / "clip.dv",
                     {.standard = standard, .frames = 40, .sound = "", .timecode = "00:01:02:03"});
        // Sound from a filter comes in chunks of 1024 samples, which match no frame.
        const fs::path avi = m_folder / "clip.avi";
        Ffmpeg("-i " + Quoted(raw) + " -f lavfi -i '" + kStereoSound +
               "' -map 0:v -map 1:a -shortest -c:v copy -c:a pcm_s16le " + Quoted(avi));

        CAVIThread engine;
        ASSERT_TRUE(engine.Open(avi));
        EXPECT_TRUE(FramesOf(engine) == FramesByFfmpeg(raw, standard));
        EXPECT_EQ(engine.GetClipTimecode().startFrame, 62 * FramesPerSecond(standard) + 3);
        const Samples theirs = SoundByFfmpeg(avi);
        ExpectSameStart(SoundOf(engine), theirs);

        Samples block(200);
        engine.GetFrameAudio(17, block);
        EXPECT_TRUE(
            std::equal(block.begin(), block.end(), theirs.begin() + engine.GetAudioBytePos(17, 48000) / 2));
    }
}

TEST_F(Reading, VideoOnlyFileIsSilentUnlessItsStreamIsInterleaved) {
    const Frames frames = MakeFrames({.frames = 10, .sound = kStereoSound});
    Ffmpeg("-i " + Quoted(m_folder / "frames.dv") + " -an -c copy " + Quoted(m_folder / "mute.avi"));
    CSNDThread engine;
    EXPECT_FALSE(engine.OpenSound(m_folder / "mute.avi"));
    ASSERT_TRUE(engine.Open(m_folder / "mute.avi"));
    EXPECT_TRUE(FramesOf(engine) == frames);
    EXPECT_THAT(SoundOf(engine), testing::Each(0));

    Bytes type1 = ReadBytes(m_folder / "mute.avi");
    StoreLe<std::uint32_t>(&type1[FindCode(type1, "vids")], FourCc("iavs"));
    for (std::size_t at = 0; (at = AsText(type1).find("00dc", at)) != std::string::npos;) {
        StoreLe<std::uint32_t>(&type1[at], FourCc("00__"));
    }
    ASSERT_TRUE(engine.OpenSound(Store(type1)));
    EXPECT_TRUE(FramesOf(engine) == frames);
    ExpectSameStart(SoundOf(engine), SoundByFfmpeg(m_folder / "frames.dv"));
    EXPECT_THAT(m_ui.Messages(), testing::IsEmpty());
}

TEST_F(Reading, FfmpegsFilesTellTheirAspectByTheirFrames) {
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        UseStandard(standard);
        for (const bool wide : {false, true}) {
            CAVIThread engine;
            ASSERT_TRUE(engine.Open(
                MakeClip(m_folder / "clip.avi", {.standard = standard, .frames = 1, .wide = wide})));
            EXPECT_EQ(engine.IsWideScreen(), wide);
        }
    }
}

TEST_F(Reading, FfmpegsOpenDmlFileIsReadToItsEnd) {
    const Frames frames = MakeFrames({.frames = 30, .sound = kStereoSound});
    const fs::path avi = m_folder / "long.avi";
    Ffmpeg("-stream_loop 309 -i " + Quoted(WriteAvi("short.avi", frames)) + " -c copy " + Quoted(avi));
    ASSERT_GT(fs::file_size(avi), 1u << 30);

    CAVIThread engine;
    ASSERT_TRUE(engine.Open(avi));
    EXPECT_TRUE(engine.GetSourceInfo().isOpenDml);
    ASSERT_EQ(engine.GetFrameCount(), 9300);
    Bytes last(frames.back().size());
    EXPECT_TRUE(engine.ReadFrameDirect(9299, last));
    EXPECT_TRUE(last == frames.back());
    EXPECT_EQ(engine.GetSourceInfo().audioSamples, 310 * SampleCount(SoundIn(frames)));
}

// A first entry of size 0 has no frame to repeat. The index's place and size hold over a chunk
// header's size.
TEST_F(Reading, IndexEntriesOfSizeZeroRepeatAndChunksAreReadByTheirEntries) {
    const Frames frames = MakeFrames({.frames = 5});
    Bytes avi = Avi1Bytes(frames);
    const std::size_t entries = AsText(avi).rfind("idx1") + 8;
    StoreLe<std::uint32_t>(&avi[entries + 12], 0);
    StoreLe<std::uint32_t>(&avi[entries + 2 * 16 + 12], 0);
    StoreLe<std::uint32_t>(&avi[LoadLe<std::uint32_t>(&avi[entries + 3 * 16 + 8]) + 4], 0x7FFFFFFF);

    CAVIThread engine;
    ASSERT_TRUE(engine.Open(Store(avi)));
    Bytes frame(frames[0].size());
    EXPECT_FALSE(engine.ReadFrameDirect(0, frame));
    EXPECT_TRUE(std::ranges::equal(frame, BlackDvFrame(Standard::Ntsc)));
    EXPECT_TRUE(engine.ReadFrameDirect(2, frame) && frame == frames[1]);
    EXPECT_TRUE(engine.ReadFrameDirect(3, frame) && frame == frames[3]);
    EXPECT_TRUE(engine.ReadFrameDirect(99, frame) && frame == frames[4]);
    EXPECT_FALSE(engine.ReadFrame(5, frame));
}

TEST_F(Reading, AnyCodeIsTakenForDvFramesButNoOtherVideo) {
    Bytes avi = Avi1Bytes(MakeFrames({.frames = 2}));
    for (int i = 0; i < 2; ++i) StoreLe<std::uint32_t>(&avi[FindCode(avi, "dvsd")], FourCc("xxdv"));
    EXPECT_TRUE(CAVIThread().Open(Store(avi)));

    const char* const others[] = {"-s 720x480 -r 30000/1001 -c:v dvvideo -pix_fmt yuv422p",
                                  "-s 720x576 -r 25 -c:v dvvideo -pix_fmt yuv420p",
                                  "-s 720x480 -r 30000/1001 -c:v mjpeg -pix_fmt yuvj420p"};
    for (const std::string options : others) {
        const RecordingUi ui;
        Ffmpeg("-f lavfi -i testsrc2 -frames 2 " + options + " " + Quoted(m_folder / "other.avi"));
        CAVIThread engine;
        EXPECT_FALSE(engine.Open(m_folder / "other.avi")) << options;
        EXPECT_FALSE(engine.IsOpen());
        EXPECT_TRUE(ui.Showed(kUnusableAvi));
    }
}

TEST_F(Reading, WrongNamesGetAMessageAndMissingFilesNone) {
    CSNDThread engine;
    EXPECT_FALSE(engine.Open(m_folder / "missing.AVI"));
    EXPECT_FALSE(engine.OpenSound(m_folder / "missing.wav"));
    EXPECT_THAT(m_ui.Messages(), testing::IsEmpty());
    EXPECT_FALSE(engine.Open("clip.mov"));
    EXPECT_TRUE(m_ui.Showed("ＡＶＩファイルではありません。"));
    EXPECT_FALSE(engine.OpenSound("song.mp3"));
    EXPECT_TRUE(m_ui.Showed("ＷＡＶＥファイルではありません。"));
}

TEST_F(Reading, ARefusedAviFileSaysWhyUnderTheMessage) {
    const Bytes avi = Avi1Bytes(MakeFrames({.frames = 2}));
    SharedSettings().SetInt("Reelhaven", "AVI1", 0);
    Bytes damaged = avi;
    StoreLe<std::uint32_t>(&damaged[FindCode(damaged, "avih")], FourCc("xxxx"));
    WriteAvi("reference.avi", MakeFrames({.frames = 2}), {.reference = true});
    fs::remove(m_folder / "reference.000");
    Ffmpeg("-f lavfi -i testsrc2 -frames 2 -s 720x480 -c:v mpeg4 " + Quoted(m_folder / "mpeg4.avi"));
    const std::pair<fs::path, AviRefusal> cases[] = {
        {MakeClip(m_folder / "pal.avi", {.standard = Standard::Pal, .frames = 2}), AviRefusal::OtherStandard},
        {Store({'h', 'e', 'l', 'l', 'o', '\n'}, "text.avi"), AviRefusal::NotAvi},
        {Store({}, "empty.avi"), AviRefusal::Empty},
        {m_folder / "mpeg4.avi", AviRefusal::NotDv},
        {Store({avi.begin(), avi.begin() + FindCode(avi, "movi") + 4}, "nothing.avi"), AviRefusal::NoFrames},
        {Store(damaged, "damaged.avi"), AviRefusal::DamagedHeaders},
        {m_folder / "reference.avi", AviRefusal::BadReference},
    };
    for (const auto& [file, refusal] : cases) {
        const RecordingUi ui;
        CAVIThread engine;
        EXPECT_FALSE(engine.Open(file)) << file;
        EXPECT_EQ(engine.GetOpenRefusal(), refusal) << file;
        const std::string reason = RefusalText(refusal, Standard::Ntsc);
        EXPECT_TRUE(ui.Showed(std::string(kUnusableAvi) + "\nThis AVI file cannot be used.\n" + reason +
                              "\n\n" + file.native()))
            << file << ": " << testing::PrintToString(ui.Messages());
    }
    EXPECT_EQ(RefusalText(AviRefusal::OtherStandard, Standard::Ntsc),
              "Its video is PAL, and the project is NTSC.");
    CAVIThread engine;
    EXPECT_FALSE(engine.Open(m_folder / "text.avi"));
    EXPECT_FALSE(engine.Open(m_folder / "missing.avi"));
    EXPECT_FALSE(engine.GetOpenRefusal());
}

TEST_F(Reading, DamagedFilesAreRefusedOrReadWithinTheirBounds) {
    const Frames frames = MakeFrames({.frames = 2});
    const Bytes openDml = ReadBytes(WriteAvi("open.avi", frames));
    const Bytes reference = ReadBytes(WriteAvi("reference.avi", frames, {.reference = true}));
    std::mt19937 random(1);
    Bytes frame(frames[0].size());
    Samples sound(2000);
    for (const Bytes& whole : {openDml, reference, Avi1Bytes(frames)}) {
        // Cut before the first frame; the cuts behind it are the business of the cut-short test.
        for (const std::size_t size : {std::size_t{0}, std::size_t{30}, std::size_t{200}}) {
            const RecordingUi ui;
            EXPECT_FALSE(CAVIThread().Open(Store({whole.begin(), whole.begin() + size})));
            EXPECT_TRUE(ui.Showed(kUnusableAvi));
        }
        // Every word of the headers and the indexes in turn.
        for (std::size_t at = 0; at + 4 <= whole.size(); at += 2) {
            if (at > 340 && at + 260 < whole.size() && (at < 16600 || at > 16770)) continue;
            Bytes forged = whole;
            const std::uint32_t values[] = {0, 0xFFFFFFFF, 0x7FFFFFF0,
                                            static_cast<std::uint32_t>(random() % 300)};
            StoreLe<std::uint32_t>(&forged[at], values[random() % 4]);
            const RecordingUi ui;
            CAVIThread engine;
            const bool opened = engine.Open(Store(forged));
            EXPECT_NE(opened, ui.Showed(kUnusableAvi)) << at;
            engine.ReadFrame(1, frame);
            engine.GetFrameAudio(1, sound);
        }
    }
}

TEST_F(Reading, WavFilesGiveFfmpegsSamples) {
    for (const int rate : {48000, 44100, 32000}) {
        const fs::path wav = MakeWav("sound.wav", "-metadata title=odd -ar " + std::to_string(rate));
        CSNDThread engine;
        ASSERT_TRUE(engine.OpenSound(wav));
        EXPECT_EQ(engine.GetFileAudioRate(), rate);
        EXPECT_EQ(engine.GetFrameCount(), 45);
        ExpectSameStart(SoundOf(engine), SoundByFfmpeg(wav));
    }
}

TEST_F(Reading, WavLengthComesFromTheFileAndCountsFromHalfAFrame) {
    for (const auto& [samples, frames] : {std::pair{48048 + 799, 30}, std::pair{48048 + 800, 31}}) {
        Bytes wav = WavHeader44{48000, 0xFFFFFFFF}.bytes();
        const Bytes oddChunk{'n', 'o', 't', 'e', 1, 0, 0, 0, 'x', 0};
        wav.insert(wav.begin() + 36, oddChunk.begin(), oddChunk.end());
        wav.resize(wav.size() + 4 * samples);
        CAVIThread engine;
        ASSERT_TRUE(engine.OpenWav(Store(wav, "stream.wav")));
        EXPECT_EQ(engine.GetFrameCount(), frames);
    }
}

TEST_F(Reading, OnlyStereoWavOf16BitsAtADvRateIsTaken) {
    std::vector<fs::path> files{MakeWav("mono.wav", "-ac 1"), MakeWav("six.wav", "-ac 6"),
                                MakeWav("eight.wav", "-c:a pcm_u8"), MakeWav("slow.wav", "-ar 22050")};
    Bytes header = WavHeader44{48000, 0}.bytes();
    files.push_back(Store({header.begin(), header.begin() + 30}, "cut.wav"));
    StoreLe<std::uint16_t>(&header[22], 0);
    files.push_back(Store(header, "none.wav"));
    for (const fs::path& file : files) {
        const RecordingUi ui;
        EXPECT_FALSE(CSNDThread().OpenSound(file)) << file;
        EXPECT_TRUE(ui.Showed(kUnusableWav)) << file;
    }
}

TEST_F(Reading, AviSoundOfAnotherLayoutIsNotPlayedAsStereo) {
    const Frames frames = MakeFrames({.frames = 10, .sound = ""});
    for (const char* options : {"-c:a pcm_s16le -ac 6", "-c:a pcm_s16le -ac 1", "-c:a pcm_u8"}) {
        const fs::path avi = m_folder / "other.avi";
        Ffmpeg("-i " + Quoted(m_folder / "frames.dv") + " -f lavfi -i '" + kStereoSound +
               "' -map 0:v -map 1:a -shortest -c:v copy " + options + " " + Quoted(avi));
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(avi)) << options;
        EXPECT_FALSE(engine.GetSourceInfo().hasAudioStream) << options;
        EXPECT_TRUE(FramesOf(engine) == frames) << options;
        EXPECT_THAT(SoundOf(engine), testing::Each(0)) << options;
        EXPECT_FALSE(CSNDThread().OpenSound(avi)) << options;
    }
    EXPECT_THAT(m_ui.Messages(), testing::IsEmpty());
}

TEST_F(Reading, GeneratedClipShowsItsPresentPictureAtEveryFrame) {
    const Frames frames = MakeFrames({.frames = 2, .wide = true});
    const fs::path still = m_folder / "still.tmp";
    CAVIThread engine;
    Bytes frame(frames[0].size());
    for (const Bytes& picture : frames) {
        WriteBytes(still, picture);
        ASSERT_TRUE(engine.OpenRawDvFile("photo.bmp", still));
        EXPECT_TRUE(engine.ReadFrameDirect(GENERATED_IN_POINT + 7, frame) && frame == picture);
    }
    EXPECT_EQ(engine.GetFrameCount(), 1073741823);
    EXPECT_TRUE(engine.IsWideScreen());

    ASSERT_TRUE(engine.OpenMemoryClip("1red.clr", frames[0]));
    EXPECT_FALSE(fs::exists(still));
    EXPECT_FALSE(engine.HasAudio());
    EXPECT_TRUE(engine.ReadFrameDirect(0, frame) && frame == frames[0]);
    EXPECT_FALSE(engine.OpenMemoryClip("1red.clr", std::span(frames[0]).first(100)));
}

}  // namespace
}  // namespace vindral::test
