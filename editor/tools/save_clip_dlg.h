#pragma once

#include <QDialog>
#include <filesystem>

#include "editor/engine/render/copy_thread.h"
#include "widgets/notification_receiver.h"

class QLabel;
class QProgressBar;

namespace vindral {

/// Saves a range of the timeline or of a file, and shows how far that has come.
///
///     CSaveClipDlg dialog(this);
///     if (!dialog.Setup(name, first, last, target, false)) return;  // Or ask for another target.
///     dialog.SetOptions({.timeline = &engine});
///     const bool saved = dialog.exec() == QDialog::Accepted;
///
/// It takes the device's ticks while it runs, and gives them back to the window that had them.
class CSaveClipDlg : public QDialog {
    Q_OBJECT

public:
    explicit CSaveClipDlg(QWidget* parent = nullptr);

    /// `last` is included, and is lowered to what a file there can hold. False, after a message,
    /// when the target's drive has no room for the range.
    bool Setup(const std::filesystem::path& source, int first, int last, const std::filesystem::path& target,
               bool reference);
    /// The frames that will be saved.
    FrameRange Range() const { return m_range; }
    void SetOptions(const SaveOptions& options) { m_options = options; }

    /// Accepted only when the whole file was written; otherwise the folder is as it was.
    int exec() override;
    /// Cancels the job. The dialog closes once that has ended.
    void reject() override;

private:
    QLabel* AddRow(const QString& label, const char* name);
    void ShowRange();
    void OnCommand(Notification id);
    void UpdateProgress();

    std::filesystem::path m_source;
    std::filesystem::path m_target;
    FrameRange m_range;
    bool m_reference = false;
    SaveOptions m_options;

    QLabel* m_from = nullptr;
    QLabel* m_in = nullptr;
    QLabel* m_out = nullptr;
    QLabel* m_duration = nullptr;
    QLabel* m_to = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;

    NotificationReceiver m_receiver;
    CCopyThread m_thread;
};

}  // namespace vindral
