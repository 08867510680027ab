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
    DriverState state() const { return m_state; }

    /// Frames below this number are complete. Asking for this or for a frame also orders the
    /// caller's earlier reads before the writes that will reuse their places.
    int CapturedCount() const;
    ByteSpan Frame(int number) const;

    void Begin() { Reset(DriverState::CaptureArmed); }
    bool Start() { return Change(DriverState::CaptureArmed, DriverState::Capturing); }
    void Stop() { Change(DriverState::Capturing, DriverState::CaptureArmed); }
    void End() { Reset(DriverState::Idle); }

    /// Keeps the frame, between `Begin` and `End`.
    void Offer(ConstByteSpan inputFrame);

private:
    ByteSpan PlaceOf(int number) const { return m_frames[static_cast<unsigned>(number) % m_frames.size()]; }
    void Reset(DriverState state);
    bool Change(DriverState from, DriverState to) { return m_state.compare_exchange_strong(from, to); }

    std::vector<ByteSpan> m_frames;
    mutable std::mutex m_mutex;
    std::atomic<DriverState> m_state = DriverState::Idle;
    int m_count = 0;
};

}  // namespace vindral
