#include "editor/tools/save_clip_dlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "devlib/halvo32.h"
#include "editor/engine/media/avi_writer.h"
#include "editor/engine/media/drive_list.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/render/save_limits.h"
#include "platform/scoped_value.h"
#include "platform/text.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr int kFieldWidthInCharacters = 52;

QString FrameText(int frame) {
    return ToQString(TimecodeText(frame, DeviceTimecodeFormat()) + Format("  ( %08d )", frame));
}

/// A long name loses its middle, so that the dialog keeps its size from clip to clip.
void ShowName(QLabel& label, const fs::path& name) {
    label.setText(label.fontMetrics().elidedText(PathText(name), Qt::ElideMiddle, label.minimumWidth()));
    label.setToolTip(PathText(name).toHtmlEscaped());
}

}  // namespace

CSaveClipDlg::CSaveClipDlg(QWidget* parent)
    : QDialog(parent), m_receiver(*this, [this](Notification id, int) { OnCommand(id); }) {
    setWindowTitle(tr("Save clip"));
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);

    m_from = AddRow(tr("From :"), "from");
    m_in = AddRow(tr("in :"), "in");
    m_out = AddRow(tr("out :"), "out");
    m_duration = AddRow(tr("duration :"), "duration");
    m_to = AddRow(tr("To :"), "to");
    m_status = AddRow(tr("Status :"), "status");

    m_progress = new QProgressBar;
    m_progress->setValue(0);
    form->addRow(m_progress);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSaveClipDlg::reject);
    form->addRow(buttons);
    buttons->button(QDialogButtonBox::Cancel)->setFocus();
}

QLabel* CSaveClipDlg::AddRow(const QString& label, const char* name) {
    auto* field = new QLabel;
    field->setObjectName(name);
    field->setTextFormat(Qt::PlainText);
    field->setMinimumWidth(fontMetrics().averageCharWidth() * kFieldWidthInCharacters);
    static_cast<QFormLayout*>(layout())->addRow(label, field);
    return field;
}

bool CSaveClipDlg::Setup(const fs::path& source, int first, int last, const fs::path& target,
                         bool reference) {
    m_source = source;
    m_target = target;
    m_reference = reference;
    m_range = FrameRange::between(first, last + 1);

    const Standard standard = m_thread.GetStandard();
    const SavedForm form = reference              ? SavedForm::Reference
                           : IsNtfsTarget(target) ? SavedForm::OpenDml
                                                  : SavedForm::Avi1;
    if (const std::optional<int> most = MaxSavedFrames(form, standard)) {
        m_range.length = std::min(m_range.length, *most);
    }
    // An earlier file of the name keeps its room until this one is complete.
    if (FramesThatFit(GetDiskFreeBytes(target), form, standard) >= m_range.length) return true;
    ShowFileMessage(FileMessage::DiskFull, target);
    return false;
}

int CSaveClipDlg::exec() {
    ShowRange();
    m_thread.SetSource(m_source, m_range.start, m_range.last());
    m_thread.SetOptions(m_options);
    if (!m_thread.Start(m_reference ? AVIJOB_RENDER_REFERENCE : AVIJOB_RENDER, m_target, 0,
                        m_receiver.Handle())) {
        return Rejected;
    }

    const ScopeExit giveTicksBack(
        [previous = GetCallbackWindowHandle()] { SetCallbackWindowHandle(previous); });
    SetCallbackWindowHandle(m_receiver.Handle());
    QDialog::exec();

    // The job is still at work when the program's end has closed the dialog.
    m_thread.StopAndWait();
    return m_thread.GetOutcome() == CCopyThread::Outcome::Saved ? Accepted : Rejected;
}

void CSaveClipDlg::reject() { m_thread.Stop(); }

void CSaveClipDlg::ShowRange() {
    ShowName(*m_from, m_source);
    ShowName(*m_to, m_target);
    m_in->setText(FrameText(m_range.start));
    m_out->setText(FrameText(m_range.last()));
    m_duration->setText(FrameText(m_range.length));
    m_status->setText(FrameText(0));
}

void CSaveClipDlg::OnCommand(Notification id) {
    if (id == ID_ENGINE_TICK && isVisible()) UpdateProgress();
    if (id == ID_ENGINE_DONE)
        done(m_thread.GetOutcome() == CCopyThread::Outcome::Saved ? Accepted : Rejected);
}

void CSaveClipDlg::UpdateProgress() {
    const int frame = m_thread.GetCurrentFrame();
    if (m_options.timeline && frame < m_options.timeline->GetFrameCount()) {
        ShowName(*m_from, m_options.timeline->GetSourceNameAt(frame));
    }
    const int framesDone = frame - m_range.start;
    m_status->setText(FrameText(framesDone));
    m_progress->setValue(static_cast<int>(std::int64_t{framesDone} * 100 / std::max(m_range.length, 1)));
}

}  // namespace vindral
