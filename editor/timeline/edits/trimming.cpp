#include "editor/timeline/edits/trimming.h"

#include "editor/engine/edit/edit_model.h"
#include "editor/timeline/edits/lifted_crossfades.h"
#include "editor/timeline/edits/room.h"
#include "editor/timeline/edits/transitions.h"

namespace vindral::timeline {
namespace {

/// What a stretched clip or a generated one may grow by in one go: hours.
constexpr int kEndless = 1'000'000;

/// The frames by which an item can get shorter, and longer at each end.
struct Slack {
    int shrink = 0;
    int beforeStart = kEndless;
    int afterEnd = kEndless;
};

/// Whether a trim changes the clip's speed, and not what it shows.
bool Stretches(const CMltAvi& engine, const Clip& clip) {
    return !clip.hasNormalSpeed() && engine.Model().modes.m_bKeepOriginalInOut;
}

/// What a clip's own source leaves for a trim that keeps its speed.
void LimitToSource(Slack& slack, const Clip& clip) {
    slack.beforeStart = std::min(slack.beforeStart, clip.in);
    slack.afterEnd = std::min(slack.afterEnd, clip.source->frameCount - 1 - clip.out());
    slack.shrink = std::min(slack.shrink, clip.length - 1);
}

/// Sound in sync with a video clip takes the same trim, so it needs the frames as well.
void LimitToLinkedSound(Slack& slack, const CMltAvi& engine, ClipRef video) {
    const Clip& picture = engine.List().At(video);
    if (!engine.Model().modes.m_bDeleteLinkedAudio || !picture.hasNormalSpeed()) return;
    const auto [first, second] = engine.GetClipLinks(video);
    for (const auto& [link, ref] : {std::pair{1, first}, std::pair{2, second}}) {
        const Clip* sound = engine.GetLinkSyncOffsets(video, link) ? engine.List().FindClip(ref) : nullptr;
        if (sound && sound->hasNormalSpeed()) LimitToSource(slack, *sound);
    }
}

Slack SlackOfClip(const CMltAvi& engine, ClipRef ref) {
    const Clip& clip = engine.List().At(ref);
    const int needed = ref.isMainAv() ? FramesInTransitions(engine.List(), clip.range()) : 0;
    Slack slack{.shrink = clip.length - std::max(needed, 1)};
    if (!Stretches(engine, clip)) slack.beforeStart = std::min(clip.in, kEndless);
    if (clip.hasNormalSpeed()) slack.afterEnd = std::min(clip.source->frameCount - 1 - clip.out(), kEndless);
    if (ref.isVideo()) LimitToLinkedSound(slack, engine, ref);
    return slack;
}

Slack SlackOfTitle(const Title& title) {
    return {.shrink = title.length - std::max(title.inEffect.duration + title.outEffect.duration, 1)};
}

Slack SlackOfTransition(const CMltAvi& engine, int index) {
    const EditList& list = engine.List();
    const Transition& transition = list.Transitions()[index];
    if (!engine.Model().modes.m_bHoldTotalFrames) {
        const int growth = engine.GetMaxTransitionLength(transition.firstClip, transition.bClip, index) -
                           transition.duration;
        return {transition.duration - 1, growth, growth};
    }
    // With the total length held, it grows into frames that its clips have left unused.
    const FrameRange limits = engine.GetTransitionLimits(index);
    return {transition.duration - 1,
            std::min(transition.start - limits.start,
                     SlackOfClip(engine, MainAvClip(transition.bClip)).beforeStart),
            std::min(limits.end() - transition.range().end(),
                     SlackOfClip(engine, MainAvClip(transition.firstClip)).afterEnd)};
}

Slack SlackOf(const CMltAvi& engine, Item item) {
    const EditList& list = engine.List();
    if (item.kind == ItemKind::Transition) return SlackOfTransition(engine, item.index);
    Slack slack = item.kind == ItemKind::Title ? SlackOfTitle(list.Titles()[item.index])
                                               : SlackOfClip(engine, item.clip());
    if (item.clip().isMainAv()) return slack;

    const FrameRange range = RangeOf(list, item);
    const FrameRange gap = GapAt(list, TrackOf(list, item), range.start, item);
    slack.beforeStart = std::min(slack.beforeStart, range.start - gap.start);
    slack.afterEnd = std::min(slack.afterEnd, gap.end() - range.end());
    return slack;
}

ClipDeltas DeltasFor(const CMltAvi& engine, ClipRef ref, Edge edge, int delta) {
    if (edge == Edge::End) return {.out = delta};
    // Main AV has no gaps, so a clip there keeps its start and the rest of the track closes up.
    const int start = ref.isMainAv() ? 0 : delta;
    if (Stretches(engine, engine.List().At(ref))) return {.out = -delta, .start = start};
    return {.in = delta, .start = start};
}

Outcome TrimClip(CMltAvi& engine, ClipRef ref, Edge edge, int delta) {
    const LiftedCrossfades fades(engine, ref);
    const ClipDeltas deltas = DeltasFor(engine, ref, edge, delta);
    engine.ApplyEditToLinkedAudio(ref, deltas, false);
    const Clip& clip = engine.List().At(ref);
    const bool trimmed =
        engine.TrimClip(ref, clip.in + deltas.in, clip.out() + deltas.out, clip.start + deltas.start);
    engine.ResetLinkedClipCache();
    engine.FitLinkedAudioBetweenNeighbours(ref);
    return trimmed ? Outcome(ref) : Refusal::Silent;
}

Outcome TrimTitle(CMltAvi& engine, int title, Edge edge, int delta) {
    const FrameRange old = engine.GetTitleRange(title);
    const int index =
        engine.SetTitleRange(title, edge == Edge::Start ? FrameRange::between(old.start + delta, old.end())
                                                        : FrameRange{old.start, old.length + delta});
    return index == kNone ? Outcome(Refusal::NoRoom) : TitleItem(index);
}

}  // namespace

EdgeLimits LimitsOfEdge(const CMltAvi& engine, Item item, Edge edge) {
    if (item.kind == ItemKind::Group || WhyFixed(engine.List(), item) != Refusal::None) return {};
    const Slack slack = SlackOf(engine, item);
    const int shrink = std::max(slack.shrink, 0);
    if (edge == Edge::Start) return {-std::max(slack.beforeStart, 0), shrink};
    return {-shrink, std::max(slack.afterEnd, 0)};
}

Outcome MoveEdge(CMltAvi& engine, Item item, Edge edge, int delta) {
    if (const Refusal why = WhyFixed(engine.List(), item); why != Refusal::None) return why;
    if (delta == 0) return item;
    delta = LimitsOfEdge(engine, item, edge).clamp(delta);
    if (delta == 0) return Refusal::NoSpareFrames;

    if (item.kind == ItemKind::Title) return TrimTitle(engine, item.index, edge, delta);
    if (item.kind == ItemKind::Transition) return MoveTransitionEdge(engine, item.index, edge, delta);
    return TrimClip(engine, item.clip(), edge, delta);
}

Outcome ChangeSpeed(CMltAvi& engine, ClipRef clip, int speed, bool keepLength) {
    if (const Refusal why = WhyFixed(engine.List(), ClipItem(clip)); why != Refusal::None) return why;
    const LiftedCrossfades fades(engine, clip);
    if (!keepLength) return engine.SetClipSpeed(clip, speed) ? Outcome(clip) : Refusal::NoRoom;

    const Clip& changed = engine.List().At(clip);
    const std::int64_t material = std::int64_t{changed.length} * std::abs(speed) / kNormalSpeed;
    if (changed.in + material > changed.source->frameCount) return Refusal::NoSpareFrames;
    return engine.SetClipSpeedForLength(clip, speed, SpeedLinks::Both) ? Outcome(clip) : Refusal::NoRoom;
}

}  // namespace vindral::timeline
