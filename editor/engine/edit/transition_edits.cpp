#include "editor/engine/edit/transition_edits.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "editor/engine/edit/crossfade.h"
#include "editor/engine/edit/held_length.h"
#include "editor/engine/edit/link_sync.h"
#include "editor/engine/edit/links.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/edit/ripple.h"
#include "editor/engine/edit/transition_fit.h"
#include "editor/engine/edit/transition_queries.h"

namespace vindral::edit {
namespace {

/// Remembers what must hold again when the overlap of two clips has changed.
class OverlapChange {
public:
    OverlapChange(EditModel& model, int firstClip, int bClip, bool holdsLength)
        : m_model(model),
          m_holdsLength(holdsLength),
          m_from(model.list.GetMainAvClipStart(firstClip)),
          m_mainLength(model.list.GetMainAvLength()) {
        for (const int clip : {firstClip, bClip}) {
            for (const ClipRef sound : GetClipLinks(model.list, MainAvClip(clip))) {
                if (IsLinkedAudioInSync(model.list, sound) && !HasMovedAlready(model, sound)) {
                    m_inSync.push_back(sound);
                }
            }
        }
    }

    void ShiftLater(int frame, int delta) const {
        ShiftLaterMaterial(m_model, frame, delta, {.keepRenders = m_holdsLength});
    }

    void Finish() const {
        for (const ClipRef sound : m_inSync) SyncLinkedAudio(m_model, sound);
        // Later renders were kept on the promise that nothing would move, which a source too short breaks.
        if (m_holdsLength && m_model.list.GetMainAvLength() != m_mainLength) {
            InvalidateAllRendersFrom(m_model, m_from);
        }
    }

private:
    EditModel& m_model;
    bool m_holdsLength;
    int m_from;
    int m_mainLength;
    std::vector<ClipRef> m_inSync;
};

OverlapChange BeginChange(EditModel& model, int transition, bool holdsLength) {
    const Transition& changed = model.list.Transitions()[transition];
    return {model, changed.firstClip, changed.bClip, holdsLength};
}

void DropRendersOf(EditModel& model, int transition) {
    DiscardTransitionRender(model, transition);
    DiscardRendersInRange(model, GetTransitionRange(model.list, transition));
}

void StoreDuration(EditModel& model, int transition, int duration, const OverlapChange& change) {
    Transition& resized = model.list.Transitions()[transition];
    const FrameRange before = resized.range();
    DropRendersOf(model, transition);
    resized.duration = duration;
    model.list.Relayout();
    change.ShiftLater(before.start, before.length - duration);
    DropRendersOf(model, transition);
}

void EraseTransition(EditModel& model, int transition, const OverlapChange& change) {
    std::vector<Transition>& transitions = model.list.Transitions();
    const FrameRange range = transitions[transition].range();
    RemoveCrossfade(model.list, transition);
    DropRendersOf(model, transition);
    transitions.erase(transitions.begin() + transition);
    model.list.Relayout();
    change.ShiftLater(range.start, range.length);
}

bool CutTakesTransition(const EditList& list, int clip) {
    const auto startsInGroup = [&](int col) {
        return list.FindGroupAt(list.GetMainAvClipStart(col)).has_value();
    };
    return clip >= 0 && clip + 1 < list.ClipCount(ROW_MAIN_AV) && list.IsPlainCut(clip + 1) &&
           !startsInGroup(clip) && !startsInGroup(clip + 1);
}

/// What does not fit, in either direction, becomes the longest that does.
int LimitDuration(std::int64_t wanted, int longest) {
    return wanted < 0 || wanted > longest ? longest : static_cast<int>(wanted);
}

int RequestedDuration(const EditList& list, const NewTransition& request) {
    const int longest = GetMaxTransitionLength(list, request.clip, request.clip + 1);
    if (!request.offset) return LimitDuration(request.length, longest);
    return LimitDuration(list.At(MainAvClip(request.clip)).length - std::abs(std::int64_t{*request.offset}),
                         longest);
}

/// The clips grow before the transition does, and shrink after it, so that it fits them throughout.
bool ResizeHoldingLength(EditModel& model, int transition, int duration) {
    EditList& list = model.list;
    const HeldChange held = PlanHeldResize(model, transition, duration);
    const int before = list.Transitions()[transition].duration;
    if (held.duration < 1 || held.duration == before) return false;

    const OverlapChange change = BeginChange(model, transition, true);
    const Crossfade fade = LiftCrossfade(list, transition);
    if (held.duration > before) MoveEditPoints(model, held);
    StoreDuration(model, transition, std::min(held.duration, RoomForTransition(list, transition)), change);
    if (held.duration < before) MoveEditPoints(model, held);
    if (const auto resized = list.FindTransitionOfBClip(held.bClip))
        SetTransitionAudioFade(list, *resized, fade);
    change.Finish();
    return true;
}

}  // namespace

int AddTransition(EditModel& model, const NewTransition& request) {
    EditList& list = model.list;
    if (!CutTakesTransition(list, request.clip)) return kNone;
    HeldChange held{.duration = RequestedDuration(list, request)};
    const bool holdsLength = model.modes.m_bHoldTotalFrames;
    if (holdsLength && held.duration > 0) held = PlanHeldCreation(model, request, held.duration);
    if (held.duration < 1) return kNone;

    const int bClip = request.clip + 1;
    const OverlapChange change(model, request.clip, bClip, holdsLength);
    MoveEditPoints(model, held);

    std::vector<Transition>& transitions = list.Transitions();
    const auto next = std::ranges::upper_bound(transitions, bClip, {}, &Transition::bClip);
    const int index = static_cast<int>(next - transitions.begin());
    transitions.insert(next, {.bClip = bClip, .duration = held.duration, .effect = request.effect});
    list.Relayout();

    const FrameRange range = transitions[index].range();
    DropRendersUnder(model, range);  // The A side; the B side's segments have yet to arrive.
    change.ShiftLater(range.last(), -range.length);
    DropRendersUnder(model, range);
    change.Finish();
    SettleTransitions(model);
    return list.FindTransitionOfBClip(bClip).value_or(kNone);
}

bool SetTransitionDuration(EditModel& model, int transition, int duration) {
    const EditList& list = model.list;
    if (!list.HasTransition(transition) || duration < 1) return false;
    const Transition& resized = list.Transitions()[transition];
    if (duration == resized.duration) return true;
    const int longest = GetMaxTransitionLength(list, resized.firstClip, resized.bClip, transition);
    if (longest == kNone) return false;

    if (model.modes.m_bHoldTotalFrames) return ResizeHoldingLength(model, transition, duration);
    ResizeTransition(model, transition, std::min({duration, longest, RoomForTransition(list, transition)}));
    return true;
}

bool SetTransitionOffset(EditModel& model, int transition, int offset) {
    const EditList& list = model.list;
    if (!list.HasTransition(transition)) return false;
    const Transition& moved = list.Transitions()[transition];
    const int longest = GetMaxTransitionLength(list, moved.firstClip, moved.bClip, transition);
    if (longest == kNone) return false;

    const int firstLength = list.At(MainAvClip(moved.firstClip)).length;
    const int inLaterClips = moved.duration - (firstLength - moved.offset);
    const int duration = LimitDuration(std::int64_t{firstLength} - offset, longest) + inLaterClips;
    if (duration < 1) return false;
    ResizeTransition(model, transition, std::min(duration, RoomForTransition(list, transition)));
    return true;
}

bool DeleteTransition(EditModel& model, int transition) {
    if (!model.list.HasTransition(transition)) return false;
    const bool holdsLength = model.modes.m_bHoldTotalFrames;
    const HeldChange held = holdsLength ? PlanHeldDeletion(model, transition) : HeldChange{};
    const OverlapChange change = BeginChange(model, transition, holdsLength);
    EraseTransition(model, transition, change);
    MoveEditPoints(model, held);
    change.Finish();
    return true;
}

void ResizeTransition(EditModel& model, int transition, int duration) {
    if (duration == model.list.Transitions()[transition].duration) return;
    const OverlapChange change = BeginChange(model, transition, false);
    if (duration < 1) {
        EraseTransition(model, transition, change);
    } else {
        const Crossfade fade = LiftCrossfade(model.list, transition);
        StoreDuration(model, transition, duration, change);
        SetTransitionAudioFade(model.list, transition, fade);
    }
    change.Finish();
}

void ShortenTransition(EditModel& model, int transition, int duration) {
    if (duration < model.list.Transitions()[transition].duration)
        ResizeTransition(model, transition, duration);
}

bool SetTransitionSideForClip(EditList& list, int clip) {
    bool changed = false;
    for (int index = 0; index < std::ssize(list.Transitions()); ++index) {
        Transition& transition = list.Transitions()[index];
        // One that waits for its B clip has its A side only, and those after it count all the same.
        const int last = list.HasTransition(index) ? list.LastClipOfTransition(index) : clip;
        if (clip < transition.firstClip || clip > last) continue;
        const TransitionSide side = clip < transition.bClip ? TransitionSide::A : TransitionSide::B;
        changed |= std::exchange(transition.shownSide, side) != side;
    }
    return changed;
}

}  // namespace vindral::edit
