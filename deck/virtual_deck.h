#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>

#include "deck/dv_link.h"
#include "deck/frame_queues.h"
#include "deck/recording_schedule.h"
#include "deck/tape_transport.h"
#include "platform/clock.h"

namespace vindral {

/// A DV deck in software, at the far end of its own link.
///
/// It keeps its mode and its place on the tape from one open to the next. Unlike a deck with real
/// reels it can wait: for a reader that is slow, or for a writer that is late in a timed recording.
/// So no frame is dropped on the way in, or doubled on the way to the tape.
class VirtualDeck : public DvLink {
public:
    VirtualDeck(const Clock& clock, std::unique_ptr<Tape> tape);
    ~VirtualDeck() override;

    /// Changes the tape, and stops at its start.
    [[nodiscard]] std::error_code InsertTape(std::unique_ptr<Tape> tape);
    int TapeFrames() const;
    bool IsTapeWritable() const;

    /// Fails for a tape of the other standard.
    bool Open(Standard standard) override;
    bool Close() override;
    bool MirelSendAVCCommand(avc::Frame& frame) override;
    bool SetStreamRunning(bool running) override;

    bool PrepareInput() override;
    bool RunInput() override;
    bool PauseInput() override;
    bool StopInput() override;
    int WaitForInputFrames(int known, std::stop_token stop) override;
    ConstByteSpan InputFrame(int number) override;
    void ReleaseInputFrame(int number) override;

    bool StartOutput() override;
    bool StopOutput() override;
    ByteSpan OutputBuffer(int number) override;
    bool CommitOutput(int end) override;
    int OutputPosition() override;
    bool StartTimedRecording(TimedRecording recording) override;
    bool AbortTimedRecording() override;

private:
    using Lock = std::unique_lock<std::mutex>;

    avc::Frame Respond(const avc::Frame& command);
    avc::Frame TimecodeResponse();
    bool SetInputRunning(bool running);

    void Run(Clock::Duration period, const std::stop_token& stop);
    bool IsAtRest() const;
    bool WaitWhileAtRest(const std::stop_token& stop);
    /// For every change that can end a rest.
    void WakeIfNeeded();

    void Tick();
    bool TapeWaitsForReader() const;
    void PlayOnePeriod();
    void SendOnePeriod();
    void RunDueRoutines(Lock& lock);
    void WaitForRoutine(Lock& lock);

    const Clock& m_clock;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::condition_variable_any m_woken;

    TapeTransport m_transport;
    std::optional<Standard> m_standard;  ///< While open.
    bool m_streamRunning = false;

    std::optional<InputQueue> m_input;
    bool m_firstFrameUnread = false;  ///< The first of a new mode.

    std::optional<OutputQueue> m_output;
    std::optional<RecordingSchedule> m_schedule;
    bool m_inRoutine = false;

    std::jthread m_thread;
};

}  // namespace vindral
