#include "dv/burn_text.h"

#include <algorithm>
#include <array>

namespace vindral {
namespace {

constexpr int kBlockColumns = 90;
constexpr int kBlockRowsPerSuperblock = 6;
constexpr std::size_t kLumaBlockBytes = 14;
constexpr std::uint8_t kBrightDc = 0x7D;

struct Glyph {
    char character;
    int width;
    std::array<std::uint8_t, 7> rows;  ///< The top bit is leftmost.
};

constexpr Glyph kGlyphs[] = {
    {'0', 6, {0x70, 0x88, 0x88, 0x88, 0x88, 0x88, 0x70}},
    {'1', 6, {0x20, 0x60, 0x20, 0x20, 0x20, 0x20, 0x70}},
    {'2', 6, {0x70, 0x88, 0x08, 0x10, 0x20, 0x40, 0xF8}},
    {'3', 6, {0xF8, 0x10, 0x20, 0x10, 0x08, 0x88, 0x70}},
    {'4', 6, {0x10, 0x30, 0x50, 0x90, 0xF8, 0x10, 0x10}},
    {'5', 6, {0xF8, 0x80, 0xF0, 0x08, 0x08, 0x88, 0x70}},
    {'6', 6, {0x30, 0x40, 0x80, 0xF0, 0x88, 0x88, 0x70}},
    {'7', 6, {0xF8, 0x08, 0x10, 0x20, 0x40, 0x40, 0x40}},
    {'8', 6, {0x70, 0x88, 0x88, 0x70, 0x88, 0x88, 0x70}},
    {'9', 6, {0x70, 0x88, 0x88, 0x78, 0x08, 0x10, 0x60}},
    {':', 4, {0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0x00}},
    {'.', 4, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40}},
    {'-', 6, {0x00, 0x00, 0x00, 0xF8, 0x00, 0x00, 0x00}},
};

/// The picture is five superblocks wide, and has one row of them for each DIF sequence.
struct BlockPlace {
    int superblockColumn;
    int macroblock;  ///< Of the superblock's 27.
    int lumaBlock;   ///< Of the macroblock's four.
};

/// Macroblocks are numbered down one column of a superblock and up the next.
constexpr int Serpentine(int column, int row, int rows) {
    return column * rows + (column % 2 == 0 ? row : rows - 1 - row);
}

/// 4:2:0: a superblock is 9 x 3 macroblocks of 2 x 2 blocks.
constexpr BlockPlace Place625(int column, int row) {
    return {column / 18, Serpentine(column / 2 % 9, row / 2, 3), row % 2 * 2 + column % 2};
}

/// 4:1:1: macroblocks are 4 x 1 blocks, and two superblocks share nine columns of them, the middle
/// one half each. The half column left over at the right edge holds three macroblocks of 2 x 2.
constexpr BlockPlace Place525(int column, int row) {
    constexpr int kRightEdge = 88;
    constexpr int kMacroblocks = 27;
    if (column >= kRightEdge) return {4, 24 + row / 2, row % 2 * 2 + column % 2};
    const int pair = column / 36;
    const int inPair = Serpentine(column / 4 % 9, row, kBlockRowsPerSuperblock);
    return {2 * pair + inPair / kMacroblocks, inPair % kMacroblocks, column % 4};
}

/// A video segment is five DIF blocks, with one macroblock from each column of superblocks, each
/// taken some rows below the sequence's own.
struct SegmentSlot {
    int position;
    int rowsDown;
};
constexpr SegmentSlot kSegmentSlots[] = {{3, 0}, {1, 6}, {0, 2}, {2, 8}, {4, 4}};

std::size_t LumaBlockOffset(Standard standard, int column, int row) {
    const int rowInSuperblock = row % kBlockRowsPerSuperblock;
    const BlockPlace place =
        IsPal(standard) ? Place625(column, rowInSuperblock) : Place525(column, rowInSuperblock);
    const SegmentSlot slot = kSegmentSlots[place.superblockColumn];
    const int sequences = DifSequences(standard);
    const int sequence = (row / kBlockRowsPerSuperblock - slot.rowsDown + sequences) % sequences;
    const std::size_t statusByte =
        VideoBlockOffset(sequence, 5 * place.macroblock + slot.position) + kDifBlockIdBytes;
    return statusByte + 1 + place.lumaBlock * kLumaBlockBytes;
}

void DrawGlyph(ByteSpan frame, Standard standard, int column, int row, const Glyph& glyph) {
    for (int y = 0; y < std::ssize(glyph.rows); ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.rows[y] & 0x80 >> x) MarkDctBlock(frame, standard, column + x, row + y);
        }
    }
}

}  // namespace

void MarkDctBlock(ByteSpan frame, Standard standard, int column, int row) {
    if (column < 0 || column >= kBlockColumns || row < 0 ||
        row >= DifSequences(standard) * kBlockRowsPerSuperblock)
        return;
    // The DC coefficient has nine bits.
    const std::size_t offset = LumaBlockOffset(standard, column, row);
    frame[offset] = kBrightDc;
    frame[offset + 1] &= 0x7F;
}

void DrawTimecodeText(ByteSpan frame, Standard standard, int column, int row, std::string_view text) {
    Glyph glyph{};
    for (const char character : text) {
        if (const auto* found = std::ranges::find(kGlyphs, character, &Glyph::character);
            found != std::end(kGlyphs))
            glyph = *found;
        DrawGlyph(frame, standard, column, row, glyph);
        column += glyph.width;
    }
}

}  // namespace vindral
