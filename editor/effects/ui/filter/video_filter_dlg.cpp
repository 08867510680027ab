#include "editor/effects/ui/filter/video_filter_dlg.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

#include "devlib/halvo32.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/effects/ui/dialog_controls.h"
#include "editor/effects/ui/filter/effect_switches.h"
#include "editor/effects/ui/filter/filter_list_panel.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/mlt_avi.h"
#include "platform/scoped_value.h"
#include "platform/settings.h"
#include "platform/user_interface.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

constexpr const char* kFolderKey = "FxDataSaveDir";

/// Remembers the folder that the user went to, even on Cancel.
std::optional<std::filesystem::path> AskForFile(QWidget& parent, QFileDialog::AcceptMode mode,
                                                const QString& type) {
    const SettingsFile profile = ApplicationProfile();
    QFileDialog dialog(&parent, {}, PathText(profile.GetString(kConfigSection, kFolderKey)), type);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix("fdf");

    std::optional<std::filesystem::path> file;
    if (dialog.exec() == QDialog::Accepted) file = ToPath(dialog.selectedFiles().value(0));
    profile.SetString(kConfigSection, kFolderKey,
                      file ? file->parent_path() : ToPath(dialog.directory().absolutePath()));
    return file;
}

bool RunEffectWindow(CMltAvi& engine, FxBlock effect, ClipRef clip, SetupHost& host) {
    switch (effect) {
    case FxBlock::ChromaKey: return engine.SetupInsertAvChromaKey(clip.col, host);
    case FxBlock::LuminanceKey: return engine.SetupInsertAvLuminanceKey(clip.col, host);
    case FxBlock::Pip: break;
    }
    return clip.isMainAv() ? engine.SetupMainAvPip(clip.col, host) : engine.SetupInsertAvPip(clip.col, host);
}

}  // namespace

CVideoFilterDlg::CVideoFilterDlg(FilterTimeline& timeline, ClipRef clip, QWidget* parent)
    : FilterDialog(timeline, clip, {"FilterWindowLeft", "FilterWindowTop"}, parent),
      m_ref(clip),
      m_backup(ClipEffects::of(m_clip)),
      m_filters(new FilterListPanel(m_clip.videoFilters, m_engine.VideoFilterDriver(), tr("&Filter list"),
                                    tr("Us&ed filter"))),
      m_switches(new EffectSwitches(m_clip.fx, clip.isMainAv())) {
    setWindowTitle(tr("Video Filter"));
    m_engine.SetFilterHostClip(clip.row, clip.col);
    LayOut();

    connect(m_filters, &FilterListPanel::Changed, this, &CVideoFilterDlg::ParamChanged);
    connect(m_filters, &FilterListPanel::SetupRequested, this,
            [this](int filter) { RunSetup([&] { return m_clip.videoFilters.SetupFilter(filter, *this); }); });
    connect(m_switches, &EffectSwitches::Changed, this, &CVideoFilterDlg::ParamChanged);
    connect(m_switches, &EffectSwitches::SetupRequested, this, &CVideoFilterDlg::SetUpEffect);
}

void CVideoFilterDlg::LayOut() {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton("save", tr("Save(&H)"), [this] { Save(); }));
    buttons->addWidget(MakeButton("load", tr("Load(&Y)"), [this] { Load(); }));
    buttons->addWidget(MakeOkCancel(*this), 1);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_filters, 1);
    column->addWidget(m_switches);
    column->addLayout(buttons);
}

int CVideoFilterDlg::ExecSetupOnly(FxBlock effect) {
    done(SetUpEffect(effect) ? Accepted : Rejected);
    return result();
}

void CVideoFilterDlg::RestoreClip() { m_backup.applyTo(m_clip); }

// ---- As the host of a settings window

int CVideoFilterDlg::GetFormat() {
    const TimecodeFormat format = DeviceTimecodeFormat();
    return (IsPal(format.standard) ? kPal : 0) + (format.drops() ? kDropFrame : 0);
}

bool CVideoFilterDlg::Serve(const std::function<bool()>& request) {
    if (m_serving || !m_timeline.CanPlay()) return false;
    const ScopedValue serving(m_serving, true);
    return request();
}

bool CVideoFilterDlg::PlayRange(int first, int last) {
    return Serve(
        [&] { return m_engine.IsBusy() ? FilterDialog::Stop() : FilterDialog::PlayRange(first, last); });
}

bool CVideoFilterDlg::Seek(int frame) {
    return Serve([&] { return FilterDialog::Seek(std::clamp(frame, 0, GetLength() - 1)); });
}

bool CVideoFilterDlg::Stop() {
    return Serve([&] { return FilterDialog::Stop(); });
}

void CVideoFilterDlg::PreviewChanged() {
    if (m_pipSetupRunning) m_engine.RefreshSetupPreview();
}

int CVideoFilterDlg::GetLuma(Point point) { return m_engine.GetPreviewLumaAt(point); }

const std::uint8_t* CVideoFilterDlg::GetFrameBuffer() { return m_engine.GetPreviewPicture().data; }

const std::uint8_t* CVideoFilterDlg::GetPreviewOpacity(bool pictureA) {
    return m_engine.GetPipPreviewOpacity(pictureA);
}

void CVideoFilterDlg::SetPickPoint(Point point) {
    m_engine.SetPreviewPickPoint(point);
    ShowCurrentFrame();
}

void CVideoFilterDlg::ParamChanged() {
    m_engine.UpdateEffectPreviewParams();
    ShowCurrentFrame();
}

bool CVideoFilterDlg::RunSetup(const std::function<bool()>& run) {
    const bool accepted = RunSettingsWindow(true, [&] {
        m_engine.UpdateEffectPreviewParams();
        BringPositionIntoClip();
        return run();
    });
    ParamChanged();
    return accepted;
}

/// So that the settings window shows the clip's own picture.
void CVideoFilterDlg::BringPositionIntoClip() {
    if (m_ref.isMainAv() && GetPosition() < 0) {
        m_timeline.GoToMainAvClip(m_ref.col);
    } else {
        FilterDialog::Seek(std::clamp(GetPosition(), 0, GetLength() - 1));
    }
}

bool CVideoFilterDlg::SetUpEffect(FxBlock effect) {
    if (effect != FxBlock::Pip && m_ref.isMainAv()) return false;
    m_switches->Switch(effect, true);
    const ScopedValue pipSetup(m_pipSetupRunning, effect == FxBlock::Pip);
    return RunSetup([&] { return RunEffectWindow(m_engine, effect, m_ref, *this); });
}

// ---- Filter list files

void CVideoFilterDlg::Save() {
    const auto file = AskForFile(*this, QFileDialog::AcceptSave, tr("Filter Data File (*.fdf)"));
    if (!file) return;
    if (const auto error = SaveFilterList(*file, ClipEffects::of(m_clip), m_engine.VideoFilterDriver())) {
        ShowLastErrorBox(error, *file);
    }
}

void CVideoFilterDlg::Load() {
    const ClipEffects before = ClipEffects::of(m_clip);
    while (const auto file = AskForFile(*this, QFileDialog::AcceptOpen, tr("Filter  Data File (*.fdf)"))) {
        const std::optional<ClipEffects> loaded = LoadFilterList(*file, m_engine.VideoFilterDriver());
        if (!loaded) {
            ShowMessage(tr("This File is not Data File").toStdString(), MessageKind::Error);
            continue;
        }
        Take(*loaded);
        if (Ui().AskYesNo(tr("Apply this settings?").toStdString(), {})) return;
        Take(before);
    }
}

void CVideoFilterDlg::Take(const ClipEffects& effects) {
    effects.applyTo(m_clip);
    m_switches->ShowSwitches();
    m_filters->ShowFilters();
    ParamChanged();
}

}  // namespace vindral
