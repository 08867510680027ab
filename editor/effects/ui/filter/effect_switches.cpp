#include "editor/effects/ui/filter/effect_switches.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include "editor/effects/ui/dialog_controls.h"
#include "editor/engine/edit/background_colour.h"
#include "widgets/color_button.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

enum Column { kSwitchColumn, kSetupColumn, kGapColumn, kBackgroundColumn, kColourColumn };

}  // namespace

EffectSwitches::EffectSwitches(CClipFxParam& fx, bool onMainAv)
    : QGroupBox(tr("Effect")),
      m_fx(fx),
      m_onMainAv(onMainAv),
      m_colour(new ColorButton),
      m_videoBackground(new QCheckBox(tr("&Video background"))) {
    auto* grid = new QGridLayout(this);
    AddEffect(*grid, FxBlock::LuminanceKey, "luminanceKey", tr("&Luminance key"), tr("Setup(&1)"));
    AddEffect(*grid, FxBlock::ChromaKey, "chromaKey", tr("&Chromakey"), tr("Setup(&2)"));
    AddEffect(*grid, FxBlock::Pip, "pip", tr("&P in P"), tr("Setup(&3)"));
    AddBackground(*grid);
    grid->setColumnStretch(kGapColumn, 1);
    ShowSwitches();
}

void EffectSwitches::AddEffect(QGridLayout& grid, FxBlock effect, const char* name, const QString& text,
                               const QString& setupText) {
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    connect(box, &QCheckBox::clicked, this, [=, this](bool on) { Switch(effect, on); });
    QPushButton* setup = MakeButton(name, setupText, [=, this] { emit SetupRequested(effect); });

    const bool available = effect == FxBlock::Pip || !m_onMainAv;
    box->setEnabled(available);
    setup->setEnabled(available);
    if (available && effect != FxBlock::ChromaKey) box->installEventFilter(this);

    const auto row = static_cast<int>(m_switches.size());
    grid.addWidget(box, row, kSwitchColumn);
    grid.addWidget(setup, row, kSetupColumn);
    m_switches[effect] = box;
}

void EffectSwitches::AddBackground(QGridLayout& grid) {
    connect(m_colour, &ColorButton::ColorChosen, this, [this](const QColor& colour) {
        m_fx.backgroundColour = ColorRefToYuyv(ToRgb(colour));
        ShowSwitches();
        emit Changed();
    });
    connect(m_videoBackground, &QCheckBox::clicked, this, [this](bool on) {
        m_fx.videoBackground = on;
        emit Changed();
    });
    m_videoBackground->setObjectName("videoBackground");

    QLabel* label = MakeLabel(tr("&Background colour"), m_colour);
    grid.addWidget(label, 1, kBackgroundColumn);
    grid.addWidget(m_colour, 1, kColourColumn);
    grid.addWidget(m_videoBackground, 2, kBackgroundColumn, 1, 2);
    for (QWidget* control : std::initializer_list<QWidget*>{label, m_colour, m_videoBackground}) {
        control->setEnabled(m_onMainAv);
    }
}

void EffectSwitches::ShowSwitches() {
    m_switches[FxBlock::Pip]->setChecked(m_fx.pipEnabled);
    m_switches[FxBlock::ChromaKey]->setChecked(m_fx.chromaKeyEnabled);
    m_switches[FxBlock::LuminanceKey]->setChecked(m_fx.luminanceKeyEnabled && !m_fx.chromaKeyEnabled &&
                                                  !m_onMainAv);
    m_colour->SetColor(ToQColor(YuyvToColorRef(m_fx.backgroundColour)));
    m_videoBackground->setChecked(m_fx.videoBackground && m_onMainAv);
}

void EffectSwitches::Switch(FxBlock effect, bool on) {
    if (effect == FxBlock::Pip) {
        m_fx.pipEnabled = on;
        // A file can have both keys on. The one that is ticked stays.
        if (m_fx.chromaKeyEnabled) m_fx.luminanceKeyEnabled = false;
    } else {
        m_fx.chromaKeyEnabled = on && effect == FxBlock::ChromaKey;
        m_fx.luminanceKeyEnabled = on && effect == FxBlock::LuminanceKey;
    }
    if (on) m_fx.EnsureBlock(effect);
    ShowSwitches();
    emit Changed();
}

bool EffectSwitches::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    for (const auto& [effect, box] : m_switches) {
        if (box == watched) emit SetupRequested(effect);
    }
    return true;
}

}  // namespace vindral
