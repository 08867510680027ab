#pragma once

#include <array>
#include <cstdint>

#include "pip/color.h"
#include "platform/geometry.h"

namespace vindral {

/// The head of an effect as it is stored in projects, filter lists and undo snapshots. The body follows:
///
///     keyframe count K | K `PipKeyframe` | point count P | P `PipSpeedPoint` | `PipSwitches`
///
/// All words are little-endian and nothing is padded, so the whole is 52 + 456 K + 24 P bytes.
struct PipPackedParameter {
    std::int32_t size = 0;  ///< Of head and body.
    std::int32_t version = 0;
};

/// An in or out effect in the first version of the format.
struct PipLegacyEffect {
    std::int32_t enable;
    std::int32_t duration;
    std::int32_t chosen;  ///< Otherwise it dissolves.
    std::int32_t effect;
};

/// The first version of the format, which had no keyframes. Its size tells it apart: no later block has 156
/// bytes.
struct PipLegacyParameter {
    static constexpr std::int32_t kInsetKind = 1;

    std::int32_t size;
    std::int32_t reverse;
    std::int32_t quality;
    std::int32_t kind;
    Rect rect;
    std::int32_t unusedAfterRect;
    std::int32_t fixAspect;
    std::int32_t ratioDistance;
    std::int32_t transparentRatio;
    std::array<std::int32_t, 7> unusedAfterRatio;
    std::int32_t edgeEnable;
    std::int32_t unusedInEdge;
    std::int32_t edgeWidth;
    PipColor edgeColor;
    std::int32_t shadowEnable;
    Point shadowOffset;
    std::int32_t shadowTransparent;
    std::int32_t shadowRatio;
    std::int32_t unusedInShadow;
    PipColor shadowColor;
    std::int32_t effectEnable;
    PipLegacyEffect in;
    PipLegacyEffect out;
};

}  // namespace vindral
