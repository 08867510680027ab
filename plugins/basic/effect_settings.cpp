#include "plugins/basic/effect_settings.h"

#include <array>

namespace vindral::basic {
namespace {

template <class Enum>
constexpr SettingRange Between(Enum first, Enum last) {
    return {static_cast<int>(first), static_cast<int>(last)};
}

}  // namespace

SettingRange RangeOf(Setting setting) {
    switch (setting) {
    case Setting::Angle:
    case Setting::StartAngle: return {0, 359};
    case Setting::Mode: return Between(StripeMode::FromEdge, StripeMode::FromCentre);
    case Setting::Anchor:
    case Setting::Pivot: return Between(Anchor::Left, Anchor::Centre);
    case Setting::Reverse: return Between(false, true);
    case Setting::CentreX:
    case Setting::CentreY: return {0, 100};
    case Setting::Turn: return Between(Turn::Clockwise, Turn::BothWays);
    case Setting::Hands: return {1, 8};
    case Setting::Columns:
    case Setting::Rows: return {1, 64};
    case Setting::Corner: return Between(Anchor::TopLeft, Anchor::BottomLeft);
    case Setting::Order: return Between(BlockOrder::Rows, BlockOrder::Spiral);
    case Setting::Origin: return Between(Anchor::Left, Anchor::BottomLeft);
    case Setting::Split: return Between(Split::None, Split::Quarters);
    }
    return {};
}

EffectSettings DefaultSettings(int effectIndex) {
    const std::array<EffectSettings, kEffectCount> defaults{
        Dissolve{}, Stripe{}, Box{}, Circle{}, Clock{}, Block{}, Slide{}, Stretch{}, AlphaWipe{}};
    return defaults.at(effectIndex);
}

}  // namespace vindral::basic
