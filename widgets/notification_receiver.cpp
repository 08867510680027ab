#include "widgets/notification_receiver.h"

#include <QEvent>
#include <QWidget>
#include <atomic>
#include <mutex>

namespace vindral {

class NotificationReceiver::Target : public NotificationTarget {
public:
    explicit Target(NotificationReceiver& receiver) : m_receiver(&receiver) {}

    void Post(Notification id, int value) override {
        const std::scoped_lock lock(m_mutex);
        if (!m_receiver || (id == ID_ENGINE_TICK && m_tickQueued.exchange(true))) return;
        // Qt drops the call when the receiver is destroyed before its turn.
        const auto deliver = [this, receiver = m_receiver, id, value] {
            if (id == ID_ENGINE_TICK) m_tickQueued = false;
            receiver->m_handler(id, value);
        };
        QMetaObject::invokeMethod(m_receiver, deliver, Qt::QueuedConnection);
    }

    bool IsActive() const override { return m_active; }
    void SetActive(bool active) { m_active = active; }

    void Disconnect() {
        const std::scoped_lock lock(m_mutex);
        m_receiver = nullptr;
        m_active = false;
    }

private:
    std::mutex m_mutex;
    NotificationReceiver* m_receiver;
    std::atomic<bool> m_tickQueued = false;
    std::atomic<bool> m_active = false;
};

NotificationReceiver::NotificationReceiver(QWidget& window, Handler handler)
    : m_window(window), m_handler(std::move(handler)), m_target(std::make_shared<Target>(*this)) {
    m_target->SetActive(window.isActiveWindow());
    window.installEventFilter(this);
}

NotificationReceiver::~NotificationReceiver() { m_target->Disconnect(); }

WindowHandle NotificationReceiver::Handle() const { return m_target; }

bool NotificationReceiver::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        m_target->SetActive(m_window.isActiveWindow());
    }
    return false;
}

}  // namespace vindral
