// From a field of the clip to the look of the inset. The motion runs between the two effects:
//
//   |  in effect  |            motion            |  out effect  |
//    holds the first keyframe                      holds the last

#include <optional>

#include "pip/fixed_point.h"
#include "pip/interpolation.h"
#include "pip/model.h"

namespace vindral {
namespace {

/// Where a field lies in the motion, and in the effect that it belongs to.
struct ClipTime {
    std::int64_t motionPosition = 0;
    std::int64_t motionLength = 0;
    std::optional<PipEffect> effect{};
    double progress = 1;
};

std::int64_t FieldsOf(const PipEffectSetting& setting) {
    return 2 * std::int64_t{std::max(setting.duration, 0)};
}

double Ratio(std::int64_t part, std::int64_t whole) {
    return static_cast<double>(part) / static_cast<double>(whole);
}

ClipTime LocateField(const PipSwitches& switches, unsigned position, unsigned length) {
    ClipTime time{position, length};
    if (switches.inActive()) {
        const std::int64_t fields = FieldsOf(switches.in);
        if (position < fields) {
            time.effect = switches.in.effect;
            time.progress = Ratio(position, fields);
        }
        time.motionPosition -= fields;
        time.motionLength -= fields;
    }
    if (switches.outActive()) {
        const std::int64_t fields = FieldsOf(switches.out);
        const std::int64_t remaining = std::int64_t{length} - position;
        if (!time.effect && 0 <= remaining && remaining < fields) {
            time.effect = switches.out.effect;
            time.progress = Ratio(remaining, fields);
        }
        time.motionLength -= fields;
        time.motionPosition = std::min(time.motionPosition, time.motionLength - 1);
    }
    // In a clip that its effects fill, the motion stays at its start.
    time.motionPosition = std::max<std::int64_t>(time.motionPosition, 0);
    time.motionLength = std::max<std::int64_t>(time.motionLength, 0);
    return time;
}

/// The first keyframe always counts as passed.
std::size_t CountPassed(std::span<const PipKeyframe> keyframes, double time) {
    std::size_t passed = std::min<std::size_t>(1, keyframes.size());
    while (passed < keyframes.size() && keyframes[passed].start < time) ++passed;
    return passed;
}

int OpacityOf(int transparentRatio) { return kOpaque - std::clamp(transparentRatio, 0, 100) * kOpaque / 100; }

Rect RectAround(FixedPair center, FixedPair size) {
    const std::int64_t left = center.x - size.x / 2;
    const std::int64_t top = center.y - size.y / 2;
    return {Saturate(left), Saturate(top), Saturate(left + size.x), Saturate(top + size.y)};
}

PipFieldState StateFrom(const KeyframeInterpolator& around) {
    PipFieldState state;
    state.rect = RectAround(around.Center(), around.Size());
    state.transparent = around.Switch(PipProperty::Transparent, &PipKeyframe::transparent);
    if (state.transparent) {
        state.transparentRatio =
            around.Percent(PipProperty::TransparentRatio, &PipKeyframe::transparentRatio);
    }
    state.opacity = OpacityOf(state.transparentRatio);

    state.edgeEnable = around.Switch(PipProperty::EdgeEnable, &PipKeyframe::edgeEnable);
    state.edgeWidth = Saturate(around.EdgeWidth());
    state.edgeColor = around.Color(PipProperty::EdgeColor, &PipKeyframe::edgeColor);

    const FixedPair shadowOffset = around.ShadowOffset();
    state.shadowEnable = around.Switch(PipProperty::ShadowEnable, &PipKeyframe::shadowEnable);
    state.shadowOffset = {Saturate(shadowOffset.x), Saturate(shadowOffset.y)};
    state.shadowColor = around.Color(PipProperty::ShadowColor, &PipKeyframe::shadowColor);
    state.shadowTransparent = around.Switch(PipProperty::ShadowTransparent, &PipKeyframe::shadowTransparent);
    if (state.shadowTransparent) {
        state.shadowRatio = around.Percent(PipProperty::ShadowRatio, &PipKeyframe::shadowRatio);
    }
    state.shadowOpacityFactor = OpacityOf(state.shadowRatio);
    return state;
}

}  // namespace

PipFieldState CPipModel::Evaluate(unsigned position, unsigned length, const PipGeometry& geometry) const {
    const ClipTime clipTime = LocateField(m_switches, position, length);
    const double pathTime = MapSpeed(static_cast<unsigned>(clipTime.motionPosition),
                                     static_cast<unsigned>(clipTime.motionLength));
    PipFieldState state =
        StateFrom(KeyframeInterpolator(m_keyframes, CountPassed(m_keyframes, pathTime), pathTime, geometry));
    if (clipTime.effect) ApplyEffect(*clipTime.effect, clipTime.progress, geometry, state);
    return state;
}

double CPipModel::MapSpeed(unsigned position, unsigned length) const {
    if (length == 0) return position;
    const int x = Saturate(Truncate(static_cast<double>(kSpeedRange) * position / length));
    const auto to =
        std::ranges::find_if(m_speedPoints, [x](const PipSpeedPoint& point) { return point.position.x > x; });
    if (to == m_speedPoints.end() || to == m_speedPoints.begin()) return position;
    const PipSpeedPoint& from = *std::prev(to);
    return SegmentValue(from.kind, x, from.position, to->position) * GetTotalLength() / kSpeedRange;
}

}  // namespace vindral
