#pragma once

#include <cstdint>

namespace vindral::keyloom {

/// A set of the `kFeature` bits.
using ProcessorFeatures = uint32_t;

constexpr ProcessorFeatures kFeatureMmx = 1 << 0;
constexpr ProcessorFeatures kFeatureIntegerSse = 1 << 1;
constexpr ProcessorFeatures kFeatureSse = 1 << 2;
constexpr ProcessorFeatures kFeatureSse2 = 1 << 3;           ///< Reported, but chooses no table.
constexpr ProcessorFeatures kFeatureExtended3dNow = 1 << 4;  ///< Reported, but chooses no table.
constexpr ProcessorFeatures kFeature3dNow = 1 << 5;

}  // namespace vindral::keyloom
