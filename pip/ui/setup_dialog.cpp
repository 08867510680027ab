#include "pip/ui/setup_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include "pip/preset_store.h"
#include "pip/ui/edge_page.h"
#include "pip/ui/effect_page.h"
#include "pip/ui/motion_page.h"
#include "pip/ui/playback_ctrl.h"
#include "pip/ui/position_page.h"
#include "pip/ui/presets_dialog.h"
#include "pip/ui/shadow_page.h"
#include "pip/ui/speed_graph.h"
#include "platform/setup_host.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

template <class Button>
Button* AddButton(QLayout& layout, const char* name, const QString& text) {
    auto* button = new Button(text);
    button->setObjectName(name);
    layout.addWidget(button);
    return button;
}

}  // namespace

CPipSetupDlg::CPipSetupDlg(CPipModel& model, const PipSetupOptions& options)
    : QDialog(options.parent ? options.parent->Window() : nullptr),
      m_model(model),
      m_preview(new CPipLayoutPreview(model, options.pictures, this)),
      m_playback(new PlaybackCtrl(options.notify ? options.notify : options.parent, this)) {
    setWindowTitle(tr("Picture in Picture"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_preview, 0, 0);
    grid->addLayout(CreateSideColumn(options.hideReverse), 0, 1);
    grid->addWidget(m_playback, 1, 0, 1, 2);
    grid->addWidget(CreatePages(), 2, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);

    connect(m_preview, &CPipLayoutPreview::MotionChanged, m_motionPage, &CPipPage::Refresh);
    connect(m_playback, &PlaybackCtrl::CurrentFrameChanged, m_preview,
            &CPipLayoutPreview::OnCurrentFrameChanged);

    m_model.SetListeners({this, options.parent, options.notify});
    // The safe area may have another shape than when the effect was last edited.
    if (m_model.CurrentKeyframe().fixAspect) m_model.SetFixAspect(1);
    UpdatePages();
}

CPipSetupDlg::~CPipSetupDlg() { m_model.SetListeners({}); }

QWidget* CPipSetupDlg::CreatePages() {
    auto* edge = new CPipEdgePage(m_model);
    auto* shadow = new CPipShadowPage(m_model);
    auto* effect = new CPipEffectPage(m_model);
    m_motionPage = new CPipMotionPage(m_model);
    m_pages = {new CPipPositionPage(m_model), edge, shadow, effect, m_motionPage};

    auto* tabs = new QTabWidget(this);
    for (CPipPage* page : m_pages) {
        tabs->addTab(page, page->windowTitle());
        connect(page, &CPipPage::Edited, this, [this] {
            UpdatePages();
            m_preview->update();
        });
    }
    new QShortcut(Qt::CTRL | Qt::Key_E, this, edge, &CPipEdgePage::ToggleEnable);
    new QShortcut(Qt::CTRL | Qt::Key_S, this, shadow, &CPipShadowPage::ToggleEnable);
    new QShortcut(Qt::CTRL | Qt::Key_F, this, effect, &CPipEffectPage::ToggleEnable);
    return tabs;
}

QLayout* CPipSetupDlg::CreateSideColumn(bool hideReverse) {
    auto* column = new QVBoxLayout;
    auto* ok = AddButton<QPushButton>(*column, "ok", tr("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(AddButton<QPushButton>(*column, "cancel", tr("Cancel")), &QPushButton::clicked, this,
            &QDialog::reject);
    column->addWidget(CreatePresetButtons());
    column->addStretch();

    if (!hideReverse) {
        auto* reverse = AddButton<QCheckBox>(*column, "reverse", tr("R&everse"));
        reverse->setChecked(m_model.GetReverse());
        connect(reverse, &QCheckBox::clicked, this, [this](bool on) {
            m_model.SetReverse(on);
            m_model.ReportChange();
            m_preview->update();
        });
    }
    auto* quality = AddButton<QCheckBox>(*column, "quality", tr("&Quality"));
    quality->setChecked(!m_model.GetFastMode());
    connect(quality, &QCheckBox::clicked, this, [this](bool on) { m_model.SetFastMode(!on); });
    return column;
}

QWidget* CPipSetupDlg::CreatePresetButtons() {
    auto* group = new QGroupBox(tr("Presets"));
    auto* column = new QVBoxLayout(group);
    auto* load = AddButton<QPushButton>(*column, "load", tr(" Lo&ad"));
    auto* save = AddButton<QPushButton>(*column, "save", tr(" &Save..."));
    auto* remove = AddButton<QPushButton>(*column, "delete", tr(" &Delete"));
    connect(load, &QPushButton::clicked, this,
            [this, load] { ShowPresetMenu(load, true, std::bind_front(&CPipSetupDlg::OnLoadPreset, this)); });
    connect(save, &QPushButton::clicked, this, [this] { CPipPresetsDlg(m_model, m_pages, this).exec(); });
    connect(remove, &QPushButton::clicked, this, [this, remove] {
        ShowPresetMenu(remove, false, std::bind_front(&CPipSetupDlg::OnDeletePreset, this));
    });
    return group;
}

void CPipSetupDlg::ShowPresetMenu(QWidget* button, bool withReadOnly,
                                  const std::function<void(const std::string&)>& choose) {
    QMenu menu(this);
    for (const PresetEntry& preset : ListPresets(*PipProfile().Read())) {
        if (preset.readOnly && !withReadOnly) continue;
        const QString name = ToQString(preset.name);
        menu.addAction(QString(name).replace('&', "&&"))->setData(name);
    }
    if (menu.isEmpty()) return;
    const QAction* chosen = menu.exec(button->mapToGlobal(QPoint(button->width() - 2, 2)));
    if (chosen) choose(chosen->data().toString().toStdString());
}

void CPipSetupDlg::OnLoadPreset(const std::string& name) {
    m_motionPage->Graph().ForgetObjects();
    m_model.LoadPreset(name);
    m_preview->OnEditDone();
}

void CPipSetupDlg::OnDeletePreset(const std::string& name) {
    const QString question = tr("Are you sure you want to delete %1 ?").arg(ToQString(name));
    if (QMessageBox::question(this, windowTitle(), question) != QMessageBox::Yes) return;
    CPipPresetsDlg::CheckWritten(this, name, DeletePreset(name));
}

// The model reports to the host after this, so the host never copies stale timing.
void CPipSetupDlg::UpdateParam() {
    m_model.Retime();
    m_preview->update();
}

void CPipSetupDlg::UpdatePages() {
    for (CPipPage* page : m_pages) page->Refresh();
}

int CPipSetupDlg::GetCurrentFrame() const { return m_playback->GetCurrentFrame(); }

}  // namespace vindral
