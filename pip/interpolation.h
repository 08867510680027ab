#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "pip/keyframe.h"

namespace vindral {

/// Two 16.16 values that may not fit 32 bits: a centre, a size or an offset.
struct FixedPair {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

/// Answers what each property is at one position of the path, from the keyframes around it that define it.
/// A property that no earlier keyframe defines is 0.
class KeyframeInterpolator {
public:
    /// The first `passed` keyframes lie behind the path position `time`, the others ahead of it.
    KeyframeInterpolator(std::span<const PipKeyframe> keyframes, std::size_t passed, double time,
                         const PipGeometry& geometry);

    /// Whether a keyframe behind the position defines `property`.
    bool Knows(PipProperty property) const;

    FixedPair Center() const;
    FixedPair Size() const;
    FixedPair ShadowOffset() const;
    std::int64_t EdgeWidth() const;  ///< 16.16.

    /// An on/off value holds until the next keyframe that defines it.
    std::int32_t Switch(PipProperty property, Keyed<std::int32_t> PipKeyframe::*member) const;
    std::int32_t Percent(PipProperty property, Keyed<std::int32_t> PipKeyframe::*member) const;
    PipColor Color(PipProperty property, Keyed<PipColor> PipKeyframe::*member) const;

private:
    const PipKeyframe* Previous(PipProperty property) const;
    const PipKeyframe* Next(PipProperty property) const;
    template <typename Read>
    std::int64_t Interpolate(PipProperty property, Read read) const;

    std::span<const PipKeyframe> m_behind;
    std::span<const PipKeyframe> m_ahead;
    double m_time;
    PipGeometry m_geometry;
};

}  // namespace vindral
