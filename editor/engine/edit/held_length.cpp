#include "editor/engine/edit/held_length.h"

#include <algorithm>

#include "editor/engine/edit/main_av_edits.h"
#include "editor/engine/edit/transition_queries.h"

namespace vindral::edit {
namespace {

/// The source frames that the two sides of a transition can draw on.
struct Spare {
    int tail;
    int head;
};

Spare SpareFrames(const EditList& list, int aClip, int bClip, int inUse) {
    const Clip& a = list.At(MainAvClip(aClip));
    const int tail = a.source->frameCount - 1 - a.out() + inUse;
    // A slowed clip reaches past its source, and its out point then says nothing about what is left.
    return {tail < 0 ? kMaxTimelineFrames : tail, list.At(MainAvClip(bClip)).in + inUse};
}

int LimitToSpare(int duration, HoldType type, Spare spare) {
    if (type == HoldType::FromA) return std::min(duration, spare.tail);
    if (type == HoldType::ToB) return std::min(duration, spare.head);
    const int scarcer = std::min(spare.tail, spare.head);
    return duration / 2 > scarcer ? 2 * scarcer : duration;
}

/// Keeps the ends of a growing transition inside `limits`.
int LimitToPlace(int duration, HoldType type, FrameRange range, FrameRange limits) {
    const int roomBefore = range.start - limits.start;
    const int roomAfter = limits.end() - range.end();
    if (type == HoldType::FromA) return std::min(duration, range.length + roomAfter);
    if (type == HoldType::ToB) return std::min(duration, range.length + roomBefore);

    const int growth = duration - range.length;
    const bool fits = growth / 2 <= roomAfter && growth - growth / 2 <= roomBefore;
    return growth <= 0 || fits ? duration : range.length + 2 * std::max(std::min(roomBefore, roomAfter), 0);
}

/// A transition that reaches one end of its clips can only grow towards the other.
HoldType HoldTypeFor(const EditModel& model, const Transition& transition) {
    const bool startsWithA = transition.offset == 0;
    const bool endsWithB = transition.duration == model.list.At(MainAvClip(transition.bClip)).length;
    if (startsWithA == endsWithB) return model.modes.m_nHoldType;
    return startsWithA ? HoldType::FromA : HoldType::ToB;
}

HeldChange Share(HeldChange change, int gain, HoldType type, int tailHalf) {
    change.tailGain = type == HoldType::FromA ? gain : type == HoldType::ToB ? 0 : tailHalf;
    change.headGain = gain - change.tailGain;
    return change;
}

}  // namespace

HeldChange PlanHeldCreation(const EditModel& model, const NewTransition& request, int duration) {
    const int clip = request.clip;
    HoldType type = model.modes.m_nHoldType;
    duration = LimitToSpare(duration, type, SpareFrames(model.list, clip, clip + 1, 0));
    if (request.offset) type = *request.offset < 0 ? HoldType::FromA : HoldType::ToB;
    return Share({.duration = duration, .aClip = clip, .bClip = clip + 1}, duration, type, duration / 2);
}

HeldChange PlanHeldResize(const EditModel& model, int transition, int duration) {
    const EditList& list = model.list;
    const Transition& resized = list.Transitions()[transition];
    const HoldType type = HoldTypeFor(model, resized);
    const FrameRange limits = GetTransitionLimits(list, transition);

    duration = std::min(duration, limits.length);
    duration =
        LimitToSpare(duration, type, SpareFrames(list, resized.bClip - 1, resized.bClip, resized.duration));
    duration = LimitToPlace(duration, type, resized.range(), limits);
    const int gain = duration - resized.duration;
    const int halfRoundedDown = gain >> 1;
    return Share({.duration = duration, .aClip = resized.bClip - 1, .bClip = resized.bClip}, gain, type,
                 halfRoundedDown);
}

HeldChange PlanHeldDeletion(const EditModel& model, int transition) {
    const Transition& deleted = model.list.Transitions()[transition];
    return Share({.aClip = deleted.bClip - 1, .bClip = deleted.bClip}, -deleted.duration,
                 model.modes.m_nHoldType, -(deleted.duration / 2));
}

void MoveEditPoints(EditModel& model, const HeldChange& change) {
    if (change.tailGain != 0) {
        const Clip& a = model.list.At(MainAvClip(change.aClip));
        TrimMainAvClipWithSpeed(model, change.aClip, a.in, a.out() + change.tailGain);
    }
    if (change.headGain != 0) {
        const Clip& b = model.list.At(MainAvClip(change.bClip));
        TrimMainAvClipWithSpeed(model, change.bClip, b.in - change.headGain, b.out());
    }
}

}  // namespace vindral::edit
