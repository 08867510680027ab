#pragma once

#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <optional>

#include "editor/shell/qt_user_interface.h"
#include "editor/shell/temp_file_claim.h"

namespace vindral {

class CMainFrame;
class DisplayKeeper;

/// The editor, from start-up to shutdown: it holds the device and the main window.
/// The `QApplication` must outlive it.
class CCutdeckApp {
    Q_DECLARE_TR_FUNCTIONS(vindral::CCutdeckApp)

public:
    CCutdeckApp();
    ~CCutdeckApp();

    static QString Description();

    /// Opens the device and shows the main window, which then opens `file`, if one is named.
    /// False when the program can't run.
    bool InitInstance(const std::filesystem::path& file = {});
    /// Runs the event loop until the user quits or a signal asks the program to. Returns the exit status.
    int Run();
    /// Once `InitInstance` has succeeded.
    CMainFrame& MainFrame() const { return *m_frame; }

private:
    bool OpenDevice();

    QtUserInterface m_ui;
    ScopedUserInterface m_installedUi{m_ui};
    bool m_deviceIsOpen = false;
    std::unique_ptr<DisplayKeeper> m_displayKeeper;
    std::optional<TempFileClaim> m_tempFiles;
    std::unique_ptr<CMainFrame> m_frame;
};

}  // namespace vindral
