#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "dv/color.h"
#include "platform/bytes.h"
#include "platform/geometry.h"

class QPainter;

namespace vindral {

/// A device-independent bitmap in one block: a 40-byte info header (any other size is read as a core header),
/// the colour table, then the pixel rows. Nothing is ever read beyond the block; missing header bytes count
/// as 0.
using PackedDib = ConstByteSpan;

/// The bitmap in the bytes of a ".bmp" file; empty when they are no such file.
PackedDib LoadPackedDib(ConstByteSpan file);

/// The number of entries in the colour table.
std::uint32_t GetDibColorCount(PackedDib dib);
/// The size of the colour table in bytes.
std::size_t GetDibPaletteSize(PackedDib dib);
/// The pixel rows; empty when the block ends before them.
ConstByteSpan GetDibBits(PackedDib dib);
int GetDibWidth(PackedDib dib);
/// Negative when the top row comes first.
int GetDibHeight(PackedDib dib);

/// The colour table; empty when there is none, or the block ends within it.
std::vector<Rgb> CreateDibPalette(PackedDib dib);

/// Stretches `source` of the bitmap into `destination`, without smoothing. `source.top` counts rows as they
/// are stored, from the bottom in an ordinary bitmap. Returns the number of rows drawn: 0 for a bitmap that
/// can't be read.
int PaintDib(QPainter& painter, const Rect& destination, PackedDib dib, const Rect& source);

}  // namespace vindral
