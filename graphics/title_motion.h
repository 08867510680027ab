#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

namespace vindral {

/// The title is simply there. It has no parameters, and any unknown name acts as it.
inline constexpr std::string_view kCutMotion = "Cut";
/// The title fades in or out; its parameters are a `FadeCurve`.
inline constexpr std::string_view kFadeMotion = "Fade";

/// How a title enters or leaves.
struct TitleEffect {
    int duration = 0;  ///< frames
    std::string name{kCutMotion};
    /// The effect's parameter block, stored as it is. One of the wrong size or content acts as the defaults.
    Bytes params{};
    bool operator==(const TitleEffect&) const = default;
};

/// The timing of one title on the timeline.
struct TitleMotion {
    int inPoint = 0;
    TitleEffect in{};
    int hold = 0;  ///< frames between the two effects
    TitleEffect out{};

    int length() const { return in.duration + hold + out.duration; }
    bool operator==(const TitleMotion&) const = default;
};

/// The name of effect 0, 1, ...; nothing after the last.
std::optional<std::string_view> EffGetTitle(int index);
/// The size of the effect's parameter block; 0 when it has none.
std::size_t EffGetParamSize(std::string_view name);
/// A parameter block with the effect's defaults.
Bytes EffGetParam(std::string_view name);
/// Whether `EffSetup` has a dialog for the effect.
bool EffSetupQuery(std::string_view name);

/// How the opacity of a fade grows with time.
enum class FadeCurve : std::uint8_t { Linear, Smooth, SlowStart, SlowEnd };

FadeCurve ReadFadeBlock(ConstByteSpan params);
Bytes MakeFadeBlock(FadeCurve curve);

/// The opacity, 0 to 1, when the share `progress` of a fade in has passed.
double FadeOpacity(FadeCurve curve, double progress);

}  // namespace vindral
