#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/notification.h"
#include "platform/user_interface.h"

// The user and the owner window, as a test plays them.

namespace vindral::test {

/// Long enough for a busy machine; only a failing test waits it out.
inline constexpr std::chrono::seconds kPatience{60};

/// Waits until `done()`, which it asks every millisecond. False when patience runs out.
bool Eventually(const std::function<bool()>& done);

/// Is `Ui()` while it lives: keeps the messages and holds keys down.
class RecordingUi : public UserInterface {
public:
    std::vector<std::string> Messages() const;
    /// Whether a message so far contains the text.
    bool Showed(std::string_view text) const;
    int Beeps() const { return m_beeps; }

    void SetKey(Key key, bool down);
    void SetAnswer(bool yes) { m_answer = yes; }

    void ShowMessage(const std::string& text, MessageKind, const std::string&) override;
    bool AskYesNo(const std::string& question, const std::string&) override;
    void Beep() override { ++m_beeps; }
    bool IsKeyDown(Key key) const override;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_messages;
    std::atomic<int> m_beeps = 0;
    std::atomic<unsigned> m_keys = 0;
    std::atomic<bool> m_answer = false;
    ScopedUserInterface m_installed{*this};
};

/// An owner window that keeps what is posted to it. Make it with `std::make_shared`.
class RecordingWindow : public NotificationTarget {
public:
    /// Takes the oldest notification with this id, waiting for one, and returns its value.
    std::optional<int> WaitFor(Notification id);
    /// How many with this id have come and not been taken.
    int Count(Notification id) const;

    void Post(Notification id, int value) override;
    bool IsActive() const override { return true; }

private:
    struct Posted {
        Notification id;
        int value;
    };

    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<Posted> m_posted;
};

}  // namespace vindral::test
