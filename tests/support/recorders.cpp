#include "tests/support/recorders.h"

#include <algorithm>
#include <thread>

namespace vindral::test {
namespace {

unsigned BitOf(Key key) { return 1U << static_cast<unsigned>(key); }

/// How often a waiting window looks for progress.
constexpr std::chrono::milliseconds kLook{20};

struct Watched {
    int id;
    ProgressCount count;
};

/// The counts are asked under the lock, so that none is asked once its owner has gone.
std::mutex g_watchedMutex;
std::vector<Watched> g_watched;
int g_nextId = 0;

}  // namespace

WatchedProgress::WatchedProgress(ProgressCount count) {
    const std::scoped_lock lock(g_watchedMutex);
    m_id = g_nextId++;
    g_watched.push_back({m_id, std::move(count)});
}

WatchedProgress::~WatchedProgress() {
    const std::scoped_lock lock(g_watchedMutex);
    std::erase_if(g_watched, [&](const Watched& watched) { return watched.id == m_id; });
}

Deadline::Deadline(ProgressCount own)
    : m_own(std::move(own)), m_counts(Counts()), m_last(Clock::now()), m_latest(m_last + kMostPatience) {}

// A count that comes or goes is a sign of progress too: a wait has moved on to its next stage.
bool Deadline::Passed() {
    const Clock::time_point now = Clock::now();
    if (std::vector<std::pair<int, std::int64_t>> counts = Counts(); counts != m_counts) {
        m_counts = std::move(counts);
        m_last = now;
    }
    return now > m_last + kPatience || now > m_latest;
}

std::vector<std::pair<int, std::int64_t>> Deadline::Counts() const {
    std::vector<std::pair<int, std::int64_t>> counts;
    if (m_own) counts.emplace_back(-1, m_own());
    const std::scoped_lock lock(g_watchedMutex);
    for (const Watched& watched : g_watched) counts.emplace_back(watched.id, watched.count());
    return counts;
}

bool Eventually(const std::function<bool()>& done) {
    Deadline deadline;
    while (!done()) {
        if (deadline.Passed()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<std::string> RecordingUi::Messages() const {
    const std::scoped_lock lock(m_mutex);
    return m_messages;
}

bool RecordingUi::Showed(std::string_view text) const {
    return std::ranges::any_of(
        Messages(), [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

void RecordingUi::SetKey(Key key, bool down) {
    if (down) {
        m_keys |= BitOf(key);
    } else {
        m_keys &= ~BitOf(key);
    }
}

bool RecordingUi::IsKeyDown(Key key) const { return (m_keys & BitOf(key)) != 0; }

void RecordingUi::ShowMessage(const std::string& text, MessageKind, const std::string&) {
    const std::scoped_lock lock(m_mutex);
    m_messages.push_back(text);
}

bool RecordingUi::AskYesNo(const std::string& question, const std::string& caption) {
    ShowMessage(question, MessageKind::Warning, caption);
    return m_answer;
}

std::optional<int> RecordingWindow::WaitFor(Notification id) {
    Deadline deadline([this] { return m_progress.load(); });
    const auto oldest = [&] { return std::ranges::find(m_posted, id, &Posted::id); };
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            if (m_arrived.wait_for(lock, kLook, [&] { return oldest() != m_posted.end(); })) {
                const int value = oldest()->value;
                m_posted.erase(oldest());
                return value;
            }
        }
        // Not under the lock: a watched count may ask this window.
        if (deadline.Passed()) return std::nullopt;
    }
}

int RecordingWindow::Count(Notification id) const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(std::ranges::count(m_posted, id, &Posted::id));
}

// The device's frame clock ticks whether anything gets on or not.
void RecordingWindow::Post(Notification id, int value) {
    if (id != ID_ENGINE_TICK) ++m_progress;
    const std::scoped_lock lock(m_mutex);
    m_posted.push_back({id, value});
    m_arrived.notify_all();
}

}  // namespace vindral::test
