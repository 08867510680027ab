#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <set>

#include "devlib/halvo32.h"
#include "dv/codec.h"
#include "editor/engine/playback/shuttle_speed.h"
#include "editor/engine/playback/transport.h"
#include "editor/shell/preview_wnd.h"
#include "graphics/ui/scope_window.h"
#include "tests/editor/shell/editor_fixture.h"

namespace vindral {
namespace {

using test::Soon;

class EditorTransport : public test::EditorTest {
protected:
    CPreviewWnd& Preview() { return Frame().View().Preview(); }

    bool PreviewTurns(const QColor& wanted) {
        return Soon([&] {
            if (Preview().Image().isNull()) return false;
            const QColor shown = Preview().Image().pixelColor(700, 20);
            return std::abs(shown.red() - wanted.red()) + std::abs(shown.blue() - wanted.blue()) < 16;
        });
    }

    void AddLongClip() {
        const std::vector files(200, AddClip());
        Timeline().AddFiles(files);
    }
};

TEST_F(EditorTransport, KeysMoveThePlayHeadAndThePreviewAndTimeFollow) {
    EXPECT_FALSE(Action("play").isEnabled());
    AddClip({.frames = 5, .picture = "color=red"}, "red.avi");
    AddClip({.frames = 5, .picture = "color=blue"}, "blue.avi");

    Press(Qt::Key_End);
    EXPECT_TRUE(PreviewTurns(Qt::blue));
    Press(Qt::Key_Home);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    EXPECT_TRUE(PreviewTurns(Qt::red));
    EXPECT_TRUE(Soon([&] { return Text("time") == "00:00:00;01"; }));
    EXPECT_EQ(Text("length"), "00:00:00;10");

    Preview().ShowDvFrame(BlackDvFrame(Standard::Ntsc));
    Press(Qt::Key_Space);
    EXPECT_TRUE(Soon([&] { return Text("time") == "00:00:00;09" && Text("status") == "STOP"; }));
    EXPECT_TRUE(PreviewTurns(Qt::black)) << "the held frame stays";
    Preview().ReleaseFrame();
    EXPECT_TRUE(PreviewTurns(Qt::blue));
}

TEST_F(EditorTransport, TheWindKeysTurnAndStopTheShuttle) {
    AddLongClip();
    Timeline().JumpToFrame(3000);
    Press(Qt::Key_Period);
    EXPECT_EQ(Engine().GetShuttleSpeed(), kShuttleIndexX8);
    Press(Qt::Key_Comma);
    EXPECT_EQ(Engine().GetShuttleSpeed(), -kShuttleIndexX8);
    EXPECT_TRUE(Soon([&] { return Text("status").contains("-x8"); }));
    Press(Qt::Key_Comma);
    EXPECT_FALSE(Engine().IsBusy());

    Press(Qt::Key_L);
    Press(Qt::Key_L);
    EXPECT_EQ(Engine().GetShuttleSpeed(), kShuttleIndexX1 + 1);
    Press(Qt::Key_K);
    EXPECT_FALSE(Engine().IsBusy());
}

TEST_F(EditorTransport, TheWheelStartsTheShuttleOverThePictureAndThenSteersItAnywhere) {
    const auto turn = [](QWidget& over, int angle) {
        QWheelEvent event({5, 5}, over.mapToGlobal(QPointF(5, 5)), {}, {0, angle}, {}, {}, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(&over, &event);
    };
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    AddLongClip();
    Timeline().JumpToFrame(3000);
    turn(Timeline(), -kNotch);
    EXPECT_FALSE(Engine().IsBusy());

    turn(Preview(), -kNotch);
    EXPECT_TRUE(Engine().IsShuttleActive());
    EXPECT_EQ(Engine().GetShuttleSpeed(), 1);
    for (int third = 0; third < 9; ++third) turn(Timeline(), kNotch / 3);
    EXPECT_EQ(Engine().GetShuttleSpeed(), -2);
}

TEST_F(EditorTransport, ASwitchLetsPlaybackGoOnPausedOrNotAndQuittingEndsIt) {
    AddClip();
    Run("loop");
    Run("play");
    // Many more frames than a playback begun anew puts out before the switch returns.
    ASSERT_TRUE(Soon([&] { return Engine().LastPlaybackTally().frames >= 30; }));
    const int played = Engine().LastPlaybackTally().frames;
    Press(Qt::ALT | Qt::Key_I);
    EXPECT_TRUE(Engine().Modes().m_bDrawLapTimecode);
    EXPECT_EQ(Engine().GetJob(), AVIJOB_PLAY);
    EXPECT_GE(Engine().LastPlaybackTally().frames, played) << "the same playback goes on";

    Run("play");
    ASSERT_TRUE(Engine().IsPaused());
    for (const char* name : {"DrawLapTimecode", "DrawField", "SourceTimecode", "StopPlayback", "ScrubAudio"})
        Run(name);
    Frame().findChild<QMenu*>("SkipFrame")->actions().at(1)->trigger();
    EXPECT_EQ(Engine().GetJob(), AVIJOB_PLAY);
    EXPECT_TRUE(Engine().IsPaused());
    EXPECT_FALSE(Engine().Modes().m_bDrawLapTimecode);

    Expect(Clicking(QMessageBox::Discard));
    EXPECT_TRUE(Frame().close());
    EXPECT_FALSE(Engine().IsBusy());
}

/// The least rectangle around the pixels that differ.
QRect Difference(const QImage& a, const QImage& b) {
    QRect rect;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) rect |= QRect(x, y, 1, 1);
        }
    }
    return rect;
}

// The editor makes the display's texts as it starts, so that the switch needs nothing more.
TEST_F(EditorTransport, TheTimeCodeShowsOnThePictureWhenSwitchedOn) {
    AddClip({.frames = 5, .picture = "color=blue"});
    Timeline().JumpToFrame(0);
    ASSERT_TRUE(PreviewTurns(Qt::blue));
    const QImage plain = Preview().Image();

    Run("DrawLapTimecode");
    ASSERT_TRUE(Soon([&] { return Preview().Image() != plain; })) << "the picture shows no time code";
    // The row of the time code begins 50 pixels right of the display's place, (150, 390).
    const QRect drawn = Difference(plain, Preview().Image());
    EXPECT_NEAR(drawn.left(), 150 + 50, 10);
    EXPECT_NEAR(drawn.top(), 390 + 5, 10);
}

TEST_F(EditorTransport, SwitchesAreRememberedButForSourceTimecode) {
    QMenu* frameSkip = Frame().findChild<QMenu*>("SkipFrame");
    EXPECT_TRUE(Engine().Modes().m_bDecodedOutput);
    EXPECT_FALSE(frameSkip->menuAction()->isEnabled());
    for (const char* name : {"DecodedOutput", "DrawField", "SourceTimecode"}) Run(name);
    Frame().UpdateCommands();
    EXPECT_TRUE(frameSkip->menuAction()->isEnabled());
    frameSkip->actions().at(2)->trigger();

    Start();
    EXPECT_FALSE(Engine().Modes().m_bDecodedOutput);
    EXPECT_TRUE(Engine().Modes().m_bDrawField);
    EXPECT_FALSE(Engine().Modes().m_bShowSourceTimecode);
    EXPECT_EQ(Engine().Modes().m_nSkipFrame, 2);
    EXPECT_EQ(ZekGetAdjustment(ADJ_FRAME_SKIP), 2);
}

TEST_F(EditorTransport, AScopeShowsTheStandingFrame) {
    AddClip();
    Run("Waveform");
    ScopeWindow* scope = Frame().findChild<ScopeWindow*>();
    EXPECT_TRUE(Soon([&] { return scope->HasSignal(); }));
    scope->close();
    EXPECT_FALSE(Action("Waveform").isChecked());
}

TEST_F(EditorTransport, NoTwoEnabledCommandsShareAKey) {
    AddClip();
    Timeline().SetMarkedRange(FrameRange{2, 5});
    std::set<QKeySequence> taken;
    for (const QAction* action : Frame().findChildren<QAction*>()) {
        if (!action->isEnabled()) continue;
        for (const QKeySequence& key : action->shortcuts()) {
            EXPECT_TRUE(taken.insert(key).second) << key.toString().toStdString();
        }
    }
}

}  // namespace
}  // namespace vindral
