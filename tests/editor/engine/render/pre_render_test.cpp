#include "dv/codec.h"
#include "editor/effects/title/title_obj.h"
#include "editor/engine/media/temp_files.h"
#include "editor/engine/render/render_cache.h"
#include "platform/archive.h"
#include "platform/settings.h"
#include "tests/editor/engine/render/render_fixture.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<FrameRange> SegmentsOf(const CMltAvi& engine) {
    std::vector<FrameRange> ranges;
    for (const RenderSegment& segment : engine.Renders().Segments()) ranges.push_back(segment.range);
    return ranges;
}

std::vector<bool> RenderedTransitions(const CMltAvi& engine) {
    std::vector<bool> flags;
    for (const Transition& transition : engine.List().Transitions())
        flags.push_back(transition.render.rendered);
    return flags;
}

std::ptrdiff_t TempFileCount() { return std::distance(fs::directory_iterator(DefaultTempFolder()), {}); }

void AddTitle(CMltAvi& engine, FrameRange range) {
    auto title = std::make_shared<CTitleObj>();
    title->AddTextObj().text = "Title";
    ASSERT_NE(engine.InsertTitle(range, {}, {}, std::move(title)), kNone);
}

class PreRendering : public RenderTest {
protected:
    //  Title       |2-5|
    //  Main AV   |    a   |8-12|  a  |16-20|   a   |
    void MakeTimeline() {
        AddDissolvingClips(m_clip, 3, 4);
        AddTitle(m_engine, {2, 3});
    }

    bool RenderEverything() {
        m_engine.CollectRenderSegments();
        return m_engine.RenderSegments(0, m_engine.GetTimelineLength() - 1);
    }

    fs::path m_clip = MakeClip(m_folder / "a.avi", {.frames = 12});
};

TEST_F(PreRendering, WritesATransitionAsBareChunks) {
    AddDissolvingClips(MakeClip(m_folder / "long.avi", {.frames = 80, .picture = "color=red"}), 2, 75);
    ASSERT_TRUE(m_engine.RenderAllEffects());
    const Bytes file = ReadBytes(m_engine.ListTempFiles().at(0));
    EXPECT_EQ(file.size(), 9'000'600u);
    EXPECT_EQ(AsText(file).substr(74 * 120008, 8), std::string_view("00db\xC0\xD4\x01\x00", 8));
    EXPECT_FALSE(m_engine.RenderAllEffects());
}

TEST_F(PreRendering, GivesThePicturesThatStillsAndSavesCompose) {
    MakeTimeline();
    const Movie composed = SavedTimeline();
    for (const int frame : {3, 9}) {
        ASSERT_TRUE(m_engine.ShowFrameAt(frame));
        Bytes still(FrameBytes(Standard::Ntsc));
        SoftCodecEncodeDV(m_engine.GetShownFrame(), still);
        EXPECT_TRUE(HaveSamePicture(still, composed.Dv(frame))) << frame;
    }

    ASSERT_TRUE(m_engine.RenderTransition(0));
    EXPECT_EQ(m_engine.CollectRenderSegments(), 7);
    EXPECT_EQ(m_engine.CollectRenderSegments(), 0);
    ASSERT_TRUE(RenderEverything());
    EXPECT_THAT(SegmentsOf(m_engine), ElementsAre(FrameRange{2, 3}, FrameRange{16, 4}));
    const Movie rendered = SavedTimeline();
    for (int frame = 0; frame < composed.FrameCount(); ++frame) {
        EXPECT_TRUE(HaveSamePicture(rendered.Dv(frame), composed.Dv(frame))) << frame;
    }
    EXPECT_TRUE(rendered.Left() == composed.Left());
}

TEST_F(PreRendering, IsWhatASaveTakesUnlessItIsDamaged) {
    MakeTimeline();
    const Movie composed = SavedTimeline();
    ASSERT_TRUE(RenderEverything());

    // The title's first frame becomes black, its second loses its header, and its third its end.
    const fs::path name = m_engine.ListTempFiles().at(0);
    Bytes file = ReadBytes(name);
    std::ranges::copy(BlackDvFrame(Standard::Ntsc), file.begin() + 8);
    std::fill_n(file.begin() + 120008, 120008, 0);
    file.resize(file.size() - 60000);
    WriteBytes(name, file);

    const Movie saved = SavedTimeline();
    EXPECT_TRUE(HaveSamePicture(saved.Dv(2), BlackDvFrame(Standard::Ntsc)));
    EXPECT_TRUE(saved.Dv(3) == composed.Dv(3) && saved.Dv(4) == composed.Dv(4));
}

TEST_F(PreRendering, LeavesLiveTitlesOutOfSegmentsButNotOutOfSavedFiles) {
    SharedSettings().SetInt("Reelhaven", "RealtimeTitle", 1);
    CMltAvi engine;
    engine.LoadPlugins();
    engine.SetDecodedOutput(true);
    const fs::path black = MakeClip(m_folder / "black.avi", {.frames = 6, .picture = "color=black"});
    ASSERT_TRUE(engine.AppendMainAvClip(black) && engine.AppendMainAvClip(black));
    engine.AddTransition({.length = 4});
    AddTitle(engine, {0, 4});

    engine.CollectRenderSegments();
    ASSERT_TRUE(engine.RenderSegments(0, 7));
    EXPECT_THAT(SegmentsOf(engine), ElementsAre(FrameRange{2, 4}));
    ASSERT_EQ(Save({}, {0, 8}, {.timeline = &engine}), Outcome::Saved);
    const Movie saved(m_target);
    EXPECT_LT(saved.ShareOf(3, Yuv()), 1);
    EXPECT_EQ(saved.ShareOf(4, Yuv()), 1);

    engine.SetDecodedOutput(false);
    EXPECT_THAT(SegmentsOf(engine), IsEmpty());
}

TEST_F(PreRendering, IsKeptWithTheProjectAndDroppedByAnEdit) {
    MakeTimeline();
    ASSERT_TRUE(m_engine.RenderTransition(0) && RenderEverything());
    EXPECT_EQ(m_engine.KeepRenderFiles(), 2);
    const std::vector<fs::path> files = m_engine.ListTempFiles();
    ASSERT_TRUE(m_engine.SaveProject(m_folder / "project") && m_engine.ClearTimeline());
    DeleteOldTempFiles("tmp");
    fs::remove(files.at(1));

    ASSERT_TRUE(m_engine.LoadProject(m_folder / "project"));
    EXPECT_THAT(m_engine.ListTempFiles(), ElementsAre(files.at(0), files.at(2)));
    Bytes dv(FrameBytes(Standard::Ntsc));
    EXPECT_TRUE(m_engine.Renders().ReadTransitionRenderFrame(0, 11, dv));
    EXPECT_TRUE(m_engine.ReadRenderedFrame(19, dv));
    EXPECT_FALSE(m_engine.ReadRenderedFrame(20, dv));

    Archive stored = Archive::Storing();
    m_engine.SerializeRenderSegments(stored);
    m_engine.ClearRenderSegments();
    Archive section = Archive::Loading(stored.Stored());
    m_engine.SerializeRenderSegments(section);
    EXPECT_THAT(SegmentsOf(m_engine), ElementsAre(FrameRange{16, 4}));

    ASSERT_TRUE(m_engine.SetTransitionDuration(1, 3));
    EXPECT_THAT(m_engine.ListTempFiles(), ElementsAre(files.at(0)));
    m_engine.DiscardTempFiles();
    EXPECT_FALSE(fs::exists(files.at(0)));
    EXPECT_THAT(RenderedTransitions(m_engine), ElementsAre(false, false));
}

TEST_F(PreRendering, MovesThePlayHeadAlongTheFramesItRenders) {
    MakeTimeline();
    std::vector<int> heads;
    const RenderProgress follow = [&](int, int) {
        EXPECT_EQ(m_engine.GetStatusFrame(), m_engine.GetCurrentFrame());
        heads.push_back(m_engine.GetCurrentFrame());
        return true;
    };
    const auto framesOf = [](const std::vector<FrameRange>& ranges) {
        std::vector<int> frames;
        for (const FrameRange range : ranges) {
            for (int frame = range.start; frame < range.end(); ++frame) frames.push_back(frame);
        }
        return frames;
    };

    m_engine.SetCurrentFrame(30);
    ASSERT_TRUE(m_engine.RenderAllEffects(follow));
    EXPECT_EQ(heads, framesOf({m_engine.GetTransitionRange(0), m_engine.GetTransitionRange(1)}));

    heads.clear();
    m_engine.ClearRenderSegments();
    ASSERT_GT(m_engine.CollectRenderSegments(), 0);
    ASSERT_TRUE(m_engine.RenderSegments(0, m_engine.GetTimelineLength() - 1, follow));
    EXPECT_EQ(heads, framesOf(SegmentsOf(m_engine)));
}

TEST_F(PreRendering, KeepsWhatWasFinishedBeforeACancel) {
    AddDissolvingClips(m_clip, 4, 4);
    // Esc is down for a single frame of the second transition.
    EXPECT_FALSE(m_engine.RenderAllEffects([&](int done, int total) {
        EXPECT_EQ(total, 12);
        m_ui.SetKey(Key::Escape, done == 5);
        return true;
    }));
    m_ui.SetKey(Key::Escape, false);
    EXPECT_THAT(RenderedTransitions(m_engine), ElementsAre(true, false, false));
    EXPECT_EQ(TempFileCount(), 1);

    // Rendering one again and cancelling that leaves it with no render at all.
    EXPECT_FALSE(m_engine.RenderTransition(0, [&](int done, int) {
        m_ui.SetKey(Key::Escape, done == 2);
        return true;
    }));
    m_ui.SetKey(Key::Escape, false);
    EXPECT_THAT(RenderedTransitions(m_engine), ElementsAre(false, false, false));
    EXPECT_THAT(m_ui.Messages(), IsEmpty());
}

TEST_F(PreRendering, ReportsAFullDisk) {
    MakeTimeline();
    const FileSizeLimit fullDisk(300'000);
    EXPECT_FALSE(m_engine.RenderAllEffects());
    EXPECT_FALSE(RenderEverything());
    EXPECT_THAT(m_engine.ListTempFiles(), IsEmpty());
    EXPECT_EQ(TempFileCount(), 0);
    EXPECT_EQ(m_ui.Messages().size(), 2u);
}

TEST_F(PreRendering, HasTheEngineToItself) {
    MakeTimeline();
    EXPECT_TRUE(m_engine.RenderAllEffects([&](int, int) {
        m_engine.CloseSourceFiles();
        EXPECT_FALSE(m_engine.DeleteTransition(0) || m_engine.ClearTimeline() || m_engine.RenderAllEffects());
        EXPECT_FALSE(m_engine.ShowFrameAt(0) || m_engine.Start(AVIJOB_PLAY, {}, 0, m_owner));
        return true;
    }));
}

TEST_F(PreRendering, SplitsAStretchThatNoFileHolds) {
    ASSERT_TRUE(m_engine.AppendMainAvClip(m_clip));
    AddTitle(m_engine, {20, 40000});
    EXPECT_EQ(m_engine.CollectRenderSegments(), 40000);
    EXPECT_THAT(SegmentsOf(m_engine), ElementsAre(FrameRange{20, 35789}, FrameRange{35809, 4211}));
}

TEST_F(PreRendering, DropsAndShiftsSegmentsUnlessToldToKeepThem) {
    for (const int start : {200, 20, 80, 201}) EXPECT_TRUE(m_engine.AddRenderSegment(start, 20));
    EXPECT_FALSE(m_engine.AddRenderSegment(80, 20));
    const auto edit = [&](bool keep) {
        m_engine.Modes().m_bKeepRenders = keep;
        m_engine.InvalidateRenders(100, 200);
        m_engine.ShiftRenderSegments(0, -50);
        return SegmentsOf(m_engine);
    };
    EXPECT_EQ(edit(true).size(), 4u);
    EXPECT_THAT(edit(false), ElementsAre(FrameRange{30, 20}, FrameRange{151, 20}));
}

}  // namespace
}  // namespace vindral::test
