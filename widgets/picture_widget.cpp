#include "widgets/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "widgets/qt_conversions.h"

namespace vindral {

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(160, 120);
}

void PictureWidget::SetPicture(ConstPictureView picture) {
    const QSize size(kFrameWidth, picture.lines());
    if (m_image.size() != size || m_image.format() != QImage::Format_BGR888)
        m_image = QImage(size, QImage::Format_BGR888);
    ConvertToRgb(picture, {m_image.bits(), picture.standard});
    update();
}

void PictureWidget::SetPicture(ConstRgbView picture) { SetImage(AsQImage(picture)); }

void PictureWidget::SetImage(const QImage& image) {
    m_image = image.copy();
    update();
}

void PictureWidget::SetWide(bool wide) {
    if (std::exchange(m_wide, wide) != wide) update();
}

void PictureWidget::SetAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

QRect PictureWidget::PictureRect() const {
    const QSize shape = m_wide ? QSize(16, 9) : QSize(4, 3);
    return QStyle::alignedRect(Qt::LeftToRight, m_alignment, shape.scaled(size(), Qt::KeepAspectRatio),
                               rect());
}

std::optional<QPoint> PictureWidget::PixelUnder(QPoint point) const {
    const QRect area = PictureRect();
    if (m_image.isNull() || !area.contains(point)) return std::nullopt;
    const QPoint inside = point - area.topLeft();
    return QPoint(inside.x() * m_image.width() / area.width(), inside.y() * m_image.height() / area.height());
}

QSize PictureWidget::sizeHint() const { return {m_wide ? 426 : 320, 240}; }

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PictureRect(), m_image);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) { Pick(*event); }

void PictureWidget::mouseMoveEvent(QMouseEvent* event) { Pick(*event); }

void PictureWidget::Pick(const QMouseEvent& event) {
    if (!event.buttons().testFlag(Qt::LeftButton)) return;
    if (const std::optional<QPoint> pixel = PixelUnder(event.position().toPoint())) emit PixelPicked(*pixel);
}

}  // namespace vindral
