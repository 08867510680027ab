#pragma once

#include "pip/ui/page.h"

namespace vindral {

/// Position, size and transparency of the current keyframe.
class CPipPositionPage : public CPipPage {
    Q_OBJECT

public:
    explicit CPipPositionPage(CPipModel& model);

    void Refresh() override;
    void AddTreeItems(CPresetTree& tree) const override;

private:
    CNumberEdit* m_left;
    CNumberEdit* m_top;
    CNumberEdit* m_width;
    CNumberEdit* m_height;
    QCheckBox* m_fixAspect;
    QCheckBox* m_transparent;
    CNumberEdit* m_ratio;
};

}  // namespace vindral
