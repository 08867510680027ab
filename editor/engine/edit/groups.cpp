#include "editor/engine/edit/groups.h"

#include <algorithm>

#include "editor/engine/edit/main_av_edits.h"
#include "editor/engine/edit/placed_clip_edits.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/edit/title_edits.h"
#include "platform/scoped_value.h"

namespace vindral::edit {
namespace {

const Clip& FirstClipOf(const EditList& list, int transition) {
    return list.At(MainAvClip(list.Transitions()[transition].firstClip));
}

int WidenStart(const EditList& list, int frame) {
    if (const auto hit = list.MapFrame(ROW_MAIN_AV, frame)) frame = hit->clip->start;
    for (;;) {
        const auto transition = list.FindTransitionAt(frame);
        if (!transition || FirstClipOf(list, *transition).start >= frame) return frame;
        frame = FirstClipOf(list, *transition).start;
    }
}

int WidenEnd(const EditList& list, int lastFrame) {
    if (const auto transition = list.FindTransitionAt(lastFrame)) {
        return std::max(FirstClipOf(list, *transition).range().end(), lastFrame + 1);
    }
    const auto hit = list.MapFrame(ROW_MAIN_AV, lastFrame);
    return hit ? hit->clip->range().end() : lastFrame + 1;
}

}  // namespace

void AddGroup(EditList& list, FrameRange range) {
    if (range.empty()) return;
    std::vector<FrameRange>& groups = list.Groups();
    groups.insert(std::ranges::upper_bound(groups, range.start, {}, &FrameRange::start), range);
}

void RemoveGroup(EditList& list, int group) {
    if (HasGroup(list, group)) list.Groups().erase(list.Groups().begin() + group);
}

void ShiftGroupsAfter(EditModel& model, int frame, int delta) {
    if (model.modes.m_bLockGroups) return;
    std::vector<FrameRange>& groups = model.list.Groups();
    for (FrameRange& group : groups) {
        if (group.start >= frame) group.start = std::clamp(group.start + delta, 0, kMaxTimelineFrames);
    }
    std::ranges::stable_sort(groups, {}, &FrameRange::start);
    ShiftRenderSegments(model, frame, delta);
}

bool HasGroup(const EditList& list, int group) { return group >= 0 && group < std::ssize(list.Groups()); }

bool IsRangeInsideGroup(const EditList& list, FrameRange range) {
    return std::ranges::any_of(list.Groups(), [&](FrameRange group) { return group.contains(range); });
}

bool IsClipNextToGroup(const EditList& list, ClipRef clip) {
    const Clip* found = list.FindClip(clip);
    return found && (list.FindGroupAt(found->start - 1) || list.FindGroupAt(found->range().end()));
}

bool IsFreeCutPoint(const EditList& list, int frame) {
    const auto runsAcross = [&](const auto& item) { return item.range().runsAcross(frame); };
    for (int row = ROW_INSERT_AV; row < kClipRows; ++row) {
        if (std::ranges::any_of(list.Clips(row), runsAcross)) return false;
    }
    return std::ranges::none_of(list.Titles(), runsAcross);
}

std::optional<FrameRange> WidenToGroupRange(const EditList& list, FrameRange range, bool ignoreGroups) {
    if (range.empty()) return std::nullopt;
    const auto wide = FrameRange::between(WidenStart(list, range.start), WidenEnd(list, range.last()));
    const auto meets = [&](FrameRange group) { return group.overlaps(wide); };
    if (!IsFreeCutPoint(list, wide.start) || !IsFreeCutPoint(list, wide.end())) return std::nullopt;
    if (!ignoreGroups && std::ranges::any_of(list.Groups(), meets)) return std::nullopt;
    return wide;
}

void DeleteClipsInRange(EditModel& model, int row, FrameRange range) {
    // From the back, so that a deletion moves none of the clips still to be looked at.
    for (int col = model.list.ClipCount(row) - 1; col >= 0; --col) {
        if (!range.contains(model.list.At({row, col}).range())) continue;
        if (row == ROW_MAIN_AV) {
            DeleteMainAvClip(model, col);
        } else {
            DeletePlacedClip(model, {row, col});
        }
    }
}

void DeleteExAudioClipsInRange(EditModel& model, FrameRange range) {
    for (int row = ROW_EX_AUDIO_BASE; row < kClipRows; ++row) DeleteClipsInRange(model, row, range);
}

void DeleteTitlesInRange(EditModel& model, FrameRange range) {
    const std::vector<Title>& titles = model.list.Titles();
    for (int index = static_cast<int>(titles.size()) - 1; index >= 0; --index) {
        if (range.contains(titles[index].range())) DeleteTitle(model, index);
    }
}

bool DeleteGroupContents(EditModel& model, int group, bool leaveSpace) {
    if (!HasGroup(model.list, group)) return false;
    const FrameRange range = model.list.Groups()[group];
    const ScopedValue ripple(model.modes.m_bRipple, !leaveSpace);
    const ScopedValue rippleType(model.modes.m_nRippleType, RippleType::StartingAfter);

    RemoveGroup(model.list, group);
    DeleteExAudioClipsInRange(model, range);
    DeleteTitlesInRange(model, range);
    DeleteClipsInRange(model, ROW_INSERT_AV, range);
    DeleteClipsInRange(model, ROW_MAIN_AV, range);
    return true;
}

}  // namespace vindral::edit
