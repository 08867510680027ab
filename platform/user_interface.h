#pragma once

#include <string>

namespace vindral {

enum class MessageKind { Information, Warning, Error };

enum class Key { Escape, Shift, Control, Alt, Left, Right, Space };

/// The person at the keyboard, as code without windows reaches them. Any thread may call.
///
/// This base serves programs without windows: messages go to standard error, questions are
/// answered with no, and no key is ever down. The editor installs one that uses Qt.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    /// Returns when the message has been dismissed. An empty caption is the program's name.
    virtual void ShowMessage(const std::string& text, MessageKind kind, const std::string& caption);
    virtual bool AskYesNo(const std::string& question, const std::string& caption);
    virtual void Beep() {}

    /// Calls nest; see `WaitCursor`.
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}

    virtual bool IsKeyDown(Key) const { return false; }
    /// Whether one of the program's windows has the keyboard.
    virtual bool IsActive() const { return true; }

    /// On the windows' thread, handles what is queued: painting, notifications, other threads'
    /// messages and key state, but no commands. That thread calls it whenever it works or waits for
    /// long. On other threads it does nothing.
    virtual void ProcessEvents() {}
};

UserInterface& Ui();

/// Makes `ui` what `Ui()` returns for as long as this object lives.
class ScopedUserInterface {
public:
    explicit ScopedUserInterface(UserInterface& ui);
    ScopedUserInterface(const ScopedUserInterface&) = delete;
    ScopedUserInterface& operator=(const ScopedUserInterface&) = delete;
    ~ScopedUserInterface();

private:
    UserInterface* m_previous;
};

inline void ShowMessage(const std::string& text, MessageKind kind = MessageKind::Information,
                        const std::string& caption = {}) {
    Ui().ShowMessage(text, kind, caption);
}

/// Shows the wait cursor for as long as it lives.
class WaitCursor {
public:
    WaitCursor() { Ui().BeginWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { Ui().EndWaitCursor(); }
};

}  // namespace vindral
