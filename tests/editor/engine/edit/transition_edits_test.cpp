#include "editor/engine/edit/transition_edits.h"

#include "editor/engine/edit/crossfade.h"
#include "editor/engine/edit/groups.h"
#include "editor/engine/edit/link_sync.h"
#include "editor/engine/edit/main_av_edits.h"
#include "editor/engine/edit/speed_edits.h"
#include "editor/engine/edit/transition_queries.h"
#include "tests/editor/engine/edit/timeline_fixture.h"

namespace vindral::test {
namespace {

using namespace edit;
using Transitions = TimelineFixture;

TEST_F(Transitions, OverlapTheirClips) {
    Append({100, 50, 30});
    ASSERT_EQ(Join(0, 10), 0);
    EXPECT_EQ(Ranges(ROW_MAIN_AV), (FrameRanges{{0, 100}, {90, 50}, {140, 30}}));
    EXPECT_EQ((std::vector{Main(0).roll, Main(1).roll, Main(2).roll}), (std::vector{0, 1, 1}));
    EXPECT_EQ(list.GetMainAvClipStart(3), 170);
    EXPECT_EQ(GetMaxTransitionLength(list, 1, 2), 30);

    EXPECT_EQ(list.MapMainAvFrame(95, true)->position, 205);
    EXPECT_TRUE(SetTransitionSideForClip(list, 0));
    EXPECT_EQ(list.MapMainAvFrame(95, true)->position, 295);
    EXPECT_EQ(list.MapMainAvFrame(95)->ref.col, 1);
    EXPECT_EQ(list.MapMainAvFrame(9999)->position, 229);
}

TEST_F(Transitions, AreRefusedWhereTheyCannotBe) {
    Append({100, 10, 30, 30, 30});
    Join(0, 10);
    AddGroup(list, Main(4).range());
    const ProjectSnapshot before = Snapshot();
    for (const int clip : {-1, 0, 1, 3, 4}) EXPECT_EQ(Join(clip, 5), kNone) << clip;
    EXPECT_EQ(Join(2, 0), kNone);
    EXPECT_FALSE(SetTransitionDuration(model, 0, 0));
    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(AddTransition(model, {.clip = 2, .offset = 31}), 1);
    EXPECT_EQ(list.Transitions()[1].duration, 30);
}

TEST_F(Transitions, KeepLinkedSoundInSync) {
    Append({100, 50});
    const ClipRef sound = SplitSound(MainAvClip(1), 0);
    modes.m_bRipple = false;
    Join(0, 10);
    EXPECT_EQ(list.At(sound).range(), (FrameRange{100, 50}));
    EXPECT_EQ(list.At(sound).in, 210);
    SetTransitionDuration(model, 0, 30);
    EXPECT_EQ(list.Transitions()[0].range(), (FrameRange{70, 30}));
    EXPECT_TRUE(IsLinkedAudioInSync(list, sound));
    DeleteTransition(model, 0);
    EXPECT_EQ(list.At(sound).in, 200);
}

TEST_F(Transitions, ShrinkWithTheirClips) {
    Append({100, 50, 100});
    Join(0, 20);
    Join(1, 20);
    TrimMainAvClip(model, 1, 200, 229);
    EXPECT_EQ(GetTransitionRange(list, 1), (FrameRange{100, 10}));
    TrimMainAvClip(model, 1, 200, 214);
    ASSERT_EQ(list.Transitions().size(), 1u);
    EXPECT_EQ(GetTransitionRange(list, 0), (FrameRange{85, 15}));
    InsertMainAvClip(model, 1, Video(0, 4));
    EXPECT_EQ(GetTransitionRange(list, 0), (FrameRange{96, 4}));
}

TEST_F(Transitions, ACrossfadeFollowsTheDurationAndGoesWithIt) {
    Append({100, 50});
    Join(0, 2);
    SetTransitionAudioFade(list, 0, {});
    EXPECT_TRUE(Main(0).attr.points.empty());

    SetTransitionDuration(model, 0, 10);
    SetTransitionAudioFade(list, 0, {.bLevel = 70});
    SetTransitionOffset(model, 0, 80);
    EXPECT_EQ(Main(0).attr, (CAviAudioLevel{.lastLevel = 0, .points = {{280, 100}}}));
    EXPECT_EQ(Main(1).attr, (CAviAudioLevel{.firstLevel = 0, .points = {{220, 70}}}));

    list.At(MainAvClip(1)).attr.lastLevel = 0;
    DeleteTransition(model, 0);
    EXPECT_EQ(Main(0).attr, CAviAudioLevel{});
    EXPECT_EQ(Main(1).attr, (CAviAudioLevel{.firstLevel = 0, .lastLevel = 0}))
        << "silent apart from its fade";
}

TEST_F(Transitions, AHeldLengthTakesTheFramesFromTheSources) {
    struct Case {
        HoldType type;
        int spareTail, spareHead;
        FrameRange transition;  // Empty when refused.
    };
    modes.m_bHoldTotalFrames = true;
    for (const Case& c : {Case{HoldType::FromA, 50, 50, {100, 10}}, Case{HoldType::ToB, 50, 4, {96, 4}},
                          Case{HoldType::ToB, 50, 0, {}}, Case{HoldType::Both, 3, 20, {97, 6}}}) {
        list = {};
        modes.m_nHoldType = c.type;
        AppendMainAvClip(model, Video(900 - c.spareTail, 100));
        AppendMainAvClip(model, Video(c.spareHead, 100));
        Append({20});
        Place(ROW_INSERT_AV, {150, 10});
        AddGroup(list, {200, 20});
        const ProjectSnapshot before = Snapshot();

        Join(0, 10);
        EXPECT_EQ(GetTransitionRange(list, 0), c.transition);
        EXPECT_EQ(Main(2).start, 200);
        EXPECT_EQ(Ranges(ROW_INSERT_AV), (FrameRanges{{150, 10}}));
        EXPECT_EQ(list.Groups(), (FrameRanges{{200, 20}}));
        DeleteTransition(model, 0);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(Transitions, AHeldResizeKeepsTheEndThatItsTypeSays) {
    Append({100, 100, 20});
    Join(0, 10);
    modes.m_bHoldTotalFrames = true;
    const ProjectSnapshot before = Snapshot();
    struct Case {
        HoldType type;
        int duration;
        FrameRange transition;
    };
    for (const Case& c : {Case{HoldType::FromA, 15, {90, 15}}, Case{HoldType::ToB, 15, {85, 15}},
                          Case{HoldType::Both, 15, {87, 15}}, Case{HoldType::Both, 5, {92, 5}},
                          Case{HoldType::FromA, 500, {90, 100}}}) {
        Restore(before);
        modes.m_nHoldType = c.type;
        ASSERT_TRUE(SetTransitionDuration(model, 0, c.duration));
        EXPECT_EQ(GetTransitionRange(list, 0), c.transition);
        EXPECT_EQ(Main(2).start, 190);
    }
}

TEST_F(Transitions, AHeldResizeTakesTheFramesWhereTheASideEnds) {
    //  Main AV  | 0 (50)    |1|  2 (20)  |
    //                    |   3 (40)         |        an A side of 30 frames through clips 0 to 2
    Append({50, 5, 20, 40});
    list.Transitions().push_back({.bClip = 3, .duration = 30});
    list.Relayout();
    modes.m_bHoldTotalFrames = true;
    ASSERT_TRUE(SetTransitionDuration(model, 0, 20));
    EXPECT_EQ(Ranges(ROW_MAIN_AV), (FrameRanges{{0, 50}, {50, 5}, {55, 10}, {45, 40}}))
        << "what lies in front of the transition stays";
    EXPECT_EQ(GetTransitionRange(list, 0), (FrameRange{45, 20}));
}

TEST_F(Transitions, MayRunOverSeveralClips) {
    Append({50, 5, 5, 50});
    list.Transitions().push_back({.bClip = 2, .duration = 12});
    list.Relayout();
    EXPECT_TRUE(FindTransitionByClips(list, 0, 2));
    EXPECT_EQ(list.Transitions()[0].offset, 43);
    EXPECT_EQ(list.MapTransitionFrame(0, TransitionSide::A, 7)->ref.col, 1);
    EXPECT_EQ(list.MapTransitionFrame(0, TransitionSide::B, 7)->ref.col, 3);
    EXPECT_EQ(list.MapMainAvFrame(55)->position, 207);

    DeleteMainAvClip(model, 3);
    EXPECT_EQ(GetTransitionRange(list, 0), (FrameRange{50, 5}));
}

TEST_F(Transitions, RendersUnderOneThatRunsThroughAClipGoWhenItsLengthChanges) {
    //  Main AV  | 0 (50)  |1|2|   3 (40)   | 4 (30) |
    //                 38..49                          a B side of 12 frames through clips 1 to 3
    struct Case {
        const char* edit;
        std::function<bool()> run;
        FrameRanges kept;
    };
    for (const Case& c :
         {Case{"shorter", [this] { return TrimMainAvClip(model, 2, 200, 200); }, {{84, 30}}},
          Case{"longer", [this] { return TrimMainAvClip(model, 2, 200, 204); }, {{52, 10}, {88, 30}}},
          Case{"faster", [this] { return SetClipSpeed(model, MainAvClip(2), 300); }, {{84, 30}}}}) {
        SCOPED_TRACE(c.edit);
        list = {};
        Append({50, 5, 3, 40, 30});
        list.Transitions().push_back({.bClip = 1, .duration = 12});
        list.Relayout();
        renders.segments = {{{38, 8}}, {{46, 4}}, {{50, 10}}, {{86, 30}}};
        ASSERT_TRUE(c.run());
        EXPECT_EQ(GetTransitionRange(list, 0), (FrameRange{38, 12}));
        EXPECT_EQ(renders.Ranges(), c.kept);
    }
}

TEST_F(Transitions, ShowTheSideOfTheClipChosenLast) {
    //  Main AV  | 0 (50)  |1|2|
    //                 |  3 (50)   | 4 (50) |
    //                 48..59                 and one that waits for its B clip after clip 4
    Append({50, 5, 5, 50, 50});
    list.Transitions().push_back({.bClip = 3, .duration = 12});
    list.Transitions().push_back({.bClip = 5, .duration = 10});
    list.Relayout();
    ASSERT_EQ(FindTransitionByClips(list, 0, 3), 0);
    EXPECT_FALSE(FindTransitionByClips(list, 1, 3));

    // The B side shows: the A side is hidden from the transition's start, or from a clip's own.
    EXPECT_EQ(GetTransitionShownClipAt(list, 50), 3);
    EXPECT_EQ(TestClipAgainstTransition(list, 0, 0), 48);
    EXPECT_EQ(TestClipAgainstTransition(list, 0, 1), kNone);
    EXPECT_FALSE(TestClipAgainstTransition(list, 0, 3));

    ASSERT_TRUE(SetTransitionSideForClip(list, 1));
    EXPECT_FALSE(SetTransitionSideForClip(list, 2)) << "already shown";
    EXPECT_EQ(GetTransitionShownClipAt(list, 50), 0);
    EXPECT_TRUE(IsClipInSideFlaggedTransition(list, 2));
    EXPECT_FALSE(TestClipAgainstTransition(list, 0, 1)) << "shown with its side";
    EXPECT_EQ(TestClipAgainstTransition(list, 0, 3), kNone);

    ASSERT_TRUE(SetTransitionSideForClip(list, 4));
    EXPECT_EQ(list.Transitions()[1].shownSide, TransitionSide::A) << "the waiting one too";
    ASSERT_TRUE(SetTransitionSideForClip(list, 3));
    EXPECT_EQ(list.Transitions()[0].shownSide, TransitionSide::B);
}

}  // namespace
}  // namespace vindral::test
