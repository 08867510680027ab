#include "editor/timeline/edits/moving.h"

#include "editor/timeline/edits/clip_copies.h"
#include "editor/timeline/edits/lifted_crossfades.h"
#include "editor/timeline/edits/room.h"

namespace vindral::timeline {
namespace {

void ShiftLinkedSound(CMltAvi& engine, ClipRef clip, int distance) {
    engine.ApplyEditToLinkedAudio(clip, {.start = distance}, true);
    engine.ResetLinkedClipCache();
}

Outcome MoveTitle(CMltAvi& engine, int title, int row, int start) {
    engine.SetTitleRow(title, row);
    const int index = engine.SetTitleRange(title, {start, engine.GetTitleRange(title).length});
    return index == kNone ? Outcome(Refusal::NoRoom) : TitleItem(index);
}

ClipRef MoveAlongTrack(CMltAvi& engine, ClipRef clip, int start) {
    if (clip.isInsertAv()) {
        engine.SetInsertAvClipStart(clip.col, start);
    } else {
        engine.SetExAudioClipStart(clip.track(), clip.col, start);
    }
    return {clip.row, engine.ResortClip(clip)};
}

ClipRef MoveToAudioTrack(CMltAvi& engine, ClipRef clip, int row, int start) {
    Clip copy = CopyOf(engine.List().At(clip));
    copy.start = start;
    const ClipRef moved = PlaceCopy(engine, row, std::move(copy));
    if (!moved.isSet()) return {};
    engine.MoveClipLinks(clip, moved);
    engine.DeleteExAudioClip(clip.track(), clip.col);
    return moved;
}

Outcome MovePlacedClip(CMltAvi& engine, ClipRef clip, int row, int start) {
    const int distance = start - engine.List().At(clip).start;
    const ClipRef moved =
        row == clip.row ? MoveAlongTrack(engine, clip, start) : MoveToAudioTrack(engine, clip, row, start);
    if (!moved.isSet()) return Refusal::NoRoom;

    // The track decides which single channel a clip plays. Only a pair that stays put keeps them apart.
    CAviAudioLevel& attr = *engine.GetClipAttr(moved);
    if (row != clip.row || !attr.links[1].isSet()) attr.channelWord = 0;
    ShiftLinkedSound(engine, moved, distance);
    return moved;
}

/// Takes a video clip off its track, has `put` place a copy on the other one, and brings its sound along.
template <class Put>
Outcome ChangeVideoTrack(CMltAvi& engine, ClipRef clip, Put put) {
    Clip copy = [&] {
        const LiftedCrossfades fades(engine, clip);
        return CopyOf(engine.List().At(clip));
    }();
    const int oldStart = copy.start;
    const auto [sound, secondSound] = engine.GetClipLinks(clip);

    engine.CacheClipLinks(clip);
    const bool taken =
        clip.isMainAv() ? engine.DeleteMainAvClip(clip.col) : engine.DeleteInsertAvClip(clip.col);
    const ClipRef moved = taken ? put(std::move(copy)) : ClipRef{};
    engine.ResetLinkedClipCache();
    if (!moved.isSet()) return Refusal::NoRoom;

    if (engine.LinkAudio(moved, sound.isSet() ? sound : secondSound,
                         sound.isSet() ? secondSound : ClipRef{})) {
        ShiftLinkedSound(engine, moved, engine.List().At(moved).start - oldStart);
    }
    return moved;
}

Outcome MoveToInsertAv(CMltAvi& engine, ClipRef clip, int start) {
    return ChangeVideoTrack(engine, clip, [&](Clip copy) {
        // Closing up Main AV may have rippled another clip into the place.
        copy.start = NearestFreeStart(engine.List(), ClipTrack(ROW_INSERT_AV), {start, copy.length});
        return PlaceCopy(engine, ROW_INSERT_AV, std::move(copy));
    });
}

Outcome MoveGroup(CMltAvi& engine, int group, int before) {
    const FrameRange range = engine.GetGroupRange(group);
    const int target = engine.GetMainAvClipStart(before);
    if (range.start <= target && target <= range.end()) return GroupItem(group);
    if (!engine.MoveGroup(group, target)) return Refusal::Silent;
    return GroupItem(engine.GetGroupIndexAt(engine.GetCurrentFrame()));
}

}  // namespace

bool CanMoveTo(const EditList& list, Item item, Track track) {
    if (item.kind == ItemKind::Title)
        return track.isTitleRow() && !list.Switches().m_titleRowLocked[track.row];
    if (item.kind == ItemKind::Group) return track.isMainAv();
    const Clip* clip = list.FindClip(item.clip());
    if (!clip) return false;
    if (item.clip().isVideo()) return track.isVideo();
    return track.isExAudio() && track.row != clip->attr.links[1].row;
}

Outcome MoveTo(CMltAvi& engine, Item item, Track track, int start) {
    const EditList& list = engine.List();
    if (const Refusal why = WhyFixed(list, item); why != Refusal::None) return why;
    const FrameRange range = RangeOf(list, item);
    if (track == TrackOf(list, item) && start == range.start) return item;
    if (!CanMoveTo(list, item, track) || !GapAt(list, track, start, item).contains({start, range.length})) {
        return Refusal::NoRoom;
    }
    if (item.kind == ItemKind::Title) return MoveTitle(engine, item.index, track.row, start);
    if (item.clip().isMainAv()) return MoveToInsertAv(engine, item.clip(), start);
    return MovePlacedClip(engine, item.clip(), track.row, start);
}

Outcome MoveInFrontOf(CMltAvi& engine, Item item, int before) {
    if (const Refusal why = WhyFixed(engine.List(), item); why != Refusal::None) return why;
    if (item.kind == ItemKind::Group) return MoveGroup(engine, item.index, before);

    const ClipRef clip = item.clip();
    if (clip.isInsertAv()) {
        return ChangeVideoTrack(engine, clip,
                                [&](Clip copy) { return InsertCopy(engine, before, std::move(copy)); });
    }
    if (before == clip.col || before == clip.col + 1) return clip;
    const int moved =
        engine.MoveMainAvClip(clip.col, before == engine.List().ClipCount(ROW_MAIN_AV) ? kTrackEnd : before);
    return moved == kNone ? Outcome(Refusal::Silent) : MainAvClip(moved);
}

}  // namespace vindral::timeline
