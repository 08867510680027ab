#include "pip/interpolation.h"

#include <algorithm>

#include "pip/fixed_point.h"

namespace vindral {
namespace {

constexpr std::int64_t Fixed(std::int64_t value) { return value * kFixedOne; }

template <typename Iterator>
const PipKeyframe* FirstKeyed(Iterator begin, Iterator end, PipProperty property) {
    const auto found =
        std::find_if(begin, end, [property](const PipKeyframe& each) { return each.isKeyed(property); });
    return found == end ? nullptr : &*found;
}

}  // namespace

KeyframeInterpolator::KeyframeInterpolator(std::span<const PipKeyframe> keyframes, std::size_t passed,
                                           double time, const PipGeometry& geometry)
    : m_behind(keyframes.first(passed)),
      m_ahead(keyframes.subspan(passed)),
      m_time(time),
      m_geometry(geometry) {}

const PipKeyframe* KeyframeInterpolator::Previous(PipProperty property) const {
    return FirstKeyed(m_behind.rbegin(), m_behind.rend(), property);
}

const PipKeyframe* KeyframeInterpolator::Next(PipProperty property) const {
    return FirstKeyed(m_ahead.begin(), m_ahead.end(), property);
}

template <typename Read>
std::int64_t KeyframeInterpolator::Interpolate(PipProperty property, Read read) const {
    const PipKeyframe* previous = Previous(property);
    if (!previous) return 0;
    const std::int64_t from = read(*previous);
    const PipKeyframe* next = Next(property);
    if (!next || next->start == previous->start) return from;
    const double share = std::clamp((m_time - previous->start) / (next->start - previous->start), 0.0, 1.0);
    return from + Truncate(static_cast<double>(read(*next) - from) * share);
}

bool KeyframeInterpolator::Knows(PipProperty property) const { return Previous(property) != nullptr; }

FixedPair KeyframeInterpolator::Center() const {
    const auto x = [](const PipKeyframe& each) {
        return Fixed(each.rect.left) + Fixed(each.rect.width()) / 2;
    };
    const auto y = [this](const PipKeyframe& each) {
        return Fixed(each.rect.top) + Fixed(each.effectiveHeight(m_geometry)) / 2;
    };
    return {Interpolate(PipProperty::Position, x), Interpolate(PipProperty::Position, y)};
}

FixedPair KeyframeInterpolator::Size() const {
    const auto width = [](const PipKeyframe& each) { return Fixed(each.rect.width()); };
    const auto height = [this](const PipKeyframe& each) { return Fixed(each.effectiveHeight(m_geometry)); };
    return {Interpolate(PipProperty::Size, width), Interpolate(PipProperty::Size, height)};
}

FixedPair KeyframeInterpolator::ShadowOffset() const {
    const auto x = [](const PipKeyframe& each) { return Fixed(each.shadowOffset.value.x); };
    const auto y = [](const PipKeyframe& each) { return Fixed(each.shadowOffset.value.y); };
    return {Interpolate(PipProperty::ShadowOffset, x), Interpolate(PipProperty::ShadowOffset, y)};
}

std::int64_t KeyframeInterpolator::EdgeWidth() const {
    return Interpolate(PipProperty::EdgeWidth,
                       [](const PipKeyframe& each) { return Fixed(each.edgeWidth.value); });
}

std::int32_t KeyframeInterpolator::Switch(PipProperty property,
                                          Keyed<std::int32_t> PipKeyframe::*member) const {
    const PipKeyframe* previous = Previous(property);
    return previous ? (previous->*member).value : 0;
}

std::int32_t KeyframeInterpolator::Percent(PipProperty property,
                                           Keyed<std::int32_t> PipKeyframe::*member) const {
    return Saturate(
        Interpolate(property, [member](const PipKeyframe& each) { return (each.*member).value; }));
}

PipColor KeyframeInterpolator::Color(PipProperty property, Keyed<PipColor> PipKeyframe::*member) const {
    const auto channel = [&](std::uint8_t Rgb::*which) {
        const auto read = [&](const PipKeyframe& each) -> int {
            return Rgb::fromWord((each.*member).value).*which;
        };
        return static_cast<std::uint8_t>(Interpolate(property, read));
    };
    return Rgb{channel(&Rgb::r), channel(&Rgb::g), channel(&Rgb::b)}.word();
}

}  // namespace vindral
