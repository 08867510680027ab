#include "editor/shell/unattended_exit.h"

#include <QApplication>
#include <QProgressDialog>

#include "editor/effects/ui/title/text_setting.h"
#include "editor/engine/media/file_names.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/qt_user_interface.h"
#include "editor/shell/recent_files.h"
#include "narration/murmel.h"
#include "platform/places.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kLookPeriod{20};

fs::path FreeRecoveryName(const fs::path& folder, const QString& title) {
    for (int number = 1;; ++number) {
        const fs::path file =
            folder / ToPath(title + QString("-recovered-%1").arg(number) + CCutdeckDoc::kExtension);
        if (!FileExists(file)) return file;
    }
}

/// What has been typed into an open title editor is an edit like any other.
void AcceptTitleEditor() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* sheet = dynamic_cast<CTextSetting*>(window); sheet && sheet->isVisible())
            return sheet->accept();
    }
}

}  // namespace

UnattendedExit::UnattendedExit(CMainFrame& frame, QtUserInterface& ui) : m_frame(frame), m_ui(ui) {
    // Queued, so that it goes on while a dialog waits for its job, which may have a box up.
    QObject::connect(
        &m_timer, &QTimer::timeout, &m_timer, [this] { EndTopmostDialog(); }, Qt::QueuedConnection);
}

void UnattendedExit::Begin() {
    m_ui.StopAsking();
    m_timer.start(kLookPeriod);
    // As by its Stop button: Cancel would delete a voice-over take.
    MrmRecEnd();
}

void UnattendedExit::EndTopmostDialog() {
    if (!HasBegun()) return;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return QCoreApplication::exit();
    if (std::exchange(m_ending, dialog) == dialog) return;

    if (auto* progress = qobject_cast<QProgressDialog*>(dialog)) {
        progress->cancel();
    } else {
        dialog->reject();
    }
}

bool UnattendedExit::Finish() {
    m_timer.stop();
    AcceptTitleEditor();
    if (m_frame.Document().IsModified() && !SaveRecoveryProject()) return false;
    m_frame.close();
    return true;
}

bool UnattendedExit::SaveRecoveryProject() {
    CCutdeckDoc& document = m_frame.Document();
    const auto saveInto = [&](const fs::path& folder) {
        return document.Save(FreeRecoveryName(folder, document.Title()));
    };
    const bool isBesideProject = !document.Path().empty() && saveInto(document.Folder());
    if (!isBesideProject && !saveInto(ConfigFolder())) return false;

    AddRecentFile(document.Path());
    ShowMessage(tr("The unsaved edits are in %1").arg(PathText(document.Path())).toStdString());
    return true;
}

}  // namespace vindral
