#include "editor/timeline/edits/linked_sound.h"

#include <algorithm>

#include "editor/engine/edit/link_sync.h"
#include "editor/timeline/edits/moving.h"
#include "editor/timeline/edits/room.h"

namespace vindral::timeline {
namespace {

constexpr int kOneChannel = 0x0001;

/// The first of `count` neighbouring tracks that are on and have room, or kNone.
int FindFreeRows(const EditList& list, FrameRange range, int count) {
    const auto isFree = [&](int row) {
        return list.IsRowOn(row) && GapAt(list, ClipTrack(row), range.start).contains(range);
    };
    for (int row = ROW_EX_AUDIO_BASE; row < kClipRows; row += count) {
        if (isFree(row) && isFree(row + count - 1)) return row;
    }
    return kNone;
}

ClipRef PlaceSoundOf(CMltAvi& engine, const Clip& video, int row, int channelWord) {
    const int col =
        engine.PlaceClip(row, SourceId::wav(video.source->id.name), video.in, video.out(), video.start);
    if (col == kNone) return {};
    Clip& sound = *engine.GetClip({row, col});
    sound.attr = video.attr;
    sound.attr.channelWord = channelWord;
    sound.audioFilters.Copy(video.audioFilters);
    return {row, col};
}

ClipRef VideoOf(const CMltAvi& engine, ClipRef clip) {
    return clip.isVideo() ? clip : engine.GetClipLinks(clip).first;
}

/// Sync brings the sound in step: its frames lie under those of its video clip.
bool IsInStep(const CMltAvi& engine, ClipRef sound) { return engine.IsLinkedAudioInSync(sound); }

Outcome ResyncSound(CMltAvi& engine, ClipRef sound) {
    const EditList& list = engine.List();
    if (!IsOutOfSync(engine, sound)) return sound;
    const Clip& video = list.At(VideoOf(engine, sound));
    if (video.range().overlaps(list.At(sound).range())) engine.SyncLinkedAudio(sound);
    if (IsInStep(engine, sound)) return sound;

    const Outcome moved =
        MoveTo(engine, ClipItem(sound), ClipTrack(sound.row), video.timelineFrameOf(list.At(sound).in));
    return moved && IsInStep(engine, moved.selection.clip()) ? moved : Refusal::CannotSync;
}

}  // namespace

bool CanSplitSound(const EditList& list, ClipRef clip) {
    const Clip* video = clip.isVideo() ? list.FindClip(clip) : nullptr;
    return video && !video->source->id.isGenerated() && video->source->reader->HasAudio() &&
           !IsLinked(list, clip);
}

Outcome SplitSound(CMltAvi& engine, ClipRef video, SoundSplit split) {
    if (!CanSplitSound(engine.List(), video)) return Refusal::NoSound;
    Clip& picture = *engine.GetClip(video);
    const bool apart = split == SoundSplit::Channels;
    const int row = FindFreeRows(engine.List(), picture.range(), apart ? 2 : 1);
    if (row == kNone) return Refusal::NoRoom;

    const ClipRef sound = PlaceSoundOf(engine, picture, row, apart ? kOneChannel : 0);
    const ClipRef secondSound = apart ? PlaceSoundOf(engine, picture, row + 1, kOneChannel) : ClipRef{};
    if (!engine.LinkAudio(video, sound, secondSound)) return Refusal::NoSound;

    engine.ResetLevels(video);
    engine.SetAllLevels(video, 0);
    picture.audioFilters.RemoveAll();
    return video;
}

bool IsLinked(const EditList& list, ClipRef clip) {
    const Clip* found = list.FindClip(clip);
    return found && std::ranges::any_of(found->attr.links, &ClipRef::isSet);
}

bool IsOutOfSync(const CMltAvi& engine, ClipRef clip) {
    const EditList& list = engine.List();
    const Clip* found = list.FindClip(clip);
    if (!found) return false;
    if (clip.isVideo()) {
        return std::ranges::any_of(found->attr.links,
                                   [&](ClipRef sound) { return IsOutOfSync(engine, sound); });
    }
    // Its video clip finds the sound in step, and trimmed against it by less than a minute.
    const ClipRef video = found->attr.links[0];
    if (!video.isSet()) return false;
    if (!video.isVideo()) return !edit::IsLinkedAudioInSync(list, clip);
    const auto [first, second] = engine.GetClipLinks(video);
    const int link = first == clip ? 1 : second == clip ? 2 : 0;
    return link == 0 || !engine.GetLinkSyncOffsets(video, link);
}

Outcome Unlink(CMltAvi& engine, ClipRef clip) {
    const auto [first, second] = engine.GetClipLinks(clip);
    for (const ClipRef linked : {clip, first, second}) engine.UnlinkClip(linked);
    return clip;
}

Outcome Resync(CMltAvi& engine, ClipRef clip) {
    if (!clip.isVideo()) return ResyncSound(engine, clip);
    // Moving one sound can give the other a new column, so each link is read afresh.
    if (!ResyncSound(engine, engine.GetClipLinks(clip).first)) return Refusal::CannotSync;
    if (!ResyncSound(engine, engine.GetClipLinks(clip).second)) return Refusal::CannotSync;
    return clip;
}

}  // namespace vindral::timeline
