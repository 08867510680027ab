#include "pip/ui/canvas_ctrl.h"

#include <QApplication>
#include <QMouseEvent>

#include <cstdlib>
#include <utility>

namespace vindral {
namespace {

Point PointOf(const QMouseEvent& event) { return {event.pos().x(), event.pos().y()}; }

bool IsBeyondDragThreshold(Point from, Point to) {
    // The system's distance is the side of a square around the press.
    const int threshold = QApplication::startDragDistance() / 2;
    return std::abs(to.x - from.x) > threshold || std::abs(to.y - from.y) > threshold;
}

}  // namespace

CCanvasCtrl::CCanvasCtrl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_clickTimer.setSingleShot(true);
    connect(&m_clickTimer, &QTimer::timeout, this, [this] { OnClick(m_clickKeys); });
}

void CCanvasCtrl::BeginCapture() {
    m_capturing = true;
    OnBeginDrag();
}

void CCanvasCtrl::CancelCapture() {
    if (std::exchange(m_capturing, false)) {
        m_pressed = false;
        OnCancelDrag();
    }
}

void CCanvasCtrl::OffsetDragStart(int dx, int dy) { m_start = {m_start.x + dx, m_start.y + dy}; }

void CCanvasCtrl::RepeatDrag() {
    if (m_capturing && m_moved) OnDrag(m_lastPoint);
}

void CCanvasCtrl::mousePressEvent(QMouseEvent* event) {
    if (m_capturing) {
        CancelCapture();
        return;
    }
    if (event->button() == Qt::LeftButton) m_clickTimer.stop();
    m_pressed = true;
    m_moved = false;
    m_start = m_lastPoint = PointOf(*event);
    m_sincePress.start();
    OnPress(event->button(), event->modifiers(), m_start);
}

void CCanvasCtrl::mouseMoveEvent(QMouseEvent* event) {
    m_lastPoint = PointOf(*event);
    if (m_pressed && IsBeyondDragThreshold(m_start, m_lastPoint)) m_moved = true;
    if (m_capturing) {
        RepeatDrag();
    } else {
        OnHover(m_lastPoint);
    }
}

void CCanvasCtrl::mouseReleaseEvent(QMouseEvent* event) {
    if (!std::exchange(m_pressed, false)) return;
    if (!m_moved && event->button() == Qt::LeftButton) {
        m_clickKeys = event->modifiers();
        const qint64 delay =
            std::max<qint64>(QApplication::doubleClickInterval() - m_sincePress.elapsed(), 0);
        m_clickTimer.start(static_cast<int>(delay));
    }
    if (!m_moved) {
        CancelCapture();
    } else if (std::exchange(m_capturing, false)) {
        OnEndDrag();
    }
}

void CCanvasCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_clickTimer.stop();
}

void CCanvasCtrl::keyPressEvent(QKeyEvent* event) {
    if (m_capturing && event->key() == Qt::Key_Escape) {
        CancelCapture();
    } else {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace vindral
