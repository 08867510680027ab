#include "editor/timeline/edits/room.h"

#include <algorithm>

namespace vindral::timeline {

std::vector<FrameRange> Gaps(const EditList& list, Track track, Item ignored) {
    std::vector<FrameRange> gaps;
    int freeFrom = 0;
    for (const Item item : ItemsIn(list, track, {0, list.GetTimelineLength()})) {
        if (item == ignored) continue;
        const FrameRange taken = RangeOf(list, item);
        if (taken.start > freeFrom) gaps.push_back(FrameRange::between(freeFrom, taken.start));
        freeFrom = taken.end();
    }
    gaps.push_back({freeFrom, kMaxTimelineFrames});
    return gaps;
}

FrameRange GapAt(const EditList& list, Track track, int frame, Item ignored) {
    for (const FrameRange gap : Gaps(list, track, ignored)) {
        if (gap.contains(frame)) return gap;
    }
    return {};
}

int NearestFreeStart(const EditList& list, Track track, FrameRange wanted, Item ignored) {
    std::optional<int> best;
    for (const FrameRange gap : Gaps(list, track, ignored)) {
        if (gap.length < wanted.length) continue;
        const int start = std::clamp(wanted.start, gap.start, gap.end() - wanted.length);
        if (!best || std::abs(start - wanted.start) < std::abs(*best - wanted.start)) best = start;
    }
    return best.value_or(wanted.start);
}

int NearestInsertionPoint(const EditList& list, int frame) {
    const int count = list.ClipCount(ROW_MAIN_AV);
    const auto distance = [&](int clip) { return std::abs(list.GetMainAvClipStart(clip) - frame); };
    int best = count;
    for (int clip = 0; clip < count; ++clip) {
        if (distance(clip) >= distance(best)) continue;
        const int start = list.GetMainAvClipStart(clip);
        const auto group = list.FindGroupAt(start);
        if (!group || list.Groups()[*group].start == start) best = clip;
    }
    return best;
}

}  // namespace vindral::timeline
