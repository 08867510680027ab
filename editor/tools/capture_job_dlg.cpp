#include "editor/tools/capture_job_dlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "devlib/halvo32.h"
#include "editor/engine/media/avi_thread.h"
#include "platform/scoped_value.h"
#include "platform/user_interface.h"
#include "platform/wait.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

constexpr int kFieldWidthInCharacters = 44;
constexpr auto kStopLimit = 20s;
constexpr auto kStopPollPeriod = 10ms;

}  // namespace

CaptureJobDialog::CaptureJobDialog(QWidget* parent)
    : QDialog(parent),
      m_form(new QFormLayout),
      m_buttons(new QDialogButtonBox),
      m_lag(new QProgressBar),
      m_receiver(*this, [this](Notification id, int) { OnCommand(id); }) {
    m_file = AddRow(tr("File:"), "file");
    m_deck = AddRow(tr("Deck:"), "deck");
    m_written = AddRow(tr("Captured:"), "captured");
    m_lag->setMaximum(ZekGetAdjustment(ADJ_RING_FRAMES));
    m_lag->setValue(0);
    m_lag->setToolTip(tr("The frames that wait for the disk. The capture stops when this is full."));
    m_form->addRow(tr("Buffer:"), m_lag);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(m_form);
    column->addWidget(m_buttons);
}

QLabel* CaptureJobDialog::AddRow(const QString& label, const char* name) {
    auto* field = new QLabel;
    field->setObjectName(name);
    field->setTextFormat(Qt::PlainText);
    field->setMinimumWidth(fontMetrics().horizontalAdvance('0') * kFieldWidthInCharacters);
    m_form->addRow(label, field);
    return field;
}

QPushButton* CaptureJobDialog::AddButton(const char* name, const QString& text) {
    QPushButton* button = m_buttons->addButton(text, QDialogButtonBox::ActionRole);
    button->setObjectName(name);
    return button;
}

QPushButton* CaptureJobDialog::AddPauseButton() {
    m_pause = AddButton("pause", tr("&Pause"));
    m_pause->setToolTip(tr("The tape runs on, but its frames are left out."));
    connect(m_pause, &QPushButton::clicked, this, [this] { Engine().TogglePause(); });
    return m_pause;
}

void CaptureJobDialog::ShowFile(const QString& name) {
    m_file->setText(fontMetrics().elidedText(name, Qt::ElideMiddle, m_file->minimumWidth()));
}

void CaptureJobDialog::ShowWritten(int frames) {
    QString text = ToQString(TimecodeText(frames, DeviceTimecodeFormat()));
    if (Engine().IsPaused()) {
        text = tr("%1   Paused").arg(text);
    } else if (frames == 0) {
        text = tr("Waiting for the first frame...");
    }
    m_written->setText(text);
}

int CaptureJobDialog::exec() {
    if (!StartJob(m_receiver.Handle())) return Rejected;
    m_earlierCallback = GetCallbackWindowHandle();
    const ScopeExit giveTicksBack([this] { SetCallbackWindowHandle(std::exchange(m_earlierCallback, {})); });
    SetCallbackWindowHandle(m_receiver.Handle());
    const int result = QDialog::exec();

    // The job is still at work when the program's end has closed the dialog.
    Engine().RequestStop();
    Engine().WaitUntilIdle();
    return result;
}

void CaptureJobDialog::reject() {
    StopJob();
    QDialog::reject();
}

/// The job may have a message up for as long as the user likes, which the limit leaves out.
void CaptureJobDialog::StopJob() {
    Engine().RequestStop();
    const bool stopped = AwaitCondition([this] { return !Engine().IsBusy(); },
                                        {.rest = kStopPollPeriod, .limit = kStopLimit, .serveEvents = true});
    if (!stopped) ShowMessage("Wait TermThread Timeout", MessageKind::Error);
}

void CaptureJobDialog::OnCommand(Notification id) {
    if (id == ID_ENGINE_DONE) return accept();
    if (id != ID_ENGINE_TICK || !Engine().IsBusy()) return;

    const DeckReading deck = DeckReading::now();
    m_deck->setText(deck.timecodeText() + "   " + deck.stateText());
    m_lag->setValue(Engine().GetCaptureLag());
    m_pause->setText(Engine().IsPaused() ? tr("&Resume") : tr("&Pause"));
    Follow(deck);
    PostTo(m_earlierCallback, ID_ENGINE_TICK);
}

bool CaptureJobDialog::HasTapeRunOut(const DeckReading& deck) {
    const int seen = Engine().GetCapturedCount();
    return deck.isStopped() && seen > 0 && seen == ZekGetCapturedFrame() && Engine().GetCaptureLag() == 0;
}

}  // namespace vindral
