#pragma once

#include <QDialog>
#include <filesystem>
#include <vector>

#include "editor/tools/deck_reading.h"
#include "widgets/notification_receiver.h"

class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QProgressBar;

namespace vindral {

class CAVIThread;

/// A dialog that lasts as long as its capture job, and shows how that goes. The DV input must run.
/// It takes the device's ticks meanwhile, and passes them on to the window that had them.
class CaptureJobDialog : public QDialog {
    Q_OBJECT

public:
    /// Starts the job. However the dialog ends, the job has ended too and its files are complete.
    int exec() override;
    /// Stops the job, and closes.
    void reject() override;

    /// Afterwards: the AVI files that got frames, in order.
    virtual std::vector<std::filesystem::path> CapturedFiles() const = 0;

protected:
    explicit CaptureJobDialog(QWidget* parent);

    virtual CAVIThread& Engine() = 0;
    virtual bool StartJob(WindowHandle owner) = 0;
    /// Once a frame period while the job runs.
    virtual void Follow(const DeckReading& deck) = 0;

    QFormLayout& Form() { return *m_form; }
    QPushButton* AddButton(const char* name, const QString& text);
    /// Adds the button that toggles the engine's pause.
    QPushButton* AddPauseButton();
    void ShowFile(const QString& name);
    void ShowWritten(int frames);

    /// The deck has stopped by itself, and the job has taken all frames that came until then.
    bool HasTapeRunOut(const DeckReading& deck);

private:
    QLabel* AddRow(const QString& label, const char* name);
    void OnCommand(Notification id);
    void StopJob();

    QFormLayout* m_form;
    QDialogButtonBox* m_buttons;
    QLabel* m_file = nullptr;
    QLabel* m_deck = nullptr;
    QLabel* m_written = nullptr;
    QProgressBar* m_lag;
    QPushButton* m_pause = nullptr;
    WindowHandle m_earlierCallback;
    NotificationReceiver m_receiver;
};

}  // namespace vindral
