#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace vindral {

class CMainFrame;
class QtUserInterface;

/// Ends the editor with nobody there to ask, and loses nothing by it.
///
/// Commands run inside their dialogs' event loops. So the dialogs are ended one by one, as their Stop
/// or Cancel would, and each command finishes its files on the way out.
class UnattendedExit {
    Q_DECLARE_TR_FUNCTIONS(vindral::UnattendedExit)

public:
    UnattendedExit(CMainFrame& frame, QtUserInterface& ui);

    /// Has the application's event loop end, after whatever runs in it.
    void Begin();
    bool HasBegun() const { return m_timer.isActive(); }
    /// After the event loop: puts unsaved edits into a new project, and names that on standard error.
    /// False when they could not be kept.
    bool Finish();

private:
    void EndTopmostDialog();
    bool SaveRecoveryProject();

    CMainFrame& m_frame;
    QtUserInterface& m_ui;
    QTimer m_timer;
    QPointer<QWidget> m_ending;  ///< The dialog that was last told to end, which may take a while.
};

}  // namespace vindral
