#pragma once

#include "chromakey/keyloom.h"

namespace vindral::keyloom {

/// The four choices of a `ChromaKeyParam` that select a kernel, as the bits of an index.
struct Variant {
    static constexpr int kEuclideanCancel = 1;
    static constexpr int kEuclideanKey = 2;
    static constexpr int kTableKey = 4;  ///< Overrides `kEuclideanKey`.
    static constexpr int kNoCancel = 8;  ///< Overrides `kEuclideanCancel`.
    static constexpr int kCount = 16;

    int index = 0;

    static constexpr Variant of(const ChromaKeyParam& param) {
        return {(param.bCancelEuclid ? kEuclideanCancel : 0) | (param.bKeyEuclid ? kEuclideanKey : 0) |
                (param.pChromaTable ? kTableKey : 0) | (param.bNoCancel ? kNoCancel : 0)};
    }

    constexpr bool has(int choice) const { return (index & choice) != 0; }
};

/// Which of a row's chroma samples the key looks at.
enum class ChromaForm {
    Pair,       ///< That of every pixel pair.
    Quad,       ///< One for each group of four pixels; the area starts with a whole group.
    QuadShift,  ///< As `Quad`, but the area starts two pixels into a group.
};

enum class SlotFamily {
    Unit,    ///< `ChromaKeyRender` at the unit level.
    Level,   ///< `ChromaKeyRender` at any other level.
    Region,  ///< `ColorRegionRender`, which has no `Pair` form.
};

/// A place in a kernel table. Places are ordered by family, then variant, then form:
///
///     0           48          96      128
///     |   Unit    |   Level   | Region |
///
/// A kernel is known by its slot's family, form, table and variant: `KeyBlendUnitQuadSse04` is the
/// SSE table's kernel at {Unit, 4, Quad}, and `KeyRegionQuadShift3dNow13` the 3DNow! table's at
/// {Region, 13, QuadShift}. A Unit slot holds the Level kernel of its variant and form.
struct Slot {
    static constexpr int kRenderForms = 3;
    static constexpr int kRegionForms = 2;
    static constexpr int kFirstLevel = kRenderForms * Variant::kCount;
    static constexpr int kFirstRegion = 2 * kFirstLevel;
    static constexpr int kCount = kFirstRegion + kRegionForms * Variant::kCount;

    SlotFamily family = SlotFamily::Unit;
    Variant variant;
    ChromaForm form = ChromaForm::Pair;

    constexpr int number() const {
        if (family == SlotFamily::Region) {
            return kFirstRegion + kRegionForms * variant.index + (form == ChromaForm::QuadShift ? 1 : 0);
        }
        const int first = family == SlotFamily::Level ? kFirstLevel : 0;
        return first + kRenderForms * variant.index + static_cast<int>(form);
    }

    static constexpr Slot at(int number) {
        if (number >= kFirstRegion) {
            const int place = number - kFirstRegion;
            return {SlotFamily::Region,
                    {place / kRegionForms},
                    place % kRegionForms ? ChromaForm::QuadShift : ChromaForm::Quad};
        }
        const int place = number % kFirstLevel;
        return {number < kFirstLevel ? SlotFamily::Unit : SlotFamily::Level,
                {place / kRenderForms},
                static_cast<ChromaForm>(place % kRenderForms)};
    }
};

}  // namespace vindral::keyloom
