#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "deck/dv_link.h"
#include "devlib/deck_status.h"
#include "devlib/worker_thread.h"

namespace vindral {

/// The deck thread, which alone sends AV/C frames: one command at a time for whoever asks, and in
/// between a poll of the deck's state ten times a second.
class DeckController {
public:
    DeckController(const Clock& clock, DvLink& link, DeckStatus& status, Standard standard);
    ~DeckController() { StopDeckThread(); }

    /// For whoever holds the stream lock. False when the system has no thread to give, or the last
    /// thread is still stuck in the link.
    bool StartDeckThread();
    /// Drops a command that the thread has not yet taken. Waits up to three seconds for the thread to
    /// end; false when it is still in the link, where it is left to finish.
    bool StopDeckThread();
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
        bool taken = false;  ///< By the thread, which sends it.
        bool done = false;   ///< Sent, or dropped by a stop.
        bool sent = false;
    };

    std::shared_ptr<const Request> Queue(const avc::Frame& frame);
    /// The same, for whoever holds `m_mutex`.
    std::shared_ptr<const Request> QueueUnderLock(const avc::Frame& frame);
    bool IsFree() const { return !m_request && !m_inPoll; }
    bool SendDeckCommand(const avc::Frame& frame);

    bool StopThread();
    void Serve();
    void Poll();
    void Exchange(const avc::Frame& command);
    void TakeTransportState(const avc::Frame& response);

    const Clock& m_clock;
    DvLink& m_link;
    DeckStatus& m_status;
    const Standard m_standard;

    std::mutex m_startStop;  ///< Taken first.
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

    WorkerThread m_thread;  // Last: it is joined before the rest goes.
};

}  // namespace vindral
