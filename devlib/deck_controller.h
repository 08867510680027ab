#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "deck/dv_link.h"
#include "devlib/deck_status.h"

namespace vindral {

/// The deck thread, which alone sends AV/C frames: one command at a time for whoever asks, and in
/// between a poll of the deck's state ten times a second.
class DeckController {
public:
    DeckController(const Clock& clock, DvLink& link, DeckStatus& status, Standard standard);
    ~DeckController() { StopDeckThread(); }

    /// For whoever holds the stream lock. A command that was taken is still sent before the stop.
    void StartDeckThread();
    void StopDeckThread();
    bool IsRunning() const;

    /// Queues what the `DeckCommand` means now. False when it means nothing, or the thread is busy.
    bool Control(std::uint32_t index);
    /// Waits for the answer, and tries again while the thread is busy.
    bool RetryDeckCommand(avc::TransportMode mode);
    bool WaitDeckStable() const;

    /// Both bring the status's time code up to date: before returning, or at the next poll. The first
    /// waits for a busy thread, and gives up after a second without an answer.
    void RequestDeckTimecode();
    void RequestTimecodeAtNextPoll() { m_timecodeWanted = true; }

    void SetPolling(bool polling) { m_polling = polling; }

    // For the input's sound, which is noise while the deck changes mode.

    /// Whether the next frame should be silent; counts it off.
    bool TakeMutedFrame();
    /// True once after the deck has settled.
    bool TakeResync() { return m_resync.exchange(false); }

private:
    /// Shared, because a caller that has given up waiting is gone before the answer comes.
    struct Request {
        avc::Frame frame;
        bool done = false;
    };

    std::shared_ptr<const Request> Queue(const avc::Frame& frame);
    /// The same, for whoever holds the lock.
    std::shared_ptr<const Request> Take(const avc::Frame& frame);
    bool IsFree() const { return !m_request && !m_inPoll; }
    bool SendDeckCommand(const avc::Frame& frame);

    void Serve();
    void Poll();
    void Exchange(const avc::Frame& command);
    void TakeTransportState(const avc::Frame& response);

    const Clock& m_clock;
    DvLink& m_link;
    DeckStatus& m_status;
    const Standard m_standard;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_running = false;
    bool m_inPoll = false;
    std::shared_ptr<Request> m_request;

    std::atomic<bool> m_polling = true;
    std::atomic<bool> m_timecodeWanted = false;
    bool m_lastPollWasTimecode = false;
    std::atomic<int> m_mutedFrames = 0;
    std::atomic<bool> m_resync = false;

    std::jthread m_thread;
};

}  // namespace vindral
