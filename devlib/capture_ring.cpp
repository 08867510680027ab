#include "devlib/capture_ring.h"

#include <algorithm>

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

void CaptureRing::Offer(ConstByteSpan inputFrame) {
    const std::scoped_lock lock(m_copying);
    if (m_state == DriverState::Idle) return;
    std::ranges::copy(inputFrame, frame(m_count).begin());
    ++m_count;
}

void CaptureRing::Reset(DriverState state) {
    const std::scoped_lock lock(m_copying);
    m_count = 0;
    m_state = state;
}

}  // namespace vindral
