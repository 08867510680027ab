// Keyframes carry no time. They are laid out along a path on which the distance between two of them is the
// largest change of any property, so that a constant speed along the path looks like an even motion.

#include <cmath>
#include <span>

#include "pip/fixed_point.h"
#include "pip/interpolation.h"
#include "pip/model.h"

namespace vindral {
namespace {

/// The properties that change gradually, and so take time.
constexpr std::array kGradualProperties = {
    PipProperty::Position,    PipProperty::Size,        PipProperty::TransparentRatio,
    PipProperty::EdgeWidth,   PipProperty::EdgeColor,   PipProperty::ShadowOffset,
    PipProperty::ShadowRatio, PipProperty::ShadowColor,
};

double Squared(double from, double to) { return (to - from) * (to - from); }

double PointDistance(Point from, Point to) {
    return std::sqrt(Squared(from.x, to.x) + Squared(from.y, to.y));
}

double RatioDistance(std::int64_t from, std::int64_t to) {
    return static_cast<double>(std::abs(to - from) / 10);
}

double ColorDistance(PipColor from, PipColor to) {
    const Rgb a = Rgb::fromWord(from);
    const Rgb b = Rgb::fromWord(to);
    return 0.1 * std::sqrt(Squared(a.r, b.r) + Squared(a.g, b.g) + Squared(a.b, b.b));
}

Point SizeOf(const PipKeyframe& keyframe, const PipGeometry& geometry) {
    return {keyframe.rect.width(), keyframe.effectiveHeight(geometry)};
}

Point CenterOf(const PipKeyframe& keyframe, const PipGeometry& geometry) {
    const Point size = SizeOf(keyframe, geometry);
    return {keyframe.rect.left + size.x / 2, keyframe.rect.top + size.y / 2};
}

double Change(PipProperty property, const PipKeyframe& from, const PipKeyframe& to,
              const PipGeometry& geometry) {
    switch (property) {
    case PipProperty::Position: return PointDistance(CenterOf(from, geometry), CenterOf(to, geometry));
    case PipProperty::Size: return PointDistance(SizeOf(from, geometry), SizeOf(to, geometry));
    case PipProperty::TransparentRatio:
        return RatioDistance(from.transparentRatio.value, to.transparentRatio.value);
    case PipProperty::EdgeWidth: return std::sqrt(2 * Squared(from.edgeWidth.value, to.edgeWidth.value));
    case PipProperty::EdgeColor: return ColorDistance(from.edgeColor.value, to.edgeColor.value);
    case PipProperty::ShadowOffset: return PointDistance(from.shadowOffset.value, to.shadowOffset.value);
    case PipProperty::ShadowRatio: return RatioDistance(from.shadowRatio.value, to.shadowRatio.value);
    case PipProperty::ShadowColor: return ColorDistance(from.shadowColor.value, to.shadowColor.value);
    default: return 0;
    }
}

/// Even a property that stays as it is takes a little time.
double Distance(PipProperty property, const PipKeyframe& from, const PipKeyframe& to,
                const PipGeometry& geometry) {
    return std::max(1.0, Change(property, from, to, geometry));
}

void MeasureSegment(PipKeyframe& keyframe, const PipKeyframe& next, const PipGeometry& geometry) {
    keyframe.segmentLength = 0;
    for (const PipProperty property : kGradualProperties) {
        const bool shared = keyframe.isKeyed(property) && next.isKeyed(property);
        PipPropertyTiming& timing = keyframe.timing(property);
        timing.distance = shared ? Distance(property, keyframe, next, geometry) : 0;
        timing.span = 0;
        keyframe.segmentLength = std::max(keyframe.segmentLength, timing.distance);
    }
}

/// Measures `property` across the keyframes that leave it undefined.
void MeasureSpans(std::span<PipKeyframe> keyframes, PipProperty property, const PipGeometry& geometry) {
    const PipKeyframe* nextKeyed = nullptr;
    double lengthPassed = 0;
    for (auto keyframe = keyframes.rbegin(); keyframe != keyframes.rend(); ++keyframe) {
        if (!keyframe->isKeyed(property)) {
            lengthPassed += keyframe->segmentLength;
            continue;
        }
        if (nextKeyed && nextKeyed != &*keyframe + 1) {
            keyframe->timing(property).distance = Distance(property, *keyframe, *nextKeyed, geometry);
            keyframe->timing(property).span = lengthPassed + keyframe->segmentLength;
        }
        nextKeyed = &*keyframe;
        lengthPassed = 0;
    }
}

/// A move that is longer than the path it has been given gets more path.
void StretchForPosition(PipKeyframe& keyframe) {
    const PipPropertyTiming& position = keyframe.timing(PipProperty::Position);
    if (position.span != 0 && position.span < position.distance) {
        keyframe.segmentLength = keyframe.segmentLength * position.distance / position.span;
    }
}

Rect CenteredOn(Point center, int width, int height) {
    return Rect::at({center.x - width / 2, center.y - height / 2}, {width, height});
}

Point WholePixels(FixedPair value) { return {Saturate(value.x / kFixedOne), Saturate(value.y / kFixedOne)}; }

void FillUnkeyedRect(PipKeyframe& keyframe, const KeyframeInterpolator& around) {
    Rect& rect = keyframe.rect;
    if (!keyframe.positionKeyed && around.Knows(PipProperty::Position)) {
        rect = CenteredOn(WholePixels(around.Center()), rect.width(), rect.height());
    }
    if (!keyframe.sizeKeyed && around.Knows(PipProperty::Size)) {
        const Point size = WholePixels(around.Size());
        rect = CenteredOn({rect.left + rect.width() / 2, rect.top + rect.height() / 2}, size.x, size.y);
    }
}

/// Gives a keyframe, for each property that it does not define, the value that the property has there.
void FillUnkeyedValues(PipKeyframe& keyframe, const KeyframeInterpolator& around) {
    const auto fill = [&](PipProperty property, auto member, auto value) {
        if (!keyframe.isKeyed(property) && around.Knows(property)) (keyframe.*member).value = value;
    };
    const auto fillSwitch = [&](PipProperty property, auto member) {
        fill(property, member, around.Switch(property, member));
    };
    const auto fillPercent = [&](PipProperty property, auto member) {
        fill(property, member, around.Percent(property, member));
    };
    const auto fillColor = [&](PipProperty property, auto member) {
        fill(property, member, around.Color(property, member));
    };

    FillUnkeyedRect(keyframe, around);
    fillSwitch(PipProperty::Transparent, &PipKeyframe::transparent);
    fillPercent(PipProperty::TransparentRatio, &PipKeyframe::transparentRatio);
    fillSwitch(PipProperty::EdgeEnable, &PipKeyframe::edgeEnable);
    fill(PipProperty::EdgeWidth, &PipKeyframe::edgeWidth, Saturate(around.EdgeWidth() / kFixedOne));
    fillColor(PipProperty::EdgeColor, &PipKeyframe::edgeColor);
    fillSwitch(PipProperty::ShadowEnable, &PipKeyframe::shadowEnable);
    fill(PipProperty::ShadowOffset, &PipKeyframe::shadowOffset, WholePixels(around.ShadowOffset()));
    fillSwitch(PipProperty::ShadowTransparent, &PipKeyframe::shadowTransparent);
    fillPercent(PipProperty::ShadowRatio, &PipKeyframe::shadowRatio);
    fillColor(PipProperty::ShadowColor, &PipKeyframe::shadowColor);
}

}  // namespace

void CPipModel::Retime() {
    Normalize();
    SplitFollowers();
    AssignStarts();
}

void CPipModel::Normalize() {
    const PipGeometry geometry = CurrentPipGeometry();
    for (std::size_t index = 0; index + 1 < m_keyframes.size(); ++index) {
        MeasureSegment(m_keyframes[index], m_keyframes[index + 1], geometry);
    }
    for (const PipProperty property : kGradualProperties) MeasureSpans(m_keyframes, property, geometry);
    for (std::size_t index = 0; index + 1 < m_keyframes.size(); ++index) {
        StretchForPosition(m_keyframes[index]);
    }
}

void CPipModel::SplitFollowers() {
    const PipKeyframe* base = nullptr;
    double baseLength = 0;
    std::array<double, kPipPropertyCount> travelled{};

    for (std::size_t index = 0; index < m_keyframes.size(); ++index) {
        PipKeyframe& keyframe = m_keyframes[index];
        if (!base || !keyframe.follower) {
            base = &keyframe;
            baseLength = keyframe.segmentLength;
            travelled = {};
            continue;
        }
        PipKeyframe& predecessor = m_keyframes[index - 1];
        double share = 0;
        for (const PipProperty property : kGradualProperties) {
            double& distance = travelled[static_cast<std::size_t>(property)];
            distance += predecessor.timing(property).distance;
            const double span = base->timing(property).span;
            if (span != 0 && distance != span) share = std::max(share, distance / span);
        }
        keyframe.segmentLength = predecessor.segmentLength - share * baseLength;
        predecessor.segmentLength = share * baseLength;
    }
}

void CPipModel::AssignStarts() {
    double start = 0;
    for (PipKeyframe& keyframe : m_keyframes) {
        keyframe.start = start;
        start += keyframe.segmentLength;
    }
    const PipGeometry geometry = CurrentPipGeometry();
    for (std::size_t index = 0; index < m_keyframes.size(); ++index) {
        PipKeyframe& keyframe = m_keyframes[index];
        FillUnkeyedValues(keyframe, KeyframeInterpolator(m_keyframes, index, keyframe.start, geometry));
    }
}

double CPipModel::GetTotalLength() const {
    return m_keyframes.empty() || m_keyframes.back().start == 0 ? 1.0 : m_keyframes.back().start;
}

}  // namespace vindral
