#include "narration/ui/voice_record_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include "narration/ui/level_meter.h"
#include "platform/user_interface.h"
#include "widgets/qt_conversions.h"
#include "widgets/stepper.h"

namespace vindral {
namespace {

using Failure = CaptureEngine::Failure;

constexpr const char* kCaption = "MOLBAN";
constexpr std::size_t kMostDevices = 20;

Qt::WindowStates StateFor(VoiceOverShow show) {
    switch (show) {
    case VoiceOverShow::Minimised: return Qt::WindowMinimized;
    case VoiceOverShow::Maximised: return Qt::WindowMaximized;
    case VoiceOverShow::Normal: break;
    }
    return Qt::WindowNoState;
}

}  // namespace

CVoiceRecordDlg::CVoiceRecordDlg(const MrmOwner& owner, std::filesystem::path wavPath, int trackCount,
                                 int trackIndex)
    : QDialog(owner.window),
      m_host(owner.host),
      m_wavPath(std::move(wavPath)),
      m_capture(
          {[this](MeterReading reading) { Post(reading); }, [this](Failure failure) { Post(failure); }}),
      m_mixer([this](const std::string& source) { return m_capture.MoveTo(source); }) {
    setWindowTitle(tr("Voice Over Dialog"));
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(BuildDeviceAndMeters());
    column->addWidget(BuildSourceGroup(MixerLine::Kind::LineIn, "lineIn", tr("Line In")));
    column->addWidget(BuildSourceGroup(MixerLine::Kind::Microphone, "microphone", tr("Microphone")));
    column->addLayout(BuildSwitches());
    column->addLayout(BuildPlacing(trackCount, trackIndex));
    column->addLayout(BuildButtons());

    connect(this, &CVoiceRecordDlg::NewsArrived, this, &CVoiceRecordDlg::TakeNews, Qt::QueuedConnection);
    SetInOffset(m_choices.inOffset);
    m_capture.SetMono(m_choices.monaural);
    ListCaptureDevices();
    connect(&m_mixer, &RecordingMixer::Changed, this, &CVoiceRecordDlg::ListCaptureDevices);
}

MrmResult CVoiceRecordDlg::DoModal() {
    if (!m_mixer.State().speakers || m_mixer.State().sources.empty()) {
        Tell(tr("A sound device does not exist."));
        return kMrmCancelled;
    }
    if (const std::optional<MrmResult> failed = SetUpCapture(true)) return *failed;
    ListSupportedFormats();

    const std::optional<Point> corner = LoadVoiceOverPosition();
    if (corner && QGuiApplication::screenAt({corner->x, corner->y})) move(corner->x, corner->y);
    setWindowState(StateFor(LoadVoiceOverShow()));
    exec();
    End(kMrmCancelled);  // For a program that quits under the dialog.
    return *m_result;
}

int CVoiceRecordDlg::TrackIndex() const { return std::max(m_tracks->currentIndex(), 0); }

void CVoiceRecordDlg::ListCaptureDevices() {
    if (m_devices->view()->isVisible()) return;
    m_devices->clear();
    const std::vector<MixerLine>& sources = m_mixer.State().sources;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (i >= kMostDevices && sources[i].name != m_mixer.ChosenSource()) continue;
        m_devices->addItem(ToQString(sources[i].description), ToQString(sources[i].name));
    }
    m_devices->model()->sort(0);
    m_devices->setCurrentIndex(m_devices->findData(ToQString(m_mixer.ChosenSource())));
}

void CVoiceRecordDlg::ListSupportedFormats() {
    const WaitCursor wait;
    for (const PcmFormat format : m_capture.ProbeCaptureFormats()) {
        m_formats->addItem(QString::asprintf("%d Hz, %d-bit %s", format.sampleRate, format.bits,
                                             format.channels == 1 ? "Mono" : "Stereo"));
    }
}

void CVoiceRecordDlg::Post(News news) {
    std::unique_lock lock(m_newsMutex);
    m_news.push_back(news);
    const bool announce = m_news.size() == 1;
    lock.unlock();
    if (announce) emit NewsArrived();
}

void CVoiceRecordDlg::TakeNews() {
    std::vector<News> news;
    {
        const std::scoped_lock lock(m_newsMutex);
        news.swap(m_news);
    }
    for (const News& item : news) {
        if (const auto* reading = std::get_if<MeterReading>(&item)) ShowLevels(*reading);
        if (const auto* failure = std::get_if<Failure>(&item)) Report(*failure);
    }
}

void CVoiceRecordDlg::ShowLevels(MeterReading reading) {
    m_leftMeter->SetValues({&reading.left, 1});
    m_rightMeter->SetValues({&reading.right, 1});
}

void CVoiceRecordDlg::SetInOffset(int frames) {
    m_choices.inOffset = std::clamp(frames, -kLargestInOffset, kLargestInOffset);
    m_offsetSlider->setValue(m_choices.inOffset);
    m_offsetNumber->SetNumber(m_choices.inOffset);
}

void CVoiceRecordDlg::OnInOffsetTyped(const QString& text) {
    if (text.isEmpty() || text == "-") return;
    bool isNumber = false;
    const int frames = text.toInt(&isNumber);
    const bool valid = isNumber && -kLargestInOffset <= frames && frames <= kLargestInOffset;
    if (!valid)
        Tell(tr("Please enter an integer between %1 and %2.").arg(-kLargestInOffset).arg(kLargestInOffset));
    SetInOffset(valid ? frames : m_choices.inOffset);
}

std::optional<MrmResult> CVoiceRecordDlg::SetUpCapture(bool startBuffer) {
    const std::optional<Failure> failure =
        m_capture.InitCapture(m_mixer.ChosenSource(), m_wavPath, startBuffer);
    if (!failure) return std::nullopt;
    Report(*failure);
    return failure == Failure::NoSoundSystem ? kMrmNoSoundSystem : kMrmCaptureFailed;
}

void CVoiceRecordDlg::OnStart() {
    if (m_armed) return End(kMrmRecorded);
    if (const std::optional<MrmResult> failed = SetUpCapture(false)) return End(*failed);
    m_armed = true;
    m_start->setText(tr("&Stop"));
    PostTo(m_host, WM_RECORDING_ARMED);
}

void CVoiceRecordDlg::RecStart() {
    if (m_result || m_capture.SetRecording(true)) return;
    Report(Failure::NoCapture);
    End(kMrmCaptureFailed);
}

void CVoiceRecordDlg::RecEnd() {
    if (m_result) return;
    m_capture.SetRecording(false);
    SaveVoiceOverChoices(m_choices);
    End(kMrmRecorded);
}

void CVoiceRecordDlg::reject() {
    m_capture.SetRecording(false);
    SaveVoiceOverChoices(m_choices);
    End(kMrmCancelled);
}

void CVoiceRecordDlg::End(MrmResult result) {
    if (m_result) return;
    m_result = result;
    const bool complete = m_capture.ShutdownCapture();
    if (const MixerLine* speakers = m_mixer.Line(MixerLine::Kind::Speakers); speakers && speakers->muted) {
        m_mixer.SetSpeakersMuted(false);
    }
    // The capture thread has ended, and its last news would vanish with the dialog.
    TakeNews();
    if (result == kMrmRecorded && !complete) {
        Report(Failure::WriteFailed);
        m_result = kMrmCaptureFailed;
    }
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : frameGeometry();
    SaveVoiceOverPlacement(ToRect(normal), isMaximized());
    done(*m_result);
}

void CVoiceRecordDlg::Report(Failure failure) {
    const auto show = [](const std::string& text, const char* caption) {
        ShowMessage(text, MessageKind::Error, caption);
    };
    const auto fileFault = [this] {
        return "\n\n" + m_wavPath.string() + "\n" + m_capture.FileError().message();
    };
    const std::string interrupted = "Error handling DirectSound notifications. Sample will now exit.";
    switch (failure) {
    case Failure::NoSoundSystem: return show("Error initializing DirectSound.", "DirectSound");
    case Failure::NoCapture:
        return show("Error with DirectSoundCapture buffer.Sample will now exit.", "DirectSound Sample");
    case Failure::NoFile:
        return show(tr("The recording's file can't be made.").toStdString() + fileFault(), kCaption);
    case Failure::SoundLost:
        return show(
            interrupted + "\n\n" + tr("The sound device is gone. What was recorded is kept.").toStdString(),
            "DirectSound Sample");
    case Failure::WriteFailed: return show(interrupted + fileFault(), "DirectSound Sample");
    }
}

void CVoiceRecordDlg::Tell(const QString& text) {
    ShowMessage(text.toStdString(), MessageKind::Warning, kCaption);
}

}  // namespace vindral
