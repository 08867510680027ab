#include "editor/timeline/edits/separating.h"

#include <algorithm>

#include "editor/timeline/edits/clip_copies.h"
#include "platform/scoped_value.h"

namespace vindral::timeline {
namespace {

/// Leaves the clip only `part` of its frames, which are counted from its start.
void KeepLevelsOf(Clip& clip, FrameRange part, int newIn) {
    const FrameRange positions{clip.in + part.start, part.length};
    const int firstLevel = clip.levelAt(positions.start);
    const int lastLevel = clip.levelAt(positions.last());
    CAviAudioLevel& attr = clip.attr;
    attr.firstLevel = firstLevel;
    attr.lastLevel = lastLevel;
    std::erase_if(attr.points, [&](LevelPoint point) { return !positions.contains(point.position); });
    for (LevelPoint& point : attr.points) point.position += newIn - positions.start;
}

/// The source frames that `part` of the clip shows, counted from its in point.
FrameRange MaterialOf(const Clip& clip, FrameRange part) {
    if (clip.hasNormalSpeed()) return part;
    if (clip.attr.speed == 0) return {0, part.length};
    const int base = clip.attr.baseLength;
    const auto scaled = [&](int frame) { return static_cast<int>(std::int64_t{frame} * base / clip.length); };
    const int length = std::max(scaled(part.end()) - scaled(part.start), 1);
    return {clip.attr.speed > 0 ? scaled(part.start) : base - scaled(part.start) - length, length};
}

void ReduceTo(Clip& clip, FrameRange part) {
    const FrameRange material = MaterialOf(clip, part);
    KeepLevelsOf(clip, part, clip.in + material.start);
    if (!clip.hasNormalSpeed()) clip.attr.baseLength = material.length;
    clip.in += material.start;
    clip.start += part.start;
    clip.length = part.length;
}

/// Returns the second half, which has no links.
ClipRef CutInTwo(CMltAvi& engine, ClipRef ref, int frame) {
    Clip& head = *engine.GetClip(ref);
    Clip tail = CopyOf(head);
    const int headLength = frame - head.start;
    ReduceTo(tail, FrameRange::between(headLength, head.length));
    ReduceTo(head, {0, headLength});
    if (!ref.isMainAv()) return PlaceCopy(engine, ref.row, std::move(tail));

    const ClipRef inserted = InsertCopy(engine, ref.col + 1, std::move(tail), InsertMode::ClipOnly);
    if (inserted.isSet()) engine.ShiftTransitionClips(ref.col, 1);
    return inserted;
}

/// A video clip and its sound; any of them may be unset.
using Family = std::array<ClipRef, 3>;

Family FamilyOf(const CMltAvi& engine, ClipRef clip) {
    const ClipRef video = clip.isVideo() ? clip : engine.GetClipLinks(clip).first;
    if (!video.isSet()) return {ClipRef{}, clip, engine.GetClipLinks(clip).second};
    const auto [first, second] = engine.GetClipLinks(video);
    return {video, first, second};
}

void Link(CMltAvi& engine, Family family) {
    for (const ClipRef clip : family) engine.UnlinkClip(clip);
    if (!family[1].isSet()) std::swap(family[1], family[2]);
    engine.LinkAudio(family[0], family[1], family[2]);
}

}  // namespace

Outcome Separate(CMltAvi& engine, ClipRef clip, int frame) {
    const EditList& list = engine.List();
    if (!RangeOf(list, ClipItem(clip)).runsAcross(frame)) return Refusal::NotInsideClip;
    Family heads = FamilyOf(engine, clip);
    const auto transition = list.FindTransitionAt(frame);
    if (heads[0].isMainAv() && transition && list.Transitions()[*transition].range().runsAcross(frame)) {
        return Refusal::InsideTransition;
    }

    const ScopedValue renders(engine.Modes().m_bKeepRenders, true);
    const ScopedValue ripple(engine.Modes().m_bRipple, false);
    const ScopedValue hold(engine.Modes().m_bHoldTotalFrames, false);
    Family tails;
    for (std::size_t member = 0; member < heads.size(); ++member) {
        const FrameRange range = RangeOf(list, ClipItem(heads[member]));
        if (range.runsAcross(frame)) {
            tails[member] = CutInTwo(engine, heads[member], frame);
            if (!tails[member].isSet()) return Refusal::Silent;
        } else if (range.start >= frame) {
            std::swap(heads[member], tails[member]);
        }
    }
    Link(engine, heads);
    Link(engine, tails);
    return ClipRef{clip.row, clip.col + 1};
}

}  // namespace vindral::timeline
