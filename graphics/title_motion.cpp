#include "graphics/title_motion.h"

#include <array>

namespace vindral {
namespace {

constexpr std::array kMotionNames{kCutMotion, kFadeMotion};

// A fade block: its version, the curve, and two spare bytes.
constexpr std::uint8_t kFadeBlockVersion = 1;
constexpr std::size_t kFadeBlockSize = 4;

}  // namespace

std::optional<std::string_view> EffGetTitle(int index) {
    if (index < 0 || index >= std::ssize(kMotionNames)) return std::nullopt;
    return kMotionNames[static_cast<std::size_t>(index)];
}

std::size_t EffGetParamSize(std::string_view name) { return EffGetParam(name).size(); }

Bytes EffGetParam(std::string_view name) {
    return name == kFadeMotion ? MakeFadeBlock(FadeCurve::Linear) : Bytes{};
}

bool EffSetupQuery(std::string_view name) { return name == kFadeMotion; }

FadeCurve ReadFadeBlock(ConstByteSpan params) {
    const bool isValid = params.size() == kFadeBlockSize && params[0] == kFadeBlockVersion &&
                         FadeCurve{params[1]} <= FadeCurve::SlowEnd;
    return isValid ? FadeCurve{params[1]} : FadeCurve::Linear;
}

Bytes MakeFadeBlock(FadeCurve curve) { return {kFadeBlockVersion, static_cast<std::uint8_t>(curve), 0, 0}; }

double FadeOpacity(FadeCurve curve, double progress) {
    switch (curve) {
    case FadeCurve::Smooth: return progress * progress * (3 - 2 * progress);
    case FadeCurve::SlowStart: return progress * progress;
    case FadeCurve::SlowEnd: return progress * (2 - progress);
    case FadeCurve::Linear: break;
    }
    return progress;
}

}  // namespace vindral
