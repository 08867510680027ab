#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "platform/geometry.h"

namespace vindral {

/// A widget that tells drags from clicks. A click is reported only once it is clear that no double click
/// follows; Esc or a second button cancels a drag. Points are in the widget's pixels.
class CCanvasCtrl : public QWidget {
public:
    explicit CCanvasCtrl(QWidget* parent);

protected:
    /// A button went down. Call `BeginCapture` to make a drag of it.
    virtual void OnPress(Qt::MouseButton button, Qt::KeyboardModifiers keys, Point point) = 0;
    /// The mouse moved outside a drag.
    virtual void OnHover(Point point) = 0;
    virtual void OnBeginDrag() = 0;
    virtual void OnDrag(Point point) = 0;
    virtual void OnEndDrag() = 0;
    /// Also ends a capture in which the mouse never moved.
    virtual void OnCancelDrag() = 0;
    virtual void OnClick(Qt::KeyboardModifiers keys) = 0;

    void BeginCapture();
    void CancelCapture();
    bool IsCapturing() const { return m_capturing; }
    Point DragStart() const { return m_start; }
    void OffsetDragStart(int dx, int dy);
    /// Reports the drag again where the mouse rests.
    void RepeatDrag();
    /// Where the mouse was last seen.
    Point LastPoint() const { return m_lastPoint; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_pressed = false;
    bool m_moved = false;
    bool m_capturing = false;
    Point m_start;
    Point m_lastPoint;
    QElapsedTimer m_sincePress;
    QTimer m_clickTimer;
    Qt::KeyboardModifiers m_clickKeys;
};

}  // namespace vindral
