#include "editor/timeline/edits/clip_copies.h"

#include "editor/engine/edit/edit_list.h"

namespace vindral::timeline {

Clip CopyOf(const Clip& clip) {
    Clip copy{clip.source, clip.in, clip.length, clip.start, clip.roll, clip.attr, clip.fx};
    copy.attr.links = {};
    copy.videoFilters.Copy(clip.videoFilters);
    copy.audioFilters.Copy(clip.audioFilters);
    return copy;
}

ClipRef PlaceCopy(CMltAvi& engine, int row, Clip copy) {
    const int col = engine.PlaceClip(row, copy.source->id, copy.in, copy.out(), copy.start);
    if (col == kNone) return {};
    *engine.GetClip({row, col}) = std::move(copy);
    return {row, col};
}

ClipRef InsertCopy(CMltAvi& engine, int before, Clip copy, InsertMode mode) {
    const SourceId& source = copy.source->id;
    const bool inserted = source.isGenerated()
                              ? engine.InsertMainAvGeneratedClip(before, source, copy.length, mode)
                              : engine.InsertMainAvClip(before, source.name, copy.in, copy.out(), mode);
    if (!inserted) return {};
    Clip& clip = *engine.GetClip(MainAvClip(before));
    copy.start = clip.start;
    copy.roll = clip.roll;
    clip = std::move(copy);
    return MainAvClip(before);
}

}  // namespace vindral::timeline
