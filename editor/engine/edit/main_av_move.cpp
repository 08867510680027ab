#include <algorithm>

#include "editor/engine/edit/links.h"
#include "editor/engine/edit/main_av_edits.h"
#include "editor/engine/edit/placed_clip_edits.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/edit/ripple.h"
#include "editor/engine/edit/transition_edits.h"
#include "editor/engine/edit/transition_fit.h"
#include "editor/engine/edit/transition_queries.h"
#include "platform/scoped_value.h"

namespace vindral::edit {
namespace {

/// No clip lands inside a group: it goes in front of the group, or behind it when it is there already.
int TargetOutsideGroups(const EditList& list, int clip, int before) {
    if (!list.FindClip(MainAvClip(before))) return kTrackEnd;
    const auto group = list.FindGroupAt(list.GetMainAvClipStart(before));
    if (!group) return before;

    const auto clipAt = [&](int frame) {
        const auto hit = list.MapFrame(ROW_MAIN_AV, frame);
        return hit ? hit->ref.col : kTrackEnd;
    };
    const FrameRange range = list.Groups()[*group];
    const int first = clipAt(range.start);
    return first == clip + 1 ? clipAt(range.end()) : first;
}

int IndexAfterMove(const EditList& list, int clip, int before) {
    if (before == kTrackEnd) return list.ClipCount(ROW_MAIN_AV) - 1;
    return before > clip + 1 ? before - 1 : before;
}

/// The timeline frame of position 0: it moves exactly as the clip's material does, whatever is trimmed.
int Origin(const Clip& clip) { return clip.timelineFrameOf(0); }

Clip LiftClip(EditModel& model, int col) {
    EditList& list = model.list;
    std::vector<Clip>& clips = list.Row(ROW_MAIN_AV);
    DropRendersUnder(model, clips[col].range());
    RemoveTransitionsAtClip(model, col, TransitionRemoval::Whole);
    ShiftLaterMaterial(model, clips[col].range().end(), -clips[col].length);

    Clip lifted = std::move(clips[col]);
    clips.erase(clips.begin() + col);
    ShiftTransitionClips(list, col, -1);
    return lifted;
}

void DropClip(EditModel& model, Clip clip, int col, bool takesOverTransition) {
    EditList& list = model.list;
    std::vector<Clip>& clips = list.Row(ROW_MAIN_AV);
    const FrameRange range{list.GetMainAvClipStart(col), clip.length};
    if (!list.IsPlainCut(col)) RemoveTransitionsAtClip(model, col, TransitionRemoval::RenderOnly);
    DiscardTitleRendersAcross(model, range.start);
    if (col < std::ssize(clips)) {
        ShiftLaterMaterial(model, range.start, range.length, {.keepPartnersOfClip = col - 1});
    } else {
        InvalidateAllRendersFrom(model, range.start);
    }
    DropRendersUnder(model, range);
    clips.insert(clips.begin() + col, std::move(clip));
    ShiftTransitionClips(list, takesOverTransition ? col - 1 : col, 1);
}

void FitTransitionsToDroppedClip(EditModel& model, int col, int outgoingLength) {
    const EditList& list = model.list;
    const int length = list.At(MainAvClip(col)).length;
    if (const auto incoming = list.FindTransitionOfBClip(col)) ShortenTransition(model, *incoming, length);
    if (const auto outgoing = list.FindTransitionOfBClip(col + 1)) {
        ResizeTransition(model, *outgoing,
                         std::min({outgoingLength, length, RoomForTransition(list, *outgoing)}));
    }
    SettleTransitions(model);
}

void BringSoundAlong(EditModel& model, ClipRef video, int distance) {
    for (const ClipRef partner : GetClipLinks(model.list, video)) {
        if (const Clip* sound = model.list.FindClip(partner)) {
            SetClipStart(model, partner, sound->start + distance);
            FitBetweenNeighbours(model, {partner.row, ResortClip(model, partner)});
        }
    }
}

}  // namespace

int MoveMainAvClip(EditModel& model, int clip, int before, bool keepTransition, int transitionLength) {
    EditList& list = model.list;
    if (!list.FindClip(MainAvClip(clip))) return kNone;
    const int target = IndexAfterMove(list, clip, TargetOutsideGroups(list, clip, before));
    const int origin = Origin(list.At(MainAvClip(clip)));
    const ScopedValue rippleType(model.modes.m_nRippleType, RippleType::EndingAfter);

    CacheClipLinks(model, MainAvClip(clip));
    DropClip(model, LiftClip(model, clip), target, keepTransition);
    FixLinksFromCol(list, ROW_MAIN_AV, std::min(clip, target));
    FitTransitionsToDroppedClip(model, target, transitionLength);
    ResetLinkedClipCache(model);

    if (model.modes.m_bRipple) {
        BringSoundAlong(model, MainAvClip(target), Origin(list.At(MainAvClip(target))) - origin);
    }
    return target;
}

}  // namespace vindral::edit
