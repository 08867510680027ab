#include "editor/shell/event_pump.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QThread>

#include "platform/scoped_value.h"

namespace vindral {
namespace {

bool g_isRunning = false;

enum class Treatment { Deliver, Hold, Drop };

/// Input is caught at its window, before any widget has seen it; a shortcut at its action.
Treatment TreatmentOf(const QObject& receiver, QEvent& event, bool dropKeys) {
    if (event.type() == QEvent::Shortcut) return dropKeys ? Treatment::Drop : Treatment::Hold;
    if (!receiver.isWindowType()) return Treatment::Deliver;
    switch (event.type()) {
    case QEvent::KeyPress:
        return dropKeys || static_cast<QKeyEvent&>(event).isAutoRepeat() ? Treatment::Drop : Treatment::Hold;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Close: return Treatment::Hold;
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop: return Treatment::Drop;
    default: return Treatment::Deliver;
    }
}

}  // namespace

EventPump::EventPump() { qApp->installEventFilter(this); }

void EventPump::Run(bool dropKeys) {
    {
        const ScopedValue running(g_isRunning, true);
        const ScopedValue level(m_loopLevel, thread()->loopLevel());
        const ScopedValue dropping(m_dropKeys, dropKeys);
        QCoreApplication::processEvents();
    }
    for (HeldEvent& held : std::exchange(m_held, {})) {
        if (held.receiver) QCoreApplication::postEvent(held.receiver, held.event.release());
    }
}

bool EventPump::IsRunning() { return g_isRunning; }

bool EventPump::eventFilter(QObject* watched, QEvent* event) {
    if (!m_loopLevel || *m_loopLevel != thread()->loopLevel()) return false;
    const Treatment treatment = TreatmentOf(*watched, *event, m_dropKeys);
    if (treatment == Treatment::Deliver) return false;
    if (treatment == Treatment::Hold) m_held.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
    // A window whose close event stays accepted counts as closed.
    if (event->type() == QEvent::Close) event->ignore();
    return true;
}

}  // namespace vindral
