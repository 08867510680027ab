#include "pip/ui/motion_page.h"

#include <QVBoxLayout>

#include "pip/ui/preset_tree.h"
#include "pip/ui/speed_graph.h"

namespace vindral {

CPipMotionPage::CPipMotionPage(CPipModel& model)
    : CPipPage(model, tr("Motion Keyframe")), m_graph(new CPipSpeedGraph(model, this)) {
    (new QVBoxLayout(this))->addWidget(m_graph);
    connect(m_graph, &CPipSpeedGraph::CurveChanged, this, &CPipPage::Edited);
}

void CPipMotionPage::Refresh() { m_graph->update(); }

void CPipMotionPage::AddTreeItems(CPresetTree& tree) const {
    tree.AddItem({tr("Motion Keyframe", "in a preset"), PresetItem::SpeedCurve, false});
}

}  // namespace vindral
