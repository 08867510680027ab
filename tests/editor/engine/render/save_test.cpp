#include <functional>
#include <map>

#include "devlib/halvo32.h"
#include "dv/audio_timing.h"
#include "dv/codec.h"
#include "dv/frame_audio.h"
#include "dv/timecode.h"
#include "dv/vaux.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/render/project_aspect.h"
#include "editor/engine/render/save_limits.h"
#include "editor/engine/render/trim_source.h"
#include "graphics/key_block.h"
#include "platform/background_removal.h"
#include "platform/settings.h"
#include "tests/editor/engine/media/broken_disk.h"
#include "tests/editor/engine/render/render_fixture.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr const char* kWriteFailed = "ファイルの書き込みに失敗しました。";

using Saving = RenderTest;
using Files = std::map<fs::path, Bytes>;

Files FilesIn(const fs::path& folder) {
    FinishBackgroundRemovals();  // The files that a save replaced are freed after it.
    Files files;
    for (const fs::path& file : fs::directory_iterator(folder)) files[file] = ReadBytes(file);
    return files;
}

TEST_F(Saving, CopiesARangeOfAFileWithItsSound) {
    const fs::path file = MakeClip(m_folder / "a.avi", {.frames = 20});
    ASSERT_EQ(Save(file, {5, 10}, {}), Outcome::Saved);

    const Movie source(file), saved(m_target);
    ASSERT_EQ(saved.FrameCount(), 10);
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_TRUE(HaveSamePicture(saved.Dv(frame), source.Dv(5 + frame)));
    EXPECT_TRUE(std::ranges::equal(saved.Left(), std::span(source.Left()).subspan(8008, 16016)));
}

// A save frees its frames while it finishes the file and after it ends, but it reports its end
// only with the whole file in place; the same job may then save again at once.
TEST_F(Saving, EndsWithTheWholeFileInPlaceAndCanSaveAgainAtOnce) {
    AddDissolvingClips(MakeClip(m_folder / "a.avi", {.frames = 30}), 2, 20);
    const int length = m_engine.GetTimelineLength();
    CCopyThread thread;
    thread.SetSource({}, 0, length - 1);
    thread.SetOptions({.timeline = &m_engine});
    for (const fs::path& target : {m_target, m_output / "again.avi"}) {
        ASSERT_TRUE(thread.Start(AVIJOB_RENDER, target, 0, m_owner));
        ASSERT_TRUE(m_owner->WaitFor(ID_ENGINE_DONE));
        EXPECT_EQ(thread.GetOutcome(), Outcome::Saved);
        EXPECT_EQ(Movie(target).FrameCount(), length) << target;
    }
}

TEST_F(Saving, ChangesTheSpeedOfAFile) {
    const fs::path file = MakeCountingClip(m_folder / "count.avi", 12);
    const struct {
        int speed;
        std::vector<int> frames;
        int pitch;
    } cases[] = {{50, {8, 8, 9, 9, 10, 10, 11, 11}, 220}, {-100, {11, 10, 9, 8}, 440}, {0, {8, 8, 8}, 0}};

    for (const auto& [speed, frames, pitch] : cases) {
        const FrameRange range{8, static_cast<int>(frames.size())};
        ASSERT_EQ(Save(file, range, {.effects = &m_engine, .speed = speed, .sourceLength = 4}),
                  Outcome::Saved);
        const Movie saved(m_target);
        EXPECT_EQ(saved.CountedFrames(), frames) << speed;
        EXPECT_NEAR(saved.Pitch(), pitch, 12) << speed;
    }
    EXPECT_FALSE(IsFileInUse(file));
}

/// Expects each saved frame to hold the picture of the source frame that the clip shows there as
/// it is stored where the clip runs forwards and shows that frame once, and a picture drawn anew
/// elsewhere. The sound is the clip's at its speed, packed anew into every frame.
void ExpectPicturesKeptWhereShownOnce(const Movie& saved, const Movie& source, const Clip& clip) {
    const int speed = clip.attr.speed;
    ASSERT_EQ(saved.FrameCount(), clip.length) << speed;
    std::map<int, int> showings;
    for (int position = clip.in; position <= clip.out(); ++position)
        ++showings[MapClipFrameToSource(clip, position).frame];

    for (int frame = 0; frame < clip.length; ++frame) {
        const int shown = MapClipFrameToSource(clip, clip.in + frame).frame;
        const bool keeps = speed > 0 && showings[shown] == 1;
        EXPECT_EQ(HaveSamePicture(saved.Dv(frame), source.Dv(shown)), keeps) << speed << " at " << frame;
        EXPECT_FALSE(saved.Dv(frame) == source.Dv(shown)) << speed << " at " << frame;
    }
    EXPECT_NEAR(saved.Pitch(), 440.0 * std::abs(speed) / 100, 15) << speed;
}

// A clip that runs faster shows each of its frames once, as stored: only the sound is made anew.
// Slow motion draws each frame that it shows twice, and a clip that runs backwards every frame.
TEST_F(Saving, KeepsThePicturesThatASpeedLeavesAsStored) {
    constexpr int kSourceFrames = 30;
    const fs::path file =
        MakeClip(m_folder / "a.avi", {.frames = kSourceFrames, .filter = "noise=alls=12:allf=t"});
    const Movie source(file);
    for (const int speed : {200, 150, 75, 50, -200}) {
        ASSERT_TRUE(m_engine.AppendMainAvClip(file));
        ASSERT_TRUE(m_engine.SetClipSpeed(MainAvClip(0), speed));
        Clip clip;  // How the clip spreads its source frames, alone.
        clip.in = m_engine.GetClip(MainAvClip(0))->in;
        clip.length = m_engine.GetClip(MainAvClip(0))->length;
        clip.attr = m_engine.GetClip(MainAvClip(0))->attr;
        ExpectPicturesKeptWhereShownOnce(SavedTimeline(), source, clip);
        // A render made ahead holds the same pictures, which the save then takes.
        ASSERT_EQ(m_engine.CollectRenderSegments(), clip.length);
        ASSERT_TRUE(m_engine.RenderSegments(0, clip.length - 1));
        ExpectPicturesKeptWhereShownOnce(SavedTimeline(), source, clip);
        ASSERT_TRUE(m_engine.DeleteMainAvClip(0));

        // The same from the bin: the range is the frames saved, spread over the source's.
        const FrameRange range{0, clip.length};
        ASSERT_EQ(
            Save(file, range, {.effects = &m_engine, .speed = speed, .sourceLength = clip.attr.baseLength}),
            Outcome::Saved);
        ExpectPicturesKeptWhereShownOnce(Movie(m_target), source, clip);
    }
}

TEST_F(Saving, RunsFiltersOnAFileAndOnTheTimeline) {
    const fs::path file = MakeClip(m_folder / "red.avi", {.frames = 4, .picture = "color=red", .wide = true});
    ASSERT_TRUE(m_engine.AppendMainAvClip(file));
    Clip& clip = *m_engine.GetClip(MainAvClip(0));
    ASSERT_TRUE(clip.videoFilters.AddFilter("Monochrome", m_engine.VideoFilterDriver()));

    ASSERT_EQ(Save(file, {0, 4}, {.effects = &m_engine, .videoFilters = &clip.videoFilters}), Outcome::Saved);
    const Movie fromFile(m_target);
    EXPECT_EQ(fromFile.ShareOf(3, {81, 128, 128}), 1);
    EXPECT_EQ(CountControlPackAspects(fromFile.Dv(3), Standard::Ntsc), (ControlPackAspects{60, 0}));
    EXPECT_NEAR(fromFile.Pitch(), 440, 12);

    EXPECT_TRUE(HaveSamePicture(SavedTimeline().Dv(3), fromFile.Dv(3)));
}

TEST_F(Saving, PointsAReferenceAtTheSourceOnlyWhenThatHoldsTheVeryFrames) {
    const fs::path file = MakeCountingClip(m_folder / "count.avi", 8);
    // Its frames hold other sound than its audio stream, which the saved frames get.
    const fs::path dubbed = m_folder / "dubbed.avi";
    Ffmpeg("-i " + Quoted(file) + " -f lavfi -i sine=frequency=1000:r=48000 -map 0:v -map 1:a -c:v copy " +
           "-c:a pcm_s16le -ac 2 -shortest " + Quoted(dubbed));
    const auto holderOfFrames = [&](const fs::path& source, const SaveOptions& options) {
        EXPECT_EQ(Save(source, {2, 6}, options, AVIJOB_RENDER_REFERENCE), Outcome::Saved);
        CAVIThread reference;
        const CNoBufferingFile* piece = reference.Open(m_target) ? reference.GetPieceFile(5) : nullptr;
        return piece ? piece->GetFileName().filename() : fs::path();
    };
    EXPECT_EQ(holderOfFrames(file, {}), "count.avi");
    EXPECT_EQ(holderOfFrames(file, {.effects = &m_engine, .speed = 50, .sourceLength = 3}), "out.000");
    EXPECT_EQ(holderOfFrames(dubbed, {}), "out.000");
}

// The file's index says where each frame lies and how large it is, whatever a damaged chunk header
// says; a reference saved of it holds the very frames that playback reads.
TEST_F(Saving, AReferenceHoldsAFrameWhoseChunkHeaderSizeIsDamaged) {
    const fs::path file = MakeCountingClip(m_folder / "count.avi", 8);
    std::uint64_t header = 0;
    std::vector<Bytes> frames(8, Bytes(FrameBytes(Standard::Ntsc)));
    {
        CAVIThread source;
        ASSERT_TRUE(source.Open(file));
        header = source.GetFramePosition(5);
        for (int frame = 0; frame < 8; ++frame) ASSERT_TRUE(source.ReadFrameDirect(frame, frames[frame]));
    }
    for (const std::uint32_t size : {0u, 119999u, 120008u, 0xFFFFFFF0u}) {
        Bytes bytes = ReadBytes(file);
        StoreLe<std::uint32_t>(&bytes[header + 4], size);
        const fs::path damaged = m_folder / ("damaged " + std::to_string(size) + ".avi");
        WriteBytes(damaged, bytes);
        CMltAvi timeline;
        ASSERT_TRUE(timeline.AppendMainAvClip(damaged));
        for (const bool ofTimeline : {false, true}) {
            const std::string what = std::to_string(size) + (ofTimeline ? " on the timeline" : "");
            ASSERT_EQ(ofTimeline ? Save({}, {0, 8}, {.timeline = &timeline}, AVIJOB_RENDER_REFERENCE)
                                 : Save(damaged, {0, 8}, {}, AVIJOB_RENDER_REFERENCE),
                      Outcome::Saved)
                << what;
            CAVIThread reference;
            ASSERT_TRUE(reference.Open(m_target)) << what;
            ASSERT_EQ(reference.GetFrameCount(), 8) << what;
            Bytes dv(FrameBytes(Standard::Ntsc));
            for (int frame = 0; frame < 8; ++frame) {
                EXPECT_TRUE(reference.ReadFrameDirect(frame, dv)) << what << " at " << frame;
                EXPECT_TRUE(dv == frames[frame]) << what << " at " << frame;
            }
        }
    }
}

TEST_F(Saving, FollowsAnEnvelopeAtTheProjectsRate) {
    Ffmpeg("-f lavfi -i aevalsrc=0.25\\|0.25:s=44100:d=1 " + Quoted(m_folder / "level.wav"));
    ASSERT_TRUE(m_engine.AppendExAudioClip(9, m_folder / "level.wav", 0, 20, 0));
    ASSERT_TRUE(m_engine.SetExAudioEdgeLevels(9, 0, 0, 200));

    for (const int code : {48000, 44100, ProjectAudioRate::k32kHz16Bit, ProjectAudioRate::k32kHz12Bit}) {
        m_engine.SetProjectAudioRate(code);
        const int rate = ProjectAudioRate{code}.hertz();
        const Movie saved = SavedTimeline();
        EXPECT_THAT(Ffprobe(m_target, "stream=sample_rate"), testing::HasSubstr(std::to_string(rate)));
        ASSERT_EQ(std::ssize(saved.Left()), LockedSamplePosition(21, rate, Standard::Ntsc)) << code;
        for (const int frame : {0, 5, 10, 20}) {
            const int sample = saved.Left()[LockedSamplePosition(frame, rate, Standard::Ntsc) + 500];
            EXPECT_NEAR(sample, 8192 * frame / 10, 100) << code << " at " << frame;
        }
    }
}

class SavingWide : public RenderTest, public testing::WithParamInterface<Standard> {
protected:
    SavingWide() : RenderTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Both, SavingWide, testing::Values(Standard::Ntsc, Standard::Pal));

TEST_P(SavingWide, MarksEveryFrame) {
    AddDissolvingClips(MakeClip(m_folder / "a.avi", {.standard = GetParam(), .frames = 5}), 2, 2);
    m_engine.SetWideEditMode(true);
    const Movie saved = SavedTimeline();
    ASSERT_EQ(saved.FrameCount(), 8);
    for (int frame = 0; frame < 8; ++frame) EXPECT_TRUE(ScanFrameWide(saved.Dv(frame), GetParam())) << frame;
    EXPECT_THAT(Ffprobe(m_target, "frame=sample_aspect_ratio", "-select_streams v"),
                testing::HasSubstr(IsPal(GetParam()) ? "64:45" : "32:27"));
}

class SavingInAspect : public RenderTest, public testing::WithParamInterface<std::tuple<Standard, bool>> {
protected:
    SavingInAspect() : RenderTest(std::get<0>(GetParam())) {}
};

INSTANTIATE_TEST_SUITE_P(Both, SavingInAspect,
                         testing::Combine(testing::Values(Standard::Ntsc, Standard::Pal), testing::Bool()));

// The codec writes the control pack in each VAUX block; a reader may take any copy. So every copy
// of every frame says the project's aspect, whether the frame was copied or composed.
TEST_P(SavingInAspect, EveryControlPackOfEveryFrameSaysTheProjectsAspect) {
    const auto [standard, wide] = GetParam();
    const int copies = 6 * DifSequences(standard);
    const ControlPackAspects expected = wide ? ControlPackAspects{copies, 0} : ControlPackAspects{0, copies};
    m_engine.SetWideEditMode(wide);
    const fs::path file = MakeClip(m_folder / "a.avi", {.standard = standard, .frames = 5, .wide = wide});
    AddDissolvingClips(file, 2, 2);

    // Frames 3 and 4 are the dissolve's; the others are the clips' own.
    const Movie source(file, standard);
    const Movie saved = SavedTimeline();
    ASSERT_EQ(saved.FrameCount(), 8);
    for (int frame = 0; frame < 8; ++frame) {
        const bool copied = frame < 3 || frame > 4;
        EXPECT_EQ(HaveSamePicture(saved.Dv(frame), source.Dv(frame < 3 ? frame : frame - 3)), copied)
            << frame;
        EXPECT_EQ(CountControlPackAspects(saved.Dv(frame), standard), expected) << frame;
    }

    // A render made ahead holds its frames as bare chunks.
    ASSERT_TRUE(m_engine.RenderAllEffects());
    const Bytes render = ReadBytes(m_engine.ListTempFiles().at(0));
    const std::size_t chunk = 8 + FrameBytes(standard);
    ASSERT_EQ(render.size(), 2 * chunk);
    for (std::size_t at = 8; at < render.size(); at += chunk) {
        EXPECT_EQ(CountControlPackAspects(ConstByteSpan(render).subspan(at, FrameBytes(standard)), standard),
                  expected);
    }
}

TEST_F(Saving, MixesNoAspectsInOneFile) {
    ASSERT_TRUE(m_engine.AppendMainAvClip(MakeClip(m_folder / "wide.avi", {.frames = 2, .wide = true})));
    ASSERT_TRUE(m_engine.AppendMainAvClip(MakeClip(m_folder / "narrow.avi", {.frames = 2})));
    EXPECT_EQ(SaveTimeline(), Outcome::Failed);
    EXPECT_TRUE(m_ui.Showed("16:9"));
    EXPECT_TRUE(fs::is_empty(m_output.Path()));
}

/// A clip of the aspect that the project lacks, with or without an effect of its own.
struct OtherAspectCase {
    const char* name;
    bool wideProject;
    bool onInsertAv;
    void (*effect)(CMltAvi& engine, ClipRef clip);
    bool stopsTheSave;
};

void NoEffect(CMltAvi&, ClipRef) {}

void HalfSpeed(CMltAvi& engine, ClipRef clip) { ASSERT_TRUE(engine.SetClipSpeed(clip, 50)); }

void ThreeQuarterSpeed(CMltAvi& engine, ClipRef clip) { ASSERT_TRUE(engine.SetClipSpeed(clip, 75)); }

void DoubleSpeed(CMltAvi& engine, ClipRef clip) { ASSERT_TRUE(engine.SetClipSpeed(clip, 200)); }

void BackwardsAtDoubleSpeed(CMltAvi& engine, ClipRef clip) { ASSERT_TRUE(engine.SetClipSpeed(clip, -200)); }

void PictureInPicture(CMltAvi& engine, ClipRef clip) {
    CClipFxParam& fx = engine.GetClip(clip)->fx;
    fx.EnsureBlock(FxBlock::Pip);
    fx.pipEnabled = true;
}

void ChromaKey(CMltAvi& engine, ClipRef clip) {
    CClipFxParam& fx = engine.GetClip(clip)->fx;
    fx.chromaKey = MakeKeyBlock(ChromaKeySettings{.color = {16, 128, 128}});
    fx.chromaKeyEnabled = true;
}

class SavingOtherAspect : public RenderTest, public testing::WithParamInterface<OtherAspectCase> {};

INSTANTIATE_TEST_SUITE_P(
    Clips, SavingOtherAspect,
    testing::Values(OtherAspectCase{"MainAv", false, false, NoEffect, true},
                    OtherAspectCase{"MainAvAtHalfSpeed", false, false, HalfSpeed, false},
                    OtherAspectCase{"MainAvAtThreeQuarterSpeed", false, false, ThreeQuarterSpeed, true},
                    OtherAspectCase{"MainAvAtDoubleSpeed", false, false, DoubleSpeed, true},
                    OtherAspectCase{"MainAvBackwards", false, false, BackwardsAtDoubleSpeed, false},
                    OtherAspectCase{"MainAvKeyedOverNothing", false, false, ChromaKey, true},
                    OtherAspectCase{"InsertAv", false, true, NoEffect, true},
                    OtherAspectCase{"InsertAvInset", false, true, PictureInPicture, false},
                    OtherAspectCase{"InsertAvKeyed", false, true, ChromaKey, false},
                    OtherAspectCase{"InsertAvAtDoubleSpeed", false, true, DoubleSpeed, true},
                    OtherAspectCase{"NarrowMainAvInWideProject", true, false, NoEffect, false},
                    OtherAspectCase{"NarrowMainAvAtDoubleSpeedInWideProject", true, false, DoubleSpeed,
                                    false},
                    OtherAspectCase{"NarrowInsertAvInWideProject", true, true, NoEffect, false}),
    [](const auto& clipCase) { return std::string(clipCase.param.name); });

// The warning as a clip goes in and the save itself give one answer: a save that stops leaves no
// file, and one that goes through marks every frame in the project's aspect.
TEST_P(SavingOtherAspect, StopsTheSaveExactlyWhereTheRuleSays) {
    const OtherAspectCase& clipCase = GetParam();
    m_engine.SetWideEditMode(clipCase.wideProject);
    const fs::path project = MakeClip(m_folder / "project.avi", {.frames = 10, .wide = clipCase.wideProject});
    const fs::path other = MakeClip(m_folder / "other.avi", {.frames = 4, .wide = !clipCase.wideProject});
    ASSERT_TRUE(m_engine.AppendMainAvClip(project));
    if (clipCase.onInsertAv) {
        ASSERT_NE(m_engine.PlaceClip(ROW_INSERT_AV, SourceId::avi(other), 0, 3, 3), kNone);
    } else {
        ASSERT_TRUE(m_engine.AppendMainAvClip(other));
    }
    const ClipRef clip = clipCase.onInsertAv ? InsertAvClip(0) : MainAvClip(1);
    clipCase.effect(m_engine, clip);

    EXPECT_EQ(StopsASaveByItsAspect(m_engine.List(), clip), clipCase.stopsTheSave);
    EXPECT_EQ(SaveTimeline(), clipCase.stopsTheSave ? Outcome::Failed : Outcome::Saved);
    EXPECT_EQ(m_ui.Showed("changes between 4:3 and 16:9"), clipCase.stopsTheSave);
    if (clipCase.stopsTheSave) {
        EXPECT_TRUE(fs::is_empty(m_output.Path()));
        return;
    }

    const Movie saved(m_target);
    ASSERT_EQ(saved.FrameCount(), m_engine.GetTimelineLength());
    for (int frame = 0; frame < saved.FrameCount(); ++frame)
        EXPECT_EQ(ScanFrameWide(saved.Dv(frame), Standard::Ntsc), clipCase.wideProject) << frame;
}

// Drawn faster than a device at normal speed shows them, the frames wait for it rather than go unseen.
TEST_F(Saving, ShowsEachDrawnFrameOnTheRunningOutput) {
    AddDissolvingClips(MakeClip(m_folder / "a.avi", {.frames = 50}), 2, 45);
    ASSERT_TRUE(m_engine.ShowFrameAt(0));
    const int before = m_engine.GetNextOutputFrame();
    Clock::Process().SetSpeed(1);
    ASSERT_EQ(SaveTimeline(), Outcome::Saved);
    Clock::Process().SetSpeed(8);
    EXPECT_EQ(m_engine.GetNextOutputFrame() - before, 45);
}

TEST_F(Saving, BurnsTheDisplayInOnlyWhenTheSettingAsks) {
    const Movie source(MakeClip(m_folder / "a.avi", {.frames = 2}));
    ASSERT_TRUE(m_engine.AppendMainAvClip(m_folder / "a.avi"));
    m_engine.BuildOsdTexts();
    m_engine.Modes().m_bDrawLapTimecode = true;
    EXPECT_TRUE(HaveSamePicture(SavedTimeline().Dv(1), source.Dv(1)));
    SharedSettings().SetInt("Vindral", "DBGTCout", 1);
    const Movie burnt = SavedTimeline();
    EXPECT_FALSE(HaveSamePicture(burnt.Dv(1), source.Dv(1)));

    // The level meter lies below the time code, its bars 30 and 38 lines below the row's place.
    Picture plain(Standard::Ntsc), shown(Standard::Ntsc);
    SoftCodecDecodeDV(source.Dv(1), plain.view());
    SoftCodecDecodeDV(burnt.Dv(1), shown.view());
    int lowest = 0;
    for (int y = 0; y < plain.view().lines(); ++y) {
        for (int x = 0; x < 2 * kFrameWidth; x += 2) {
            if (std::abs(plain.view().line(y)[x] - shown.view().line(y)[x]) > 64) lowest = y;
        }
    }
    EXPECT_GT(lowest, 390 + 50);
}

TEST_F(Saving, LeavesNoFileAfterACancelOrAFullDisk) {
    AddDissolvingClips(MakeClip(m_folder / "a.avi", {.frames = 10}), 2, 4);
    for (const AviJob job : {AVIJOB_RENDER, AVIJOB_RENDER_REFERENCE}) {
        m_ui.SetKey(Key::Escape, true);
        EXPECT_EQ(SaveTimeline(job), Outcome::Cancelled);
        m_ui.SetKey(Key::Escape, false);
        EXPECT_TRUE(fs::is_empty(m_output.Path()));

        const FileSizeLimit fullDisk(5 * FrameBytes(Standard::Ntsc));
        EXPECT_EQ(SaveTimeline(job), Outcome::Failed);
        EXPECT_TRUE(fs::is_empty(m_output.Path()));
    }
    EXPECT_THAT(m_ui.Messages(),
                ElementsAre(testing::HasSubstr(kWriteFailed), testing::HasSubstr(kWriteFailed)));
}

TEST_F(Saving, AFullDiskIsToldAsSuchWithTheFileThatDidNotFit) {
    const SmallVolume volume(m_output / "small", 8 << 20);
    if (!volume.IsMounted()) GTEST_SKIP() << "no volume can be mounted here";
    volume.Fill("filler");
    AddDissolvingClips(MakeClip(m_folder / "a.avi", {.frames = 10}), 2, 4);
    m_target = m_output / "small" / "film.avi";
    for (const AviJob job : {AVIJOB_RENDER, AVIJOB_RENDER_REFERENCE})
        EXPECT_EQ(SaveTimeline(job), Outcome::Failed);
    const std::string full =
        "ディスクの空き容量が足りません。\nThere is not enough free space on the disk.\n\n";
    EXPECT_THAT(m_ui.Messages(), ElementsAre(full + m_target.native(), full + m_target.native()));
}

// The disk fails for another reason than room: the save tells it once, of the file that the user
// named, though it writes under another name until the file is whole.
TEST_F(Saving, ABrokenDiskIsToldOnceWithWhyAndTheFileTheUserNamed) {
    AddDissolvingClips(MakeClip(m_folder / "a.avi", {.frames = 10}), 2, 4);
    for (const AviJob job : {AVIJOB_RENDER, AVIJOB_RENDER_REFERENCE}) {
        const BrokenDisk disk(5 * FrameBytes(Standard::Ntsc));
        EXPECT_EQ(SaveTimeline(job), Outcome::Failed);
        EXPECT_TRUE(fs::is_empty(m_output.Path()));
    }
    const std::string failed = std::string(kWriteFailed) + "\nThe file could not be written.\n" +
                               BrokenDisk::Error().message() + "\n\n";
    EXPECT_THAT(m_ui.Messages(),
                ElementsAre(failed + m_target.native(), failed + DataFileName(m_target, 0).native()));
}

TEST_F(Saving, TakesEscapeOnlyFromItsOwnWindow) {
    class InactiveWindow : public RecordingWindow {
        bool IsActive() const override { return false; }
    };
    AddDissolvingClips(MakeClip(m_folder / "a.avi", {.frames = 10}), 2, 4);
    m_owner = std::make_shared<InactiveWindow>();
    m_ui.SetKey(Key::Escape, true);
    EXPECT_EQ(SaveTimeline(), Outcome::Saved);
    m_ui.SetKey(Key::Escape, false);
    EXPECT_EQ(Movie(m_target).FrameCount(), m_engine.GetTimelineLength());
}

TEST_F(Saving, ReplacesAnEarlierFileOnlyWhenItSucceeds) {
    const fs::path file = MakeCountingClip(m_folder / "count.avi", 12);
    ASSERT_TRUE(m_engine.AppendMainAvClip(file));
    for (const AviJob job : {AVIJOB_RENDER, AVIJOB_RENDER_REFERENCE}) {
        ASSERT_EQ(Save({}, {9, 3}, {.timeline = &m_engine}, AVIJOB_RENDER_REFERENCE), Outcome::Saved);
        WriteBytes(m_output / "out.001", AsBytes("more of the earlier frames"));
        const Files earlier = FilesIn(m_output.Path());

        m_ui.SetKey(Key::Escape, true);
        EXPECT_EQ(SaveTimeline(job), Outcome::Cancelled);
        m_ui.SetKey(Key::Escape, false);
        {
            const FileSizeLimit fullDisk(5 * FrameBytes(Standard::Ntsc));
            EXPECT_EQ(SaveTimeline(job), Outcome::Failed);
        }
        EXPECT_TRUE(FilesIn(m_output.Path()) == earlier);

        ASSERT_EQ(SaveTimeline(job), Outcome::Saved);
        EXPECT_EQ(FilesIn(m_output.Path()).size(), job == AVIJOB_RENDER ? 1u : 2u);
        CAVIThread saved;
        Bytes frame(FrameBytes(Standard::Ntsc));
        ASSERT_TRUE(saved.Open(m_target) && saved.ReadFrameFrom(11, frame));
        EXPECT_TRUE(HaveSamePicture(frame, Movie(file).Dv(11)));
    }
}

TEST_F(Saving, FailsWhenOnlyTheIndexHasNoRoom) {
    ASSERT_TRUE(m_engine.AppendMainAvClip(MakeClip(m_folder / "a.avi", {.frames = 35})));
    ASSERT_EQ(SaveTimeline(), Outcome::Saved);
    const Files earlier = FilesIn(m_output.Path());
    const FileSizeLimit fullDisk(fs::file_size(m_target) - 10);
    EXPECT_EQ(SaveTimeline(), Outcome::Failed);
    EXPECT_TRUE(FilesIn(m_output.Path()) == earlier);
}

TEST_F(Saving, FailsWhenTheSourceOrTheTargetCannotBeUsed) {
    const fs::path file = MakeClip(m_folder / "a.avi", {.frames = 10});
    EXPECT_EQ(Save(m_folder / "missing.avi", {0, 3}, {}), Outcome::Failed);
    EXPECT_TRUE(m_ui.Showed("missing.avi"));
    EXPECT_EQ(Save(file, {8, 3}, {}), Outcome::Failed);

    ASSERT_TRUE(m_engine.AppendMainAvClip(file));
    m_target = m_output / "no folder/out.avi";
    EXPECT_EQ(SaveTimeline(), Outcome::Failed);
    EXPECT_EQ(m_ui.Messages().size(), 3u);
}

/// Makes frames unreadable: their chunks, as both the index and their headers give them, are shorter
/// than a frame, and a filler holds the rest of their place.
void DamageFrames(const fs::path& file, std::initializer_list<int> frames) {
    std::vector<std::uint64_t> positions;
    {
        CAVIThread reader;
        ASSERT_TRUE(reader.Open(file));
        for (const int frame : frames) positions.push_back(reader.GetFramePosition(frame));
    }
    constexpr std::uint32_t kShort = 1000;
    Bytes bytes = ReadBytes(file);
    // The index's offsets count from the file's start or from the "movi" code.
    const std::size_t movie = AsText(bytes).find("movi");
    for (std::size_t entry = AsText(bytes).rfind("idx1") + 8; entry + 16 <= bytes.size(); entry += 16) {
        const std::uint64_t offset = LoadLe<std::uint32_t>(&bytes[entry + 8]);
        if (std::ranges::count(positions, offset) + std::ranges::count(positions, movie + offset) > 0)
            StoreLe<std::uint32_t>(&bytes[entry + 12], kShort);
    }
    for (const std::uint64_t position : positions) {
        const std::uint32_t size = LoadLe<std::uint32_t>(&bytes.at(position + 4));
        StoreLe<std::uint32_t>(&bytes.at(position + 4), kShort);
        StoreLe<std::uint32_t>(&bytes.at(position + 8 + kShort), FourCc("JUNK"));
        StoreLe<std::uint32_t>(&bytes.at(position + 12 + kShort), size - kShort - 8);
    }
    WriteBytes(file, bytes);
}

TEST_F(Saving, SavesBlankFramesWhereTheSourceCannotBeReadAndSaysWhich) {
    const fs::path file = MakeClip(m_folder / "a.avi", {.frames = 10});
    const Movie source(file);
    DamageFrames(file, {3, 4, 8});
    ASSERT_TRUE(m_engine.AppendMainAvClip(file));

    for (const bool ofTimeline : {true, false}) {
        ASSERT_EQ(ofTimeline ? SaveTimeline() : Save(file, {0, 10}, {}), Outcome::Saved);
        const Movie saved(m_target);
        ASSERT_EQ(saved.FrameCount(), 10);
        for (int frame = 0; frame < 10; ++frame) {
            if (frame == 3 || frame == 4 || frame == 8) {
                EXPECT_TRUE(HaveSamePicture(saved.Dv(frame), BlackDvFrame(Standard::Ntsc))) << frame;
            } else {
                EXPECT_TRUE(saved.Dv(frame) == source.Dv(frame)) << frame;
            }
        }
    }
    const TimecodeFormat format = DeviceTimecodeFormat();
    const std::string stretches =
        TimecodeText(3, format) + " - " + TimecodeText(4, format) + "\n" + TimecodeText(8, format);
    ASSERT_EQ(m_ui.Messages().size(), 2u);
    EXPECT_THAT(m_ui.Messages(), testing::Each(testing::EndsWith(stretches)));
}

// A frame keeps its source's bytes while its sound is its clip's own; otherwise the sound is packed
// anew, and only the picture stays.
TEST_F(Saving, PacksSoundAnewOnlyWhereItChanges) {
    const fs::path file = MakeClip(m_folder / "a.avi", {.frames = 12});
    Ffmpeg(
        "-i " + Quoted(file) +
        " -f lavfi -i sine=frequency=1000:d=1 -map 0:v -map 1:a -c:v copy -c:a pcm_s16le -ar 48000 -ac 2 " +
        "-shortest " + Quoted(m_folder / "dubbed.avi"));
    Ffmpeg("-f lavfi -i sine=frequency=1000:d=1 -ac 2 " + Quoted(m_folder / "tone.wav"));
    const Movie source(file);

    const struct {
        const char* what;
        std::function<void(CMltAvi&)> edit;
        std::function<bool(int)> keepsFrame;
    } cases[] = {
        {"cuts", [](CMltAvi&) {}, [](int) { return true; }},
        {"sound beside",
         [&](CMltAvi& engine) { ASSERT_TRUE(engine.AppendExAudioClip(4, m_folder / "tone.wav", 0, 3, 5)); },
         [](int frame) { return frame < 5 || frame > 8; }},
        {"silent sound beside",
         [&](CMltAvi& engine) {
             ASSERT_TRUE(engine.AppendExAudioClip(4, m_folder / "tone.wav", 0, 3, 5));
             ASSERT_TRUE(engine.SetExAudioEdgeLevels(4, 0, 0, 0));
         },
         [](int) { return true; }},
        {"fading", [](CMltAvi& engine) { ASSERT_TRUE(engine.SetMainAvEdgeLevels(0, 100, 0)); },
         [](int frame) { return frame == 0; }},
        {"other rate", [](CMltAvi& engine) { engine.SetProjectAudioRate(44100); }, [](int) { return false; }},
    };
    for (const auto& [what, edit, keepsFrame] : cases) {
        CMltAvi engine;
        engine.SetProjectAudioRate(48000);
        ASSERT_TRUE(engine.AppendMainAvClip(file));
        edit(engine);
        ASSERT_EQ(Save({}, {0, 12}, {.timeline = &engine}), Outcome::Saved) << what;
        const Movie saved(m_target);
        for (int frame = 0; frame < 12; ++frame) {
            EXPECT_TRUE(HaveSamePicture(saved.Dv(frame), source.Dv(frame))) << what << " " << frame;
            EXPECT_EQ(saved.Dv(frame) == source.Dv(frame), keepsFrame(frame)) << what << " " << frame;
        }
    }

    // The frames of a file whose sound was replaced hold the old sound, which the save replaces too.
    for (const bool ofTimeline : {true, false}) {
        CMltAvi engine;
        engine.SetProjectAudioRate(48000);
        ASSERT_TRUE(engine.AppendMainAvClip(m_folder / "dubbed.avi"));
        ASSERT_EQ(ofTimeline ? Save({}, {0, 12}, {.timeline = &engine})
                             : Save(m_folder / "dubbed.avi", {0, 12}, {}),
                  Outcome::Saved);
        EXPECT_NEAR(Movie(m_target).Pitch(), 1000, 20) << ofTimeline;
    }
}

// Some tools keep the sound only beside the pictures, and leave the frames' audio blocks empty. A
// save packs the stream's sound into them, so that a deck recording the file hears it; the
// pictures stay the source's.
TEST_F(Saving, PacksTheStreamsSoundIntoFramesThatHoldNone) {
    const fs::path file = m_folder / "apart.avi";
    Ffmpeg(
        "-f lavfi -i testsrc2=size=720x480:rate=30000/1001,trim=end_frame=12 -f lavfi -t 1 -i "
        "sine=frequency=440 -ac 2 -ar 48000 -c:v dvvideo -pix_fmt yuv411p -c:a pcm_s16le -shortest " +
        Quoted(file));
    ASSERT_TRUE(m_engine.AppendMainAvClip(file));
    const Movie source(file);
    const Movie saved = SavedTimeline();
    ASSERT_EQ(saved.FrameCount(), 12);

    std::vector<std::int16_t> heardInFrames;
    for (int frame = 0; frame < 12; ++frame) {
        EXPECT_TRUE(HaveSamePicture(saved.Dv(frame), source.Dv(frame))) << frame;
        FrameAudioBuffer sound{};
        SampleHold hold;
        const ExtractedAudio extracted = ExtractDvAudio(saved.Dv(frame), sound, hold);
        EXPECT_EQ(extracted.rate, 48000) << frame;
        for (int sample = 0; sample < extracted.samples; ++sample) heardInFrames.push_back(sound[2 * sample]);
    }
    EXPECT_EQ(heardInFrames, saved.Left());
    EXPECT_NEAR(saved.Pitch(), 440, 12);
}

class SavingPal : public RenderTest {
protected:
    SavingPal() : RenderTest(Standard::Pal) {}
};

// Sound of 32 kHz in 16 bits stays as it is where the project takes it so; in 12 bits or at
// another rate it is packed anew, and still heard.
TEST_F(SavingPal, KeepsSoundOf32kHzOnlyWhereTheProjectTakesItAsItIs) {
    const fs::path file =
        MakeClip(m_folder / "a.avi", {.standard = Standard::Pal, .frames = 8, .sampleRate = 32000});
    const Movie source(file, Standard::Pal);
    for (const auto& [code, keepsFrames] : {std::pair{32016, true}, {32012, false}, {48000, false}}) {
        m_engine.SetProjectAudioRate(code);
        ASSERT_TRUE(m_engine.AppendMainAvClip(file));
        const Movie saved = SavedTimeline();
        ASSERT_EQ(saved.FrameCount(), 8) << code;
        for (int frame = 0; frame < 8; ++frame) {
            EXPECT_TRUE(HaveSamePicture(saved.Dv(frame), source.Dv(frame))) << code << " " << frame;
            EXPECT_EQ(saved.Dv(frame) == source.Dv(frame), keepsFrames) << code << " " << frame;
        }
        // Pitch counts periods as if at 48 kHz.
        EXPECT_NEAR(saved.Pitch() * ProjectAudioRate{code}.hertz() / 48000, 440, 12) << code;
        ASSERT_TRUE(m_engine.DeleteMainAvClip(0));
    }
}

TEST_F(Saving, ProtectsASourceThatTheEngineHadLetGoOf) {
    m_target = MakeClip(m_folder / "a.avi", {.frames = 3});
    const Bytes before = ReadBytes(m_target);
    ASSERT_TRUE(m_engine.AppendMainAvClip(m_target));
    m_engine.CloseSourceFiles();
    EXPECT_EQ(SaveTimeline(), Outcome::Failed);
    EXPECT_TRUE(ReadBytes(m_target) == before);
}

TEST_F(Saving, OpensTheTrimSourceByItsEnding) {
    Ffmpeg("-f lavfi -i sine=d=1:r=48000 -ac 2 -f wav " + Quoted(m_folder / "a.WAV"));
    EXPECT_TRUE(m_engine.OpenTrimSource(m_folder / "a.WAV", 7));
    EXPECT_EQ(m_engine.GetTrimSource().FirstFrame(), 7);
    EXPECT_TRUE(m_engine.OpenTrimSource(m_folder / "a.WAV", 30));
    EXPECT_EQ(m_engine.GetTrimSource().FirstFrame(), 0);
    EXPECT_FALSE(m_engine.OpenTrimSource({}));
    EXPECT_FALSE(IsFileInUse(m_folder / "a.WAV"));
}

TEST(SaveLimits, GoByTheRealSizes) {
    EXPECT_EQ(MaxSavedFrames(SavedForm::Reference, Standard::Ntsc), 319370);
    EXPECT_EQ(MaxSavedFrames(SavedForm::Avi1, Standard::Ntsc), 16982);
    EXPECT_EQ(MaxSavedFrames(SavedForm::Avi1, Standard::Pal), 14154);
    EXPECT_FALSE(MaxSavedFrames(SavedForm::OpenDml, Standard::Pal));
    EXPECT_EQ(FramesThatFit(1 << 30, SavedForm::Reference, Standard::Ntsc), 8472);
    EXPECT_EQ(FramesThatFit(60000, SavedForm::OpenDml, Standard::Ntsc), 0);
}

}  // namespace
}  // namespace vindral::test
