#include "editor/timeline/view/hit_test.h"

#include <algorithm>

namespace vindral::timeline {
namespace {

constexpr int kEdgeGrip = 7;
constexpr int kPointGrip = 4;
constexpr int kLineGrip = 3;
constexpr int kMarkGrip = 5;
/// In narrower clips the envelope is left alone, so that they can still be moved and trimmed.
constexpr int kNarrowestForLevels = 30;

Hit HitRuler(const Document& document, const Layout& layout, QPoint point) {
    Hit hit{.zone = Zone::Ruler, .frame = layout.scale.frameAt(point.x())};
    const Marks& marks = document.GetMarks();
    const auto isNear = [&](int cut) {
        return point.y() >= kRulerHeight / 2 && std::abs(layout.scale.x(cut) - point.x()) <= kMarkGrip;
    };
    if (marks.out && isNear(*marks.out + 1)) hit.edge = Edge::End;
    if (hit.edge == Edge::End || (marks.in && isNear(*marks.in))) hit.zone = Zone::Mark;
    return hit;
}

int LevelPointAt(const CMltAvi& engine, const TimeScale& scale, const SoundStrip& strip, ClipRef clip,
                 QPoint point) {
    const auto isNear = [&](int x, int index) {
        return std::abs(x - point.x()) <= kPointGrip &&
               std::abs(strip.y(engine.GetLevelPoint(clip, index).level) - point.y()) <= kPointGrip;
    };
    for (int index = 0; index < engine.GetLevelPointCount(clip); ++index) {
        if (isNear(scale.x(engine.GetLevelPoint(clip, index).frame), index)) return index;
    }
    if (isNear(strip.rect.left(), kFirstLevelPoint)) return kFirstLevelPoint;
    return isNear(strip.rect.right(), kLastLevelPoint) ? kLastLevelPoint : kNone;
}

/// Narrows a hit on a clip's body down to its envelope, if it is on that.
void HitEnvelope(const CMltAvi& engine, const TimeScale& scale, const QRect& box, QPoint point, Hit& hit) {
    const ClipRef ref = hit.item.clip();
    const SoundStrip strip = SoundStrip::of(box, ref);
    if (box.width() < kNarrowestForLevels || point.y() < strip.rect.top()) return;

    hit.levelPoint = LevelPointAt(engine, scale, strip, ref, point);
    const Clip& clip = engine.List().At(ref);
    if (hit.levelPoint != kNone) {
        hit.zone = Zone::LevelPoint;
    } else if (hit.zone == Zone::Body &&
               std::abs(strip.y(clip.levelAt(clip.positionAt(hit.frame))) - point.y()) <= kLineGrip) {
        hit.zone = Zone::LevelLine;
    }
}

void HitEdge(const QRect& box, QPoint point, Hit& hit) {
    const int grip = std::min(kEdgeGrip, box.width() / 3);
    if (point.x() > box.right() - grip) hit.edge = Edge::End;
    if (hit.edge == Edge::End || point.x() < box.left() + grip) hit.zone = Zone::Edge;
}

Hit HitLane(const Document& document, const Layout& layout, const Lane& lane, QPoint point) {
    const EditList& list = document.List();
    Hit hit{.zone = Zone::EmptyLane, .lane = lane, .frame = layout.scale.frameAt(point.x())};
    for (const Item item : Layout::ItemsOn(list, lane, layout.scale.framesIn(point.x() - 1, point.x() + 1))) {
        const FrameRange range = RangeOf(list, item);
        const QRect box = layout.BoxOn(lane, range);
        if (point.x() < box.left() || point.x() > box.right()) continue;

        hit.zone = Zone::Body;
        hit.item = item;
        hit.frame = std::clamp(hit.frame, range.start, range.last());
        if (item.kind != ItemKind::Group && WhyFixed(list, item) == Refusal::None) HitEdge(box, point, hit);
        if (item.kind == ItemKind::Clip) HitEnvelope(document.Engine(), layout.scale, box, point, hit);
        break;
    }
    return hit;
}

}  // namespace

Hit HitTest(const Document& document, const Layout& layout, QPoint point) {
    if (layout.Ruler().contains(point)) return HitRuler(document, layout, point);
    const Lane* lane = layout.LaneAt(point.y());
    if (point.x() < kHeaderWidth) {
        if (lane && lane->heading != Section::None) return {Zone::Heading, *lane};
        return lane && layout.SwitchOf(*lane).contains(point) ? Hit{Zone::Switch, *lane} : Hit{};
    }
    return HitLane(document, layout, lane ? *lane : Lane{}, point);
}

}  // namespace vindral::timeline
