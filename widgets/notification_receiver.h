#pragma once

#include <QObject>
#include <functional>

#include "platform/notification.h"

class QWidget;

namespace vindral {

/// Lets a window receive notifications from any thread, as queued calls on its own.
///
/// Ticks that pile up while the window is busy arrive as one. Once the receiver is destroyed, what
/// is posted to its handle is dropped.
class NotificationReceiver : public QObject {
public:
    using Handler = std::function<void(Notification id, int value)>;

    NotificationReceiver(QWidget& window, Handler handler);
    ~NotificationReceiver() override;

    /// What to hand to an engine or a library.
    WindowHandle Handle() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Target;

    QWidget& m_window;
    Handler m_handler;
    std::shared_ptr<Target> m_target;
};

}  // namespace vindral
