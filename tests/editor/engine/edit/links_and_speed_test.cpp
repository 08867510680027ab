#include "editor/engine/edit/group_move.h"
#include "editor/engine/edit/groups.h"
#include "editor/engine/edit/link_sync.h"
#include "editor/engine/edit/links.h"
#include "editor/engine/edit/main_av_edits.h"
#include "editor/engine/edit/placed_clip_edits.h"
#include "editor/engine/edit/speed_edits.h"
#include "tests/editor/engine/edit/timeline_fixture.h"

namespace vindral::test {
namespace {

using namespace edit;
using Speed = TimelineFixture;
using Links = TimelineFixture;
using Groups = TimelineFixture;
using Outcome = GroupMove::Outcome;

TEST_F(Speed, ResizesTheClipItsSoundAndWhatFollows) {
    Append({100, 50, 10});
    const ClipRef sound = SplitSound(MainAvClip(0), 0);
    Join(0, 10);
    AddGroup(list, Main(2).range());
    AddTitle(0, {140, 5});
    struct Case {
        int speed, length, firstFrame, lastFrame;
    };
    for (const Case& c : {Case{50, 200, 200, 299}, Case{300, 33, 200, 296}, Case{-100, 100, 299, 200},
                          Case{0, 100, 200, 200}, Case{100, 100, 200, 299}}) {
        SCOPED_TRACE(c.speed);
        renders.segments = {{Main(0).range()}, {Main(2).range()}};
        ASSERT_TRUE(SetClipSpeed(model, MainAvClip(0), c.speed));
        EXPECT_EQ(Main(0).length, c.length);
        EXPECT_EQ(MapClipFrameToSource(Main(0), Main(0).in).frame, c.firstFrame);
        EXPECT_EQ(MapClipFrameToSource(Main(0), Main(0).out()).frame, c.lastFrame);
        EXPECT_EQ(list.At(sound).range(), Main(0).range());
        EXPECT_TRUE(IsLinkedAudioInSync(list, sound));
        EXPECT_EQ(list.Transitions()[0].range(), (FrameRange{c.length - 10, 10}));
        EXPECT_EQ(list.Groups(), FrameRanges{Main(2).range()});
        EXPECT_EQ(list.Titles()[0].start, Main(2).start);
        EXPECT_EQ(renders.Ranges(), FrameRanges{Main(2).range()});
    }
}

TEST_F(Speed, NeverLeavesAClipWithoutFrames) {
    Append({1, 100});
    const ClipRef sound = SplitSound(MainAvClip(1), 0);
    TrimPlacedClip(model, sound, 200, 209, 1);
    SetClipSpeed(model, MainAvClip(0), 300);
    SetClipSpeed(model, MainAvClip(1), 300);
    EXPECT_EQ(Ranges(ROW_MAIN_AV), (FrameRanges{{0, 1}, {1, 33}}));
    EXPECT_EQ(list.At(sound).length, 1);
    EXPECT_EQ(RecomputeClipSpeed(list.At(MainAvClip(1))), 303);
}

TEST_F(Speed, ASlowedInsertEndsAtTheNextOne) {
    const ClipRef clip = Place(ROW_INSERT_AV, {0, 100});
    Place(ROW_INSERT_AV, {125, 10});
    SetClipSpeed(model, clip, 50);
    EXPECT_EQ(list.At(clip).length, 125);
    EXPECT_EQ(list.At(clip).attr.speed, 80);
    SetClipSpeedForLength(model, InsertAvClip(1), 100, SpeedLinks::Both, 5000);
    EXPECT_EQ(list.At(InsertAvClip(1)).length, 1000) << "no longer than its source";
}

TEST_F(Speed, AnOldProjectsSlowMotionBecomesHalfSpeedWithoutSound) {
    Append({50, 40});
    Join(0, 10);
    const ClipRef insert = Place(ROW_INSERT_AV, {0, 100});
    Place(ROW_INSERT_AV, {150, 10});
    for (const ClipRef clip : {MainAvClip(0), insert}) list.At(clip).fx.legacySlowMotion = true;

    ConvertLegacySlowMotion(list);
    EXPECT_EQ(Ranges(ROW_MAIN_AV), (FrameRanges{{0, 100}, {90, 40}}));
    EXPECT_EQ(list.Transitions()[0].range(), (FrameRange{90, 10})) << "it stays at the clip's tail";
    const CAviAudioLevel& attr = Main(0).attr;
    EXPECT_EQ((std::vector{attr.speed, attr.baseLength, attr.firstLevel, attr.lastLevel}),
              (std::vector{50, 50, 0, 0}));
    EXPECT_EQ(list.At(insert).range(), (FrameRange{0, 150}));
    EXPECT_EQ(list.At(insert).attr.speed, 67);
    EXPECT_FALSE(Main(0).fx.legacySlowMotion || list.At(insert).fx.legacySlowMotion);
}

TEST_F(Speed, ATrimKeepsTheMaterialOrTheSpeed) {
    struct Case {
        bool keepMaterial;
        int speed, in, out;
        std::vector<int> inSpeedBase;
    };
    for (const Case& c :
         {Case{true, 200, 200, 224, {200, 400, 100}}, Case{false, 200, 200, 224, {200, 200, 50}},
          Case{false, 200, 210, 249, {220, 200, 80}}, Case{false, -200, 210, 249, {200, -200, 80}},
          Case{false, -200, 200, 239, {220, -200, 80}}, Case{false, 200, 200, 649, {100, 200, 900}}}) {
        list = {};
        Append({100});
        modes.m_bKeepOriginalInOut = c.keepMaterial;
        SetClipSpeed(model, MainAvClip(0), c.speed);
        ASSERT_TRUE(TrimClip(model, MainAvClip(0), c.in, c.out));
        EXPECT_EQ((std::vector{Main(0).in, Main(0).attr.speed, Main(0).attr.baseLength}), c.inSpeedBase);
    }
}

TEST_F(Speed, AClipStretchedBackToNormalIsTrimmedLikeAnyOther) {
    Append({100});
    SetClipSpeed(model, MainAvClip(0), 200);
    ASSERT_TRUE(TrimClip(model, MainAvClip(0), 200, 299));
    ASSERT_TRUE(TrimClip(model, MainAvClip(0), 250, 299));
    EXPECT_EQ(Main(0).attr, CAviAudioLevel{});
    EXPECT_EQ(MapClipFrameToSource(Main(0), Main(0).out()).frame, 299);
}

TEST_F(Speed, ASlowedClipAndItsSoundLoseTheirHeadsAnywhere) {
    modes.m_bKeepOriginalInOut = false;
    // Half of it leaves the sound at normal speed for a moment; both cuts lie past the source's end.
    for (const int cut : {100, 150}) {
        SCOPED_TRACE(cut);
        list = {};
        AppendMainAvClip(model, Video(900, 100));
        const ClipRef sound = SplitSound(MainAvClip(0), 0);
        SetClipSpeed(model, MainAvClip(0), 50);

        ApplyEditToLinkedAudio(model, MainAvClip(0), {.in = cut}, false);
        ASSERT_TRUE(TrimClip(model, MainAvClip(0), 900 + cut, 1099));
        ResetLinkedClipCache(model);
        ASSERT_TRUE(ValidateTimeline(model, true).valid);
        for (const Clip* clip : std::array<const Clip*, 2>{&Main(0), &list.At(sound)}) {
            EXPECT_EQ((std::vector{clip->in, clip->length, clip->attr.speed}),
                      (std::vector{900 + cut / 2, 200 - cut, 50}));
        }
    }
}

TEST_F(Links, SyncOffsetsTellATrimFromASlide) {
    Append({100});
    const ClipRef sound = SplitSound(MainAvClip(0), 4);
    TrimPlacedClip(model, sound, 205, 297, 5);
    const auto offsets = GetLinkSyncOffsets(model, MainAvClip(0), 1);
    ASSERT_TRUE(offsets);
    EXPECT_EQ((std::vector{offsets->trackNumber, offsets->start, offsets->end}), (std::vector{5, 5, -2}));

    SetClipStart(model, sound, 10);
    EXPECT_FALSE(GetLinkSyncOffsets(model, MainAvClip(0), 1));
    ResyncAllLinkedAudio(model, true);
    EXPECT_EQ(list.At(sound).in, 210);
}

TEST_F(Links, DroppingASoundsLinksLeavesNoneBehind) {
    for (const bool soundFollows : {true, false}) {
        list = {};
        modes.m_bDeleteLinkedAudio = soundFollows;
        Append({100});
        const ClipRef first = SplitSound(MainAvClip(0), 0);
        SplitSound(MainAvClip(0), 1);
        DropLinkedClips(model, first);
        EXPECT_FALSE(HasAudioLink(list, MainAvClip(0)));
        EXPECT_EQ(list.ClipCount(ExAudioRow(1)), soundFollows ? 0 : 1);
        EXPECT_EQ(GetClipLinks(list, ExAudioClip(1, 0)), (std::array<ClipRef, 2>{}));
    }
}

TEST_F(Links, SoundThatFollowedATrimIsNotRippledAgain) {
    Append({100, 50});
    const ClipRef own = SplitSound(MainAvClip(0), 0);
    const ClipRef later = SplitSound(MainAvClip(1), 0);
    ApplyEditToLinkedAudio(model, MainAvClip(0), {.in = -10}, true);
    EXPECT_FALSE(ValidateTimeline(model, false).valid) << "the sounds overlap for now";
    TrimMainAvClip(model, 0, 190, 299);
    EXPECT_EQ(Ranges(own.row), Ranges(ROW_MAIN_AV));
    EXPECT_TRUE(IsLinkedAudioInSync(list, own) && IsLinkedAudioInSync(list, later));
    EXPECT_TRUE(ValidateTimeline(model, false).valid);
}

TEST_F(Groups, HoldWholeItemsOnly) {
    Append({100, 50, 30, 30});
    Join(0, 10);
    Place(ROW_INSERT_AV, {165, 10});
    EXPECT_EQ(WidenToGroupRange(list, {120, 5}), (FrameRange{0, 140}));
    EXPECT_EQ(WidenToGroupRange(list, {20, 75}), (FrameRange{0, 100}));
    EXPECT_FALSE(WidenToGroupRange(list, {145, 5}));
    AddGroup(list, {140, 60});
    EXPECT_FALSE(WidenToGroupRange(list, {120, 70}));
    EXPECT_TRUE(WidenToGroupRange(list, {120, 70}, true));
}

TEST_F(Groups, MoveWithEverythingInThem) {
    Append({10, 20, 25, 30, 40});
    Join(1, 5);
    SplitSound(MainAvClip(1), 0);
    SplitSound(MainAvClip(3), 0);
    AddTitle(0, {12, 5});
    AddGroup(list, {10, 40});
    const ProjectSnapshot before = Snapshot();
    struct Case {
        int target, start, firstClip;
    };
    for (const Case& c : {Case{3, 0, 0}, Case{50, 40, 2}, Case{90, 40, 2}, Case{999, 80, 3}}) {
        SCOPED_TRACE(c.target);
        Restore(before);
        const GroupMove move = MoveGroup(model, 0, c.target);
        ASSERT_EQ(move.outcome, Outcome::Moved);
        EXPECT_EQ(move.start, c.start);
        EXPECT_EQ(list.Groups(), (FrameRanges{{c.start, 40}}));
        EXPECT_EQ(Main(c.firstClip).range(), (FrameRange{c.start, 20}));
        EXPECT_EQ(list.Transitions()[0].range(), (FrameRange{c.start + 15, 5}));
        EXPECT_EQ(list.Titles()[0].start, c.start + 2);
        EXPECT_TRUE(IsLinkedAudioInSync(list, ExAudioClip(0, 0)) &&
                    IsLinkedAudioInSync(list, ExAudioClip(0, 1)));
        EXPECT_EQ(list.GetTimelineLength(), 120);
    }
}

TEST_F(Groups, AMoveThatWouldDivideSomethingIsRefused) {
    Append({10, 20, 30, 40, 50});
    Join(3, 5);
    Place(ExAudioRow(0), {25, 10});
    list.Switches().m_exTrackOn[0] = false;
    list.Groups() = {{0, 10}, {60, 40}};
    const ProjectSnapshot before = Snapshot();
    EXPECT_EQ(MoveGroup(model, 0, 5).outcome, Outcome::Unchanged);
    EXPECT_EQ(MoveGroup(model, 0, 40).outcome, Outcome::Refused);
    EXPECT_EQ(MoveGroup(model, 0, 10).outcome, Outcome::Refused) << "one place further is the same cut";
    EXPECT_EQ(MoveGroup(model, 1, 0).outcome, Outcome::Refused) << "its transition leads out of it";
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Groups, StayWithTheirSegmentsWhileLocked) {
    Append({10, 20, 30});
    AddGroup(list, {30, 30});
    renders.segments = {{{30, 30}}};
    modes.m_bLockGroups = true;
    ASSERT_TRUE(DeleteMainAvClip(model, 0));
    EXPECT_EQ(list.Groups(), (FrameRanges{{30, 30}}));
    EXPECT_EQ(renders.Ranges(), (FrameRanges{{30, 30}}));

    modes.m_bLockGroups = false;
    ASSERT_TRUE(DeleteMainAvClip(model, 0));
    EXPECT_EQ(list.Groups(), (FrameRanges{{10, 30}}));
    EXPECT_EQ(renders.Ranges(), (FrameRanges{{10, 30}}));
}

TEST_F(Groups, DeletingOneClosesUpTheOtherTracksOrNot) {
    Append({10, 20, 25, 30});
    Join(1, 5);
    Place(ROW_INSERT_AV, {15, 5});
    Place(ROW_INSERT_AV, {60, 5});
    AddGroup(list, {10, 40});
    const ProjectSnapshot before = Snapshot();
    for (const bool leaveSpace : {true, false}) {
        Restore(before);
        ASSERT_TRUE(DeleteGroupContents(model, 0, leaveSpace));
        EXPECT_EQ(Ranges(ROW_MAIN_AV), (FrameRanges{{0, 10}, {10, 30}}));
        EXPECT_EQ(Ranges(ROW_INSERT_AV), (FrameRanges{{leaveSpace ? 60 : 20, 5}}));
        EXPECT_TRUE(list.Groups().empty());
    }
}

}  // namespace
}  // namespace vindral::test
