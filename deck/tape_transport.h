#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "deck/avc.h"
#include "deck/tape.h"

namespace vindral {

/// The mechanism of the virtual deck: its mode, where the tape stands and how it moves. It has no
/// clock and no lock; its owner calls `Advance` and `Record` once in each frame period.
class TapeTransport {
public:
    /// After a change of mode the tape stands still for this many periods.
    static constexpr int kSettlingPeriods = 3;

    /// Writing begins and ends this many periods after the command.
    static constexpr int kRecordLatency = 7;

    /// Stopped, at the start of the tape.
    explicit TapeTransport(std::unique_ptr<Tape> tape);

    const Tape& tape() const { return *m_tape; }
    avc::TransportMode mode() const { return m_mode; }

    /// False from a change of mode until the tape has settled and shown its first frame.
    bool isStable() const { return m_settling == 0 && !m_firstFrameDue; }
    bool canRecord() const { return m_mode != avc::kEject && m_tape->IsWritable(); }
    bool isRecording() const { return m_writing || !m_headSwitches.empty(); }
    bool writeFailed() const { return m_writeFailed; }

    /// Nothing would change, however many periods passed.
    bool IsAtRest() const;
    /// Forward at one frame a period.
    bool IsPlayingAtNormalSpeed() const;

    /// Carries out a control command, and gives the response code.
    std::uint8_t Control(avc::TransportMode mode);

    /// Takes an ejected tape in again.
    void Reload();

    /// Empty when there is none. Valid until the next call that is not const.
    ConstByteSpan FrameUnderHead();

    /// Moves the tape by one period. True when the head then has a picture to show.
    bool Advance();

    /// Writes the frame that arrives in this period, if one does and the head is writing.
    void Record(ConstByteSpan frame);

    /// Drops to record pause at once, as when the signal is lost.
    void EndRecording();

    void ClearWriteFailure() { m_writeFailed = false; }

private:
    struct HeadSwitch {
        int periodsLeft;
        bool writing;
    };

    int HeadPosition() const;
    void ChangeMode(avc::TransportMode mode);
    bool Move(int frames);
    void FinishStep();
    void SetWriting(bool writing);
    void StopWriting();

    std::unique_ptr<Tape> m_tape;
    avc::TransportMode m_mode = avc::kStop;

    /// Where a recording would begin. At the end of the tape this is the frame count, so that
    /// recording adds to the tape, while the head still reads the last frame.
    int m_position = 0;
    int m_fraction = 0;  ///< Of a frame, left over at slow speeds.
    int m_settling = 0;
    bool m_firstFrameDue = false;

    std::deque<HeadSwitch> m_headSwitches;
    bool m_writing = false;
    bool m_writeFailed = false;

    Bytes m_frame;
    std::optional<int> m_frameNumber;  ///< Of what `m_frame` holds.
};

}  // namespace vindral
