#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <optional>

#include "pip/ui/setup_dialog.h"
#include "pip/ui/speed_graph.h"
#include "tests/pip/effect.h"

namespace vindral::test {

/// The setup dialog on a new effect, and a hand on the mouse.
class DialogFixture : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setDoubleClickInterval(0);
        Open();
    }

    void Open() {
        dialog.emplace(effect.model(), PipSetupOptions{.parent = &host});
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*dialog, kLongWaitMs));
        Settle();
    }

    static void Settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    template <class Control = QWidget>
    Control& Find(const char* name = nullptr) {
        auto* control = dialog->findChild<Control*>(QString(name));
        if (!control) throw std::logic_error("no such control");
        return *control;
    }

    CPipLayoutPreview& Preview() { return Find<CPipLayoutPreview>(); }

    void ShowPage(int index) {
        Find<QTabWidget>().setCurrentIndex(index);
        Settle();
    }

    static void Press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        widget.setFocus();
        QTest::keyClick(&widget, key, modifiers);
        Settle();
    }

    void Type(const char* box, const QString& text) {
        Press(Find(box), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&Find(box), text);
        Settle();
    }

    /// Where a point of the canvas's document is on the screen.
    static QPoint At(const CObjectCanvas& canvas, Point document) {
        const Point point = canvas.Mapping().DocToDevice(document);
        return {point.x, point.y};
    }

    static void Click(QWidget& widget, QPoint point) {
        QTest::mouseClick(&widget, Qt::LeftButton, {}, point);
        Settle();
    }

    /// Drags, and keeps the button down.
    static void Hold(QWidget& widget, QPoint from, QPoint to) {
        QTest::mousePress(&widget, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&widget, &move);
        Settle();
    }

    static void Drag(QWidget& widget, QPoint from, QPoint to) {
        Hold(widget, from, to);
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
        Settle();
    }

    static constexpr int kLongWaitMs = 60'000;

    Effect effect;
    CountingHost host;
    std::optional<CPipSetupDlg> dialog;
};

}  // namespace vindral::test
