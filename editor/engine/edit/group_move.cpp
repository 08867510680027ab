#include "editor/engine/edit/group_move.h"

#include <algorithm>
#include <numeric>

#include "editor/engine/edit/groups.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/edit/title_edits.h"

namespace vindral::edit {
namespace {

/// Exchanges the stretch from `first` to `middle` with the one from `middle` to `end`.
struct Swap {
    int first;
    int middle;
    int end;

    int operator()(int place) const {
        if (place < first || place >= end) return place;
        return place < middle ? place + (end - middle) : place - (middle - first);
    }
};

/// The last cut at or before `frame` that no transition uses, as the index of the clip behind it.
int PlainCutAtOrBefore(const EditList& list, int frame) {
    const auto hit = list.MapFrame(ROW_MAIN_AV, std::max(frame, 0));
    int cut = hit ? hit->ref.col : list.ClipCount(ROW_MAIN_AV);
    while (!list.IsPlainCut(cut)) --cut;
    return cut;
}

/// The cut at exactly this frame, if nothing on any track runs across it.
std::optional<int> CleanCutAt(const EditList& list, int frame) {
    const int cut = PlainCutAtOrBefore(list, frame);
    if (list.GetMainAvClipStart(cut) != frame || !IsFreeCutPoint(list, frame)) return std::nullopt;
    return cut;
}

/// The frame behind the group, or else the clip with its transitions, that starts at `frame`.
int BehindNextBlock(const EditList& list, int frame) {
    if (const auto next = list.FindGroupAt(frame)) return list.Groups()[*next].end();
    int cut = std::min(PlainCutAtOrBefore(list, frame) + 1, list.ClipCount(ROW_MAIN_AV));
    while (!list.IsPlainCut(cut)) ++cut;
    return list.GetMainAvClipStart(cut);
}

int ChooseTarget(const EditList& list, FrameRange group, int frame) {
    if (const auto other = list.FindGroupAt(frame)) frame = list.Groups()[*other].start;
    frame = list.GetMainAvClipStart(PlainCutAtOrBefore(list, frame));
    return frame == group.end() ? BehindNextBlock(list, frame) : frame;
}

/// Moves the clips of a row to their new starts and columns. Returns each old column's new one.
std::vector<int> SwapPlacedClips(std::vector<Clip>& clips, Swap frames) {
    for (Clip& clip : clips) clip.start = frames(clip.start);
    std::vector<int> order(clips.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int col) { return clips[col].start; });

    std::vector<int> newColumn(clips.size());
    std::vector<Clip> sorted;
    sorted.reserve(clips.size());
    for (const int col : order) {
        newColumn[col] = static_cast<int>(sorted.size());
        sorted.push_back(std::move(clips[col]));
    }
    clips = std::move(sorted);
    return newColumn;
}

void SwapClips(EditList& list, Swap frames, Swap cuts) {
    std::vector<Clip>& main = list.Row(ROW_MAIN_AV);
    std::rotate(main.begin() + cuts.first, main.begin() + cuts.middle, main.begin() + cuts.end);
    std::array<std::vector<int>, kClipRows> newColumn;
    for (int row = ROW_INSERT_AV; row < kClipRows; ++row)
        newColumn[row] = SwapPlacedClips(list.Row(row), frames);

    for (int row = 0; row < kClipRows; ++row) {
        for (Clip& clip : list.Row(row)) {
            for (ClipRef& link : clip.attr.links) {
                if (list.FindClip(link))
                    link.col = link.isMainAv() ? cuts(link.col) : newColumn[link.row][link.col];
            }
        }
    }
}

void SwapStretches(EditList& list, Swap frames, Swap cuts) {
    SwapClips(list, frames, cuts);
    for (Transition& transition : list.Transitions()) transition.bClip = cuts(transition.bClip);
    for (Title& title : list.Titles()) title.start = frames(title.start);
    for (FrameRange& group : list.Groups()) group.start = frames(group.start);

    std::ranges::sort(list.Transitions(), {}, &Transition::bClip);
    std::ranges::stable_sort(list.Groups(), {}, &FrameRange::start);
    SortTitles(list);
    list.Relayout();
}

}  // namespace

GroupMove MoveGroup(EditModel& model, int group, int targetFrame) {
    EditList& list = model.list;
    if (!HasGroup(list, group)) return {};
    const FrameRange range = list.Groups()[group];
    if (range.contains(targetFrame)) return {};

    const int target = ChooseTarget(list, range, targetFrame);
    const bool backwards = target < range.start;
    const Swap frames =
        backwards ? Swap{target, range.start, range.end()} : Swap{range.start, range.end(), target};
    const auto first = CleanCutAt(list, frames.first);
    const auto middle = CleanCutAt(list, frames.middle);
    const auto end = CleanCutAt(list, frames.end);
    if (!first || !middle || !end) return {GroupMove::Outcome::Refused};
    if (!backwards && target <= range.end()) return {};

    SwapStretches(list, frames, {*first, *middle, *end});
    InvalidateRenders(model, FrameRange::between(frames.first, frames.end));
    return {GroupMove::Outcome::Moved, frames(range.start)};
}

}  // namespace vindral::edit
