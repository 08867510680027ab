#include "pip/ui/shadow_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "pip/ui/hatch_color_button.h"
#include "pip/ui/preset_tree.h"

namespace vindral {

CPipShadowPage::CPipShadowPage(CPipModel& model)
    : CPipPage(model, tr("Shadow")),
      m_enable(NewCheckBox("shadowEnable", tr("&Enable Ctrl+S"), &CPipModel::SetShadowEnable)),
      m_details(new QWidget(this)),
      m_left(NewNumber("shadowLeft", kCoordinates, &CPipModel::SetShadowLeft)),
      m_top(NewNumber("shadowTop", kCoordinates, &CPipModel::SetShadowTop)),
      m_color(NewColorButton("shadowColor", &CPipModel::SetShadowColor)),
      m_transparent(NewCheckBox("shadowTransparent", tr("T&ransparent"), &CPipModel::SetShadowTransparent)),
      m_ratio(NewNumber("shadowRatio", kPercentages, &CPipModel::SetShadowTransparentRatio)) {
    auto* position = new QGridLayout(new QGroupBox(tr("Position"), this));
    AddRow(*position, tr("&Left :"), m_left);
    AddRow(*position, tr("&Top :"), m_top);

    auto* look = new QGridLayout;
    AddRow(*look, tr("&Color :"), m_color);
    look->setAlignment(m_color, Qt::AlignLeft);
    look->addWidget(m_transparent, 1, 0);
    look->addWidget(WithUnit(m_ratio, tr("Percent")), 1, 1);

    auto* details = new QHBoxLayout(m_details);
    details->addWidget(position->parentWidget());
    details->addLayout(look);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_enable, 0, 0);
    grid->addWidget(m_details, 1, 0);
    FinishLayout(*grid, {m_enable, m_left, m_top, m_color, m_transparent, m_ratio});
}

void CPipShadowPage::ToggleEnable() { m_enable->click(); }

void CPipShadowPage::Refresh() {
    const PipKeyframe& keyframe = Model().CurrentKeyframe();
    const bool enabled = keyframe.shadowEnable.value;
    const bool transparent = keyframe.shadowTransparent.value;
    Show(m_enable, enabled, !keyframe.shadowEnable.keyed);
    Show(m_left, keyframe.shadowOffset.value.x, enabled && !keyframe.shadowOffset.keyed);
    Show(m_top, keyframe.shadowOffset.value.y, enabled && !keyframe.shadowOffset.keyed);
    Show(m_color, keyframe.shadowColor.value, enabled && !keyframe.shadowColor.keyed);
    Show(m_transparent, transparent, enabled && !keyframe.shadowTransparent.keyed);
    Show(m_ratio, keyframe.shadowRatio.value, enabled && transparent && !keyframe.shadowRatio.keyed);
    m_details->setEnabled(enabled);
    m_ratio->parentWidget()->setEnabled(transparent);
}

void CPipShadowPage::AddTreeItems(CPresetTree& tree) const {
    const bool enabled = Model().CurrentKeyframe().shadowEnable.value;
    const bool transparent = enabled && Model().CurrentKeyframe().shadowTransparent.value;
    tree.AddGroup(windowTitle(), enabled,
                  {{tr("Enable"), PresetItem::ShadowEnable, enabled},
                   {tr("Position"), PresetItem::ShadowPosition, enabled},
                   {tr("Color"), PresetItem::ShadowColor, enabled},
                   {tr("Transparent"), PresetItem::ShadowTransparent, transparent},
                   {tr("Transparent Ratio"), PresetItem::ShadowRatio, transparent}});
}

}  // namespace vindral
