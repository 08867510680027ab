#include "editor/engine/edit/edit_points.h"
#include "editor/engine/edit/level_edits.h"
#include "editor/engine/edit/link_sync.h"
#include "editor/engine/edit/links.h"
#include "editor/engine/edit/main_av_edits.h"
#include "editor/engine/edit/model_queries.h"
#include "editor/engine/edit/placed_clip_edits.h"
#include "editor/engine/edit/ripple.h"
#include "editor/engine/edit/source_files.h"
#include "editor/engine/edit/speed_edits.h"
#include "editor/engine/edit/title_edits.h"
#include "editor/engine/edit/transition_edits.h"
#include "tests/editor/engine/edit/timeline_fixture.h"

namespace vindral::test {
namespace {

using namespace edit;
using ClipEdits = TimelineFixture;
using Levels = TimelineFixture;
using Titles = TimelineFixture;
using Queries = TimelineFixture;

TEST_F(ClipEdits, NewClipsTakeTheirPointsAsGiven) {
    struct Case {
        int in, out;
        FrameRange positions;
    };
    for (const Case& c : {Case{10, 19, {10, 10}}, Case{10, kSourceEnd, {10, 90}}, Case{30, 5, {30, 1}},
                          Case{500, 600, {0, 601}}}) {
        const auto clip = MakeClip(model, {{SourceType::Avi, "100.avi"}, c.in, c.out});
        EXPECT_EQ((FrameRange{clip->in, clip->length}), c.positions);
    }
    const auto colour = MakeClip(model, GeneratedMaterial(model, SourceId::generated("1.clr", {}), 0));
    EXPECT_EQ((FrameRange{colour->in, colour->length}), (FrameRange{GENERATED_IN_POINT, 30}));
}

TEST_F(ClipEdits, AClipThatReachesPastItsSourceKeepsItsFramesWhenTrimmed) {
    // Frames 95 to 103 of a source of 100, as a project whose file has become shorter has them.
    ASSERT_TRUE(AppendMainAvClip(model, Video(95, 9, "100.avi")));
    Append({50});
    ASSERT_TRUE(TrimMainAvClip(model, 0, 97, 103));
    EXPECT_EQ((FrameRange{Main(0).in, Main(0).length}), (FrameRange{97, 7}));
    ASSERT_TRUE(TrimMainAvClip(model, 0, 97, 110));
    EXPECT_EQ(Main(0).length, 7) << "nor does it grow";

    // "Fix total frames" asks it for frames that it lacks, and it gives none.
    modes.m_bHoldTotalFrames = true;
    EXPECT_EQ(AddTransition(model, {.clip = 0, .offset = -4}), 0);
    EXPECT_EQ(Main(0).length, 7);
}

TEST_F(ClipEdits, ASourceIsSharedAndGoesWithItsLastClip) {
    Append({10, 10});
    const ClipRef insert = Place(ROW_INSERT_AV, {0, 5});
    EXPECT_EQ(opened, 1);
    DeleteMainAvClip(model, 0);
    DeleteMainAvClip(model, 0);
    EXPECT_TRUE(model.sources.FindSourceByName("1000.avi"));
    EXPECT_FALSE(model.sources.FindSourceByName("1000.AVI"));
    DeletePlacedClip(model, insert);
    EXPECT_TRUE(model.sources.OpenSources().empty());
    EXPECT_EQ(list.GetTimelineLength(), 0);
}

TEST_F(ClipEdits, AnInsertRipplesLaterItemsButNotLockedRows) {
    Append({100, 50});
    for (const int row : {ROW_INSERT_AV, ExAudioRow(0), ExAudioRow(1)}) {
        Place(row, {90, 20});
        Place(row, {120, 10});
    }
    AddTitle(0, {100, 10});
    AddTitle(1, {105, 10});
    list.Switches().m_titleRowLocked[1] = true;
    list.Switches().m_exTrackOn[1] = false;

    ASSERT_TRUE(InsertMainAvClip(model, 1, Video(0, 30)));

    EXPECT_EQ(Ranges(ROW_MAIN_AV), (FrameRanges{{0, 100}, {100, 30}, {130, 50}}));
    EXPECT_EQ(Ranges(ROW_INSERT_AV), (FrameRanges{{90, 20}, {150, 10}}));
    EXPECT_EQ(Ranges(ExAudioRow(0)), (FrameRanges{{90, 20}, {150, 10}}));
    EXPECT_EQ(Ranges(ExAudioRow(1)), (FrameRanges{{90, 20}, {120, 10}}));
    EXPECT_EQ(TitleRanges(), (FrameRanges{{105, 10}, {130, 10}}));
}

TEST_F(ClipEdits, ARippleCutsSoundThatWouldCollideAndStopsOtherItems) {
    for (const int row : {ROW_INSERT_AV, ExAudioRow(0)}) {
        Place(row, {0, 50});
        Place(row, {65, 30});
    }
    AddTitle(0, {0, 50});
    AddTitle(0, {65, 30});

    RippleShift(model, 60, -20);

    EXPECT_EQ(Ranges(ExAudioRow(0)), (FrameRanges{{0, 50}, {50, 25}}));
    EXPECT_EQ(list.At(ExAudioClip(0, 1)).in, 205);
    EXPECT_EQ(Ranges(ROW_INSERT_AV), (FrameRanges{{0, 50}, {65, 30}}));
    EXPECT_EQ(TitleRanges(), (FrameRanges{{0, 50}, {65, 30}}));
}

// One setting takes what starts at the ripple's frame or later, the other also what runs across
// it; an item whose last frame is the one before stays with both.
TEST_F(ClipEdits, ARippleTakesWhatStartsFromItsFrameOrAlsoWhatRunsAcrossIt) {
    struct Case {
        FrameRange item;
        bool startingAfterMoves, endingAfterMoves;
    };
    constexpr int kFrame = 100;
    constexpr int kDelta = 10;
    const ProjectSnapshot empty = Snapshot();
    for (const Case& c :
         {Case{{80, 19}, false, false}, Case{{80, 20}, false, false}, Case{{80, 21}, false, true},
          Case{{99, 5}, false, true}, Case{{100, 5}, true, true}, Case{{101, 5}, true, true}}) {
        for (const RippleType setting : {RippleType::StartingAfter, RippleType::EndingAfter}) {
            SCOPED_TRACE(testing::Message()
                         << testing::PrintToString(c.item) << ", setting " << static_cast<int>(setting));
            Restore(empty);
            modes.m_nRippleType = setting;
            Place(ROW_INSERT_AV, c.item);
            Place(ExAudioRow(0), c.item);
            AddTitle(0, c.item);

            RippleShift(model, kFrame, kDelta);

            const bool moves = setting == RippleType::EndingAfter ? c.endingAfterMoves : c.startingAfterMoves;
            const FrameRanges expected{{c.item.start + (moves ? kDelta : 0), c.item.length}};
            EXPECT_EQ(Ranges(ROW_INSERT_AV), expected);
            EXPECT_EQ(Ranges(ExAudioRow(0)), expected);
            EXPECT_EQ(TitleRanges(), expected);
        }
    }
}

TEST_F(ClipEdits, AnOutPointTrimRipplesFromTheTransitionsStart) {
    Append({100, 50});
    Join(0, 10);
    Place(ROW_INSERT_AV, {92, 5});
    Place(ExAudioRow(0), {0, 400});
    ASSERT_TRUE(TrimMainAvClip(model, 0, 200, 319));
    EXPECT_EQ(list.Transitions()[0].range(), (FrameRange{110, 10}));
    EXPECT_EQ(Ranges(ROW_INSERT_AV), (FrameRanges{{112, 5}}));
    EXPECT_EQ(list.GetTimelineLength(), 400) << "another track ends last";
}

TEST_F(ClipEdits, ARefitGivesTheWholeSourceAtNormalSpeed) {
    Append({100});
    AppendMainAvClip(model, GeneratedMaterial(model, SourceId::generated("1.clr", {}), 40));
    SetClipSpeed(model, MainAvClip(0), 50);
    for (const int clip : {0, 1}) ASSERT_TRUE(TrimMainAvClip(model, clip, kSourceEnd, kSourceEnd));
    EXPECT_EQ(Ranges(ROW_MAIN_AV), (FrameRanges{{0, 1000}, {1000, 40}}));
    EXPECT_EQ(Main(0).attr.speed, 100);
}

TEST_F(ClipEdits, AMovedClipTakesItsSoundAlong) {
    struct Case {
        int before, lands;
        int start;
    };
    Append({10, 20, 30, 40});
    SplitSound(MainAvClip(1), 0);
    SplitSound(MainAvClip(2), 0);
    Join(1, 5);
    const ProjectSnapshot before = Snapshot();
    for (const Case& c : {Case{0, 0, 0}, Case{2, 2, 40}, Case{3, 2, 40}, Case{kTrackEnd, 3, 80}}) {
        Restore(before);
        ASSERT_EQ(MoveMainAvClip(model, 1, c.before), c.lands);
        EXPECT_EQ(Main(c.lands).range(), (FrameRange{c.start, 20}));
        EXPECT_TRUE(list.Transitions().empty());
        EXPECT_TRUE(IsLinkedAudioInSync(list, MainAvClip(c.lands))) << c.before;
        EXPECT_EQ(list.At(Main(c.lands).attr.links[0]).start, c.start);
    }
}

// A moved clip leaves its place whole, so what runs across its end goes along with the rest.
TEST_F(ClipEdits, AMoveRipplesWhatRunsAcrossTheClipsEndAndADeleteAsTheSettingSays) {
    struct Case {
        bool move;
        RippleType setting;
        int start;  ///< Of the Insert AV clip; the sound and the title keep their distance from it.
    };
    Append({100, 50, 50});
    Place(ROW_INSERT_AV, {140, 20});
    Place(ExAudioRow(0), {145, 10});
    AddTitle(0, {148, 10});
    const ProjectSnapshot before = Snapshot();
    for (const Case& c :
         {Case{true, RippleType::StartingAfter, 90}, Case{true, RippleType::EndingAfter, 90},
          Case{false, RippleType::StartingAfter, 140}, Case{false, RippleType::EndingAfter, 90}}) {
        SCOPED_TRACE(testing::Message()
                     << (c.move ? "move" : "delete") << ", setting " << static_cast<int>(c.setting));
        Restore(before);
        modes.m_nRippleType = c.setting;
        c.move ? MoveMainAvClip(model, 1, kTrackEnd) : DeleteMainAvClip(model, 1);
        EXPECT_EQ(Ranges(ROW_INSERT_AV), (FrameRanges{{c.start, 20}}));
        EXPECT_EQ(Ranges(ExAudioRow(0)), (FrameRanges{{c.start + 5, 10}}));
        EXPECT_EQ(TitleRanges(), (FrameRanges{{c.start + 8, 10}}));
        EXPECT_EQ(modes.m_nRippleType, c.setting);
    }
}

TEST_F(ClipEdits, LookupsSkipTheDraggedClipAndTracksThatAreOff) {
    for (const int start : {0, 20, 40}) Place(ROW_INSERT_AV, {start, 10});
    list.Dragged().m_insDragClip = 1;
    SetClipStart(model, InsertAvClip(1), 500);
    EXPECT_FALSE(list.MapInsertAvFrame(505));
    EXPECT_EQ(list.MapInsertAvFrame(45)->ref.col, 2);
    EXPECT_EQ(list.MapInsertAvFrame(45)->position, 205);

    list.Dragged() = {};
    EXPECT_EQ(ResortClip(model, InsertAvClip(1)), 2);
    EXPECT_EQ(list.MapInsertAvFrame(505)->ref.col, 2);
    list.Switches().m_bInsertAvOn = false;
    EXPECT_FALSE(list.MapInsertAvFrame(505));
}

TEST_F(ClipEdits, AMovedPlacedClipTakesItsLinksToItsNewColumn) {
    struct Case {
        int clip, before, lands;
        std::vector<int> starts;
    };
    Append({100});
    for (const Case& c : {Case{2, 0, 0, {40, 0, 20, 60}}, Case{2, 3, 2, {0, 20, 40, 60}},
                          Case{0, kTrackEnd, 3, {20, 40, 60, 0}}, Case{1, 3, 2, {0, 40, 20, 60}}}) {
        SCOPED_TRACE(c.clip);
        list.Row(ExAudioRow(0)).clear();
        for (const int start : {0, 20, 40, 60}) Place(ExAudioRow(0), {start, 10});
        ASSERT_TRUE(LinkAudio(list, MainAvClip(0), ExAudioClip(0, c.clip)));
        EXPECT_EQ(MovePlacedClip(model, ExAudioClip(0, c.clip), c.before), c.lands);
        std::vector<int> starts;
        for (const Clip& clip : list.Clips(ExAudioRow(0))) starts.push_back(clip.start);
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(Main(0).attr.links[0], ExAudioClip(0, c.lands));
        EXPECT_EQ(list.At(ExAudioClip(0, c.lands)).attr.links[0], MainAvClip(0));
    }
}

TEST_F(ClipEdits, ANewColourLeavesClipsThatSharedTheOldOne) {
    const auto red = GeneratedMaterial(model, SourceId::generated("1.clr", {1}), 10);
    AppendMainAvClip(model, red);
    AppendMainAvClip(model, red);
    ASSERT_TRUE(ReplaceClipSource(model, MainAvClip(0), SourceId::generated("1.clr", {2}), 25));
    EXPECT_EQ(*Main(0).source->id.frame, Bytes{2});
    EXPECT_EQ(*Main(1).source->id.frame, Bytes{1});
    EXPECT_EQ(Main(1).start, 25);
}

TEST_F(ClipEdits, SegmentsMoveWithTheirPicturesAndGoWhereAnOverlayStays) {
    Append({50, 50, 50});
    AddTitle(0, {60, 10});
    list.Switches().m_titleRowLocked[0] = true;
    renders.segments = {{{0, 50}}, {{60, 10}}, {{100, 50}}};
    InsertMainAvClip(model, 1, Video(0, 5));
    EXPECT_EQ(renders.Ranges(), (FrameRanges{{0, 50}, {105, 50}}));

    modes.m_bKeepRenders = true;
    DeleteMainAvClip(model, 0);
    EXPECT_EQ(renders.Ranges(), (FrameRanges{{0, 50}, {105, 50}}));
}

TEST_F(Levels, InterpolateTowardsTheLowerLevel) {
    CAviAudioLevel envelope{.firstLevel = 100, .lastLevel = 0};
    EXPECT_EQ(envelope.GetLevelAt(25, 0, 100), 75);
    EXPECT_EQ(envelope.GetLevelAt(99, 0, 100), 1);
    envelope.AddPoint(3, 200);
    EXPECT_EQ(envelope.GetLevelAt(2, 0, 100), 166);
    EXPECT_EQ(envelope.GetLevelAt(3, 0, 100), 200);
    EXPECT_EQ(envelope.GetLevelAt(4, 0, 100), 197);
}

TEST_F(Levels, ADragLeavesFadedEndsSilent) {
    CAviAudioLevel envelope{.firstLevel = 0};
    envelope.OffsetLevels(50, envelope.SaveLevels());
    EXPECT_EQ(envelope.SaveLevels(), (std::vector{50, 150}));
    envelope = {.firstLevel = 0, .points = {{5, 180}}};
    envelope.OffsetLevels(50, envelope.SaveLevels());
    EXPECT_EQ(envelope.SaveLevels(), (std::vector{0, 150, 200}));
}

TEST_F(Levels, PointsAreSetByTimelineFrameAndStayInOrder) {
    const ClipRef clip = Place(ExAudioRow(3), {100, 50});
    EXPECT_EQ(SetLevelAt(list, clip.row, 99, 10), kNone);
    EXPECT_EQ(SetLevelAt(list, clip.row, 100, 10), kFirstLevelPoint);
    EXPECT_EQ(SetLevelAt(list, clip.row, 149, 20), kLastLevelPoint);
    EXPECT_EQ(SetLevelAt(list, clip.row, 130, 30), 0);
    EXPECT_EQ(SetLevelAt(list, clip.row, 110, 40), 0);
    EXPECT_EQ(GetLevelPointLimits(list, clip, 0), FrameRange::between(100, 131));
    EXPECT_EQ(GetLevelPointLimits(list, clip, kLastLevelPoint), FrameRange::between(130, 150));

    EXPECT_TRUE(SetLevelPoint(list, clip, 0, 140, 50));
    EXPECT_EQ(GetLevelPoint(list, clip, 0).frame, 130);
    EXPECT_FALSE(SetLevelPoint(list, clip, 2, 120, 50));
    EXPECT_TRUE(DeleteLevelPoint(list, clip, kFirstLevelPoint));
    EXPECT_EQ(list.At(clip).attr.SaveLevels(), (std::vector{100, 20, 50, 30}));

    TrimPlacedClip(model, clip, 200, 220, -5);
    EXPECT_EQ(list.At(clip).range(), (FrameRange{0, 21}));
    EXPECT_TRUE(list.At(clip).attr.points.empty());
}

TEST_F(Titles, ANewTitleEndsAtTheNextOneOfItsRow) {
    AddTitle(0, {50, 10});
    AddTitle(1, {20, 10});
    const int index = InsertTitle(model, {0, 100, 0, {.duration = 5}, {.duration = 5}});
    EXPECT_EQ(list.Titles()[index].range(), (FrameRange{0, 50}));
    EXPECT_EQ(list.Titles()[index].inEffect.duration, 0);
    SortTitles(list);
    EXPECT_EQ(SetTitleRange(model, 0, {1, 50}), kNone);
    EXPECT_EQ(SetTitleRange(model, 0, {60, 50}), 2);
    EXPECT_EQ(list.GetTimelineLength(), 110);
}

TEST_F(Titles, ALongTitleIsFoundBehindShorterOnes) {
    AddTitle(0, {0, 100});
    AddTitle(1, {10, 5});
    AddTitle(1, {200, 5});
    EXPECT_EQ(list.FindTitleAt(202), 2);
    EXPECT_EQ(list.FindTitleAt(50), 0);
    EXPECT_FALSE(list.FindTitleOnRowAt(50, 1));
}

TEST_F(Queries, OnlyFramesThatSomethingChangesNeedCompositing) {
    Append({100, 50, 30});
    Join(0, 10);
    SetClipSpeed(model, MainAvClip(2), 50);
    AppendMainAvClip(model, GeneratedMaterial(model, SourceId::generated("still.png", {}), 10));
    Place(ROW_INSERT_AV, {150, 10});
    AddTitle(0, {20, 10});

    EXPECT_FALSE(NeedsCompositingAt(model, 25, {}));
    EXPECT_TRUE(NeedsCompositingAt(model, 25, {.titles = true}));
    EXPECT_TRUE(NeedsCompositingAt(model, 95, {}));
    list.Transitions()[0].render.rendered = true;
    EXPECT_FALSE(NeedsCompositingAt(model, 95, {}));
    EXPECT_TRUE(NeedsCompositingAt(model, 95, {.strict = true}));
    EXPECT_TRUE(NeedsCompositingAt(model, 145, {}));
    EXPECT_FALSE(NeedsCompositingAt(model, 155, {})) << "a plain Insert AV clip hides the slowed one";
    EXPECT_FALSE(NeedsCompositingAt(model, 205, {}));
    EXPECT_TRUE(NeedsCompositingAt(model, 205, {.strict = true}));
    modes.m_bDrawLapTimecode = true;
    EXPECT_TRUE(NeedsCompositingAt(model, 5000, {}));
}

TEST_F(Queries, EditPointsAreTheEdgesOfWhatIsNotExcluded) {
    Append({100, 50, 30});
    Join(0, 10);
    Place(ROW_INSERT_AV, {20, 10});
    Place(ExAudioRow(2), {40, 10});
    InsertTitle(model, {60, 20, 0, {.duration = 3}, {.duration = 4}});
    const auto walk = [&](EditPointExclusion exclusion) {
        std::vector<int> points;
        for (int frame = 0; frame < list.GetTimelineLength(); frame = points.back()) {
            points.push_back(FindNextEditPoint(list, frame, exclusion));
            EXPECT_EQ(FindPrevEditPoint(list, points.back(), exclusion), frame);
        }
        return points;
    };
    using Code = EditPointExclusion;
    EXPECT_EQ(walk({}), (std::vector{20, 30, 40, 50, 60, 63, 76, 80, 90, 100, 140, 170}));
    EXPECT_EQ(walk({Code::kAllButMainAv}), (std::vector{90, 100, 140, 170}));
    EXPECT_EQ(walk({Code::kTitle, 0}), (std::vector{20, 30, 40, 50, 90, 100, 140, 170}));
    EXPECT_EQ(walk({Code::kExAudio + 2, 0}), (std::vector{20, 30, 60, 63, 76, 80, 90, 100, 140, 170}));
    list.Groups() = {{0, 140}};
    EXPECT_EQ(walk({}), (std::vector{140, 170}));
}

TEST_F(Queries, AReversedClipShowsItsPointsSwapped) {
    Append({100});
    modes.m_nBeginTimecode = 7;
    SetClipSpeed(model, MainAvClip(0), -100);
    const ClipDisplayInfo info = GetClipDisplayInfo(model, Main(0), 1000);
    EXPECT_EQ((std::vector{info.in, info.out, info.start, info.end}), (std::vector{1299, 1199, 7, 107}));
    EXPECT_EQ(GetClipEffectMarks(list, MainAvClip(0)), kVideoEffectMark);
}

}  // namespace
}  // namespace vindral::test
