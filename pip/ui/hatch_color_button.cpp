#include "pip/ui/hatch_color_button.h"

#include <QPainter>

namespace vindral {

QBrush UnsetValueBrush(const QPalette& palette) {
    return {palette.color(QPalette::Midlight), Qt::DiagCrossPattern};
}

void CColorButton::SetHatch(bool on) {
    m_hatch = on;
    update();
}

void CColorButton::paintEvent(QPaintEvent* event) {
    ColorButton::paintEvent(event);
    if (m_hatch) QPainter(this).fillRect(rect().adjusted(2, 2, -2, -2), UnsetValueBrush(palette()));
}

}  // namespace vindral
