#include "dvout/frame_store.h"

#include "dvout/quorsink.h"
#include "platform/archive.h"

namespace vindral {
namespace {

constexpr std::uint32_t kSlots = 32;

/// The data of the packs that describe the stream: sound twice, picture once, two words reserved.
Bytes DvInfo(bool is525) {
    constexpr std::uint32_t kAudioControl = 0xFFA0CF3F;
    constexpr std::uint32_t kSecondAudioSource = 0xC0C00156;
    constexpr std::uint32_t kVideoControl = 0xFFFCC83F;
    const std::uint32_t audioSource = is525 ? 0xC0C00056 : 0xC0E00056;
    const std::uint32_t videoSource = is525 ? 0xFF00FFFF : 0xFF20FFFF;

    Archive info = Archive::Storing();
    for (const std::uint32_t word : {audioSource, kAudioControl, kSecondAudioSource, kAudioControl,
                                     videoSource, kVideoControl, 0U, 0U}) {
        info.Write<std::uint32_t>(word);
    }
    return info.TakeStored();
}

}  // namespace

bool CDvFrameStore::SetStandard(int standard) {
    m_standard.reset();
    if (standard == IDvOutControl::k525) m_standard = Standard::Ntsc;
    if (standard == IDvOutControl::k625) m_standard = Standard::Pal;
    if (!m_block) m_block.reset(new (std::nothrow) std::uint8_t[kSlots * kMaxFrameBytes]());
    return m_block != nullptr;
}

ByteSpan CDvFrameStore::Slot(std::uint32_t index) const {
    return m_block ? ByteSpan(&m_block[index % kSlots * kMaxFrameBytes], kMaxFrameBytes) : ByteSpan();
}

void CDvFrameStore::FillMediaType(MediaType& type) const {
    type = {.majorType = MEDIATYPE_Interleaved,
            .subtype = MEDIASUBTYPE_dvsd,
            .fixedSizeSamples = true,
            .temporalCompression = true,
            .sampleSize = m_standard ? static_cast<std::int32_t>(FrameBytes(*m_standard)) : 0,
            .formatType = FORMAT_DvInfo,
            .format = DvInfo(m_standard == Standard::Ntsc)};
}

}  // namespace vindral
