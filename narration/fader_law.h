#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// How a slider of 64 steps maps onto the volumes of a line's channels.

namespace vindral {

enum class FaderType { Left, Right, Main, Balance };

inline constexpr int kFaderSteps = 64;

/// One for each channel, left first. Only `Main` suits a line of one channel.
using ChannelVolumes = std::vector<std::uint32_t>;

/// From -1, only left, to 1, only right. A silent line has no balance.
std::optional<double> BalanceRatio(const ChannelVolumes& volumes);

/// Where the slider stands for these volumes and this balance.
int FaderPosition(FaderType type, const ChannelVolumes& volumes, double ratio);

/// The volumes after the slider has been moved. `Main` keeps the balance, `Balance` the louder volume.
ChannelVolumes VolumesForPosition(FaderType type, int position, ChannelVolumes volumes, double ratio);

}  // namespace vindral
