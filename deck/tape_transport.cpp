#include "deck/tape_transport.h"

#include <algorithm>
#include <utility>

namespace vindral {
namespace {

/// Speeds are in thirtieths of a frame for each period.
constexpr int kNormal = 30;

struct ModeSpeed {
    avc::TransportMode mode;
    int speed;
};

constexpr ModeSpeed kModes[] = {
    {avc::kEject, 0},
    {avc::kStop, 0},
    {avc::kRecord, 0},
    {avc::kRecordPause, 0},
    {avc::kPause, 0},
    {avc::kReversePause, 0},
    {avc::kNextFrame, 0},
    {avc::kPreviousFrame, 0},
    {avc::kSlowForward6, kNormal / 10},
    {avc::kSlowForward3, kNormal / 3},
    {avc::kPlay, kNormal},
    {avc::kPlayX1, kNormal},
    {avc::kFastForward1, 2 * kNormal},
    {avc::kFastForward6, 8 * kNormal},
    {avc::kFastestForward, 12 * kNormal},
    {avc::kFastForward, 60 * kNormal},
    {avc::kSlowReverse6, -kNormal / 10},
    {avc::kSlowReverse3, -kNormal / 3},
    {avc::kPlayX1Reverse, -kNormal},
    {avc::kFastReverse1, -2 * kNormal},
    {avc::kFastReverse6, -8 * kNormal},
    {avc::kFastestReverse, -12 * kNormal},
    {avc::kRewind, -60 * kNormal},
};

/// Nothing for a mode that the deck does not have.
std::optional<int> SpeedOf(avc::TransportMode mode) {
    const auto* found = std::ranges::find(kModes, mode, &ModeSpeed::mode);
    return found == std::end(kModes) ? std::nullopt : std::optional(found->speed);
}

bool ShowsPictures(avc::TransportMode mode) {
    return mode.opcode == avc::Opcode::Play || mode == avc::kFastForward || mode == avc::kRewind;
}

}  // namespace

TapeTransport::TapeTransport(std::unique_ptr<Tape> tape) : m_tape(std::move(tape)) {}

bool TapeTransport::IsAtRest() const { return isStable() && SpeedOf(m_mode) == 0 && !isRecording(); }

bool TapeTransport::IsPlayingAtNormalSpeed() const { return SpeedOf(m_mode) == kNormal; }

std::uint8_t TapeTransport::Control(avc::TransportMode mode) {
    if (!SpeedOf(mode)) return avc::kNotImplemented;
    const bool records = mode.opcode == avc::Opcode::Record;
    if (m_mode == avc::kEject || (records && !canRecord())) return avc::kRejected;

    FinishStep();
    if (mode == m_mode) return avc::kAccepted;
    if (!records)
        StopWriting();
    else if (mode == avc::kRecord || m_mode == avc::kRecord)
        m_headSwitches.push_back({kRecordLatency, mode == avc::kRecord});
    ChangeMode(mode);
    return avc::kAccepted;
}

void TapeTransport::Reload() {
    if (m_mode == avc::kEject) ChangeMode(avc::kStop);
}

ConstByteSpan TapeTransport::FrameUnderHead() {
    const auto standard = m_tape->RecordedStandard();
    if (!standard || m_mode == avc::kEject) return {};
    if (m_frameNumber != HeadPosition()) {
        m_frameNumber.reset();
        m_frame.resize(FrameBytes(*standard));
        if (!m_tape->Read(HeadPosition(), m_frame)) return {};
        m_frameNumber = HeadPosition();
    }
    return m_frame;
}

bool TapeTransport::Advance() {
    if (m_settling > 0) {
        --m_settling;
        return false;
    }
    if (!ShowsPictures(m_mode)) return false;
    // A new mode begins with the frame that the tape stands on, so that starting never skips one.
    if (m_firstFrameDue) {
        m_firstFrameDue = false;
        FinishStep();
        return true;
    }
    m_fraction += *SpeedOf(m_mode);
    const int frames = m_fraction / kNormal;
    m_fraction %= kNormal;
    return frames == 0 || Move(frames);
}

void TapeTransport::Record(ConstByteSpan frame) {
    if (m_writing && !frame.empty()) {
        m_frameNumber.reset();
        if (m_tape->Write(m_position, frame)) {
            ++m_position;
        } else {
            m_writeFailed = true;
            StopWriting();
            ChangeMode(avc::kStop);
        }
    }
    for (HeadSwitch& headSwitch : m_headSwitches) --headSwitch.periodsLeft;
    for (; !m_headSwitches.empty() && m_headSwitches.front().periodsLeft == 0; m_headSwitches.pop_front())
        SetWriting(m_headSwitches.front().writing);
}

void TapeTransport::EndRecording() {
    StopWriting();
    if (m_mode == avc::kRecord) ChangeMode(avc::kRecordPause);
}

int TapeTransport::HeadPosition() const {
    return std::max(std::min(m_position, m_tape->FrameCount() - 1), 0);
}

void TapeTransport::ChangeMode(avc::TransportMode mode) {
    m_mode = mode;
    m_fraction = 0;
    m_settling = kSettlingPeriods;
    m_firstFrameDue = ShowsPictures(mode);
}

/// Comes to rest at either end of the tape. True when another frame is then under the head.
bool TapeTransport::Move(int frames) {
    const int from = HeadPosition();
    const int to = from + frames;
    m_position = std::clamp(to, 0, m_tape->FrameCount());
    if (to < 0)
        ChangeMode(m_mode.opcode == avc::Opcode::Play ? avc::kReversePause : avc::kStop);
    else if (to >= m_tape->FrameCount())
        ChangeMode(avc::kStop);
    return HeadPosition() != from;
}

void TapeTransport::FinishStep() {
    if (m_mode != avc::kNextFrame && m_mode != avc::kPreviousFrame) return;
    const bool forward = m_mode == avc::kNextFrame;
    m_mode = forward ? avc::kPause : avc::kReversePause;
    Move(forward ? 1 : -1);
}

void TapeTransport::SetWriting(bool writing) {
    if (std::exchange(m_writing, writing) && !writing && !m_tape->Flush()) m_writeFailed = true;
}

void TapeTransport::StopWriting() {
    m_headSwitches.clear();
    SetWriting(false);
}

}  // namespace vindral
