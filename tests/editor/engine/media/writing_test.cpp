#include <signal.h>
#include <sys/wait.h>
#include <map>

#include "dv/audio_timing.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/media/temp_files.h"
#include "platform/background_removal.h"
#include "platform/settings.h"
#include "tests/editor/engine/media/media_fixture.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

/// Gives the frames other sound: `count(frame)` samples each of a signal that is never 0.
template <class Count>
void Resound(std::span<Bytes> frames, int rate, Count count) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        InsertDvAudio(frames[i], Standard::Ntsc, {.rate = rate}, Samples(2 * count(i), 1000));
    }
}

class Writing : public MediaTest {
protected:
    static void UseLayout(AviLayout layout) {
        SharedSettings().SetInt("Reelhaven", "AVI1", layout == AviLayout::Avi1);
    }
    /// The names and bytes of the files in the test's folder, but the frames that ffmpeg made.
    std::map<fs::path, Bytes> FolderContents() const {
        std::map<fs::path, Bytes> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder.Path())) {
            if (entry.path().filename() != "frames.dv")
                files[entry.path().filename()] = ReadBytes(entry.path());
        }
        return files;
    }
    std::int64_t AudioSamples(const fs::path& avi) {
        CAVIThread engine;
        EXPECT_TRUE(engine.Open(avi));
        return engine.GetSourceInfo().audioSamples;
    }
};

class WritingEachLayout : public Writing, public testing::WithParamInterface<AviLayout> {
protected:
    WritingEachLayout() { UseLayout(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, WritingEachLayout, testing::Values(AviLayout::Avi1, AviLayout::OpenDml),
                         [](const auto& test) { return test.param == AviLayout::Avi1 ? "Avi1" : "OpenDml"; });

TEST_P(WritingEachLayout, OtherProgramsTakeTheFileWithoutAWarning) {
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        UseStandard(standard);
        const Frames frames = MakeFrames({.standard = standard, .frames = 90, .sound = kStereoSound});
        const fs::path avi = WriteAvi("out.avi", frames, {.globals = {standard}, .companionWav = true});
        ExpectHolds(avi, frames);
        const std::string samples = IsPal(standard) ? "172800" : "144144";
        EXPECT_EQ(std::to_string(AudioSamples(avi)), samples);
        EXPECT_TRUE(SoundByFfmpeg(m_folder / "out.wav") == SoundByFfmpeg(m_folder / "frames.dv"));

        EXPECT_EQ(Ffprobe(avi, "stream=codec_name,sample_rate"), "dvvideo\npcm_s16le\n48000\n");
        const std::string report = RunCommand("mediainfo --Full " + Quoted(avi)).output;
        EXPECT_THAT(report, testing::ContainsRegex("Frame count +: 90\n"));
        EXPECT_THAT(report, testing::Not(testing::ContainsRegex("Truncated|Conformance|Error")));

        const fs::path wav = m_folder / "out.wav";
        EXPECT_EQ(Ffprobe(wav, "stream=codec_name,sample_rate,channels"), "pcm_s16le\n48000\n2\n");
        const std::string wavReport = RunCommand("mediainfo --Full " + Quoted(wav)).output;
        EXPECT_THAT(wavReport, testing::ContainsRegex("Samples count +: " + samples + "\n"));
        EXPECT_THAT(wavReport, testing::Not(testing::ContainsRegex("Truncated|Conformance|Error")));
    }
}

TEST_P(WritingEachLayout, HeaderFieldsLieWhereReadersExpectThem) {
    const Frames frames = MakeFrames({.frames = 31, .wide = true});
    const Bytes avi = ReadBytes(WriteAvi("out.avi", frames));
    const std::uint32_t samples = SampleCount(SoundIn(frames));
    using Fields = std::vector<std::pair<std::size_t, std::uint32_t>>;
    Fields fields{{4, avi.size() - 8}, {44, 0x10010}, {48, 31},  {56, 2},    {64, 856},
                  {104, 64},           {132, 2997},   {140, 31}, {184, 856}, {200, 120000}};
    const Fields avi1{{16, 310},     {32, 33367},    {36, (192192 + 120000) * 30},
                      {264, 48000},  {272, samples}, {284, 0},
                      {320, 192000}, {334, 1698},    {2048, FourCc("00db")}};
    const Fields openDml{{16, 33102},
                         {32, 33366},
                         {92, 16508},
                         {224, 16376},
                         {232, 1},
                         {264, 31},
                         {16608, 16486},
                         {16660, 192128},
                         {16668, 4},
                         {16758, samples},
                         {33118, 31},
                         {33126, 1674},
                         {34816, FourCc("00db")}};
    const Fields& own = GetParam() == AviLayout::Avi1 ? avi1 : openDml;
    fields.insert(fields.end(), own.begin(), own.end());
    for (const auto& [offset, value] : fields)
        EXPECT_EQ(LoadLe<std::uint32_t>(&avi[offset]), value) << offset;

    const std::size_t audioEntry = avi.size() - 3 * 16;
    EXPECT_EQ(LoadLe<std::uint32_t>(&avi[audioEntry]), FourCc("01wb"));
    EXPECT_EQ(LoadLe<std::uint32_t>(&avi[LoadLe<std::uint32_t>(&avi[audioEntry + 8])]), FourCc("01wb"));
}

TEST_P(WritingEachLayout, VideoOnlyFileHasOneStream) {
    const Frames frames = MakeFrames({.frames = 3, .wide = true});
    const fs::path avi = WriteAvi("out.avi", frames, {.videoOnly = true, .companionWav = true});
    EXPECT_EQ(Ffprobe(avi, "stream=codec_name"), "dvvideo\n");
    EXPECT_FALSE(fs::exists(m_folder / "out.wav"));
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(avi));
    EXPECT_TRUE(FramesOf(engine) == frames);
    EXPECT_TRUE(engine.IsWideScreen());
}

TEST_P(WritingEachLayout, FramesTakenBackLeaveNoTrace) {
    const Frames frames = MakeFrames({.frames = 70, .sound = kStereoSound});
    const std::span all(frames);
    for (const int kept : {65, 60, 58, 29}) {
        SCOPED_TRACE(kept);
        const auto writer = StartWriting("cut.avi", all, {.companionWav = true});
        EXPECT_TRUE(writer->TakeBack(70 - kept));
        EXPECT_TRUE(writer->Finish());
        const fs::path expected = WriteAvi("short.avi", all.first(kept), {.companionWav = true});
        EXPECT_TRUE(ReadBytes(m_folder / "cut.avi") == ReadBytes(expected));
        EXPECT_TRUE(ReadBytes(m_folder / "cut.wav") == ReadBytes(m_folder / "short.wav"));
    }
}

TEST_P(WritingEachLayout, FullDiskLeavesAPlayableFile) {
    const Frames frames = MakeFrames({.frames = 95, .sound = kStereoSound});
    // The disk fills up in a frame, and in the sound that follows a second of frames.
    for (const auto& [limit, kept] : {std::pair{9'320'000, 60}, std::pair{7'500'000, 30}}) {
        const auto writer = StartWriting("full.avi", {}, {.companionWav = true});
        {
            const FileSizeLimit fullDisk(limit);
            EXPECT_TRUE(std::ranges::any_of(frames, [&](const Bytes& frame) {
                return writer->WriteFrame(frame) == WriteResult::Failed;
            }));
            EXPECT_FALSE(writer->Finish());
        }
        ExpectHolds(m_folder / "full.avi", std::span(frames).first(kept));
        EXPECT_TRUE(SoundByFfmpeg(m_folder / "full.wav") == SoundIn(std::span(frames).first(kept)));
    }
}

/// Writes the frames in a process of its own, which then dies without a word. The process forks
/// with a thread of the editor's running beside the test, as it does wherever an earlier test left
/// one: the background removal, which lives as long as the process.
void WriteAndDie(const fs::path& avi, std::span<const Bytes> frames, const AviWriterOptions& options) {
    FinishBackgroundRemovals();
    const pid_t child = fork();
    if (child == 0) {
        const std::unique_ptr<AviWriter> writer = AviWriter::Create(avi, options);
        for (const Bytes& frame : frames) writer->WriteFrame(frame);
        raise(SIGKILL);
    }
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
}

/// The frames are the first of `written`, all but at most a second of them.
void ExpectMostOf(std::span<const Bytes> frames, std::span<const Bytes> written) {
    EXPECT_GE(frames.size() + 30, written.size());
    EXPECT_TRUE(std::ranges::equal(frames, written.first(std::min(frames.size(), written.size()))));
}

void ExpectMostOf(const Samples& sound, const Samples& written) {
    EXPECT_GE(sound.size() + 2 * 48048, written.size());
    EXPECT_TRUE(std::ranges::equal(sound, std::span(written).first(std::min(sound.size(), written.size()))));
}

TEST_P(WritingEachLayout, AWriterThatDiesLeavesWhatItWroteButTheLastSecond) {
    const Frames frames = MakeFrames({.frames = 100, .sound = kStereoSound});
    const Samples sound = SoundIn(frames);
    // OpenDML files begin a RIFF chunk every 16 frames here.
    const std::uint64_t riffLimit = GetParam() == AviLayout::OpenDml ? 2'000'000 : kMaxRiffBytes;
    for (const int written : {1, 29, 31, 47, 100}) {
        SCOPED_TRACE(written);
        const fs::path avi = m_folder / Format("died%d.avi", written);
        WriteAndDie(avi, std::span(frames).first(written), {.companionWav = true, .riffLimit = riffLimit});

        // Its sizes tell less than it holds, as every unfinished file's do: it was cut short.
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(avi));
        EXPECT_THAT(ui.Messages(), testing::ElementsAre(testing::StartsWith("The file was cut short. ")));
        ExpectMostOf(FramesOf(engine), std::span(frames).first(written));
        ExpectMostOf(FramesByFfmpeg(avi), std::span(frames).first(written));
        const Samples writtenSound = SoundIn(std::span(frames).first(written));
        ExpectMostOf(SoundByFfmpeg(avi), writtenSound);
        if (written >= 30) ExpectMostOf(SoundByFfmpeg(CompanionName(avi, "wav")), writtenSound);
    }
}

// The headers written while the file grows are all written over when it is finished.
TEST_P(WritingEachLayout, AFinishedFileIsTheSameWithOrWithoutTheHeadersKeptCurrent) {
    Frames frames = MakeFrames({.frames = 40, .sound = ""});
    const Frames loud = MakeFrames({.frames = 60, .sound = kStereoSound});
    // Sound that begins late changes the rate that the headers tell on the way.
    frames.insert(frames.end(), loud.begin(), loud.end());
    // OpenDML files begin a RIFF chunk every 16 frames here.
    const std::uint64_t riffs = GetParam() == AviLayout::OpenDml ? 2'000'000 : kMaxRiffBytes;
    struct Case {
        const char* name;
        AviWriterOptions options;
        int takenBack = 0;
    };
    const Case cases[] = {
        {"plain", {.companionWav = true}},
        {"riffs", {.companionWav = true, .riffLimit = riffs}},
        {"taken back across riffs", {.companionWav = true, .riffLimit = riffs}, 37},
        {"video only", {.videoOnly = true}},
        {"reference", {.reference = true}},
        {"save", {.isCapture = false, .wholeOrNothing = true, .riffLimit = riffs}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::map<fs::path, Bytes> finished[2];
        for (const bool keepCurrent : {false, true}) {
            AviWriterOptions options = test.options;
            options.keepHeadersCurrent = keepCurrent;
            const auto writer = StartWriting("out.avi", frames, options);
            ASSERT_TRUE(writer->TakeBack(test.takenBack) && writer->Finish());
            finished[keepCurrent] = FolderContents();
            for (const fs::path& file : writer->Files()) fs::remove(file);
        }
        EXPECT_TRUE(finished[true] == finished[false]);
        EXPECT_GE(finished[true].size(), 1u);
    }
}

// However late the sound begins, the companion WAV's header follows each second of it.
TEST_F(Writing, ACompanionWavLacksAtMostTheLastSecondWhenTheSoundBeginsLate) {
    for (const int mute : {1, 28}) {
        Frames frames = MakeFrames({.frames = mute, .sound = ""});
        const Frames loud = MakeFrames({.frames = 90 - mute, .sound = kStereoSound});
        frames.insert(frames.end(), loud.begin(), loud.end());
        WriteAvi("whole.avi", frames, {.companionWav = true});
        const Samples whole = SoundByFfmpeg(m_folder / "whole.wav");
        for (const int written : {31, 59, 61, 88}) {
            SCOPED_TRACE(Format("%d frames without sound, %d written", mute, written));
            const fs::path avi = m_folder / Format("died%d-%d.avi", mute, written);
            WriteAndDie(avi, std::span(frames).first(written), {.companionWav = true});
            const auto samples =
                AudioBytesForFrame(written, 48000, Standard::Ntsc) / sizeof(Samples::value_type);
            ExpectMostOf(SoundByFfmpeg(CompanionName(avi, "wav")),
                         Samples(whole.begin(), whole.begin() + samples));
        }
    }
}

TEST_F(Writing, ASaveThatDiesLeavesTheEarlierFilesAndItsOwnGoAtTheNextStart) {
    const Frames frames = MakeFrames({.frames = 45});
    for (const bool reference : {false, true}) {
        const AviWriterOptions save{.reference = reference, .isCapture = false, .wholeOrNothing = true};
        const fs::path avi = WriteAvi("earlier.avi", std::span(frames).first(3), save);
        const auto before = FolderContents();
        for (const int written : {0, 1, 2, 4, 7, 11, 16, 22, 30, 45}) {
            SCOPED_TRACE(Format("%d frames, reference %d", written, reference));
            WriteAndDie(avi, std::span(frames).first(written), save);
            DeleteOldTempFiles("tmp");
            EXPECT_EQ(FolderContents(), before);
        }
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(avi));
        EXPECT_TRUE(std::ranges::equal(FramesOf(engine), std::span(frames).first(3)));
        engine.Open({});
        fs::remove(avi);
        fs::remove(DataFileName(avi, 0));
    }
}

TEST_F(Writing, Avi1FileEndsAtItsLimit) {
    UseLayout(AviLayout::Avi1);
    const Frames frames = MakeFrames({.frames = 41});
    const auto writer = StartWriting("out.avi", std::span(frames).first(40), {.riffLimit = 5'000'000});
    EXPECT_EQ(writer->WriteFrame(frames[40]), WriteResult::Failed);
    EXPECT_FALSE(writer->Finish());
    ExpectHolds(m_folder / "out.avi", std::span(frames).first(30));
}

TEST_F(Writing, FramesAreTakenBackAcrossRiffChunks) {
    const Frames frames = MakeFrames({.frames = 45, .sound = kStereoSound});
    // The chunks start with frames 0, 16 and 31.
    for (const int kept : {45, 31, 30, 17, 16, 15}) {
        SCOPED_TRACE(kept);
        const auto writer = StartWriting("out.avi", frames, {.riffLimit = 2'000'000});
        EXPECT_TRUE(writer->TakeBack(45 - kept) && writer->Finish());
        ExpectHolds(m_folder / "out.avi", std::span(frames).first(kept));
    }
}

TEST_F(Writing, FileGoesOnPastTwoGigabytes) {
    const Frames frames = MakeFrames({.frames = 31});
    const auto writer = StartWriting("long.avi", {});
    for (int i = 0; i < 17'400; ++i) ASSERT_EQ(writer->WriteFrame(frames[i % 30]), WriteResult::Written);
    writer->WriteFrame(frames[30]);
    ASSERT_TRUE(writer->Finish());

    File file;
    ASSERT_FALSE(file.Open(writer->Path(), File::Mode::Read));
    Bytes header(12);
    ASSERT_TRUE(file.ReadExactlyAt(0, header));
    ASSERT_TRUE(file.ReadExactlyAt(8 + LoadLe<std::uint32_t>(&header[4]), header));
    EXPECT_THAT(std::string(AsText(header)), testing::EndsWith("AVIX"));
    EXPECT_GT(file.Size(), 1u << 31);

    CAVIThread engine;
    ASSERT_TRUE(engine.Open(writer->Path()));
    Bytes last(frames[30].size());
    EXPECT_TRUE(engine.GetFrameCount() == 17'401 && engine.ReadFrameDirect(17'400, last) &&
                last == frames[30]);
    const Bytes tail = Ffmpeg("-ss 580 -i " + Quoted(writer->Path()) + " -map 0:v -c copy -f rawvideo -");
    ASSERT_GE(tail.size(), last.size());
    EXPECT_TRUE(std::ranges::equal(std::span(tail).last(last.size()), last));
}

TEST_F(Writing, FileInUseIsRefusedAndOneWithoutFramesDeleted) {
    const Frames frames = MakeFrames({.frames = 2});
    CAVIThread reader;
    ASSERT_TRUE(reader.Open(WriteAvi("source.avi", frames)));
    EXPECT_EQ(AviWriter::Create(m_folder / "source.avi", {}), nullptr);
    EXPECT_TRUE(m_ui.Showed("in use"));
    EXPECT_TRUE(FramesOf(reader) == frames);

    fs::create_directory(m_folder / "empty");
    StartWriting("empty/none.avi", {}, {.companionWav = true, .reference = true})->Finish();
    StartWriting("empty/cancelled.avi", frames, {.companionWav = true, .reference = true})->Discard();
    EXPECT_TRUE(fs::is_empty(m_folder / "empty"));
}

TEST_F(Writing, FrameOfTheOtherAspectIsNotWritten) {
    const Frames frames = MakeFrames({.frames = 3});
    const auto writer = StartWriting("out.avi", frames);
    EXPECT_EQ(writer->WriteFrame(MakeFrames({.frames = 1, .wide = true})[0]), WriteResult::AspectChanged);
    EXPECT_TRUE(writer->Finish());
    ExpectHolds(writer->Path(), frames);
}

TEST_F(Writing, FramesWithoutSoundGetSilence) {
    const Frames mute = MakeFrames({.frames = 70, .sound = ""});
    const Frames loud = MakeFrames({.frames = 2, .sound = kStereoSound});
    EXPECT_EQ(Ffprobe(WriteAvi("mute.avi", mute), "stream=sample_rate"), "44100\n");
    EXPECT_EQ(AudioSamples(m_folder / "mute.avi"), 70 * 1471);

    Samples expected(2 * 2 * 1601);
    const Samples sound = SoundIn(loud);
    expected.insert(expected.end(), sound.begin(), sound.end());
    expected.resize(expected.size() + 2 * 1601);
    EXPECT_TRUE(SoundByFfmpeg(WriteAvi("late.avi", Frames{mute[0], mute[1], loud[0], loud[1], mute[2]})) ==
                expected);

    // The silence of a long blank stretch is written behind the first frame with sound.
    const auto writer = StartWriting("cut.avi", mute);
    writer->WriteFrame(loud[0]);
    EXPECT_TRUE(writer->TakeBack(1) && writer->Finish());
    EXPECT_EQ(AudioSamples(writer->Path()), 70 * 1601);
}

TEST_F(Writing, AFailedWriteSaysWhyAndOfWhichFile) {
    const fs::path file = m_folder / "film.avi";
    const std::string failed = "ファイルの書き込みに失敗しました。\nThe file could not be written.";
    const std::string full = "ディスクの空き容量が足りません。\nThere is not enough free space on the disk.";
    const auto reason = [](std::errc error) { return std::make_error_code(error).message(); };
    const std::pair<std::error_code, std::string> cases[] = {
        {std::make_error_code(std::errc::no_space_on_device), full},
        {std::error_code(EDQUOT, std::generic_category()), full},
        {std::make_error_code(std::errc::io_error), failed + "\n" + reason(std::errc::io_error)},
        {std::make_error_code(std::errc::file_too_large), failed + "\n" + reason(std::errc::file_too_large)},
        {{}, failed},
    };
    for (const auto& [error, text] : cases) {
        const RecordingUi ui;
        ShowWriteFailure({file, error});
        EXPECT_EQ(ui.Messages(), std::vector{text + "\n\n" + file.native()}) << error.message();
    }
    const RecordingUi ui;
    ShowLastErrorBox(std::make_error_code(std::errc::no_space_on_device), file);
    EXPECT_EQ(ui.Messages(), std::vector{full + "\n\n" + file.native()});

    // The file is named as the user will see it, though it is written under another name until it is whole.
    const Frames frames = MakeFrames({.frames = 10});
    for (const bool reference : {false, true}) {
        const auto writer = StartWriting(
            "limited.avi", {}, {.reference = reference, .isCapture = false, .wholeOrNothing = true});
        {
            const FileSizeLimit limit(5 * FrameBytes(Standard::Ntsc));
            EXPECT_TRUE(std::ranges::any_of(frames, [&](const Bytes& frame) {
                return writer->WriteFrame(frame) == WriteResult::Failed;
            }));
        }
        const WriteFailure failure = writer->Failure();
        const fs::path avi = m_folder / "limited.avi";
        EXPECT_EQ(failure.file, reference ? DataFileName(avi, 0) : avi);
        EXPECT_EQ(failure.error, std::errc::file_too_large);
        writer->Discard();
    }

    // The whole file can't take its name: another program has made a folder of it meanwhile.
    fs::create_directory(m_folder / "taken");
    const fs::path taken = m_folder / "taken/film.avi";
    auto writer = StartWriting("taken/film.avi", frames, {.isCapture = false, .wholeOrNothing = true});
    fs::create_directories(taken / "inside");
    EXPECT_FALSE(writer->Finish());
    EXPECT_EQ(writer->Failure().file, taken);
    EXPECT_EQ(writer->Failure().error, std::errc::file_exists);
    EXPECT_TRUE(fs::is_directory(taken / "inside"));
    writer.reset();
    EXPECT_EQ(std::distance(fs::directory_iterator(taken.parent_path()), fs::directory_iterator()), 1)
        << "the staged file is gone";
}

TEST_F(Writing, InvalidDvDataIsToldWithWhatWasDoneInTheUsersLanguage) {
    const fs::path file = m_folder / "tape.avi";
    const RecordedTimecode dropped{{1, 2, 3, 4}, true};
    const struct {
        const char* locale;
        SilencedFrames frames;
        std::string text;
    } cases[] = {
        {"C.UTF-8",
         {.count = 3, .file = file, .frame = 200, .timecode = dropped},
         "3 frames had sound that could not be used, and were given silence. The first one's time code is "
         "01:02:03;04."},
        {"ja_JP.UTF-8",
         {.count = 3, .file = file, .frame = 200, .timecode = dropped},
         "音声を使えないフレームが 3 個あり、無音にしました。最初のフレームのタイムコードは 01:02:03;04 "
         "です。"},
        // Without a time code of its own, the frame is found by its place in the file.
        {"C.UTF-8",
         {.count = 1, .file = file, .frame = 75, .standard = Standard::Pal},
         "1 frame had sound that could not be used, and was given silence. It lies at 00:00:03:00 in the "
         "file."},
    };
    for (const auto& [locale, frames, text] : cases) {
        const ScopedEnvironment language("LC_ALL", locale);
        const RecordingUi ui;
        ShowInvalidDvData(frames);
        EXPECT_THAT(ui.Messages(), testing::ElementsAre("Invalid DV data\n" + text + "\n\n" + file.native()));
    }
    const RecordingUi ui;
    ShowInvalidDvData({});
    EXPECT_THAT(ui.Messages(), testing::IsEmpty());
}

// The writer finds a frame that lost its sound by its place in the file, which the message shows
// when the tape gave it no time code; one taken back leaves no trace.
TEST_F(Writing, AFrameThatLostItsSoundIsFoundByItsPlace) {
    const Frames loud = MakeFrames({.frames = 6});
    const Frames mute = MakeFrames({.frames = 2, .sound = ""});
    const auto writer = StartWriting("out.avi", std::span(loud).first(3));
    ASSERT_EQ(writer->WriteFrame(mute[0]), WriteResult::Written);
    ASSERT_EQ(writer->WriteFrame(loud[4]), WriteResult::Written);
    ASSERT_EQ(writer->WriteFrame(mute[1]), WriteResult::Written);
    ASSERT_TRUE(writer->TakeBack(1));
    const SilencedFrames silenced = writer->Silenced();
    EXPECT_EQ(silenced.count, 1);
    EXPECT_EQ(silenced.frame, 3);
    EXPECT_EQ(silenced.file, writer->Path());
    EXPECT_TRUE(writer->Finish());
}

// The sound of frames that waited for a rate is written with the first frame that has one.
TEST_F(Writing, ADiskThatFillsUnderTheSoundLeavesItsTellingToTheJob) {
    const Frames mute = MakeFrames({.frames = 40, .sound = ""});
    const Frames loud = MakeFrames({.frames = 1, .sound = kStereoSound});
    const auto writer = StartWriting("out.avi", mute);
    {
        const FileSizeLimit fullDisk(fs::file_size(writer->Path()) + FrameBytes(Standard::Ntsc) + 1000);
        EXPECT_EQ(writer->WriteFrame(loud[0]), WriteResult::Failed);
    }
    EXPECT_FALSE(writer->Finish());
    EXPECT_THAT(m_ui.Messages(), testing::IsEmpty());
}

TEST_F(Writing, SoundKeepsInStepWithThePicture) {
    Frames frames(60, MakeFrames({.frames = 1})[0]);
    const auto locked32 = [](int frame) { return LockedFrameSamples(frame, 32000, Standard::Ntsc); };

    Resound(frames, 48000, [](int frame) { return frame % 15 == 0 ? 1601 : 1602; });
    const auto unlocked = StartWriting("unlocked.avi", frames);
    EXPECT_TRUE(unlocked->IsConvertingSamples());
    unlocked->Finish();
    EXPECT_NEAR(AudioSamples(unlocked->Path()), 2 * 48048, 1);
    EXPECT_EQ(AudioSamples(WriteAvi("render.avi", frames, {.isCapture = false})), 2 * 48058);
    EXPECT_EQ(AudioSamples(WriteAvi("short.avi", std::span(frames).first(10))), 10 * 1602 - 1);

    Resound(frames, 48000, [](int frame) { return LockedFrameSamples(frame, 48000, Standard::Ntsc); });
    Resound(std::span(frames).last(15), 32000, locked32);
    EXPECT_NEAR(AudioSamples(WriteAvi("switch.avi", frames)), 2 * 48048, 2);

    Resound(frames, 32000, [](int frame) { return frame % 30 < 13 ? 1069 : 1068; });
    const fs::path raised = WriteAvi("raised.avi", frames, {.globals = {.capture32To48 = true}});
    EXPECT_EQ(Ffprobe(raised, "stream=sample_rate"), "48000\n");
    EXPECT_NEAR(AudioSamples(raised), 2 * 48048, 2);

    Resound(frames, 32000, [](int) { return 1053 + 63; });
    EXPECT_EQ(AudioSamples(WriteAvi("forged.avi", frames, {.isCapture = false})), 60 * 1080);
}

}  // namespace
}  // namespace vindral::test
