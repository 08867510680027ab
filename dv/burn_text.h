#pragma once

#include <string_view>

#include "dv/dif.h"

// Writing on a compressed frame without decoding it, one 8 x 8 luminance block to a dot.

namespace vindral {

/// Makes the block at that column (of 90) and row (of 60 or 72) bright. Outside the picture: nothing.
void MarkDctBlock(ByteSpan frame, Standard standard, int column, int row);

/// Draws digits, ":", "." and "-", seven blocks high, from that block on. Any other character
/// repeats the one before it.
void DrawTimecodeText(ByteSpan frame, Standard standard, int column, int row, std::string_view text);

}  // namespace vindral
