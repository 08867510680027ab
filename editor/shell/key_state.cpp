#include "editor/shell/key_state.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <optional>

namespace vindral {
namespace {

std::optional<Key> KeyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Shift: return Key::Shift;
    case Qt::Key_Control: return Key::Control;
    case Qt::Key_Alt: return Key::Alt;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Space: return Key::Space;
    default: return std::nullopt;
    }
}

}  // namespace

KeyState::KeyState() {
    qGuiApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { m_active = state == Qt::ApplicationActive; });
    // The release of a key that closed a dialog, or left the program, may never arrive.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { m_keys = 0; });
}

bool KeyState::eventFilter(QObject*, QEvent* event) {
    if (!event->spontaneous()) return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:  // All that is seen of a key press that a shortcut takes.
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& keyEvent = *static_cast<QKeyEvent*>(event);
        if (keyEvent.isAutoRepeat()) break;
        SetModifiers(keyEvent.modifiers());
        if (const std::optional<Key> key = KeyOf(keyEvent)) Set(*key, event->type() != QEvent::KeyRelease);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: SetModifiers(static_cast<QMouseEvent*>(event)->modifiers()); break;
    default: break;
    }
    return false;
}

void KeyState::Set(Key key, bool down) { down ? m_keys |= BitOf(key) : m_keys &= ~BitOf(key); }

void KeyState::SetModifiers(Qt::KeyboardModifiers modifiers) {
    Set(Key::Shift, modifiers.testFlag(Qt::ShiftModifier));
    Set(Key::Control, modifiers.testFlag(Qt::ControlModifier));
    Set(Key::Alt, modifiers.testFlag(Qt::AltModifier));
}

}  // namespace vindral
