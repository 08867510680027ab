#pragma once

#include <cstdint>

#include "pip/field_state.h"
#include "pip/geometry.h"

namespace vindral {

/// How the inset comes in, or leaves: an out effect is the same effect run backwards. Stored values.
enum class PipEffect : std::int32_t {
    Dissolve,
    SlideAtLeft,  ///< The slides are named after the frame edge that the inset crosses.
    SlideAtTop,
    SlideAtRight,
    SlideAtBottom,
    ZoomAtCenter,
    ZoomAtSafeArea,
};

/// One of the clip's two effects. The layout is the stored one.
struct PipEffectSetting {
    std::int32_t enable = 1;
    std::int32_t duration = 30;  ///< Frames.
    PipEffect effect = PipEffect::Dissolve;
};

/// Takes `state` back to `progress`: at 0 the effect has its full strength, at 1 it changes nothing.
/// Unknown effects change nothing.
void ApplyEffect(PipEffect effect, double progress, const PipGeometry& geometry, PipFieldState& state);

}  // namespace vindral
