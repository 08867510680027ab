#pragma once

#include <QColor>
#include <QPushButton>

namespace vindral {

/// A button that shows a colour and, when pressed, lets the user choose another.
class ColorButton : public QPushButton {
    Q_OBJECT

public:
    explicit ColorButton(QWidget* parent = nullptr);

    QColor Color() const { return m_color; }
    /// Emits nothing.
    void SetColor(const QColor& color);

    QSize sizeHint() const override;

signals:
    void ColorChosen(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Choose();

    QColor m_color = Qt::black;
};

}  // namespace vindral
