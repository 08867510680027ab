#include <gtest/gtest.h>

#include "pip/fixed_point.h"
#include "pip/vesk.h"
#include "platform/settings.h"
#include "tests/pip/effect.h"

namespace vindral::test {
namespace {

double LeftAt(const Effect& effect, unsigned position, unsigned length) {
    return static_cast<double>(effect->Evaluate(position, length).rect.left) / kFixedOne;
}

TEST(PipGeometry, FollowsTheStandardAndTheSettings) {
    ReloadPipSafeSize();
    EXPECT_EQ(SetPipStandard(Standard::Ntsc).safe(), (Rect{24, 14, 696, 466}));
    EXPECT_EQ(SetPipStandard(Standard::Pal).safe(), (Rect{24, 19, 696, 557}));

    SharedSettings().SetInt("VESK", "OverScanX", 800);
    SharedSettings().SetInt("VESK", "OverScanY", -3);
    ReloadPipSafeSize();
    EXPECT_EQ(CurrentPipGeometry().safe(), (Rect{0, 19, 720, 557}));
}

TEST(PipGeometry, TakesTheSavedStandardWhenTheProgramInitialisesTheLibrary) {
    SetPipStandard(Standard::Ntsc);
    ASSERT_FALSE(SharedSettings().SetInt("Prelvox", "VideoStandard", 1));
    EXPECT_EQ(CurrentPipGeometry().standard, Standard::Ntsc) << "saved later, it holds from the next start";
    VESK_InitInstance();
    EXPECT_EQ(CurrentPipGeometry().standard, Standard::Pal);

    ASSERT_FALSE(SharedSettings().SetInt("Prelvox", "VideoStandard", 0));
    VESK_InitInstance();
    EXPECT_EQ(CurrentPipGeometry().standard, Standard::Ntsc);
}

TEST(PipModel, SettersClampAndKeepTheAspect) {
    Effect effect(Standard::Pal);
    EXPECT_EQ(effect.keyframe().rect, (Rect{100, 100, 400, 340}));
    effect->SetLeft(-20000);
    effect->SetWidth(5000);
    EXPECT_EQ(effect.keyframe().rect, Rect::at({-9999, 100}, {672, 538}));
    effect->SetLeft(0);
    effect->SetHeight(134);
    EXPECT_EQ(effect.keyframe().rect, Rect::at({0, 100}, {167, 134}));
    effect->MoveTopLeftCorner(effect.keyframe(), -169, 0);
    EXPECT_EQ(effect.keyframe().rect, (Rect{-169, 234 - 269, 167, 234}));
    effect->MoveRightEdge(effect.keyframe(), -500);
    EXPECT_EQ(effect.keyframe().rect.size(), (Size{0, 0}));

    effect->SetShadowTransparentRatio(250);
    EXPECT_EQ(effect.keyframe().shadowRatio.value, 250);
    EXPECT_EQ(effect->Evaluate(0, 2).shadowOpacityFactor, 0);
}

TEST(PipModel, ReportsToBothHostsButACopyToNone) {
    Effect effect;
    CountingHost parent;
    CountingHost notify;
    effect->SetListeners({.parent = &parent, .notify = &notify});
    effect->SetEdgeWidth(3);
    effect->SetFastMode(1);
    effect->SetReverse(1);

    Effect copy;
    VESK_CopyParameter(&copy.record, &effect.record);
    EXPECT_EQ(copy.Packed(), effect.Packed());
    copy->SetEdgeWidth(4);
    EXPECT_EQ(parent.changes, 3);
    EXPECT_EQ(notify.changes, 3);
    EXPECT_EQ(effect.keyframe().edgeWidth.value, 3);
}

TEST(PipTiming, SegmentIsAsLongAsItsLargestChange) {
    const std::pair<void (*)(PipKeyframe&), double> cases[] = {
        {[](PipKeyframe&) {}, 1},
        {[](PipKeyframe& next) { next.rect = next.rect.moved(30, 40); }, 50},
        {[](PipKeyframe& next) { next.transparentRatio.set(95); }, 4},
        {[](PipKeyframe& next) { next.edgeColor.set(0xFFFF9B); }, 10},
        {[](PipKeyframe& next) {
             next.shadowOffset.set({10, 17});
         },
         13},
        {[](PipKeyframe& next) { next = {}; }, 0},
    };
    for (const auto& [change, length] : cases) {
        Effect effect;
        change(effect.Append(0));
        effect->Retime();
        EXPECT_DOUBLE_EQ(effect.keyframe(1).start, length);
    }
}

TEST(PipTiming, UndefinedValuesComeFromTheNeighbours) {
    Effect effect;
    effect.Place({0, 0, 100, 100});
    effect.Append(10) = {.positionKeyed = 1, .rect = Rect::at({40, 30}, {40, 40})};
    PipKeyframe last = effect.keyframe();
    last.rect = Rect::at({20, -20}, {140, 140});
    last.edgeWidth.set(45);
    effect->GetKeyframes().push_back(last);
    effect->Retime();

    EXPECT_EQ(effect.keyframe(1).start, 10);
    EXPECT_EQ(effect.keyframe(2).start, 40);
    EXPECT_EQ(effect.keyframe(1).rect, Rect::at({5, -5}, {110, 110}));
    EXPECT_EQ(effect.keyframe(1).edgeWidth.value, 15);
    EXPECT_FALSE(effect.keyframe(1).edgeWidth.keyed);

    const Bytes once = effect.Packed();
    effect->Retime();
    EXPECT_EQ(effect.Packed(), once) << "timing must not drift";
}

TEST(PipTiming, MoveStretchesThePathAcrossAKeyframeWithoutPosition) {
    Effect effect;
    effect.Append(0);
    effect.Append(100);
    effect.keyframe(1).positionKeyed = 0;
    effect->Retime();
    EXPECT_EQ(effect.keyframe(1).start, 50);  // 1 of a span of 2, stretched to a distance of 100.
}

TEST(PipEvaluation, SpeedCurveShapesTheMotion) {
    const std::pair<SegmentKind, double> cases[] = {{SegmentKind::Linear, 15},
                                                    {SegmentKind::Accelerate, 7.5},
                                                    {SegmentKind::Decelerate, 22.5},
                                                    {SegmentKind::Stop, 0}};
    Effect effect;
    effect.Append(30);
    for (const auto& [kind, moved] : cases) {
        effect->GetSpeedPoints().front().kind = kind;
        EXPECT_EQ(LeftAt(effect, 100, 200), 100 + moved);
    }
    EXPECT_EQ(effect->MapSpeed(205, 200), 205);
}

TEST(PipEvaluation, MotionRunsBetweenTheEffects) {
    Effect effect;
    effect.Append(30);
    effect->SetEffectEnable(1);
    EXPECT_EQ(effect->Evaluate(10, 80).opacity, 256 * 10 / 60) << "where both overlap, the in effect wins";
    EXPECT_EQ(effect->Evaluate(170, 200).opacity, 128);
    EXPECT_EQ(LeftAt(effect, 60, 120), 100) << "no time is left for the motion";

    effect->SetOutEnable(0);
    effect->SetInDuration(15);
    EXPECT_EQ(effect->Evaluate(15, 200).opacity, 128);
    EXPECT_EQ(LeftAt(effect, 15, 200), 100);
    EXPECT_EQ(LeftAt(effect, 30 + 85, 200), 115);
}

TEST(PipEvaluation, EachEffectStartsWhereItsNameSays) {
    const Rect atStart[] = {{100, 100, 400, 300},  {-300, 100, 0, 300},  {100, -200, 400, 0},
                            {720, 100, 1020, 300}, {100, 480, 400, 680}, {250, 200, 250, 200},
                            {24, 14, 696, 466},    {100, 100, 400, 300}};
    Effect effect;
    effect.Place({100, 100, 400, 300});
    effect->SetEffectEnable(1);
    for (int index = 0; index < std::ssize(atStart); ++index) {
        effect->SetInEffect(index);
        effect->SetOutEffect(index);
        EXPECT_EQ(effect->Evaluate(0, 200).rect, atStart[index].scaled(kFixedOne)) << index;
        EXPECT_EQ(effect->Evaluate(180, 200).rect, effect->Evaluate(20, 200).rect) << index;
    }
}

TEST(PipEvaluation, InsertRectIsWholePairsAndLines) {
    Effect effect;
    effect.Place({100, 100, 399, 299});
    effect.Append(0).rect = {101, 101, 400, 300};
    effect->Retime();
    Rect rect;
    VESK_GetInsertRect2(&rect, &effect.record, 0, 200, 100);
    EXPECT_EQ(rect, (Rect{102, 101, 398, 299}));
    VESK_GetInsertRect2(&rect, &effect.record, 1, 200, 100);
    EXPECT_EQ(rect, (Rect{92, 95, 408, 305}));
}

}  // namespace
}  // namespace vindral::test
