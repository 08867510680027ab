#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "devlib/device_memory.h"
#include "devlib/halvo32.h"

namespace vindral {

/// Where input frames wait for the program. It borrows the output slots, which are idle while
/// input runs, and the common block's frames.
class CaptureRing {
public:
    CaptureRing(DeviceMemory& memory, Standard standard);

    int size() const { return static_cast<int>(m_frames.size()); }
    ByteSpan frame(int number) const { return m_frames[static_cast<unsigned>(number) % m_frames.size()]; }
    /// Frames below this number are complete.
    int capturedCount() const { return m_count; }
    DriverState state() const { return m_state; }

    void Begin() { Reset(DriverState::CaptureArmed); }
    bool Start() { return Change(DriverState::CaptureArmed, DriverState::Capturing); }
    void Stop() { Change(DriverState::Capturing, DriverState::CaptureArmed); }
    void End() { Reset(DriverState::Idle); }

    /// Keeps the frame, between `Begin` and `End`.
    void Offer(ConstByteSpan inputFrame);

private:
    void Reset(DriverState state);
    bool Change(DriverState from, DriverState to) { return m_state.compare_exchange_strong(from, to); }

    std::vector<ByteSpan> m_frames;
    std::mutex m_copying;
    std::atomic<DriverState> m_state = DriverState::Idle;
    std::atomic<int> m_count = 0;
};

}  // namespace vindral
