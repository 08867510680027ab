#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <algorithm>

#include "dv/codec.h"
#include "editor/engine/render/render_cache.h"
#include "editor/timeline/timeline_wnd.h"
#include "editor/timeline/view/timeline_view.h"
#include "tests/editor/timeline/timeline_fixture.h"
#include "tests/support/modal_dialog.h"
#include "widgets/qt_conversions.h"

namespace vindral::test {
namespace {

class Pane : public TimelineFixture {
protected:
    Pane() {
        AppendThreeClips(engine);
        pane.SetJobOwner(device.Window());
        pane.resize(1280, 420);
        pane.show();
        pane.ResetForProject();
        QCoreApplication::processEvents();
    }

    /// `depth` pixels into the row's lane, at the cut in front of `frame`.
    QPoint At(int row, int frame, int depth = 25) const {
        return {layout.scale.x(frame), layout.RectOf(layout.LaneOf(timeline::ClipTrack(row))).top() + depth};
    }
    QPoint OnRuler(int frame) const { return {layout.scale.x(frame) + 1, 5}; }

    void Hold(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(view.viewport(), Qt::LeftButton, modifiers, from);
        QMouseEvent move(QEvent::MouseMove, to, to, Qt::NoButton, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(view.viewport(), &move);
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        Hold(from, to, modifiers);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, modifiers, to);
    }
    void Trigger(TimelineCommand command) { pane.Action(command)->trigger(); }

    CTimelineWnd pane;
    CMltAvi& engine = pane.Engine();
    const EditList& list = engine.List();
    timeline::TimelineView& view = *pane.findChild<timeline::TimelineView*>();
    const timeline::Layout& layout = view.GetLayout();
};

TEST_F(Pane, DraggingAnEdgeTrimsSnapsAndCanBeCancelled) {
    const QPoint inside(-2, 0);
    pane.JumpToFrame(30);
    Drag(At(ROW_MAIN_AV, 40) + inside, At(ROW_MAIN_AV, 31) + inside);
    EXPECT_EQ(list.At(MainAvClip(0)).length, 30) << "snapped to the play head";
    Trigger(TimelineCommand::Undo);
    Drag(At(ROW_MAIN_AV, 40) + inside, At(ROW_MAIN_AV, 31) + inside, Qt::AltModifier);
    EXPECT_EQ(list.At(MainAvClip(0)).length, 31);

    pane.MarkSaved();
    Hold(At(ROW_MAIN_AV, 31) + inside, At(ROW_MAIN_AV, 10));
    QTest::keyClick(&view, Qt::Key_Escape);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, At(ROW_MAIN_AV, 10));
    EXPECT_FALSE(pane.IsModified());
    EXPECT_EQ(list.At(MainAvClip(0)).in, 10) << "the preview leaves no trace";
}

TEST_F(Pane, ATrimPreviewShowsTheSourcesAndLeavesTheRendersToTheTrim) {
    // The first clip's render is black where its source is red, so each shows which one is seen.
    ASSERT_TRUE(engine.AddRenderSegment(0, 40) && engine.RenderSegments(0, 39));
    const std::filesystem::path render = engine.Renders().Segments().at(0).render.name;
    Bytes file = ReadBytes(render);
    for (std::size_t at = 8; at < file.size(); at += FrameBytes(Standard::Ntsc) + 8)
        std::ranges::copy(BlackDvFrame(Standard::Ntsc), file.begin() + static_cast<std::ptrdiff_t>(at));
    WriteBytes(render, file);
    const auto shownIsRed = [&] { return PixelAt(engine.GetShownFrame(), 360, 240).v > 200; };
    const auto isRendered = [&] {
        return engine.Renders().Segments().size() == 1 && engine.Renders().Segments()[0].render.rendered;
    };

    const QPoint inside(-2, 0);
    Hold(At(ROW_MAIN_AV, 40) + inside, At(ROW_MAIN_AV, 30) + inside);
    EXPECT_TRUE(shownIsRed()) << "the trimmed clip's own frame";
    QTest::keyClick(&view, Qt::Key_Escape);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, At(ROW_MAIN_AV, 30) + inside);
    EXPECT_TRUE(isRendered()) << "a cancelled trim keeps the render";
    pane.JumpToFrame(5);
    EXPECT_FALSE(shownIsRed());

    Drag(At(ROW_MAIN_AV, 40) + inside, At(ROW_MAIN_AV, 30) + inside, Qt::AltModifier);
    ASSERT_EQ(list.At(MainAvClip(0)).length, 30);
    EXPECT_FALSE(isRendered()) << "the trim itself drops what it changed";
}

TEST_F(Pane, AClickOnTheHiddenSideOfATransitionShowsIt) {
    ASSERT_TRUE(pane.Edit("Join", [&] { return engine.AddTransition({.clip = 0, .length = 10}) != kNone; }));
    ASSERT_EQ(engine.GetTransitionRange(0), (FrameRange{30, 10}));
    const auto onLane = [&](int roll, int frame) {
        return QPoint(layout.scale.x(frame),
                      layout.RectOf(layout.LaneOf(timeline::ClipTrack(ROW_MAIN_AV), roll)).top() + 30);
    };
    const auto lightness = [&](QPoint at) {
        return view.viewport()->grab().toImage().pixelColor(at).lightness();
    };
    const int hidden = lightness(onLane(0, 35));
    EXPECT_LT(hidden, lightness(onLane(0, 25))) << "the outgoing clip is dark where the incoming one shows";

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onLane(0, 35));
    EXPECT_EQ(list.Transitions()[0].shownSide, TransitionSide::A);
    EXPECT_EQ(list.MapFrame(ROW_MAIN_AV, 35)->ref, MainAvClip(0));
    EXPECT_GT(lightness(onLane(0, 35)), hidden);
    EXPECT_TRUE(pane.IsModified());

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onLane(1, 35));
    EXPECT_EQ(list.Transitions()[0].shownSide, TransitionSide::B);
    Trigger(TimelineCommand::Undo);
    EXPECT_EQ(list.Transitions()[0].shownSide, TransitionSide::A);
}

TEST_F(Pane, AClipsNameStaysOnItsTagDownToAnUnderscore) {
    // On white pictures the dark tag is what shows the light letters.
    for (const char* name : {"Capture001_1.avi", "Capture001 1.avi"})
        engine.AppendMainAvClip(MakeClip(folder / name, {.frames = 40, .picture = "color=white"}));
    const QRect lane = layout.RectOf(layout.LaneOf(timeline::ClipTrack(ROW_MAIN_AV)));
    const std::array<int, 2> lefts{layout.scale.x(120), layout.scale.x(160)};
    constexpr int kTagWidth = 100;
    ASSERT_LT(lefts[1] + kTagWidth, view.viewport()->width());

    for (const QFont& font : {view.font(), QFont("IPAGothic", 9)}) {
        SCOPED_TRACE(font.family().toStdString());
        view.setFont(font);
        pane.Refresh();
        QImage shown;
        ASSERT_TRUE(Eventually([&] {
            QCoreApplication::processEvents();
            shown = view.viewport()->grab().toImage();
            // Both clips' pictures, which are decoded apart, or the first difference may be a picture.
            return std::ranges::all_of(lefts, [&](int left) {
                return shown.pixelColor(left + 10, lane.top() + 30).lightness() > 200;
            });
        })) << "the pictures";

        // The names differ only in the underscore, whose ink is all that tells the tags apart.
        std::optional<QPoint> lowest;
        for (int y = lane.top(); y < lane.top() + 30; ++y) {
            for (int x = 0; x < kTagWidth; ++x) {
                if (shown.pixel(lefts[0] + x, y) != shown.pixel(lefts[1] + x, y)) lowest = QPoint(x, y);
            }
        }
        ASSERT_TRUE(lowest) << "the underscore is drawn";
        const QColor below = shown.pixelColor(lefts[0] + lowest->x(), lowest->y() + 1);
        EXPECT_LT(below.lightness(), 160) << "the tag reaches below the underscore";
    }
}

TEST_F(Pane, ClipsAndLevelsAreDraggedUnlessTheViewIsLocked) {
    pane.LockView();
    Drag(At(ROW_MAIN_AV, 20), At(ROW_MAIN_AV, 78));
    EXPECT_FALSE(pane.IsModified() || pane.Action(TimelineCommand::AddFiles)->isEnabled());
    pane.UnlockView();

    Drag(At(ROW_MAIN_AV, 20), At(ROW_MAIN_AV, 78));
    EXPECT_EQ(list.At(MainAvClip(1)).in, 10);
    Drag(At(ROW_MAIN_AV, 100), At(ROW_INSERT_AV, 40));
    EXPECT_EQ(RangesOn(list, ROW_INSERT_AV), (Ranges{{20, 40}}));

    constexpr int kLevelLine = 46;
    Drag(At(ROW_MAIN_AV, 20, kLevelLine), At(ROW_MAIN_AV, 20, kLevelLine + 20));
    EXPECT_EQ(engine.GetEdgeLevels(MainAvClip(0)), std::pair(60, 60));
    Trigger(TimelineCommand::Undo);
    EXPECT_EQ(engine.GetEdgeLevels(MainAvClip(0)), std::pair(100, 100));

    const QRect eye = layout.SwitchOf(layout.LaneOf(timeline::ClipTrack(ROW_INSERT_AV)));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, eye.center());
    EXPECT_FALSE(list.IsRowOn(ROW_INSERT_AV));
}

TEST_F(Pane, EditPointsAreShownOnTheOutputAndReachedWithoutIt) {
    const std::pair<TimelineCommand, int> steps[] = {
        {TimelineCommand::PreviousEditPoint, 40}, {TimelineCommand::PreviousEditPoint, 0},
        {TimelineCommand::NextEditPoint, 40},     {TimelineCommand::NextEditPoint, 80},
        {TimelineCommand::NextEditPoint, 119},    {TimelineCommand::NextEditPoint, 119},
    };
    for (const bool hardwareBusy : {false, true}) {
        SCOPED_TRACE(hardwareBusy ? "without the output" : "on the output");
        pane.SetHardwareBusy(hardwareBusy);
        pane.JumpToFrame(50);
        for (const auto& [command, lands] : steps) {
            const int sent = engine.GetNextOutputFrame();
            Trigger(command);
            EXPECT_EQ(pane.PlayHead(), lands);
            EXPECT_EQ(engine.GetCurrentFrame(), lands);
            EXPECT_EQ(engine.GetNextOutputFrame() > sent, !hardwareBusy) << lands;
        }
    }
    EXPECT_FALSE(engine.IsMuted());
}

TEST_F(Pane, CommandsWorkAtThePlayHeadAndOnTheMarks) {
    Drag(OnRuler(5), OnRuler(60));
    Trigger(TimelineCommand::Separate);
    EXPECT_EQ(RangesOn(list, ROW_MAIN_AV), (Ranges{{0, 40}, {40, 20}, {60, 20}, {80, 40}}));

    OnNextDialog([](QDialog& dialog) {
        dialog.findChild<QSpinBox*>()->setValue(50);
        dialog.accept();
    });
    Trigger(TimelineCommand::Speed);
    EXPECT_EQ(list.At(MainAvClip(2)).length, 40);

    QSignalSpy titleRequests(&pane, &CTimelineWnd::AddTitleRequested);
    Trigger(TimelineCommand::AddTitle);
    ASSERT_EQ(titleRequests.size(), 1);
    EXPECT_EQ(titleRequests[0][1].value<FrameRange>(), (FrameRange{60, 150}));

    Drag(OnRuler(45), OnRuler(70), Qt::ShiftModifier);
    EXPECT_EQ(pane.MarkedRange(), (FrameRange{45, 25}));
    Trigger(TimelineCommand::Group);
    EXPECT_EQ(list.Groups(), (Ranges{{40, 60}}));
}

TEST_F(Pane, DroppedFilesGoWhereTheyFallAndGetThumbnails) {
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(PathText(footage))});
    QDragEnterEvent enter(At(ROW_INSERT_AV, 15), Qt::CopyAction | Qt::MoveAction, &files, {},
                          Qt::ShiftModifier);
    QDropEvent drop(enter.position(), enter.possibleActions(), &files, {}, Qt::ShiftModifier);
    QCoreApplication::sendEvent(view.viewport(), &enter);
    QCoreApplication::sendEvent(view.viewport(), &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);

    EXPECT_TRUE(Eventually([&] {
        QCoreApplication::processEvents();
        const QColor shown = view.viewport()->grab().toImage().pixelColor(At(ROW_INSERT_AV, 60, 30));
        return shown.red() > 200 && shown.green() < 60;
    }));
    EXPECT_EQ(RangesOn(list, ROW_INSERT_AV), (Ranges{{15, 100}}));
}

TEST_F(Pane, PlaysTheMarkedRangeAndStopsForAnEdit) {
    engine.Modes().m_bStopPlayback = false;
    pane.SetMarkedRange(FrameRange{20, 10});
    ASSERT_TRUE(pane.StartPlayback(false, true));
    EXPECT_EQ(device.Window()->WaitFor(ID_ENGINE_PLAY_DONE), 29);
    pane.UpdateStripDuringPlayback();
    EXPECT_EQ(pane.PlayHead(), 29);

    ASSERT_TRUE(pane.StartPlayback(true));
    pane.StartPlayback();
    EXPECT_TRUE(engine.IsPaused());
    EXPECT_FALSE(pane.Edit("Taken back", [&] { return !engine.ClearTimeline(); }));
    EXPECT_FALSE(engine.IsBusy());
    EXPECT_EQ(list.GetTimelineLength(), 120);

    pane.ToggleShuttle();
    EXPECT_TRUE(engine.IsShuttleActive());
    pane.ToggleShuttle();
    pane.SetHardwareBusy(true);
    EXPECT_FALSE(pane.StartPlayback() || engine.IsBusy());
}

}  // namespace
}  // namespace vindral::test
