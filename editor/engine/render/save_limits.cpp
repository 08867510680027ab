#include "editor/engine/render/save_limits.h"

#include "dv/audio_timing.h"
#include "editor/engine/media/avi_container.h"
#include "editor/engine/media/reference_format.h"

namespace vindral {
namespace {

constexpr std::uint64_t kBlockBytes = 65536;
constexpr std::uint64_t kHeaderBytes = AviHeaderBytes(AviLayout::OpenDml);
/// A frame's chunk header and index entries, and its share of those of the sound.
constexpr std::uint64_t kBookkeepingBytes = 40;

std::uint64_t SoundBytes(Standard standard) {
    constexpr std::uint64_t kHighestRate = 48000;
    const FrameRate rate = ExactFrameRate(standard);
    return (kHighestRate * rate.seconds + rate.frames - 1) / rate.frames * kStereoSampleBytes;
}

/// What a frame adds to the AVI file itself.
std::uint64_t AviBytes(SavedForm form, Standard standard) {
    const std::uint64_t video = form == SavedForm::Reference ? kMaxReferenceBytes : FrameBytes(standard);
    return video + SoundBytes(standard) + kBookkeepingBytes;
}

}  // namespace

std::optional<int> MaxSavedFrames(SavedForm form, Standard standard) {
    if (form == SavedForm::OpenDml) return std::nullopt;
    return static_cast<int>((kMaxRiffBytes - kHeaderBytes) / AviBytes(form, standard));
}

std::int64_t FramesThatFit(std::uint64_t freeBytes, SavedForm form, Standard standard) {
    const std::uint64_t usable = freeBytes / kBlockBytes * kBlockBytes;
    if (usable < kHeaderBytes) return 0;
    const std::uint64_t dataFileBytes =
        form == SavedForm::Reference ? kChunkHeaderBytes + FrameBytes(standard) : 0;
    return static_cast<std::int64_t>((usable - kHeaderBytes) / (AviBytes(form, standard) + dataFileBytes));
}

}  // namespace vindral
