#include "editor/engine/edit/transition_queries.h"

#include <algorithm>

namespace vindral::edit {

FrameRange GetTransitionRange(const EditList& list, int transition) {
    return list.HasTransition(transition) ? list.Transitions()[transition].range() : FrameRange{};
}

FrameRange GetTransitionLimits(const EditList& list, int transition) {
    if (!list.HasTransition(transition)) return {};
    const Transition& found = list.Transitions()[transition];
    const Clip* before = list.FindClip(MainAvClip(found.firstClip - 1));
    const Clip* after = list.FindClip(MainAvClip(found.bClip + 1));
    return FrameRange::between(before ? before->range().end() : 0,
                               after ? after->start : list.GetTimelineLength());
}

int GetMaxTransitionLength(const EditList& list, int firstClip, int bClip, int ignored) {
    const Clip* a = list.FindClip(MainAvClip(firstClip));
    const Clip* b = list.FindClip(MainAvClip(bClip));
    if (!a || !b) return kNone;

    const auto takenAt = [&](int frame) {
        const auto other = list.FindTransitionAt(frame);
        return other && other != ignored ? list.Transitions()[*other].duration : 0;
    };
    const int room = std::min(a->length - takenAt(a->start), b->length - takenAt(b->range().last()));
    return room > 0 ? room : kNone;
}

int RoomForTransition(const EditList& list, int transition) {
    const FrameRange range = GetTransitionRange(list, transition);
    const int from = GetTransitionRange(list, transition - 1).end();
    const int until = list.HasTransition(transition + 1) ? list.Transitions()[transition + 1].start
                                                         : list.GetMainAvLength();
    // The A side grows backwards from the transition's end, the B side forwards from its start.
    return std::min(range.end() - from, until - range.start);
}

std::optional<int> FindTransitionByClips(const EditList& list, int firstClip, int bClip) {
    const auto found = list.FindTransitionOfBClip(bClip);
    return found && list.Transitions()[*found].firstClip == firstClip ? found : std::nullopt;
}

int GetTransitionShownClipAt(const EditList& list, int frame) {
    const auto found = list.FindTransitionAt(frame);
    if (!found) return kNone;
    const Transition& transition = list.Transitions()[*found];
    return transition.shownSide == TransitionSide::A ? transition.firstClip : transition.bClip;
}

bool IsClipOnTransitionASide(const EditList& list, int clip, int transition) {
    return list.FindTransitionOfASideClip(clip) == transition;
}

bool IsClipInSideFlaggedTransition(const EditList& list, int clip) {
    const auto found = list.FindTransitionOfASideClip(clip);
    return found && list.Transitions()[*found].shownSide == TransitionSide::A;
}

std::optional<int> TestClipAgainstTransition(const EditList& list, int transition, int clip) {
    const Clip* tested = list.FindClip(MainAvClip(clip));
    if (!tested || !list.HasTransition(transition)) return std::nullopt;
    const Transition& found = list.Transitions()[transition];

    const bool onASide = IsClipOnTransitionASide(list, clip, transition);
    if (found.shownSide == TransitionSide::B && onASide) {
        return tested->start < found.start ? found.start : kNone;
    }
    // A clip of the A side that starts inside the transition is shown with that side.
    if (found.shownSide == TransitionSide::A && !onASide && found.range().contains(tested->start))
        return kNone;
    return std::nullopt;
}

}  // namespace vindral::edit
