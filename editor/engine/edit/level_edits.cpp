#include "editor/engine/edit/level_edits.h"

#include <algorithm>

namespace vindral::edit {
namespace {

bool IsEnd(int point) { return point == kFirstLevelPoint || point == kLastLevelPoint; }

bool HasPoint(const Clip* clip, int point) {
    return clip && (IsEnd(point) || (point >= 0 && point < std::ssize(clip->attr.points)));
}

/// Numbers the envelope's corners in order: the first level is -1, the last one follows the points.
int CornerOf(const Clip& clip, int point) {
    if (point == kFirstLevelPoint) return -1;
    return point == kLastLevelPoint ? static_cast<int>(clip.attr.points.size()) : point;
}

LevelPoint Corner(const Clip& clip, int corner) {
    if (corner < 0) return {clip.in, clip.attr.firstLevel};
    if (corner >= std::ssize(clip.attr.points)) return {clip.out(), clip.attr.lastLevel};
    return clip.attr.points[corner];
}

void SetEndLevel(Clip& clip, int point, int level) {
    (point == kFirstLevelPoint ? clip.attr.firstLevel : clip.attr.lastLevel) = ClampLevel(level);
}

}  // namespace

int SetLevelAt(EditList& list, int row, int frame, int level) {
    const std::optional<ClipHit> hit = list.MapFrame(row, frame);
    if (!hit) return kNone;
    Clip& clip = list.At(hit->ref);
    if (hit->position != clip.in && hit->position != clip.out())
        return clip.attr.PutPoint(hit->position, level);

    const int end = hit->position == clip.in ? kFirstLevelPoint : kLastLevelPoint;
    SetEndLevel(clip, end, level);
    return end;
}

bool SetLevelPoint(EditList& list, ClipRef clip, int point, int frame, int level) {
    Clip* edited = list.FindClip(clip);
    if (!HasPoint(edited, point)) return false;
    if (IsEnd(point)) {
        SetEndLevel(*edited, point, level);
        return true;
    }
    if (!clip.isMainAv() && !edited->range().contains(frame)) return false;
    const FrameRange limits = GetLevelPointLimits(list, clip, point);
    edited->attr.SetPoint(point, edited->positionAt(std::min(std::max(frame, limits.start), limits.last())),
                          level);
    return true;
}

bool DeleteLevelPoint(EditList& list, ClipRef clip, int point) {
    Clip* edited = list.FindClip(clip);
    if (!HasPoint(edited, point)) return false;
    if (IsEnd(point)) {
        SetEndLevel(*edited, point, kUnityLevel);
    } else {
        edited->attr.RemovePoint(point);
    }
    return true;
}

TimelineLevel GetLevelPoint(const EditList& list, ClipRef clip, int point) {
    const Clip* found = list.FindClip(clip);
    if (!HasPoint(found, point)) return {};
    const LevelPoint corner = Corner(*found, CornerOf(*found, point));
    return {found->timelineFrameOf(corner.position), corner.level};
}

FrameRange GetLevelPointLimits(const EditList& list, ClipRef clip, int point) {
    const Clip* found = list.FindClip(clip);
    if (!HasPoint(found, point)) return {};
    const int corner = CornerOf(*found, point);
    const int own = Corner(*found, corner).position;
    // A point can lie outside a clip whose head a ripple has cut; it stays in order all the same.
    const int from = std::min(Corner(*found, corner - 1).position, own);
    const int to = std::max(Corner(*found, corner + 1).position, own);
    return {found->timelineFrameOf(from), to - from + 1};
}

}  // namespace vindral::edit
