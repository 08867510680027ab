#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <atomic>
#include <thread>

#include "tests/editor/shell/editor_fixture.h"
#include "tests/support/recorders.h"

namespace vindral {
namespace {

using QtUi = test::EditorTest;

TEST_F(QtUi, AJobGetsItsAnswerWhileTheWindowsThreadWaitsForIt) {
    std::atomic<int> answer = -1;
    Expect([](QDialog& box) {
        // Real input, which the wait must let through to the box.
        QAbstractButton* yes = dynamic_cast<QMessageBox&>(box).button(QMessageBox::Yes);
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, yes->mapTo(&box, QPoint(5, 5)));
    });
    const std::jthread job([&] {
        ShowMessage("<b>plain");
        answer = Ui().AskYesNo("Go on?", {});
    });
    EXPECT_TRUE(test::Eventually([&] {
        Ui().ProcessEvents();
        return answer != -1;
    }));
    EXPECT_EQ(answer, 1);
    EXPECT_THAT(messages, testing::ElementsAre("<b>plain"));
}

TEST_F(QtUi, InputDuringAWaitIsSeenAtOnceButCarriedOutAfterIt) {
    AddClip();
    Timeline().JumpToFrame(0);
    const auto duringWait = [&](std::function<void()> input) {
        QMetaObject::invokeMethod(&Frame(), std::move(input), Qt::QueuedConnection);
        Ui().ProcessEvents();
    };

    duringWait([&] { QTest::keyPress(Frame().windowHandle(), Qt::Key_Right); });
    EXPECT_TRUE(Ui().IsKeyDown(Key::Right));
    duringWait([&] { QTest::keyRelease(Frame().windowHandle(), Qt::Key_Right); });
    EXPECT_FALSE(Ui().IsKeyDown(Key::Right));
    EXPECT_EQ(Timeline().PlayHead(), 0);
    EXPECT_TRUE(test::Soon([&] { return Timeline().PlayHead() == 1; }));

    Timeline().MarkSaved();
    duringWait([&] { Frame().windowHandle()->close(); });
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(test::Soon([&] { return !Frame().isVisible(); }));
}

TEST_F(QtUi, ShiftWithAnArrowScrubsUntilShiftComesUp) {
    AddClip({.frames = 60});
    Timeline().JumpToFrame(0);
    QTimer finger;
    QObject::connect(&finger, &QTimer::timeout, [&] {
        if (Engine().GetCurrentFrame() < 59) return;
        QTest::keyEvent(QTest::Release, Frame().windowHandle(), Qt::Key_Shift);
        finger.stop();
    });
    finger.start(1);
    QTest::keyPress(Frame().windowHandle(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_FALSE(finger.isActive());
    EXPECT_FALSE(Ui().IsKeyDown(Key::Shift));
}

}  // namespace
}  // namespace vindral
