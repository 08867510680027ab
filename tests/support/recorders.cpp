#include "tests/support/recorders.h"

#include <algorithm>
#include <thread>

namespace vindral::test {
namespace {

unsigned BitOf(Key key) { return 1U << static_cast<unsigned>(key); }

}  // namespace

bool Eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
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
    std::unique_lock lock(m_mutex);
    const auto oldest = [&] { return std::ranges::find(m_posted, id, &Posted::id); };
    if (!m_arrived.wait_for(lock, kPatience, [&] { return oldest() != m_posted.end(); })) return std::nullopt;
    const int value = oldest()->value;
    m_posted.erase(oldest());
    return value;
}

int RecordingWindow::Count(Notification id) const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(std::ranges::count(m_posted, id, &Posted::id));
}

void RecordingWindow::Post(Notification id, int value) {
    const std::scoped_lock lock(m_mutex);
    m_posted.push_back({id, value});
    m_arrived.notify_all();
}

}  // namespace vindral::test
