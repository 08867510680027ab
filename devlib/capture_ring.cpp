#include "devlib/capture_ring.h"

namespace vindral {

CaptureRing::CaptureRing(DeviceMemory& memory, Standard standard) {
    const auto borrow = [this, bytes = FrameBytes(standard)](ByteSpan area) {
        for (; area.size() >= bytes; area = area.subspan(bytes)) m_frames.push_back(area.first(bytes));
    };
    // The first picture slot stays a picture: it is what playback shows before anything is published.
    for (int slot = 1; slot < memory.slotCount(); ++slot) borrow(memory.decodedSlot(slot));
    for (int slot = 0; slot < memory.slotCount(); ++slot) borrow(memory.encodedSlot(slot));
    borrow(memory.frameArea());
}

int CaptureRing::CapturedCount() const {
    const std::scoped_lock lock(m_mutex);
    return m_count;
}

ByteSpan CaptureRing::Frame(int number) const {
    const std::scoped_lock lock(m_mutex);
    return PlaceOf(number);
}

void CaptureRing::Offer(ConstByteSpan inputFrame) {
    const std::scoped_lock lock(m_mutex);
    if (m_state == DriverState::Idle) return;
    CopyBytes(inputFrame, PlaceOf(m_count++));
}

void CaptureRing::Reset(DriverState state) {
    const std::scoped_lock lock(m_mutex);
    m_count = 0;
    m_state = state;
}

}  // namespace vindral
