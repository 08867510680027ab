#include "editor/effects/ui/filter/audio_filter_dlg.h"

#include <QBoxLayout>
#include <QDialogButtonBox>

#include "devlib/halvo32.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/effects/ui/dialog_controls.h"
#include "editor/effects/ui/filter/filter_list_panel.h"
#include "editor/engine/edit/clip.h"
#include "editor/engine/mlt_avi.h"

namespace vindral {

CAudioFilterDlg::CAudioFilterDlg(FilterTimeline& timeline, ClipRef clip, QWidget* parent)
    : FilterDialog(timeline, clip, {"FilterSetupWindowLeft", "FilterSetupWindowTop"}, parent) {
    setWindowTitle(tr("Audio Filter"));
    m_engine.SetFilterHostClip(kNone, kNone);
    m_backup.CopyPacked(m_clip.audioFilters);

    auto* filters = new FilterListPanel(m_clip.audioFilters, m_engine.AudioFilterDriver(), tr("&Filter List"),
                                        tr("Us&ed Filter"));
    // The mixer reads the clip's own list.
    connect(filters, &FilterListPanel::AboutToChange, this, [this] { Stop(); });
    connect(filters, &FilterListPanel::SetupRequested, this, [this](int filter) {
        RunSettingsWindow(false, [&] { return m_clip.audioFilters.SetupFilter(filter, *this); });
    });

    auto* column = new QVBoxLayout(this);
    column->addWidget(filters, 1);
    column->addWidget(MakeOkCancel(*this));
}

int CAudioFilterDlg::GetFormat() { return DeviceTimecodeFormat().drops() ? kDropFrame : 0; }

void CAudioFilterDlg::RestoreClip() { m_clip.audioFilters.CopyPacked(m_backup); }

}  // namespace vindral
