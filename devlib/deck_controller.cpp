#include "devlib/deck_controller.h"

#include <utility>

#include "devlib/deck_tables.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 100ms;
constexpr auto kRetryInterval = 100ms;
constexpr int kTries = 10;
constexpr int kMuteSeconds = 5;

// On the wall clock: they guard against a link or a deck that hangs.
constexpr auto kAnswerLimit = 1s;
constexpr auto kSettlingLimit = 4s;
constexpr auto kStopLimit = 3s;

std::optional<std::uint32_t> TimecodeIn(const avc::Frame& response) {
    if (response.code() != avc::kStable || response.bcdTimecode() == kNoPackData) return std::nullopt;
    return response.bcdTimecode();
}

}  // namespace

DeckController::DeckController(const Clock& clock, DvLink& link, DeckStatus& status, Standard standard)
    : m_clock(clock), m_link(link), m_status(status), m_standard(standard) {}

bool DeckController::StartDeckThread() {
    const std::scoped_lock startStop(m_startStop);
    if (!StopThread()) return false;
    m_polling = true;
    m_mutedFrames = 0;
    const std::scoped_lock lock(m_mutex);
    m_running = m_thread.Start([this](const std::stop_token&) { Serve(); });
    return m_running;
}

bool DeckController::StopDeckThread() {
    const std::scoped_lock startStop(m_startStop);
    return StopThread();
}

bool DeckController::StopThread() {
    {
        const std::scoped_lock lock(m_mutex);
        m_running = false;
        if (m_request && !m_request->taken) m_request->done = true;
        m_request = nullptr;
        m_changed.notify_all();
    }
    return m_thread.Stop(kStopLimit);
}

bool DeckController::IsRunning() const {
    const std::scoped_lock lock(m_mutex);
    return m_running;
}

bool DeckController::Control(std::uint32_t index) {
    const DeckAction action = LookUpDeckAction(index, m_status.State());
    if (!action.mode) return action.known && IsRunning();
    return Queue(avc::ModeFrame(avc::kControl, *action.mode)) != nullptr;
}

bool DeckController::RetryDeckCommand(avc::TransportMode mode) {
    for (int attempt = 0; attempt < kTries && IsRunning(); ++attempt) {
        if (SendDeckCommand(avc::ModeFrame(avc::kControl, mode))) return true;
        // What keeps the thread busy takes no less time on a fast clock.
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, kRetryInterval, [this] { return IsFree(); });
    }
    return false;
}

bool DeckController::WaitDeckStable() const { return m_status.WaitUntilStable(kSettlingLimit); }

void DeckController::RequestDeckTimecode() {
    // A query that a busy thread refused would leave the caller with an old time code, which a
    // caller that counts equal readings takes for a tape that stands. So it waits its turn.
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, kAnswerLimit, [this] { return !m_running || IsFree(); });
    const auto request = QueueUnderLock(avc::kTimecodeQuery);
    if (request) m_changed.wait_for(lock, kAnswerLimit, [&] { return request->done; });
}

bool DeckController::TakeMutedFrame() {
    int frames = m_mutedFrames;
    while (frames > 0 && !m_mutedFrames.compare_exchange_weak(frames, frames - 1)) continue;
    return frames > 0;
}

/// Null when the thread is busy or not there.
std::shared_ptr<const DeckController::Request> DeckController::Queue(const avc::Frame& frame) {
    const std::scoped_lock lock(m_mutex);
    return QueueUnderLock(frame);
}

std::shared_ptr<const DeckController::Request> DeckController::QueueUnderLock(const avc::Frame& frame) {
    if (!m_running || !IsFree()) return nullptr;
    // At once, or the caller could take the old mode's stability for the new one's.
    if (frame.code() == avc::kControl) m_status.MarkUnstable();
    m_request = std::make_shared<Request>(frame);
    m_changed.notify_all();
    return m_request;
}

bool DeckController::SendDeckCommand(const avc::Frame& frame) {
    const auto request = Queue(frame);
    std::unique_lock lock(m_mutex);
    return request && m_changed.wait_for(lock, kAnswerLimit, [&] { return request->done; }) && request->sent;
}

void DeckController::Serve() {
    std::unique_lock lock(m_mutex);
    Clock::Time nextPoll = m_clock.Now() + kPollInterval;
    while (m_running) {
        m_clock.WaitUntil(m_changed, lock, nextPoll, [this] { return m_request || !m_running; });
        if (!m_running) break;
        if (const std::shared_ptr<Request> request = m_request) {
            request->taken = true;
            lock.unlock();
            Exchange(request->frame);
            lock.lock();
            request->done = request->sent = true;
            // A stop that gave up on this thread has let the request go already.
            if (m_request == request) m_request = nullptr;
            // Queries don't put the poll off, or a caller who keeps asking would never see a new state.
            if (request->frame.code() == avc::kControl) nextPoll = m_clock.Now() + kPollInterval;
        } else {
            m_inPoll = true;
            lock.unlock();
            if (m_polling) Poll();
            lock.lock();
            m_inPoll = false;
            nextPoll = m_clock.Now() + kPollInterval;
        }
        m_changed.notify_all();
    }
}

/// At most every other poll asks for the time code.
void DeckController::Poll() {
    m_lastPollWasTimecode = !m_lastPollWasTimecode && m_timecodeWanted.exchange(false);
    Exchange(m_lastPollWasTimecode ? avc::kTimecodeQuery : avc::kTransportStateQuery);
}

void DeckController::Exchange(const avc::Frame& command) {
    if (command.code() == avc::kControl) m_mutedFrames = kMuteSeconds * FramesPerSecond(m_standard);
    avc::Frame response = command;
    if (!m_link.MirelSendAVCCommand(response)) return;

    if (command == avc::kTimecodeQuery) {
        m_status.SetTimecode(TimecodeIn(response));
    } else if (command == avc::kTransportStateQuery) {
        TakeTransportState(response);
    } else if (response.code() == avc::kAccepted) {
        m_status.SetState(DecodeTransportState(command.mode()), false);
    }
}

void DeckController::TakeTransportState(const avc::Frame& response) {
    if (m_status.SetState(DecodeTransportState(response.mode()), response.code() == avc::kStable)) {
        m_mutedFrames = 0;
        m_resync = true;
    }
}

}  // namespace vindral
