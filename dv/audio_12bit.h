#pragma once

#include <cstdint>

// The 12-bit nonlinear samples of 32 kHz four-channel DV sound.

namespace vindral {

/// What a deck writes where it has no sample, in 16 and in 12 bits. Each converts to the other.
inline constexpr std::int16_t kNoSample = -32768;
inline constexpr std::uint16_t kNoSample12 = 0x800;

std::int16_t ExpandDvSample12(std::uint16_t code);

/// The code is in the low 12 bits.
std::uint16_t CompressDvSample12(std::int16_t sample);

}  // namespace vindral
