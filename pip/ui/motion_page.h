#pragma once

#include "pip/ui/page.h"

namespace vindral {

class CPipSpeedGraph;

/// The page of the speed graph.
class CPipMotionPage : public CPipPage {
    Q_OBJECT

public:
    explicit CPipMotionPage(CPipModel& model);

    void Refresh() override;
    void AddTreeItems(CPresetTree& tree) const override;
    CPipSpeedGraph& Graph() const { return *m_graph; }

private:
    CPipSpeedGraph* m_graph;
};

}  // namespace vindral
