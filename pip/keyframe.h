#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "pip/color.h"
#include "pip/geometry.h"
#include "platform/geometry.h"

namespace vindral {

/// What a keyframe can define, in the stored order.
enum class PipProperty {
    Position,
    Size,
    Transparent,
    TransparentRatio,
    EdgeEnable,
    EdgeWidth,
    EdgeColor,
    ShadowEnable,
    ShadowOffset,
    ShadowTransparent,
    ShadowRatio,
    ShadowColor,
};
inline constexpr std::size_t kPipPropertyCount = 12;

/// A value, and whether the keyframe defines it or only shows what its neighbours give it.
template <typename Value>
struct Keyed {
    std::int32_t keyed = 0;
    Value value{};

    constexpr void set(Value newValue) { *this = {1, newValue}; }
};

/// How one property travels from a keyframe to the next keyframe that defines it.
struct PipPropertyTiming {
    double distance = 0;  ///< How much the property changes.
    double reserved = 0;
    double span = 0;  ///< The path length in between; 0 unless other keyframes lie on the way.
};

/// One state of the inset. It has no time of its own: see `CPipModel::Normalize`.
/// The layout is the stored one, so flags are 32-bit words and the editing canvas's words are part of it.
struct PipKeyframe {
    std::int32_t segmentKind = 0;  ///< Of the layout preview.
    std::int32_t positionKeyed = 0;
    std::int32_t sizeKeyed = 0;
    Rect rect;
    std::int32_t fixAspect = 0;
    Keyed<std::int32_t> transparent;
    Keyed<std::int32_t> transparentRatio;  ///< Percent.
    Keyed<std::int32_t> edgeEnable;
    Keyed<std::int32_t> edgeWidth;
    Keyed<PipColor> edgeColor;
    Keyed<std::int32_t> shadowEnable;
    Keyed<Point> shadowOffset;
    Keyed<std::int32_t> shadowTransparent;
    Keyed<std::int32_t> shadowRatio;  ///< Percent.
    Keyed<PipColor> shadowColor;
    std::int32_t selected = 0;  ///< In the layout preview.
    std::array<std::int32_t, 2> reserved{};
    Rect savedRect;             ///< Where the layout preview's last drag began.
    std::int32_t follower = 0;  ///< Its time is split off its predecessor's segment.
    std::int32_t reservedWord = 0;
    double segmentLength = 0;  ///< Path length to the next keyframe.
    double start = 0;          ///< Position on the path.
    std::array<PipPropertyTiming, kPipPropertyCount> timings{};

    /// The keyframe of a new effect, which defines every property.
    static PipKeyframe Default();

    bool isKeyed(PipProperty property) const;

    PipPropertyTiming& timing(PipProperty property) { return timings[static_cast<std::size_t>(property)]; }
    const PipPropertyTiming& timing(PipProperty property) const {
        return timings[static_cast<std::size_t>(property)];
    }

    /// The height that counts: with a fixed aspect it follows the width.
    int effectiveHeight(const PipGeometry& geometry) const {
        return fixAspect ? geometry.heightFromWidth(rect.width()) : rect.height();
    }
};

}  // namespace vindral
