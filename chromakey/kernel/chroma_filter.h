#pragma once

#include <span>

#include "chromakey/kernel/field_area.h"
#include "chromakey/kernel/pixel_words.h"

namespace vindral::keyloom {

/// Reconstructed chroma is in eighths of a step, 0 to 2040.
constexpr int kChromaFractionBits = 3;

/// Gives every pixel a U and a V of its own: [1 2 1] down the rows of the field, then an
/// interpolation along the row. Nothing outside the area is read; the edge samples are repeated.
class ChromaFilter {
public:
    ChromaFilter(ChromaForm form, int pairsInRow);

    /// The chroma of each pixel of the strip, valid until the next call.
    std::span<const ChromaWord> Reconstruct(const Strip& strip);

private:
    /// How many pairs the interpolation looks to either side.
    static constexpr int kReach = 2;

    void SumRows(const FieldRow& row, int firstPair, int endPair);

    ChromaForm m_form;
    int m_lastSample;  ///< The row's last pair whose chroma counts.

    // Both have room for the group of four pixels that a strip may cut through at either end.
    std::array<ChromaWord, kStripPairs + 2 * (kReach + 1)> m_sums;
    std::array<ChromaWord, 2 * (kStripPairs + 2)> m_pixels;
};

}  // namespace vindral::keyloom
