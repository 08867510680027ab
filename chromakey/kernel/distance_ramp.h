#pragma once

#include <cstdint>
#include <span>

#include "chromakey/keyloom.h"

namespace vindral::keyloom {

/// About 16384 / `range` squared: 16384 for a range of 1 (or 0), and 0 from 129 on.
constexpr int ScaleOfRange(int32_t range) {
    constexpr int32_t kOne = 0x4000;
    return range == 0 ? kOne : kOne / range / range;
}

/// The scales of a key's three ranges, worked out once for each call.
constexpr int KeyScale(const ChromaKeyParam& param) { return ScaleOfRange(param.nKeyRange); }
constexpr int LumaScale(const ChromaKeyParam& param) { return ScaleOfRange(param.nLumaRange); }
constexpr int CancelScale(const ChromaKeyParam& param) { return ScaleOfRange(param.nCancelRange); }

/// Maps distances from the key colour to bytes: (distance * scale >> shift) - offset, clamped.
///
///     255 |        ______
///         |      /
///       0 |____/
class DistanceRamp {
public:
    DistanceRamp(int scale, int shift, int offset = 0);

    void Map(std::span<const int32_t> distances, uint8_t* values) const;

private:
    int m_scale;
    int m_shift;
    int m_offset;
    int m_top;  ///< The least distance that gives 255. Capping there keeps the product in 32 bits.
};

}  // namespace vindral::keyloom
