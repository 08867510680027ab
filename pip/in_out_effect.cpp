#include "pip/in_out_effect.h"

#include "pip/fixed_point.h"

namespace vindral {
namespace {

/// Moves `rect` by the share `strength` of an offset.
Rect Slide(const Rect& rect, double offsetX, double offsetY, double strength) {
    const std::int64_t dx = Truncate(offsetX * strength);
    const std::int64_t dy = Truncate(offsetY * strength);
    return {Saturate(rect.left + dx), Saturate(rect.top + dy), Saturate(rect.right + dx),
            Saturate(rect.bottom + dy)};
}

/// Moves each side of `rect` the share `strength` of the way to the same side of `target`.
Rect Zoom(const Rect& rect, const Rect& target, double strength) {
    const auto approach = [strength](double from, double to) {
        return Saturate(Truncate(from + (to - from) * strength));
    };
    return {approach(rect.left, target.left), approach(rect.top, target.top),
            approach(rect.right, target.right), approach(rect.bottom, target.bottom)};
}

Rect CollapsedToCenter(const Rect& rect) {
    const auto middle = [](std::int64_t low, std::int64_t high) { return Saturate(low + (high - low) / 2); };
    return Rect::at({middle(rect.left, rect.right), middle(rect.top, rect.bottom)}, {0, 0});
}

}  // namespace

void ApplyEffect(PipEffect effect, double progress, const PipGeometry& geometry, PipFieldState& state) {
    const double strength = 1 - progress;
    const Rect frame = geometry.frame().scaled(kFixedOne);
    Rect& rect = state.rect;

    switch (effect) {
    case PipEffect::Dissolve: state.opacity = static_cast<int>(state.opacity * progress); break;
    case PipEffect::SlideAtLeft: rect = Slide(rect, -static_cast<double>(rect.right), 0, strength); break;
    case PipEffect::SlideAtTop: rect = Slide(rect, 0, -static_cast<double>(rect.bottom), strength); break;
    case PipEffect::SlideAtRight:
        rect = Slide(rect, static_cast<double>(frame.right) - rect.left, 0, strength);
        break;
    case PipEffect::SlideAtBottom:
        rect = Slide(rect, 0, static_cast<double>(frame.bottom) - rect.top, strength);
        break;
    case PipEffect::ZoomAtCenter: rect = Zoom(rect, CollapsedToCenter(rect), strength); break;
    case PipEffect::ZoomAtSafeArea: rect = Zoom(rect, geometry.safe().scaled(kFixedOne), strength); break;
    }
}

}  // namespace vindral
