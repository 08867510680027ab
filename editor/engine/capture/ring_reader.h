#pragma once

#include "editor/engine/capture/capture_state.h"
#include "platform/bytes.h"

namespace vindral {

class CAVIThread;

enum class RingEvent {
    Frame,    ///< The frame at the read index is at hand.
    Idle,     ///< None came in about a frame period.
    Stopped,  ///< By `Stop`, a stop request or Esc. The device has stopped capturing.
    Overrun,  ///< The device is about to overwrite the frame, or has.
};

/// Takes the frames of the device's capture ring in order. The device never waits for its reader,
/// so a frame is handed out as a copy, and only if it was still whole once it had been copied.
class RingReader {
public:
    RingReader(CAVIThread& engine, RingProgress& progress);
    RingReader(const RingReader&) = delete;
    RingReader& operator=(const RingReader&) = delete;
    ~RingReader() { Stop(); }

    /// Has the device fill the ring, and makes the engine's mode `Capturing`. False, after a message,
    /// when the input is off or another capture has it.
    bool Arm();
    /// Stops the engine and the device. What the ring holds can still be read.
    void Stop();

    RingEvent Await();
    /// After the stop: fetches the frame at the read index, if it came in and is whole.
    bool TakeLeftover();
    ByteSpan Frame() { return m_frame; }

    /// Frames are numbered from `Arm` on.
    int ReadIndex() const { return m_readIndex; }
    void MoveTo(int number);
    void Advance() { MoveTo(m_readIndex + 1); }
    void SkipToNewest();
    /// Whether a reader that went back to this frame would not be overrun at once.
    bool Holds(int number) const { return CapturedCount() - number < LagLimit(); }

    int RingFrames() const { return m_ringFrames; }
    int CapturedCount() const { return m_progress.capturedCount; }
    int Lag() const { return CapturedCount() - m_readIndex; }
    int LagLimit() const { return m_ringFrames - kSafetyFrames; }

private:
    static constexpr int kSafetyFrames = 2;

    void Refresh();
    void CopyFrame();

    CAVIThread& m_engine;
    RingProgress& m_progress;
    const int m_ringFrames;
    int m_readIndex = 0;
    Bytes m_frame;
};

}  // namespace vindral
