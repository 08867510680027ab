#pragma once

#include <vector>

#include "devlib/deck_status_block.h"
#include "dv/picture.h"

namespace vindral {

/// The buffers that the library lends to the program. They start as zeros and never move.
class DeviceMemory {
public:
    DeviceMemory(Standard standard, int slotCount);

    ByteSpan commonBlock() { return m_commonBlock; }
    DeckStatusBlock& statusBlock() { return *m_statusBlock; }
    std::uint8_t* programArea();
    /// The rest of the common block: room for whole DV frames.
    ByteSpan frameArea();

    // Output frames use the slots in turn.
    int slotCount() const { return static_cast<int>(m_slots.size()); }
    ByteSpan decodedSlot(int frame) { return SlotOf(frame).decoded; }
    ByteSpan encodedSlot(int frame) { return SlotOf(frame).encoded; }
    PictureView picture(int frame) { return {decodedSlot(frame).data(), m_standard}; }

    std::span<std::int16_t> audioRing() { return m_audioRing; }

private:
    struct Slot {
        Bytes decoded;
        Bytes encoded;
    };

    Slot& SlotOf(int frame) { return m_slots[static_cast<unsigned>(frame) % m_slots.size()]; }

    Standard m_standard;
    Bytes m_commonBlock;
    DeckStatusBlock* m_statusBlock;
    std::vector<Slot> m_slots;
    std::vector<std::int16_t> m_audioRing;
};

}  // namespace vindral
