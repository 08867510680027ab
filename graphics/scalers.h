#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace vindral {

/// Scales 4-byte pixels by averaging the area that each destination pixel covers; the means are truncated.
/// The fourth byte of a destination pixel is not written. Strides are in bytes. A zero size on either side
/// writes nothing.
void ScaleRgbBox(const std::uint8_t* source, int sourceStride, int sourceWidth, int sourceHeight,
                 std::uint8_t* destination, int destinationStride, int destinationWidth,
                 int destinationHeight);

/// Scales one rectangle into another by truncating bilinear interpolation. Source rows are as long as
/// `sourceRect` is wide, rounded up to a multiple of 4 bytes. Writes nothing for an empty rectangle or pixels
/// not of 1 to 4 bytes.
void ScaleImageBilinear(std::uint8_t* destination, const std::uint8_t* source, const Rect& destinationRect,
                        const Rect& sourceRect, int destinationStride, int bytesPerPixel);

}  // namespace vindral
