#include "pip/field_renderer.h"

#include <utility>

#include "pip/fill.h"
#include "pip/model.h"
#include "pip/scalers.h"

namespace vindral {
namespace {

constexpr PipPixelPair kMaskPair{0xFF, 0xFF, 0xFF, 0xFF};
constexpr int kFixedToSubPixel = kFixedOne / kSubPixel;

/// The odd lines are the earlier field.
unsigned FieldPosition(const PipFieldTime& time) {
    return static_cast<unsigned>(time.parity == 0 ? time.position | 1 : time.position & ~1);
}

Rect ShrunkToFit(const Rect& inset, const Rect& safe) {
    const auto halfExcess = [](int length, int limit) { return (std::max(length - limit, 0) + 1) / 2; };
    return inset.inflated(-halfExcess(inset.width(), safe.width()),
                          -halfExcess(inset.height(), safe.height()));
}

int ScaledOpacity(int opacity, const PipRenderOptions& options) {
    return options.ignoreOpacity ? kOpaque : opacity * std::clamp(options.opacityScale, 0, kOpaque) / kOpaque;
}

/// The shadow shows only where edge and inset will not cover it.
void DrawDecorations(const TargetField& target, const Rect& inset, const PipFieldState& state,
                     const PipRenderOptions& options) {
    const auto fillRing = [&](const Rect& outer, const Rect& inner, PipColor color, int opacity) {
        FillRing(target, outer, inner, options.maskDecorations ? kMaskPair : ToPixelPair(color),
                 state.opacity < kOpaque, ScaledOpacity(opacity, options));
    };
    const int edgeWidth = state.edgeEnable ? state.edgeWidth / kFixedToSubPixel : 0;
    const Rect edge = inset.inflated(edgeWidth, edgeWidth);
    if (state.shadowEnable) {
        const Rect shadow =
            edge.moved(state.shadowOffset.x / kFixedToSubPixel, state.shadowOffset.y / kFixedToSubPixel);
        fillRing(shadow, edge, state.shadowColor, state.opacity * state.shadowOpacityFactor / kOpaque);
    }
    if (state.edgeEnable) fillRing(edge, inset, state.edgeColor, state.opacity);
}

}  // namespace

Rect FittedToSafeArea(const Rect& inset, const PipGeometry& geometry) {
    return ShrunkToFit(inset.divided(kFixedToSubPixel), geometry.safe().scaled(kSubPixel))
        .scaled(kFixedToSubPixel);
}

void RenderField(std::uint8_t* frameA, std::uint8_t* frameB, const CPipModel& model,
                 const PipGeometry& geometry, PipFieldTime time, const PipRenderOptions& options) {
    if (model.GetKeyframes().empty() || model.GetSpeedPoints().empty()) return;
    if (model.GetReverse()) std::swap(frameA, frameB);
    const int parity = time.parity == 0 ? 0 : 1;
    const TargetField target{reinterpret_cast<PipPixelPair*>(frameA), geometry, parity};
    const SourceField source{reinterpret_cast<const PipPixelPair*>(frameB), geometry, parity};

    const PipFieldState state =
        model.Evaluate(FieldPosition(time), static_cast<unsigned>(time.length), geometry);
    const Rect safe = geometry.safe().scaled(kSubPixel);
    const Rect placed = options.fitSafeArea ? FittedToSafeArea(state.rect, geometry) : state.rect;
    const Rect inset = placed.divided(kFixedToSubPixel);

    DrawDecorations(target, inset, state, options);
    const int opacity = ScaledOpacity(state.opacity, options);
    if (model.GetFastMode()) {
        ScaleNearest(target, inset.divided(kSubPixel), source, geometry.safe(), opacity);
    } else {
        ScaleQuality(target, inset, source, safe, opacity);
    }
}

}  // namespace vindral
