#pragma once

#include <QObject>
#include <atomic>

#include "platform/user_interface.h"

namespace vindral {

/// Follows the application's input events, so that any thread can ask which keys are down.
class KeyState : public QObject {
public:
    KeyState();

    bool IsDown(Key key) const { return (m_keys & BitOf(key)) != 0; }
    bool IsApplicationActive() const { return m_active; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr unsigned BitOf(Key key) { return 1U << static_cast<int>(key); }

    void Set(Key key, bool down);
    void SetModifiers(Qt::KeyboardModifiers modifiers);

    std::atomic<unsigned> m_keys = 0;
    std::atomic<bool> m_active = true;
};

}  // namespace vindral
