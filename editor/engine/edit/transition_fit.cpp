#include "editor/engine/edit/transition_fit.h"

#include <algorithm>

#include "editor/engine/edit/render_drops.h"
#include "editor/engine/edit/transition_edits.h"
#include "editor/engine/edit/transition_queries.h"
#include "platform/scoped_value.h"

namespace vindral::edit {
namespace {

/// Like RoomForTransition, but the next transition has to give way.
int RoomUpToNextCut(const EditList& list, int transition) {
    const FrameRange range = GetTransitionRange(list, transition);
    const int from = GetTransitionRange(list, transition - 1).end();
    const int until = list.HasTransition(transition + 1) ? GetTransitionRange(list, transition + 1).end()
                                                         : list.GetMainAvLength();
    return std::min(range.end() - from, until - range.start);
}

void EraseTransitionsWithoutClips(EditList& list) {
    const int clipCount = list.ClipCount(ROW_MAIN_AV);
    const auto lacksClip = [&](const Transition& transition) {
        return transition.bClip < 1 || transition.bClip >= clipCount;
    };
    if (std::erase_if(list.Transitions(), lacksClip) != 0) list.Relayout();
}

}  // namespace

void FitTransitionsToClipTrim(EditModel& model, int clip, int lengthChange, const TrimFit& fit) {
    const EditList& list = model.list;
    const Clip* trimmed = list.FindClip(MainAvClip(clip));
    if (!trimmed) return;
    int framesLeft = std::max(trimmed->length + lengthChange, 0);

    if (const auto incoming = list.FindTransitionOfBClip(clip)) {
        const int duration = std::min(list.Transitions()[*incoming].duration, framesLeft);
        if (fit.discardIncoming) DiscardTransitionRender(model, *incoming);
        if (!fit.keepDurations) ResizeTransition(model, *incoming, duration);
        framesLeft -= duration;
    }
    if (const auto outgoing = list.FindTransitionOfASideClip(clip)) {
        const Transition& transition = list.Transitions()[*outgoing];
        const int excess = trimmed->length - transition.offset - framesLeft;
        if (fit.discardOutgoing) DiscardTransitionRender(model, *outgoing);
        if (!fit.keepDurations && transition.firstClip == clip) {
            ShortenTransition(model, *outgoing, transition.duration - excess);
        }
    }
}

void RemoveTransitionsAtClip(EditModel& model, int clip, TransitionRemoval removal) {
    const EditList& list = model.list;
    const ScopedValue ripple(model.modes.m_bRipple, model.modes.m_bRipple && !model.modes.m_bHoldTotalFrames);
    for (int index = 0; list.HasTransition(index) && list.Transitions()[index].firstClip <= clip;) {
        if (list.LastClipOfTransition(index) < clip) {
            ++index;
        } else if (removal == TransitionRemoval::Whole) {
            DeleteTransition(model, index);
        } else {
            DiscardTransitionRender(model, index++);
        }
    }
}

void DropRendersRunningThroughClip(EditModel& model, int clip) {
    const EditList& list = model.list;
    for (int index = 0; list.HasTransition(index) && list.Transitions()[index].firstClip <= clip; ++index) {
        const Transition& transition = list.Transitions()[index];
        const int last = list.LastClipOfTransition(index);
        // The clip is one of several that make up a side. The first of the A side is the trim's own
        // case: the A side shows its tail, which only its out point changes.
        const bool inASide = transition.firstClip < clip && clip < transition.bClip;
        const bool inBSide = transition.bClip <= clip && clip <= last && transition.bClip < last;
        if (inASide || inBSide) DiscardTransitionRender(model, index);
    }
}

void ShiftTransitionClips(EditList& list, int fromClip, int change) {
    for (Transition& transition : list.Transitions()) {
        if (transition.bClip > fromClip) transition.bClip = std::max(transition.bClip + change, 0);
    }
    list.Relayout();
}

void StoreTransitionOffset(EditList& list, int transition, int offset) {
    if (!list.HasTransition(transition)) return;
    Transition& moved = list.Transitions()[transition];
    moved.duration = std::max(moved.duration + moved.offset - std::max(offset, 0), 1);
    list.Relayout();
}

void SettleTransitions(EditModel& model) {
    EditList& list = model.list;
    EraseTransitionsWithoutClips(list);
    for (int index = 0; list.HasTransition(index);) {
        const int room = RoomUpToNextCut(list, index);
        ShortenTransition(model, index, room);
        if (room > 0) ++index;
    }
}

}  // namespace vindral::edit
