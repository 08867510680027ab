#include "pip/ui/effect_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "pip/ui/preset_tree.h"
#include "platform/setup_host.h"

namespace vindral {
namespace {

// In the order of `PipEffect`, and English in every language.
constexpr const char* kInEffects[] = {"Dissolve",  "Slide Right", "Slide Bottom",       "Slide Left",
                                      "Slide Top", "Zoom In",     "Zoom Out(Underscan)"};
constexpr const char* kOutEffects[] = {"Dissolve",     "Slide Left", "Slide Top",         "Slide Right",
                                       "Slide Bottom", "Zoom Out",   "Zoom In(Underscan)"};

int FramesBefore(SetupHost& host) { return host.GetPosition(); }
int FramesAfter(SetupHost& host) { return host.GetLength() - host.GetPosition(); }

}  // namespace

CPipEffectPage::CPipEffectPage(CPipModel& model)
    : CPipPage(model, tr("Effect")),
      m_enable(NewCheckBox("effectEnable", tr("&Enable Ctrl+F"), &CPipModel::SetEffectEnable)),
      m_in{NewCheckBox("inEnable", tr("&In :"), &CPipModel::SetInEnable),
           NewNumber("inDuration", kCounts, &CPipModel::SetInDuration),
           NewDurationButton("endIn", tr("End I&n Effect"), &CPipModel::SetInDuration, FramesBefore),
           NewEffectList("inEffect", kInEffects, &CPipModel::SetInEffect), new QWidget(this)},
      m_out{NewCheckBox("outEnable", tr("&Out :"), &CPipModel::SetOutEnable),
            NewNumber("outDuration", kCounts, &CPipModel::SetOutDuration),
            NewDurationButton("startOut", tr("Start O&ut Effect"), &CPipModel::SetOutDuration, FramesAfter),
            NewEffectList("outEffect", kOutEffects, &CPipModel::SetOutEffect), new QWidget(this)} {
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_enable, 0, 0, 1, 2);
    AddEffectRow(*grid, m_in, tr("E&ffect :"));
    AddEffectRow(*grid, m_out, tr("Effe&ct :"));
    FinishLayout(*grid, {m_enable, m_in.enable, m_in.duration, m_in.fromPosition, m_in.effect, m_out.enable,
                         m_out.duration, m_out.fromPosition, m_out.effect});
}

QWidget* CPipEffectPage::NewDurationButton(const char* name, const QString& text, Setter setter,
                                           int (*frames)(SetupHost&)) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, setter, frames] {
        if (SetupHost* host = Model().GetListeners().host()) Apply(setter, frames(*host));
    });
    return button;
}

QComboBox* CPipEffectPage::NewEffectList(const char* name, std::span<const char* const> effects,
                                         Setter setter) {
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    for (const char* effect : effects) list->addItem(effect);
    connect(list, &QComboBox::activated, this, [this, setter](int effect) { Apply(setter, effect); });
    return list;
}

void CPipEffectPage::AddEffectRow(QGridLayout& grid, const EffectControls& controls,
                                  const QString& listLabel) {
    auto* label = new QLabel(listLabel);
    label->setBuddy(controls.effect);

    auto* details = new QGridLayout(controls.details);
    details->setContentsMargins({});
    details->setColumnStretch(1, 1);
    details->addWidget(WithUnit(controls.duration, tr("Frames")), 0, 0);
    details->addWidget(controls.fromPosition, 0, 1);
    details->addWidget(label, 1, 0, Qt::AlignRight);
    details->addWidget(controls.effect, 1, 1);

    const int row = grid.rowCount();
    grid.addWidget(controls.enable, row, 0, Qt::AlignTop);
    grid.addWidget(controls.details, row, 1);
}

void CPipEffectPage::ToggleEnable() { m_enable->click(); }

void CPipEffectPage::Refresh() {
    const PipSwitches& switches = Model().GetSwitches();
    const auto showEffect = [&](const EffectControls& controls, const PipEffectSetting& setting) {
        Show(controls.enable, setting.enable);
        Show(controls.duration, setting.duration);
        controls.effect->setCurrentIndex(static_cast<int>(setting.effect));
        controls.enable->setEnabled(switches.effectEnable);
        controls.details->setEnabled(switches.effectEnable && setting.enable);
    };
    Show(m_enable, switches.effectEnable);
    showEffect(m_in, switches.in);
    showEffect(m_out, switches.out);
}

void CPipEffectPage::AddTreeItems(CPresetTree& tree) const {
    const PipSwitches& switches = Model().GetSwitches();
    const bool enabled = switches.effectEnable;
    tree.AddGroup(windowTitle(), enabled,
                  {{tr("Enable"), PresetItem::EffectEnable, enabled},
                   {tr("In"), PresetItem::InEnable, switches.inActive()},
                   {tr("In Duration"), PresetItem::InDuration, switches.inActive()},
                   {tr("In Effect"), PresetItem::InEffect, switches.inActive()},
                   {tr("Out"), PresetItem::OutEnable, switches.outActive()},
                   {tr("Out Duration"), PresetItem::OutDuration, switches.outActive()},
                   {tr("Out Effect"), PresetItem::OutEffect, switches.outActive()}});
}

}  // namespace vindral
