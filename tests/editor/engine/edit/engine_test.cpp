#include <gmock/gmock.h>

#include "dv/codec.h"
#include "editor/effects/effect_engine_driver.h"
#include "editor/effects/effect_param.h"
#include "editor/effects/title/title_obj.h"
#include "editor/engine/edit/edit_list.h"
#include "editor/engine/edit/engine_settings.h"
#include "editor/engine/edit/generated_clips.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/project/snapshot.h"
#include "editor/engine/render/render_cache.h"
#include "graphics/image_file.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "platform/settings.h"
#include "tests/support/commands.h"
#include "tests/support/recorders.h"
#include "tests/support/sandbox.h"

// The edit engine as a whole, on real files.

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

class EditEngine : public testing::Test {
protected:
    EditEngine() { engine.LoadPlugins(); }

    fs::path Clip(const std::string& name, int frames) { return MakeClip(folder / name, {.frames = frames}); }

    Yuv PixelOf(int frame, Point at) {
        Bytes dv(FrameBytes(Standard::Ntsc));
        Picture picture(Standard::Ntsc);
        EXPECT_TRUE(engine.ReadDvFrameAt(frame, dv) && SoftCodecDecodeDV(dv, picture));
        return PixelAt(picture, at.x, at.y);
    }

    TempFolder folder;
    RecordingUi ui;
    CMltAvi engine;
};

MATCHER_P(IsCloseTo, rgb, "") {
    const Yuv wanted = ToYuv(rgb);
    return std::abs(arg.y - wanted.y) <= 3 && std::abs(arg.u - wanted.u) <= 3 &&
           std::abs(arg.v - wanted.v) <= 3;
}

TEST_F(EditEngine, ReportsAMissingFileAndKeepsThePlayHeadInside) {
    EXPECT_FALSE(engine.AppendMainAvClip(folder / "gone.avi"));
    EXPECT_TRUE(ui.Showed("gone.avi"));
    EXPECT_FALSE(engine.IsOpen());

    const fs::path file = Clip("a.avi", 10);
    ASSERT_TRUE(engine.AppendMainAvClip(file) && engine.AppendMainAvClip(folder / "." / "a.avi"));
    EXPECT_EQ(engine.GetMainAvClipSource(0), engine.GetMainAvClipSource(1));
    EXPECT_EQ(engine.AddTransition({.clip = 1, .length = 4}, true), kNone);
    EXPECT_EQ(ui.Beeps(), 1);
    // What another transition played last stays its own: a new one starts from the effect's block.
    CEffectEngineDriver& effects = engine.EffectDriver();
    const Bytes initial = effects.GetParam("Basic - Dissolve");
    Bytes played = initial;
    played.back() ^= 0x5A;
    ASSERT_TRUE(effects.SetParam("Basic - Dissolve", played));
    ASSERT_EQ(engine.AddTransition({.clip = 0, .length = 4}), 0);
    EXPECT_EQ(engine.GetTransitionEffectName(0), "Basic - Dissolve");
    EXPECT_EQ(engine.GetTransitionEffect(0)->block(), initial);

    engine.SetCurrentFrame(15);
    engine.DeleteMainAvClip(1);
    EXPECT_EQ(engine.GetCurrentFrame(), 9);
    ASSERT_TRUE(engine.ClearTimeline());
    EXPECT_FALSE(IsFileInUse(file));
}

TEST_F(EditEngine, AProjectOpensWithoutItsMissingFilesButNotWhenDamaged) {
    for (const char* name : {"a.avi", "b.avi", "c.avi"}) ASSERT_TRUE(engine.AppendMainAvClip(Clip(name, 5)));
    const fs::path project = folder / "cut.qlt";
    ASSERT_TRUE(engine.SaveProject(project));
    EXPECT_FALSE(engine.SaveProject(folder / "a.avi")) << "a source is never replaced";
    engine.ClearTimeline();
    fs::remove(folder / "b.avi");

    ASSERT_TRUE(engine.LoadProject(project));
    EXPECT_TRUE(ui.Showed("見つかりません") && ui.Showed("b.avi"));
    EXPECT_EQ(engine.GetFrameCount(), 10);

    const ProjectSnapshot before = engine.TakeSnapshot();
    fs::resize_file(project, fs::file_size(project) - 1);
    EXPECT_FALSE(engine.LoadProject(project));
    EXPECT_TRUE(ui.Showed("cut.qlt"));
    EXPECT_TRUE(engine.TakeSnapshot() == before);
}

TEST_F(EditEngine, AClipThatIsNotThereIsNeitherReadNorChanged) {
    ASSERT_TRUE(engine.AppendMainAvClip(Clip("a.avi", 10)));
    const ProjectSnapshot before = engine.TakeSnapshot();
    EXPECT_EQ(engine.GetMainAvClipStart(1), 10) << "the track's end, where an insert goes";
    for (const int clip : {-1, 2, 1 << 30}) {
        SCOPED_TRACE(clip);
        EXPECT_EQ(engine.GetMainAvClipStart(clip), 0);
        EXPECT_EQ(engine.GetInsertAvClipStart(clip), kNone);
        EXPECT_EQ(engine.GetInsertAvClipEnd(clip), kNone);
        EXPECT_EQ(engine.GetInsertAvClipStartAndLength(clip), FrameRange{});
        EXPECT_EQ(engine.GetMainAvLevelValue(clip, kFirstLevelPoint), 0);
        EXPECT_EQ(engine.GetInsertAvLevelPointCount(clip), 0);
        EXPECT_FALSE(engine.GetMainAvClipSource(clip));
        EXPECT_FALSE(engine.SetMainAvLevelPoint(clip, kLastLevelPoint, 0, 50) ||
                     engine.SetInsertAvEdgeLevels(clip, 10, 20) || engine.SetMainAvAllLevels(clip, 0) ||
                     engine.ResetInsertAvLevels(clip) || engine.DeleteMainAvLevelPoint(clip, 0) ||
                     engine.OffsetMainAvLevels(clip, 5, std::vector{100, 100}) ||
                     engine.TrimMainAvClip(clip, 0, 5));
    }
    for (const int track : {-1, 0, 9, 10, 11}) {
        SCOPED_TRACE(track);
        EXPECT_EQ(engine.GetExAudioClipStart(track, 0), kNone);
        EXPECT_EQ(engine.GetExAudioClipStartAndLength(track, 0), FrameRange{});
        EXPECT_EQ(engine.GetExAudioLevelValue(track, 0, kLastLevelPoint), 0);
        EXPECT_EQ(engine.SetExAudioLevelAt(track, 5, 50), kNone);
        EXPECT_FALSE(engine.SetExAudioAllLevels(track, 0, 50) || engine.DeleteExAudioClip(track, 0));
    }
    EXPECT_EQ(engine.SetMainAvLevelAt(10, 50), kNone) << "past the timeline's end";
    EXPECT_TRUE(engine.TakeSnapshot() == before);
}

TEST_F(EditEngine, AGroupGoesOnlyWhereNothingIsCutAndTakesThePlayHead) {
    const fs::path file = Clip("a.avi", 10);
    for (int clip = 0; clip < 4; ++clip) ASSERT_TRUE(engine.AppendMainAvClip(file));
    ASSERT_NE(engine.PlaceClip(ROW_INSERT_AV, SourceId::avi(file), 0, 9, 15), kNone);
    engine.AddGroup({0, 10});
    const ProjectSnapshot before = engine.TakeSnapshot();

    EXPECT_FALSE(engine.MoveGroup(0, 20)) << "the Insert AV clip runs across that cut";
    EXPECT_TRUE(ui.Showed("Can't move group clip"));
    EXPECT_TRUE(engine.TakeSnapshot() == before);

    ASSERT_TRUE(engine.MoveGroup(0, 30)) << "in front of the last clip";
    EXPECT_EQ(engine.GetGroupRange(0), (FrameRange{20, 10}));
    EXPECT_EQ(engine.GetCurrentFrame(), 20);
    EXPECT_EQ(engine.GetInsertAvClipStartAndLength(0), (FrameRange{5, 10}));
}

TEST_F(EditEngine, FollowsFilesThatChangedInTheBackground) {
    for (const char* name : {"same.avi", "gone.avi", "changed.avi", "gone.avi"}) {
        ASSERT_TRUE(engine.AppendMainAvClip(fs::exists(folder / name) ? folder / name : Clip(name, 5), 1, 2));
    }
    engine.CloseSourceFiles();
    EXPECT_FALSE(engine.ReopenSourceFiles());

    engine.CloseSourceFiles();
    EXPECT_FALSE(IsFileInUse(folder / "same.avi"));
    fs::remove(folder / "gone.avi");
    fs::rename(Clip("longer.avi", 8), folder / "changed.avi");
    EXPECT_TRUE(engine.ReopenSourceFiles());
    EXPECT_EQ(engine.List().ClipCount(ROW_MAIN_AV), 2);
    EXPECT_EQ(engine.GetFrameCount(), 2 + 8);
    EXPECT_EQ(ui.Messages().size(), 1u);
    Bytes dv(FrameBytes(Standard::Ntsc));
    EXPECT_TRUE(engine.ReadDvFrameAt(0, dv) && engine.ReadDvFrameAt(9, dv));
}

TEST_F(EditEngine, ATransitionKeepsItsEffectObjectAndWipeWhenItsEffectIsSet) {
    ASSERT_TRUE(engine.AppendMainAvClip(Clip("a.avi", 10)));
    ASSERT_TRUE(engine.AppendMainAvClip(folder / "a.avi"));
    ASSERT_NE(engine.AddTransition({.clip = 0, .length = 4}), kNone);
    const CEffectParam* effect = engine.GetTransitionEffect(0);
    ASSERT_TRUE(effect);
    engine.GetTransitionWipeParams(0)->wipeNumber = 7;
    engine.GetTransitionEffect(0)->context().currentFrame = 3;

    ASSERT_TRUE(engine.SetTransitionEffect(0, "Basic - Box"));
    EXPECT_EQ(engine.GetTransitionEffect(0), effect);
    EXPECT_EQ(engine.GetTransitionWipeParams(0)->wipeNumber, 7);
    EXPECT_EQ(engine.GetTransitionEffectName(0), "Basic - Box");
    EXPECT_EQ(effect->context().currentFrame, 0);
    EXPECT_EQ(effect->context().duration, 4);
}

TEST_F(EditEngine, ColourClipsAndStillsLiveInTheProject) {
    constexpr Rgb kOrange{255, 128, 0};
    constexpr Rgb kGreen{0, 200, 0};
    const fs::path image = folder / "tall.png";
    ASSERT_FALSE(IMG_Save_RGB(image, ArgbImage(100, 200, ArgbPixel::Opaque(kGreen))));
    ASSERT_TRUE(engine.AppendMainAvGeneratedClip(MakeColourSource({kOrange, true}, {})));
    ASSERT_TRUE(engine.AppendMainAvGeneratedClip(*MakeStillSource(image, {}), 5));
    EXPECT_EQ(ColorClipName::parse(engine.GetMainAvClipPictureName(0))->colour, kOrange);
    EXPECT_TRUE(engine.GetMainAvClipSource(0)->HasAudio());

    engine.StoreSourceFileTimes();
    EXPECT_FALSE(engine.IsSourceFileChanged(1));
    fs::last_write_time(image, fs::last_write_time(image) + std::chrono::seconds(5));
    EXPECT_TRUE(engine.IsSourceFileChanged(1));

    ASSERT_TRUE(engine.SaveProject(folder / "p.qlt") && engine.ClearTimeline() && fs::remove(image));
    ASSERT_TRUE(engine.LoadProject(folder / "p.qlt"));
    EXPECT_THAT(PixelOf(29, {100, 100}), IsCloseTo(kOrange));
    EXPECT_THAT(PixelOf(30, {250, 240}), IsCloseTo(kGreen));
    EXPECT_THAT(PixelOf(30, {200, 240}), IsCloseTo(Rgb{}));
}

TEST_F(EditEngine, UndoDrawsNoUnchangedTitleAgain) {
    auto object = std::make_shared<CTitleObj>();
    object->AddTextObj().text = "Title";
    ASSERT_EQ(engine.InsertTitle({10, 5}, {}, {}, object), 0);
    ASSERT_TRUE(object->overlay());
    const ProjectSnapshot before = engine.TakeSnapshot();
    engine.SetTitleRange(0, {20, 5});
    ASSERT_TRUE(engine.RestoreSnapshot(before));
    EXPECT_EQ(engine.GetFrameCount(), 15);
    EXPECT_EQ(engine.GetTitleObject(0)->overlay(), object->overlay());
}

TEST_F(EditEngine, ALoadedTitleKeepsItsRender) {
    const Bytes frame(FrameBytes(Standard::Ntsc), 7);
    Archive chunk = Archive::Storing();
    chunk.Write<std::uint32_t>(FourCc("00db"));
    chunk.WriteCountedBytes(frame);
    WriteBytes(folder / "Vindral1.dvf", chunk.Stored());
    ASSERT_EQ(engine.InsertTitle({10, 1}, {}, {}, std::make_shared<CTitleObj>()), 0);
    engine.GetTitle(0)->render = {folder / "Vindral1.dvf", true};
    ASSERT_TRUE(engine.RestoreSnapshot(engine.TakeSnapshot()));

    Bytes dv(frame.size());
    EXPECT_FALSE(engine.Renders().ReadTitleRenderFrame(0, 11, dv));
    EXPECT_TRUE(engine.Renders().ReadTitleRenderFrame(0, 10, dv) && dv == frame);
    engine.SetTitleRange(0, {11, 1});
    EXPECT_FALSE(engine.Renders().ReadTitleRenderFrame(0, 11, dv));
}

TEST(EngineSettings, TheSafeAreaStaysInsideTheFrame) {
    SharedSettings().SetInt("Vindral", "OverScanX", 800);
    SharedSettings().SetInt("Vindral", "OverScanY", 600);
    EXPECT_EQ(EngineSettings::read(Standard::Pal).m_nOverScanX, 716);
    EXPECT_EQ(EngineSettings::read(Standard::Pal).m_nOverScanY, 572);
    EXPECT_EQ(EngineSettings::read(Standard::Ntsc).m_nOverScanY, 476);
}

}  // namespace
}  // namespace vindral::test
