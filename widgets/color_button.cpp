#include "widgets/color_button.h"

#include <QColorDialog>
#include <QPainter>

namespace vindral {

ColorButton::ColorButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &ColorButton::Choose);
}

void ColorButton::SetColor(const QColor& color) {
    m_color = color;
    update();
}

QSize ColorButton::sizeHint() const {
    const int height = QPushButton::sizeHint().height();
    return {height * 3 / 2, height};
}

void ColorButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    constexpr int kMargin = 5;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(isEnabled() ? m_color : palette().color(QPalette::Window));
    painter.drawRect(rect().adjusted(kMargin, kMargin, -kMargin - 1, -kMargin - 1));
}

void ColorButton::Choose() {
    const QColor chosen = QColorDialog::getColor(m_color, this);
    if (!chosen.isValid()) return;
    SetColor(chosen);
    emit ColorChosen(chosen);
}

}  // namespace vindral
