#include "editor/effects/ui/transition/transition_dlg.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <climits>

#include "devlib/halvo32.h"
#include "editor/effects/effect_engine_driver.h"
#include "editor/effects/ui/dialog_controls.h"
#include "editor/effects/ui/dialog_memory.h"
#include "editor/effects/ui/timecode_entry.h"
#include "editor/engine/mlt_avi.h"
#include "widgets/qt_conversions.h"
#include "widgets/stepper.h"

namespace vindral {
namespace {

constexpr WindowPlace kPlace{"TrnsWindowX", "TrnsWindowY"};

}  // namespace

CTransitionDlg::CTransitionDlg(CMltAvi& engine, int transition, QWidget* parent)
    : CTransitionDlg(engine, *engine.GetTransitionEffect(transition),
                     engine.GetTransitionDuration(transition), parent) {
    m_transition = transition;
}

CTransitionDlg::CTransitionDlg(CMltAvi& engine, CEffectParam& effect, int duration, QWidget* parent)
    : QDialog(parent),
      m_engine(engine),
      m_effect(effect),
      m_saved(effect),
      m_transition(kNone),
      m_format(DeviceTimecodeFormat()),
      m_types(new QListWidget),
      m_config(MakeButton("config", tr("&Config."), [this] { OnConfig(); })),
      m_durationField(new TimecodeStepper(m_format.standard)) {
    setWindowTitle(tr("Transition"));
    for (const std::string& name : engine.ListEffectNames()) m_types->addItem(ToQString(name));
    LayOut();
    SetDuration(duration);

    connect(m_types, &QListWidget::itemSelectionChanged, this, [this] {
        if (const auto* item = m_types->selectedItems().value(0)) OnSelChangeTypes(item->text());
    });
    connect(m_types, &QListWidget::itemDoubleClicked, m_config, &QPushButton::click);
    connect(m_durationField, &Stepper::editingFinished, this, &CTransitionDlg::TakeTypedDuration);
    connect(m_durationField, &Stepper::Stepped, this, [this](int frames) {
        TakeTypedDuration();
        SetDuration(std::int64_t{m_duration} + frames);
    });
}

void CTransitionDlg::LayOut() {
    auto* column = new QVBoxLayout(this);
    column->addWidget(MakeLabel(tr("&Types:"), m_types));
    column->addWidget(m_types, 1);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    row->addWidget(MakeLabel(tr("Duration :"), m_durationField));
    row->addWidget(m_durationField);
    row->addStretch();
    row->addWidget(m_config);
    column->addWidget(MakeOkCancel(*this));
}

void CTransitionDlg::SetDuration(std::int64_t frames) {
    m_duration = static_cast<int>(std::clamp<std::int64_t>(frames, 1, INT_MAX));
    m_durationField->SetText(FramesToTimecode(m_duration));
}

void CTransitionDlg::TakeTypedDuration() { SetDuration(ParseDuration(m_durationField->text())); }

QString CTransitionDlg::FramesToTimecode(int frames) const {
    return ToQString(TimecodeText(frames, m_format));
}

int CTransitionDlg::ParseDuration(const QString& text) const {
    return ParseTimecode(text.toStdString(), m_format);
}

void CTransitionDlg::ApplyWipeSettings(const std::string& name, ConstByteSpan pattern) {
    const CEffectEngineDriver& driver = m_engine.EffectDriver();
    Bytes block = driver.GetParam(name);
    std::ranges::copy(pattern.first(std::min(pattern.size(), block.size())), block.begin());
    Configure(driver.ListedName(name), block);
}

int CTransitionDlg::ExecForWipe(const std::string& name, ConstByteSpan pattern) {
    m_saved = m_effect;
    if (!name.empty()) ApplyWipeSettings(name, pattern);
    ShowType();
    kPlace.restore(*this);
    return QDialog::exec();
}

void CTransitionDlg::done(int result) {
    if (result == Accepted) {
        TakeTypedDuration();
    } else {
        m_effect.CopyFrom(m_saved);
        // The preview goes back too.
        m_engine.EndEffectsAndResetCaches();
        if (m_engine.GetOutputState() != OutputState::None) m_engine.GoToFrame(m_engine.GetCurrentFrame());
    }
    kPlace.save(*this);
    QDialog::done(result);
}

// An effect that is not installed selects nothing, and so stays until the user picks another.
void CTransitionDlg::ShowType() {
    const QString name = ToQString(m_engine.EffectDriver().ListedName(m_effect.name()));
    m_types->setCurrentItem(m_types->findItems(name, Qt::MatchExactly).value(0));
    m_config->setEnabled(m_engine.EffectHasConfig(m_effect.name()));
}

void CTransitionDlg::OnSelChangeTypes(const QString& name) {
    const std::string chosen = name.toStdString();
    if (chosen != m_engine.EffectDriver().ListedName(m_effect.name())) ApplyWipeSettings(chosen, {});
    m_config->setEnabled(m_engine.EffectHasConfig(chosen));
}

void CTransitionDlg::OnConfig() {
    TakeTypedDuration();
    Configure(std::string(m_effect.name()), std::nullopt);
}

void CTransitionDlg::Configure(const std::string& name, std::optional<ConstByteSpan> block) {
    if (m_transition == kNone) {
        m_engine.ConfigureEffect(m_effect, m_duration, name, this, block);
    } else {
        m_engine.ConfigureTransitionEffect(m_transition, name, this, block);
    }
}

}  // namespace vindral
