#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "dv/picture.h"

namespace vindral {

/// Shows a video picture in its true shape, as large as fits, on black.
class PictureWidget : public QWidget {
    Q_OBJECT

public:
    explicit PictureWidget(QWidget* parent = nullptr);

    /// All three keep a copy.
    void SetPicture(ConstPictureView picture);
    void SetPicture(ConstRgbView picture);
    void SetImage(const QImage& image);
    void Clear() { SetImage({}); }
    const QImage& Image() const { return m_image; }

    /// 16:9 instead of 4:3.
    void SetWide(bool wide);
    bool IsWide() const { return m_wide; }

    /// Where the picture goes when there is room to spare; at first in the centre.
    void SetAlignment(Qt::Alignment alignment);
    /// Where the picture lies in the widget.
    QRect PictureRect() const;
    /// The picture's pixel under a point of the widget.
    std::optional<QPoint> PixelUnder(QPoint point) const;

    QSize sizeHint() const override;

signals:
    /// The left button was pressed or dragged over this pixel of the picture.
    void PixelPicked(QPoint pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Pick(const QMouseEvent& event);

    QImage m_image;
    bool m_wide = false;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

}  // namespace vindral
