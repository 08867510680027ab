#pragma once

#include <QObject>
#include <atomic>
#include <functional>

#include "editor/shell/event_pump.h"
#include "editor/shell/key_state.h"
#include "platform/user_interface.h"

namespace vindral {

/// Lets the engines and libraries reach the user through Qt. Make it on the windows' thread.
class QtUserInterface : public UserInterface {
public:
    void ShowMessage(const std::string& text, MessageKind kind, const std::string& caption) override;
    bool AskYesNo(const std::string& question, const std::string& caption) override;
    void Beep() override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    bool IsKeyDown(Key key) const override { return m_keys.IsDown(key); }
    bool IsActive() const override { return m_keys.IsApplicationActive(); }
    void ProcessEvents() override;

    /// From now on messages go to standard error, and questions are answered with no.
    void StopAsking() { m_isAttended = false; }

private:
    bool IsWindowsThread() const;
    void RunOnWindowsThread(const std::function<void()>& work);

    // The filter that is installed last sees an event first, and key state must see what the pump holds.
    EventPump m_pump;
    KeyState m_keys;
    std::atomic<bool> m_isAttended = true;
};

}  // namespace vindral
