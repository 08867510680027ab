#pragma once

#include <QDialog>
#include <mutex>
#include <variant>

#include "narration/capture_engine.h"
#include "narration/dialog_settings.h"
#include "narration/murmel.h"
#include "narration/ui/recording_mixer.h"

class QComboBox;
class QLayout;
class QListWidget;
class QPushButton;
class QSlider;

namespace vindral {

class CLevelMeter;
class Stepper;

/// The voice-over dialog: source, levels and placing of a take, and its Start and Stop.
class CVoiceRecordDlg : public QDialog {
    Q_OBJECT

public:
    CVoiceRecordDlg(const MrmOwner& owner, std::filesystem::path wavPath, int trackCount, int trackIndex);

    MrmResult DoModal();

    void RecStart();
    void RecEnd();
    int TrackIndex() const;
    int InOffset() const { return m_choices.inOffset; }

    void reject() override;

signals:
    /// Emitted on the capture thread when news waits where there was none.
    void NewsArrived();

private:
    using News = std::variant<MeterReading, CaptureEngine::Failure>;

    QLayout* BuildDeviceAndMeters();
    QWidget* BuildSourceGroup(MixerLine::Kind line, const QString& name, const QString& title);
    QLayout* BuildSwitches();
    QLayout* BuildPlacing(int trackCount, int trackIndex);
    QLayout* BuildButtons();

    void ListCaptureDevices();
    void ListSupportedFormats();
    /// From the capture thread.
    void Post(News news);
    void TakeNews();
    void ShowLevels(MeterReading reading);
    void SetInOffset(int frames);
    void OnInOffsetTyped(const QString& text);

    /// The code to end with when the capture can't be set up; the user has been told.
    std::optional<MrmResult> SetUpCapture(bool startBuffer);
    void OnStart();
    void End(MrmResult result);
    void Report(CaptureEngine::Failure failure);
    void Tell(const QString& text);

    const WindowHandle m_host;
    const std::filesystem::path m_wavPath;
    VoiceOverChoices m_choices = LoadVoiceOverChoices();
    bool m_armed = false;
    std::optional<MrmResult> m_result;

    // The capture thread's news goes through our own lock, which the queued signal only announces.
    std::mutex m_newsMutex;
    std::vector<News> m_news;

    CaptureEngine m_capture;
    RecordingMixer m_mixer;

    QComboBox* m_devices = nullptr;
    QListWidget* m_formats = nullptr;
    CLevelMeter* m_leftMeter = nullptr;
    CLevelMeter* m_rightMeter = nullptr;
    QComboBox* m_tracks = nullptr;
    QSlider* m_offsetSlider = nullptr;
    Stepper* m_offsetNumber = nullptr;
    QPushButton* m_start = nullptr;
};

}  // namespace vindral
