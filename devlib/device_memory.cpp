#include "devlib/device_memory.h"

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

/// Twice the 48 kHz sound of the slots, and of no fewer than 64.
std::size_t AudioRingBytes(Standard standard, int slotCount) {
    const std::size_t frameBytes = (IsPal(standard) ? 1920 : 1602) * kStereoSampleBytes;
    return RoundedToPages(std::max(slotCount, 64) * 2 * frameBytes);
}

}  // namespace

DeviceMemory::DeviceMemory(Standard standard, int slotCount)
    : m_standard(standard),
      m_commonBlock(CommonBlockBytes(standard)),
      m_statusBlock(new (&m_commonBlock[kStatusBlockOffset]) DeckStatusBlock),
      m_slots(slotCount, {Bytes(DecodedSlotBytes(standard)), Bytes(FrameBytes(standard))}),
      m_audioRing(AudioRingBytes(standard, slotCount) / sizeof(std::int16_t)) {}

std::uint8_t* DeviceMemory::programArea() { return &m_commonBlock[kProgramAreaOffset]; }

ByteSpan DeviceMemory::frameArea() { return commonBlock().subspan(kFrameAreaOffset); }

}  // namespace vindral
