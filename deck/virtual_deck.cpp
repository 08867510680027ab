#include "deck/virtual_deck.h"

#include <system_error>

#include "deck/tape_file.h"
#include "dv/subcode.h"

namespace vindral {

VirtualDeck::VirtualDeck(const Clock& clock, std::unique_ptr<Tape> tape)
    : m_clock(clock), m_transport(std::move(tape)) {}

VirtualDeck::~VirtualDeck() { VirtualDeck::Close(); }

std::error_code VirtualDeck::InsertTape(std::unique_ptr<Tape> tape) {
    const Lock lock(m_mutex);
    if (m_schedule || m_transport.isRecording()) return MakeError(TapeError::DeckIsRecording);
    if (m_standard && !tape->Suits(*m_standard)) return MakeError(TapeError::OtherStandard);
    m_transport = TapeTransport(std::move(tape));
    return {};
}

int VirtualDeck::TapeFrames() const {
    const Lock lock(m_mutex);
    return m_transport.tape().FrameCount();
}

bool VirtualDeck::IsTapeWritable() const {
    const Lock lock(m_mutex);
    return m_transport.tape().IsWritable();
}

bool VirtualDeck::Open(Standard standard) {
    const Lock lock(m_mutex);
    if (m_standard || !m_transport.tape().Suits(standard)) return false;
    try {
        m_thread =
            std::jthread([this, standard](const std::stop_token& stop) { Run(PlayingTime(standard), stop); });
    } catch (const std::system_error&) {
        return false;  // The system has no thread to give.
    }
    m_standard = standard;
    m_transport.Reload();
    return true;
}

bool VirtualDeck::Close() {
    m_thread = {};
    StopInput();
    StopOutput();
    const Lock lock(m_mutex);
    m_standard.reset();
    return true;
}

bool VirtualDeck::SetStreamRunning(bool running) {
    const Lock lock(m_mutex);
    if (!m_input && !m_output) return false;
    m_streamRunning = running;
    return true;
}

// ---- Commands

bool VirtualDeck::MirelSendAVCCommand(avc::Frame& frame) {
    const Lock lock(m_mutex);
    if (!m_standard) return false;
    frame = Respond(frame);
    WakeIfNeeded();
    return true;
}

avc::Frame VirtualDeck::Respond(const avc::Frame& command) {
    if (command == avc::kTimecodeQuery) return TimecodeResponse();
    if (command == avc::kTransportStateQuery) {
        const bool stable = m_transport.isStable() && !m_firstFrameUnread;
        return avc::ModeFrame(stable ? avc::kStable : avc::kInTransition, m_transport.mode());
    }
    if (command == avc::ModeFrame(avc::kControl, command.mode()))
        return command.withCode(m_transport.Control(command.mode()));
    return command.withCode(avc::kNotImplemented);
}

avc::Frame VirtualDeck::TimecodeResponse() {
    const ConstByteSpan frame = m_transport.FrameUnderHead();
    const auto recorded = frame.empty() ? std::nullopt : ReadFrameTimecode(frame, *m_standard);
    if (!recorded) return avc::kTimecodeQuery.withCode(avc::kRejected);
    return avc::TimecodeFrame(avc::kStable, TimecodeToBcd(recorded->timecode, false));
}

// ---- Input

bool VirtualDeck::PrepareInput() {
    const Lock lock(m_mutex);
    if (!m_standard || m_input || m_output) return false;
    m_input.emplace(*m_standard);
    m_streamRunning = false;
    WakeIfNeeded();
    return true;
}

bool VirtualDeck::RunInput() { return SetInputRunning(true); }
bool VirtualDeck::PauseInput() { return SetInputRunning(false); }

bool VirtualDeck::SetInputRunning(bool running) {
    const Lock lock(m_mutex);
    if (m_input) m_streamRunning = running;
    return m_input.has_value();
}

bool VirtualDeck::StopInput() {
    const Lock lock(m_mutex);
    m_input.reset();
    m_firstFrameUnread = false;
    return true;
}

int VirtualDeck::WaitForInputFrames(int known, std::stop_token stop) {
    Lock lock(m_mutex);
    const auto received = [this] { return m_input ? m_input->received() : 0; };
    m_changed.wait(lock, stop, [&] { return received() > known; });
    return received();
}

ConstByteSpan VirtualDeck::InputFrame(int number) {
    const Lock lock(m_mutex);
    return m_input ? m_input->Frame(number) : ConstByteSpan{};
}

void VirtualDeck::ReleaseInputFrame(int number) {
    const Lock lock(m_mutex);
    if (m_input) m_input->Release(number);
    m_firstFrameUnread = false;
}

// ---- Output

bool VirtualDeck::StartOutput() {
    const Lock lock(m_mutex);
    if (!m_standard || m_input || m_output) return false;
    m_output.emplace(*m_standard);
    m_streamRunning = true;
    m_transport.ClearWriteFailure();
    return true;
}

bool VirtualDeck::StopOutput() {
    Lock lock(m_mutex);
    WaitForRoutine(lock);
    m_schedule.reset();
    m_output.reset();
    m_transport.EndRecording();
    WakeIfNeeded();
    return true;
}

ByteSpan VirtualDeck::OutputBuffer(int number) {
    const Lock lock(m_mutex);
    return m_output ? m_output->Buffer(number) : ByteSpan{};
}

bool VirtualDeck::CommitOutput(int end) {
    const Lock lock(m_mutex);
    if (m_output) m_output->Commit(end);
    WakeIfNeeded();
    return !m_transport.writeFailed();
}

int VirtualDeck::OutputPosition() {
    const Lock lock(m_mutex);
    return m_output ? m_output->position() : 0;
}

bool VirtualDeck::StartTimedRecording(TimedRecording recording) {
    const Lock lock(m_mutex);
    if (!m_output || m_schedule || !m_transport.canRecord()) return false;
    m_output->Cue();
    m_schedule.emplace(std::move(recording), m_output->position());
    WakeIfNeeded();
    return true;
}

bool VirtualDeck::AbortTimedRecording() {
    Lock lock(m_mutex);
    // A record command that is on its way must not arrive after the record pause.
    WaitForRoutine(lock);
    if (!m_schedule) return false;
    const std::function<void()> recordPause = m_schedule->recordPause();
    m_schedule.reset();
    lock.unlock();
    recordPause();
    return true;
}

// ---- The deck's thread

/// A tick in each period, except at rest: a still may stay on show for hours.
void VirtualDeck::Run(Clock::Duration period, const std::stop_token& stop) {
    constexpr int kMostTicksMadeUp = 4;
    for (Clock::Time due = m_clock.Now() + period; m_clock.SleepUntil(due, stop);) {
        Tick();
        const int ticksMadeUp = WaitWhileAtRest(stop) ? 0 : kMostTicksMadeUp;
        due = std::max(due + period, m_clock.Now() - ticksMadeUp * period);
    }
}

bool VirtualDeck::IsAtRest() const {
    return m_transport.IsAtRest() && !m_input && !m_schedule && !(m_output && m_output->hasUnsentFrame());
}

/// False when there was no rest to wait out.
bool VirtualDeck::WaitWhileAtRest(const std::stop_token& stop) {
    Lock lock(m_mutex);
    if (!IsAtRest()) return false;
    m_woken.wait(lock, stop, [this] { return !IsAtRest(); });
    return true;
}

void VirtualDeck::WakeIfNeeded() {
    if (!IsAtRest()) m_woken.notify_one();
}

// ---- One frame period

void VirtualDeck::Tick() {
    Lock lock(m_mutex);
    RunDueRoutines(lock);
    PlayOnePeriod();
    SendOnePeriod();
    RunDueRoutines(lock);
}

/// At normal speed, where a capture takes every frame. Winding or shuttling, the tape keeps its pace
/// and a reader that lags misses pictures, as with a real deck: a seek that counts the time code's
/// changes must not see a tape that stands for its reader. A new mode also waits until the old one's
/// frames are read, so that the reader's time code is the deck's by the time the deck calls itself
/// stable.
bool VirtualDeck::TapeWaitsForReader() const {
    if (!m_input) return false;
    const bool isFull = m_input->full() && m_transport.IsPlayingAtNormalSpeed();
    return !m_streamRunning || isFull || (!m_transport.isStable() && !m_input->empty());
}

void VirtualDeck::PlayOnePeriod() {
    if (TapeWaitsForReader()) return;
    const bool firstOfMode = !m_transport.isStable();
    if (!m_transport.Advance() || !m_input) return;

    const ConstByteSpan frame = m_transport.FrameUnderHead();
    if (frame.empty()) {
        // Better to stop at a frame that cannot be read than to pass over it.
        if (m_transport.tape().FrameCount() > 0) m_transport.Control(avc::kStop);
        return;
    }
    if (m_input->full()) return;
    m_input->Push(frame);
    m_firstFrameUnread |= firstOfMode;
    m_changed.notify_all();
}

void VirtualDeck::SendOnePeriod() {
    if (!m_output) return m_transport.Record({});
    if (!m_streamRunning) return;

    const bool held = m_schedule && m_schedule->holdsOutput();
    const bool advanced = !held && m_output->Advance();
    if (m_schedule) {
        const auto awaited = m_schedule->awaitedFrame();
        if (awaited && !(advanced && m_output->position() >= *awaited)) return;
        m_schedule->CountPeriod();
    }
    m_transport.Record(m_output->Current());
}

/// No period passes during a routine, so however long it takes, it acts between two given frames.
void VirtualDeck::RunDueRoutines(Lock& lock) {
    while (m_schedule && m_schedule->isRoutineDue()) {
        const std::function<void()> routine = m_schedule->TakeRoutine();
        if (m_schedule->finished()) m_schedule.reset();
        m_inRoutine = true;
        lock.unlock();
        routine();
        lock.lock();
        m_inRoutine = false;
        m_changed.notify_all();
    }
}

void VirtualDeck::WaitForRoutine(Lock& lock) {
    m_changed.wait(lock, [this] { return !m_inRoutine; });
}

}  // namespace vindral
