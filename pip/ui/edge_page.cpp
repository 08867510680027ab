#include "pip/ui/edge_page.h"

#include <QCheckBox>
#include <QGridLayout>

#include "pip/ui/hatch_color_button.h"
#include "pip/ui/preset_tree.h"

namespace vindral {

CPipEdgePage::CPipEdgePage(CPipModel& model)
    : CPipPage(model, tr("Edge")),
      m_enable(NewCheckBox("edgeEnable", tr("&Enable Ctrl+E"), &CPipModel::SetEdgeEnable)),
      m_details(new QWidget(this)),
      m_width(NewNumber("edgeWidth", kCounts, &CPipModel::SetEdgeWidth)),
      m_color(NewColorButton("edgeColor", &CPipModel::SetEdgeColor)) {
    auto* details = new QGridLayout(m_details);
    AddRow(*details, tr(" &Width :"), m_width);
    AddRow(*details, tr("&Color :"), m_color);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_enable, 0, 0);
    grid->addWidget(m_details, 1, 0);
    FinishLayout(*grid, {m_enable, m_width, m_color});
}

void CPipEdgePage::ToggleEnable() { m_enable->click(); }

void CPipEdgePage::Refresh() {
    const PipKeyframe& keyframe = Model().CurrentKeyframe();
    const bool enabled = keyframe.edgeEnable.value;
    Show(m_enable, enabled, !keyframe.edgeEnable.keyed);
    Show(m_width, keyframe.edgeWidth.value, enabled && !keyframe.edgeWidth.keyed);
    Show(m_color, keyframe.edgeColor.value, enabled && !keyframe.edgeColor.keyed);
    m_details->setEnabled(enabled);
}

void CPipEdgePage::AddTreeItems(CPresetTree& tree) const {
    const bool enabled = Model().CurrentKeyframe().edgeEnable.value;
    tree.AddGroup(windowTitle(), enabled,
                  {{tr("Enable"), PresetItem::EdgeEnable, enabled},
                   {tr("Width"), PresetItem::EdgeWidth, enabled},
                   {tr("Color"), PresetItem::EdgeColor, enabled}});
}

}  // namespace vindral
