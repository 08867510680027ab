#pragma once

#include <cstddef>

#include "devlib/deck_status_block.h"
#include "dv/picture.h"

namespace vindral {

/// Memory that reads as zeros and takes room only where it is written, so that the output slots of
/// a device that never plays cost nothing.
class ZeroedPages {
public:
    explicit ZeroedPages(std::size_t bytes);
    ZeroedPages(const ZeroedPages&) = delete;
    ZeroedPages& operator=(const ZeroedPages&) = delete;
    ~ZeroedPages();

    ByteSpan bytes() const { return {m_start, m_size}; }

private:
    std::uint8_t* m_start;
    std::size_t m_size;
};

/// The buffers that the library lends to the program. They start as zeros and never move.
class DeviceMemory {
public:
    DeviceMemory(Standard standard, int slotCount);

    ByteSpan commonBlock() { return m_commonBlock.bytes(); }
    DeckStatusBlock& statusBlock() { return *m_statusBlock; }
    std::uint8_t* programArea();
    /// The rest of the common block: room for whole DV frames.
    ByteSpan frameArea();

    // Output frames use the slots in turn.
    int slotCount() const { return m_slotCount; }
    ByteSpan decodedSlot(int frame);
    ByteSpan encodedSlot(int frame);
    PictureView picture(int frame) { return {decodedSlot(frame).data(), m_standard}; }

    std::span<std::int16_t> audioRing();

private:
    /// Where the slot of an output frame begins: its picture, then on a page of its own its DV frame.
    std::uint8_t* SlotOf(int frame) const;

    Standard m_standard;
    int m_slotCount;
    ZeroedPages m_commonBlock;
    DeckStatusBlock* m_statusBlock;
    ZeroedPages m_slots;
    ZeroedPages m_audioRing;
};

}  // namespace vindral
