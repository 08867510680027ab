#pragma once

#include "widgets/color_button.h"

namespace vindral {

/// The hatching that marks a value which the keyframe only inherits from its neighbours.
QBrush UnsetValueBrush(const QPalette& palette);

/// A colour button that can be hatched.
class CColorButton : public ColorButton {
public:
    using ColorButton::ColorButton;

    bool IsHatched() const { return m_hatch; }
    void SetHatch(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_hatch = false;
};

}  // namespace vindral
