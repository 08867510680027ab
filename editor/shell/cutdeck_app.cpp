#include "editor/shell/cutdeck_app.h"

#include <QApplication>
#include <QIcon>

#include "devlib/halvo32.h"
#include "editor/engine/media/shared_state.h"
#include "editor/shell/display_keeper.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/settings/preferences.h"
#include "editor/shell/stop_signals.h"
#include "editor/shell/theme.h"
#include "editor/shell/unattended_exit.h"
#include "pip/vesk.h"
#include "platform/language.h"
#include "widgets/translations.h"

namespace vindral {

CCutdeckApp::CCutdeckApp() {
    QApplication::setApplicationName("Vindral");
    QApplication::setApplicationVersion(VINDRAL_VERSION);
    QApplication::setDesktopFileName("vindral");
    QApplication::setWindowIcon(QIcon(":/vindral.png"));
    InstallTranslations();
}

CCutdeckApp::~CCutdeckApp() {
    m_frame.reset();
    m_tempFiles.reset();
    m_displayKeeper.reset();
    if (m_deviceIsOpen) VPClose();
    UnloadDeviceLibrary();
}

QString CCutdeckApp::Description() { return tr("Captures, edits and records DV video."); }

bool CCutdeckApp::InitInstance(const std::filesystem::path& file) {
    VESK_InitInstance();
    if (!OpenDevice() || SharedEditorArea::Get().instanceRunning.exchange(1) != 0) return false;
    ApplyTheme(SavedTheme());
    m_tempFiles.emplace();
    m_displayKeeper = std::make_unique<DisplayKeeper>();
    m_frame = std::make_unique<CMainFrame>();
    m_frame->show();
    if (!file.empty()) m_frame->OpenOnceShown(file);
    return true;
}

int CCutdeckApp::Run() {
    UnattendedExit unattended(*m_frame, m_ui);
    const StopSignals stopSignals([&] { unattended.Begin(); });
    const int status = QApplication::exec();
    return unattended.HasBegun() && !unattended.Finish() ? EXIT_FAILURE : status;
}

bool CCutdeckApp::OpenDevice() {
    LoadDeviceLibrary();
    if (ZekGetAdjustment(ADJ_DEVICE_READY) == 0) return false;
    ZekSetAdjustment(ADJ_OVERLAY_SIZE,
                     Preferences::read().fullSizeOverlay ? kOverlayFullSize : kOverlayHalfSize);
    m_deviceIsOpen = VPOpen();
    if (!m_deviceIsOpen) {
        ShowMessage(JapaneseMessage("ハードウェアに正しくアクセスできません。\nプログラムを強制終了します。",
                                    "The hardware can't be reached. The program ends."),
                    MessageKind::Error);
    }
    return m_deviceIsOpen;
}

}  // namespace vindral
