#pragma once

#include "pip/ui/page.h"

namespace vindral {

/// The shadow of the current keyframe.
class CPipShadowPage : public CPipPage {
    Q_OBJECT

public:
    explicit CPipShadowPage(CPipModel& model);

    void Refresh() override;
    void AddTreeItems(CPresetTree& tree) const override;
    void ToggleEnable();

private:
    QCheckBox* m_enable;
    QWidget* m_details;
    CNumberEdit* m_left;
    CNumberEdit* m_top;
    CColorButton* m_color;
    QCheckBox* m_transparent;
    CNumberEdit* m_ratio;
};

}  // namespace vindral
