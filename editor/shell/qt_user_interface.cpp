#include "editor/shell/qt_user_interface.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QThread>

#include "platform/scoped_value.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: break;
    }
    return QMessageBox::Critical;
}

/// A box belongs to the main window, since a dialog may be destroyed while the box is up.
QWidget* MainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) && window->isVisible()) return window;
    }
    return nullptr;
}

int RunBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
           QMessageBox::StandardButtons buttons) {
    const QString title = caption.empty() ? QApplication::applicationName() : ToQString(caption);
    QMessageBox box(icon, title, ToQString(text), buttons, MainWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const ScopeExit restoreCursor(&QApplication::restoreOverrideCursor);
    return box.exec();
}

}  // namespace

void QtUserInterface::ShowMessage(const std::string& text, MessageKind kind, const std::string& caption) {
    if (!m_isAttended) return UserInterface::ShowMessage(text, kind, caption);
    RunOnWindowsThread([&] { RunBox(IconOf(kind), caption, text, QMessageBox::Ok); });
}

bool QtUserInterface::AskYesNo(const std::string& question, const std::string& caption) {
    if (!m_isAttended) return UserInterface::AskYesNo(question, caption);
    int answer = QMessageBox::No;
    RunOnWindowsThread([&] {
        answer = RunBox(QMessageBox::Question, caption, question, QMessageBox::Yes | QMessageBox::No);
    });
    return answer == QMessageBox::Yes;
}

void QtUserInterface::Beep() { QMetaObject::invokeMethod(&m_pump, &QApplication::beep); }

void QtUserInterface::BeginWaitCursor() {
    QMetaObject::invokeMethod(&m_pump, [] { QApplication::setOverrideCursor(Qt::WaitCursor); });
}

void QtUserInterface::EndWaitCursor() {
    QMetaObject::invokeMethod(&m_pump, &QApplication::restoreOverrideCursor);
}

void QtUserInterface::ProcessEvents() {
    // Shift is held while the arrow keys scrub, and Space and Ctrl then choose the speed.
    if (IsWindowsThread()) m_pump.Run(IsKeyDown(Key::Shift));
}

bool QtUserInterface::IsWindowsThread() const { return QThread::currentThread() == m_pump.thread(); }

void QtUserInterface::RunOnWindowsThread(const std::function<void()>& work) {
    QMetaObject::invokeMethod(&m_pump, work,
                              IsWindowsThread() ? Qt::DirectConnection : Qt::BlockingQueuedConnection);
}

}  // namespace vindral
