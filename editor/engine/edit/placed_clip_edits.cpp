#include "editor/engine/edit/placed_clip_edits.h"

#include <algorithm>

#include "editor/engine/edit/links.h"
#include "editor/engine/edit/render_drops.h"

namespace vindral::edit {
namespace {

Clip* FindPlacedClip(EditModel& model, ClipRef ref) {
    return ref.isMainAv() ? nullptr : model.list.FindClip(ref);
}

std::optional<Clip> MakePlacedClip(EditModel& model, int row, const Material& material, int start) {
    const ClipRef ref{row, 0};
    const bool suitsRow = material.source.type == SourceType::Wav ? ref.isExAudio() : ref.isInsertAv();
    std::optional<Clip> clip = suitsRow ? MakeClip(model, material) : std::nullopt;
    if (clip) clip->start = std::clamp(start, 0, kMaxTimelineFrames);
    return clip;
}

void PutClip(EditModel& model, ClipRef ref, Clip clip) {
    std::vector<Clip>& clips = model.list.Row(ref.row);
    clips.insert(clips.begin() + ref.col, std::move(clip));
    FixLinksFromCol(model.list, ref.row, ref.col + 1);
    DiscardClipRenders(model, ref);
    model.list.UpdateTimelineLength();
}

}  // namespace

int PlaceClip(EditModel& model, int row, const Material& material, int start) {
    std::optional<Clip> clip = MakePlacedClip(model, row, material, start);
    if (!clip) return kNone;
    const std::span<const Clip> clips = model.list.Clips(row);
    const auto next = std::ranges::partition_point(
        clips, [&](const Clip& other) { return other.range().end() <= clip->start; });
    if (next != clips.end() && next->range().overlaps(clip->range())) return kNone;

    const int col = static_cast<int>(next - clips.begin());
    PutClip(model, {row, col}, std::move(*clip));
    return col;
}

bool InsertPlacedClip(EditModel& model, ClipRef before, const Material& material, int start) {
    const int count = model.list.ClipCount(before.row);
    if (before.col == kTrackEnd) before.col = count;
    if (before.col < 0 || before.col > count) return false;
    std::optional<Clip> clip = MakePlacedClip(model, before.row, material, start);
    if (!clip) return false;
    PutClip(model, before, std::move(*clip));
    return true;
}

bool DeletePlacedClip(EditModel& model, ClipRef clip) {
    if (!FindPlacedClip(model, clip)) return false;
    DiscardClipRenders(model, clip);
    UnlinkClip(model.list, clip);
    std::vector<Clip>& clips = model.list.Row(clip.row);
    clips.erase(clips.begin() + clip.col);
    FixLinksFromCol(model.list, clip.row, clip.col);
    model.list.UpdateTimelineLength();
    return true;
}

int MovePlacedClip(EditModel& model, ClipRef clip, int before, bool discardRenders) {
    if (!FindPlacedClip(model, clip)) return kNone;
    if (before == clip.col + 1) return clip.col;
    if (discardRenders) DiscardClipRenders(model, clip);

    std::vector<Clip>& clips = model.list.Row(clip.row);
    if (before < 0 || before > std::ssize(clips)) before = static_cast<int>(clips.size());
    const auto moved = clips.begin() + clip.col;
    const int target = before > clip.col ? before - 1 : before;
    if (target < clip.col) {
        std::rotate(clips.begin() + target, moved, moved + 1);
    } else {
        std::rotate(moved, moved + 1, clips.begin() + target + 1);
    }
    FixLinksFromCol(model.list, clip.row, std::min(target, clip.col));
    return target;
}

int ResortClip(EditModel& model, ClipRef clip) {
    const Clip* moved = FindPlacedClip(model, clip);
    if (!moved) return kNone;
    const std::span<const Clip> clips = model.list.Clips(clip.row);
    const auto next =
        std::ranges::find_if(clips, [&](const Clip& other) { return other.start > moved->start; });
    return MovePlacedClip(model, clip, static_cast<int>(next - clips.begin()), false);
}

bool SetClipStart(EditModel& model, ClipRef clip, int start) {
    Clip* moved = FindPlacedClip(model, clip);
    if (!moved) return false;
    DiscardClipRenders(model, clip);
    moved->start = std::clamp(start, 0, kMaxTimelineFrames);
    DiscardClipRenders(model, clip);
    model.list.UpdateTimelineLength();
    return true;
}

bool TrimPlacedClip(EditModel& model, ClipRef clip, int in, int out, int start, bool discardRenders) {
    Clip* trimmed = FindPlacedClip(model, clip);
    const std::optional<Trim> trim = trimmed ? PlanTrim(model, *trimmed, in, out) : std::nullopt;
    if (!trim) return false;

    if (discardRenders) DiscardClipRenders(model, clip);
    ApplyTrim(model, *trimmed, *trim);
    trimmed->start = std::clamp(start, 0, kMaxTimelineFrames);
    if (discardRenders) DiscardClipRenders(model, clip);
    model.list.UpdateTimelineLength();
    return true;
}

void FitBetweenNeighbours(EditModel& model, ClipRef clip) {
    const Clip* fitted = FindPlacedClip(model, clip);
    if (!fitted) return;
    const Clip* previous = model.list.FindClip({clip.row, clip.col - 1});
    if (previous && previous->range().end() > fitted->start) {
        const int start = previous->range().end();
        TrimPlacedClip(model, clip, fitted->positionAt(start), fitted->out(), start);
    }
    const Clip* next = model.list.FindClip({clip.row, clip.col + 1});
    if (next && next->start < fitted->range().end() && next->start > fitted->start) {
        TrimPlacedClip(model, clip, fitted->in, fitted->positionAt(next->start - 1), fitted->start);
    }
}

void DiscardClipRenders(EditModel& model, ClipRef clip) {
    const Clip* changed = model.list.FindClip(clip);
    if (changed && clip.isVideo()) DropRendersUnder(model, changed->range());
}

}  // namespace vindral::edit
