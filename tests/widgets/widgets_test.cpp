#include <gmock/gmock.h>

#include <QSignalSpy>
#include <QTest>
#include <thread>

#include "widgets/notification_receiver.h"
#include "widgets/picture_widget.h"
#include "widgets/stepper.h"

namespace vindral {
namespace {

TEST(NotificationReceiver, JoinsTicksKeepsOrderAndOutlivesItsWindow) {
    std::vector<Notification> received;
    QWidget window;
    auto receiver =
        std::make_unique<NotificationReceiver>(window, [&](Notification id, int) { received.push_back(id); });
    const WindowHandle handle = receiver->Handle();

    std::jthread([&] {
        for (const Notification id : {ID_ENGINE_TICK, ID_ENGINE_FRAME, ID_ENGINE_TICK, ID_ENGINE_DONE})
            handle->Post(id);
    }).join();
    QCoreApplication::processEvents();
    handle->Post(ID_ENGINE_TICK);
    QCoreApplication::processEvents();

    handle->Post(ID_ENGINE_UNDERRUN);
    receiver.reset();
    handle->Post(ID_ENGINE_UNDERRUN);
    QCoreApplication::processEvents();
    EXPECT_THAT(received,
                testing::ElementsAre(ID_ENGINE_TICK, ID_ENGINE_FRAME, ID_ENGINE_DONE, ID_ENGINE_TICK));
}

TEST(TimecodeStepper, StepsByFramesSecondsAndMinutesAndKeepsAnyText) {
    TimecodeStepper stepper(Standard::Pal);
    std::vector<int> steps;
    QObject::connect(&stepper, &Stepper::Stepped, [&](int amount) { steps.push_back(amount); });
    stepper.show();
    QTest::keyClicks(&stepper, "1:x");
    QTest::keyClick(&stepper, Qt::Key_Down);
    QTest::keyClick(stepper.windowHandle(), Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(stepper.windowHandle(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(&stepper, Qt::Key_Return);
    EXPECT_THAT(steps, testing::ElementsAre(-1, 25, 1500));
    EXPECT_EQ(stepper.text(), "1:x");
}

TEST(PictureWidget, MapsThroughTheLetterbox) {
    PictureWidget widget;
    widget.resize(640, 480);
    widget.SetWide(true);
    widget.SetPicture(Picture(Standard::Pal));
    EXPECT_EQ(widget.PixelUnder({320, 240}), QPoint(360, 288));
    EXPECT_EQ(widget.PixelUnder({320, 59}), std::nullopt);
}

}  // namespace
}  // namespace vindral
