#include "narration/fader_law.h"

#include <algorithm>

#include "platform/sound/sound_mixer.h"

namespace vindral {
namespace {

constexpr std::uint32_t kVolumePerStep = kFullVolume / kFaderSteps;

std::uint32_t Louder(const ChannelVolumes& volumes) {
    return volumes.size() < 2 ? volumes[0] : std::max(volumes[0], volumes[1]);
}

std::uint32_t Truncated(double volume) { return static_cast<std::uint32_t>(volume); }

}  // namespace

std::optional<double> BalanceRatio(const ChannelVolumes& volumes) {
    if (volumes.size() < 2 || Louder(volumes) == 0) return std::nullopt;
    return (static_cast<double>(volumes[1]) - volumes[0]) / Louder(volumes);
}

int FaderPosition(FaderType type, const ChannelVolumes& volumes, double ratio) {
    switch (type) {
    case FaderType::Left: return static_cast<int>(volumes[0] / kVolumePerStep);
    case FaderType::Right: return static_cast<int>(volumes[1] / kVolumePerStep);
    case FaderType::Main: return static_cast<int>(Louder(volumes) / kVolumePerStep);
    case FaderType::Balance: return static_cast<int>((ratio + 1) * kFaderSteps / 2);
    }
    return 0;
}

ChannelVolumes VolumesForPosition(FaderType type, int position, ChannelVolumes volumes, double ratio) {
    const std::uint32_t wanted = position * kVolumePerStep;
    if (volumes.size() < 2) return {wanted};

    const std::uint32_t louder = Louder(volumes);
    const double share = static_cast<double>(wanted) / kFullVolume;
    std::uint32_t& left = volumes[0];
    std::uint32_t& right = volumes[1];
    switch (type) {
    case FaderType::Left: left = wanted; break;
    case FaderType::Right: right = wanted; break;
    case FaderType::Main:
        left = ratio > 0 ? Truncated((1 - ratio) * wanted) : wanted;
        right = ratio > 0 ? wanted : Truncated((1 + ratio) * wanted);
        break;
    case FaderType::Balance:
        left = wanted > kFullVolume / 2 ? Truncated((1 - share) * louder * 2) : louder;
        right = wanted > kFullVolume / 2 ? louder : Truncated(share * louder * 2);
        break;
    }
    return volumes;
}

}  // namespace vindral
