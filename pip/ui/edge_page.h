#pragma once

#include "pip/ui/page.h"

namespace vindral {

/// The edge of the current keyframe.
class CPipEdgePage : public CPipPage {
    Q_OBJECT

public:
    explicit CPipEdgePage(CPipModel& model);

    void Refresh() override;
    void AddTreeItems(CPresetTree& tree) const override;
    void ToggleEnable();

private:
    QCheckBox* m_enable;
    QWidget* m_details;
    CNumberEdit* m_width;
    CColorButton* m_color;
};

}  // namespace vindral
