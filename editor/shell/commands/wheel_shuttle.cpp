#include "editor/shell/commands/wheel_shuttle.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include "editor/engine/mlt_avi.h"
#include "editor/shell/cutdeck_view.h"
#include "editor/shell/preview_wnd.h"
#include "editor/timeline/timeline_wnd.h"

namespace vindral {

WheelShuttle::WheelShuttle(CCutdeckView& view) : m_view(view) { qApp->installEventFilter(this); }

bool WheelShuttle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    auto& wheel = *static_cast<QWheelEvent*>(event);
    if (!Takes(qobject_cast<QWidget*>(watched), wheel)) return false;
    wheel.accept();
    Turn(wheel.angleDelta().y());
    return true;
}

bool WheelShuttle::Takes(const QWidget* over, const QWheelEvent& wheel) const {
    if (wheel.modifiers() != Qt::NoModifier || !m_view.CanPlay()) return false;
    return m_view.Engine().IsShuttleActive() ? m_view.isAncestorOf(over) : over == &m_view.Preview();
}

void WheelShuttle::Turn(int angle) {
    m_angle += angle;
    const int speeds = -m_angle / QWheelEvent::DefaultDeltasPerStep;
    m_angle %= QWheelEvent::DefaultDeltasPerStep;
    if (speeds == 0) return;

    if (m_view.Engine().IsShuttleActive()) {
        m_view.Engine().ChangeShuttleSpeed(speeds);
    } else {
        m_view.ShuttleAt(speeds);
    }
}

}  // namespace vindral
