#include "chromakey/kernel/distance_ramp.h"

#include <algorithm>

#include "platform/attributes.h"

namespace vindral::keyloom {

DistanceRamp::DistanceRamp(int scale, int shift, int offset)
    : m_scale(scale),
      m_shift(shift),
      m_offset(offset),
      m_top(scale == 0 ? INT32_MAX : (((255 + offset) << shift) + scale - 1) / scale) {}

VINDRAL_HOT_LOOP void DistanceRamp::Map(std::span<const int32_t> distances,
                                        uint8_t* __restrict values) const {
    for (size_t i = 0; i < distances.size(); ++i) {
        const int scaled = (std::min(int{distances[i]}, int{m_top}) * m_scale) >> m_shift;
        values[i] = static_cast<uint8_t>(std::clamp(scaled - m_offset, 0, 255));
    }
}

}  // namespace vindral::keyloom
