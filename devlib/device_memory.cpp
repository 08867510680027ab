#include "devlib/device_memory.h"

#include <sys/mman.h>

#include <new>

#include "devlib/halvo32.h"

namespace vindral {
namespace {

constexpr std::size_t kStatusBlockOffset = 0xC400;
constexpr std::size_t kProgramAreaOffset = 0xC800;
constexpr std::size_t kFrameAreaOffset = kProgramAreaOffset + kCommonMemBytes;

constexpr std::size_t CommonBlockBytes(Standard standard) { return IsPal(standard) ? 0x4A1000 : 0x3DE000; }

constexpr std::size_t RoundedToPages(std::size_t bytes) {
    constexpr std::size_t kPage = 4096;
    return (bytes + kPage - 1) / kPage * kPage;
}

constexpr std::size_t DecodedSlotBytes(Standard standard) {
    return RoundedToPages(PictureBytes(standard) + sizeof(PlaybackSlotTrailer));
}

constexpr std::size_t SlotBytes(Standard standard) {
    return DecodedSlotBytes(standard) + RoundedToPages(FrameBytes(standard));
}

/// Twice the 48 kHz sound of the slots, and of no fewer than 64.
std::size_t AudioRingBytes(Standard standard, int slotCount) {
    const std::size_t frameBytes = (IsPal(standard) ? 1920 : 1602) * kStereoSampleBytes;
    return RoundedToPages(std::max(slotCount, 64) * 2 * frameBytes);
}

}  // namespace

DeviceMemory::DeviceMemory(Standard standard, int slotCount)
    : m_standard(standard),
      m_slotCount(slotCount),
      m_commonBlock(CommonBlockBytes(standard)),
      m_statusBlock(new (&commonBlock()[kStatusBlockOffset]) DeckStatusBlock),
      m_slots(slotCount * SlotBytes(standard)),
      m_audioRing(AudioRingBytes(standard, slotCount)) {}

std::uint8_t* DeviceMemory::programArea() { return &commonBlock()[kProgramAreaOffset]; }

ByteSpan DeviceMemory::frameArea() { return commonBlock().subspan(kFrameAreaOffset); }

std::uint8_t* DeviceMemory::SlotOf(int frame) const {
    const std::size_t slot = static_cast<unsigned>(frame) % static_cast<unsigned>(m_slotCount);
    return m_slots.bytes().data() + slot * SlotBytes(m_standard);
}

ByteSpan DeviceMemory::decodedSlot(int frame) { return {SlotOf(frame), DecodedSlotBytes(m_standard)}; }

ByteSpan DeviceMemory::encodedSlot(int frame) {
    return {SlotOf(frame) + DecodedSlotBytes(m_standard), FrameBytes(m_standard)};
}

std::span<std::int16_t> DeviceMemory::audioRing() {
    const ByteSpan ring = m_audioRing.bytes();
    return {reinterpret_cast<std::int16_t*>(ring.data()), ring.size() / sizeof(std::int16_t)};
}

ZeroedPages::ZeroedPages(std::size_t bytes) : m_start(nullptr), m_size(bytes) {
    if (bytes == 0) return;
    void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    m_start = static_cast<std::uint8_t*>(start);
}

ZeroedPages::~ZeroedPages() {
    if (m_start) munmap(m_start, m_size);
}

}  // namespace vindral
