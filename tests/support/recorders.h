#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/notification.h"
#include "platform/user_interface.h"

// The user and the owner window, as a test plays them.

namespace vindral::test {

/// How long a wait goes on with no sign of progress: long enough for a busy machine, under the
/// sanitizers too. Only a failing test waits it out.
inline constexpr std::chrono::seconds kPatience{60};
/// No wait lasts longer, however steadily what it watches moves: an engine that is stuck while its
/// device runs on fails too.
inline constexpr std::chrono::minutes kMostPatience{10};

/// A count that grows while something that a test waits for still works: the frames that a device
/// has captured, or that an engine has written.
using ProgressCount = std::function<std::int64_t()>;

/// While it lives, each change of its count gives every wait of the process, on any thread, its
/// patience again. A slow engine so passes, and a stuck one fails as soon as a quick one would.
class WatchedProgress {
public:
    explicit WatchedProgress(ProgressCount count);
    WatchedProgress(const WatchedProgress&) = delete;
    WatchedProgress& operator=(const WatchedProgress&) = delete;
    ~WatchedProgress();

private:
    int m_id;
};

/// The end of a wait that begins now, which moves on with every sign of progress.
class Deadline {
public:
    /// `own` is progress that only this wait looks for, beside what is watched.
    explicit Deadline(ProgressCount own = {});
    /// Whether patience has run out since the last progress; looks for progress first.
    bool Passed();

private:
    using Clock = std::chrono::steady_clock;

    std::vector<std::pair<int, std::int64_t>> Counts() const;

    ProgressCount m_own;
    std::vector<std::pair<int, std::int64_t>> m_counts;
    Clock::time_point m_last;
    Clock::time_point m_latest;
};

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
    /// Takes the oldest notification with this id, waiting for one, and returns its value. Every
    /// notification of another kind that comes meanwhile is progress, but for the device's ticks.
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
    std::atomic<std::int64_t> m_progress = 0;
};

}  // namespace vindral::test
