#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "chromakey/kernel/pixel_words.h"
#include "chromakey/keyloom.h"
#include "chromakey/slot.h"

namespace vindral::keyloom {

/// Rows are worked on in strips, so that what one stage hands to the next fits in a small array.
/// The count is even: every strip of a row starts at the same place in a group of four pixels.
constexpr int kStripPairs = 128;

template <class T>
using PerPair = std::array<T, kStripPairs>;
template <class T>
using PerPixel = std::array<T, 2 * kStripPairs>;

/// One row of the area in the source, and its neighbours in the same field. The first and the last
/// row have their one neighbour on both sides, and an only row is its own neighbour.
struct FieldRow {
    const uint8_t* above = nullptr;
    const uint8_t* own = nullptr;
    const uint8_t* below = nullptr;
};

/// Up to `kStripPairs` pixel pairs of one row.
struct Strip {
    FieldRow row;
    int firstPair = 0;  ///< Counted from the area's left edge.
    int pairs = 0;
    bool endsInTrailingPair = false;      ///< The row ends here, half way through a group of four pixels.
    uint8_t* destinationFrame = nullptr;  ///< May be null where only a mask is written.
    ptrdiff_t frameOffset = 0;

    int pixels() const { return 2 * pairs; }
    const uint8_t* source() const { return row.own + firstPair * kBytesPerPair; }
    uint8_t* destination() const { return destinationFrame + frameOffset; }
};

/// How many pairs of its first group of four pixels lie left of the area.
constexpr int PhaseOf(ChromaForm form) { return form == ChromaForm::QuadShift ? 1 : 0; }

/// The whole pixel pairs of one field that lie inside a rectangle.
class FieldArea {
public:
    explicit FieldArea(const KeyFrameInfo& info);

    bool empty() const { return m_rows <= 0 || m_pairs <= 0; }
    int pairs() const { return m_pairs; }

    /// Calls `visit` with every strip, left to right and top to bottom.
    template <class Visitor>
    void ForEachStrip(ChromaForm form, Visitor visit) const {
        for (int row = 0; row < m_rows; ++row) {
            for (int firstPair = 0; firstPair < m_pairs; firstPair += kStripPairs) {
                visit(StripAt(row, firstPair, form));
            }
        }
    }

private:
    Strip StripAt(int row, int firstPair, ChromaForm form) const;
    FieldRow RowAt(int row) const;
    ptrdiff_t OffsetOf(int row) const { return m_firstOffset + row * m_rowStep; }

    const uint8_t* m_source;
    uint8_t* m_destination;
    ptrdiff_t m_firstOffset = 0;
    ptrdiff_t m_rowStep = 0;
    int m_rows = 0;
    int m_pairs = 0;
};

}  // namespace vindral::keyloom
