#include "editor/timeline/item.h"

#include <algorithm>
#include <functional>

namespace vindral::timeline {
namespace {

/// Calls `take` with the index of each element that meets `frames`. Their ends must be in order.
template <class Elements, class GetRange, class Take>
void ForEachMeeting(const Elements& elements, GetRange rangeOf, FrameRange frames, Take take) {
    auto element = std::ranges::partition_point(
        elements, [&](const auto& other) { return std::invoke(rangeOf, other).end() <= frames.start; });
    for (; element != elements.end() && std::invoke(rangeOf, *element).start < frames.end(); ++element) {
        take(static_cast<int>(element - elements.begin()));
    }
}

}  // namespace

FrameRange RangeOf(const EditList& list, Item item) {
    switch (item.kind) {
    case ItemKind::Clip:
        if (const Clip* clip = list.FindClip(item.clip())) return clip->range();
        break;
    case ItemKind::Transition:
        if (list.HasTransition(item.index)) return list.Transitions()[item.index].range();
        break;
    case ItemKind::Title:
        if (list.HasTitle(item.index)) return list.Titles()[item.index].range();
        break;
    case ItemKind::Group:
        if (item.index >= 0 && item.index < std::ssize(list.Groups())) return list.Groups()[item.index];
        break;
    case ItemKind::None: break;
    }
    return {};
}

Track TrackOf(const EditList& list, Item item) {
    if (item.kind == ItemKind::Clip) return ClipTrack(item.clipRow);
    if (item.kind == ItemKind::Title) return TitleTrack(list.Titles()[item.index].row);
    return {item.kind};
}

Item GroupOf(const EditList& list, Item item) {
    const FrameRange range = RangeOf(list, item);
    const auto group = range.empty() ? std::nullopt : list.FindGroupAt(range.start);
    return group ? GroupItem(*group) : Item{};
}

bool IsSwitchedOff(const EditList& list, Track track) {
    if (track.isTitleRow()) return list.Switches().m_titleRowLocked[track.row];
    return track.kind == ItemKind::Clip && !list.IsRowOn(track.row);
}

bool IsLocked(const EditList& list, Item item) {
    return item.kind == ItemKind::Title && Exists(list, item) && IsSwitchedOff(list, TrackOf(list, item));
}

std::vector<Item> ItemsIn(const EditList& list, Track track, FrameRange frames) {
    std::vector<Item> items;
    const auto take = [&](int index) {
        items.push_back({track.kind, index, track.kind == ItemKind::Clip ? track.row : kNone});
    };
    switch (track.kind) {
    case ItemKind::Clip: ForEachMeeting(list.Clips(track.row), &Clip::range, frames, take); break;
    case ItemKind::Transition: ForEachMeeting(list.Transitions(), &Transition::range, frames, take); break;
    case ItemKind::Group: ForEachMeeting(list.Groups(), std::identity{}, frames, take); break;
    case ItemKind::Title:
        for (int index = 0; list.HasTitle(index); ++index) {
            const Title& title = list.Titles()[index];
            if (title.row == track.row && title.range().overlaps(frames)) take(index);
        }
        break;
    case ItemKind::None: break;
    }
    return items;
}

}  // namespace vindral::timeline
