#include "chromakey/kernel/field_area.h"

#include <algorithm>

namespace vindral::keyloom {

FieldArea::FieldArea(const KeyFrameInfo& info) : m_source(info.pSrcBits), m_destination(info.pDstBits) {
    const KeyRect& area = info.rcArea;
    const int parity = info.nFieldSelect ? 1 : 0;
    const int top = area.top + ((area.top & 1) ^ parity);
    const int bottom = area.bottom - ((area.bottom & 1) ^ parity);

    m_rows = (bottom - top) / 2 + 1;
    m_pairs = (area.right - area.left + 1) / 2;
    m_firstOffset = ptrdiff_t{top} * info.nPitch + ptrdiff_t{area.left} * info.nBytesPerPixel;
    m_rowStep = ptrdiff_t{2} * info.nPitch;
}

Strip FieldArea::StripAt(int row, int firstPair, ChromaForm form) const {
    const int pairs = std::min(kStripPairs, m_pairs - firstPair);
    const bool endsRow = firstPair + pairs == m_pairs;
    return {
        .row = RowAt(row),
        .firstPair = firstPair,
        .pairs = pairs,
        .endsInTrailingPair = endsRow && (PhaseOf(form) + m_pairs) % 2 == 1,
        .destinationFrame = m_destination,
        .frameOffset = OffsetOf(row) + firstPair * kBytesPerPair,
    };
}

FieldRow FieldArea::RowAt(int row) const {
    const int last = m_rows - 1;
    const int above = row > 0 ? row - 1 : std::min(1, last);
    const int below = row < last ? row + 1 : above;
    return {m_source + OffsetOf(above), m_source + OffsetOf(row), m_source + OffsetOf(below)};
}

}  // namespace vindral::keyloom
