#include "editor/engine/edit/link_sync.h"

#include <algorithm>
#include <cstdlib>

#include "editor/engine/edit/groups.h"
#include "editor/engine/edit/links.h"
#include "editor/engine/edit/placed_clip_edits.h"
#include "editor/engine/edit/speed_edits.h"

namespace vindral::edit {
namespace {

int SourceFrameAt(const Clip& clip, int timelineFrame) {
    return MapClipFrameToSource(clip, clip.positionAt(timelineFrame)).frame;
}

/// By how many source frames the partner is ahead of the sound, where both have begun.
int Lead(const Clip& partner, const Clip& sound) {
    const int frame = std::max(partner.start, sound.start);
    return SourceFrameAt(partner, frame) - SourceFrameAt(sound, frame);
}

/// Leaves the clip as it is when that would take it out of its source.
void Slip(EditModel& model, ClipRef ref, int frames, bool atNormalSpeed) {
    const Clip& sound = model.list.At(ref);
    const std::int64_t furthest = std::int64_t{atNormalSpeed ? sound.out() : sound.in} + frames;
    if (frames == 0 || sound.in + frames < 0 || furthest >= sound.source->frameCount) return;
    TrimPlacedClip(model, ref, sound.in + frames, sound.out() + frames, sound.start);
}

/// True when one was out of sync.
bool SyncEach(EditModel& model, bool onlySpeedChanged) {
    const EditList& list = model.list;
    bool changed = false;
    for (int row = ROW_EX_AUDIO_BASE; row < kClipRows; ++row) {
        for (int col = 0; col < list.ClipCount(row); ++col) {
            const Clip& sound = list.At({row, col});
            const Clip* video = list.FindClip(sound.attr.links[0]);
            // A trim changes a stretched sound's speed, and may happen to make it the normal one.
            if (!video || (onlySpeedChanged && sound.hasNormalSpeed() && video->hasNormalSpeed())) continue;
            if (IsLinkedAudioInSync(list, {row, col})) continue;
            SyncLinkedAudio(model, {row, col});
            changed = true;
        }
    }
    return changed;
}

bool ResyncsByItself(const EditModel& model) {
    return !model.settings.noResync && model.modes.m_bDeleteLinkedAudio;
}

bool SoundsOverlap(const EditList& list) {
    const auto collide = [](const Clip& clip, const Clip& next) { return clip.range().end() > next.start; };
    for (int row = ROW_EX_AUDIO_BASE; row < kClipRows; ++row) {
        const std::span<const Clip> clips = list.Clips(row);
        if (std::ranges::adjacent_find(clips, collide) != clips.end()) return true;
    }
    return false;
}

}  // namespace

bool IsAudioInSyncWithLink(const EditList& list, ClipRef audio, ClipRef partner) {
    const Clip* sound = list.FindClip(audio);
    const Clip* other = list.FindClip(partner);
    return sound && other && sound->range().overlaps(other->range()) &&
           sound->attr.speed == other->attr.speed && Lead(*other, *sound) == 0;
}

bool IsLinkedAudioInSync(const EditList& list, ClipRef clip) {
    return IsAudioInSyncWithLink(list, clip, GetClipLinks(list, clip)[0]);
}

std::optional<LinkSyncOffsets> GetLinkSyncOffsets(const EditModel& model, ClipRef video, int link) {
    const EditList& list = model.list;
    if (!video.isVideo() || (link != 1 && link != 2)) return std::nullopt;
    const ClipRef audio = GetClipLinks(list, video)[link - 1];
    const Clip* sound = list.FindClip(audio);
    if (!sound) return std::nullopt;
    const Clip& picture = list.At(video);
    if (!picture.range().overlaps(sound->range())) return std::nullopt;
    if (video.isMainAv() && !picture.hasNormalSpeed() &&
        (list.FindTransitionOfBClip(video.col) || list.FindTransitionOfASideClip(video.col))) {
        return std::nullopt;
    }

    const LinkSyncOffsets offsets{audio.track() + 1, sound->start - picture.start,
                                  sound->range().end() - picture.range().end()};
    const int minute = 60 * FramesPerSecond(model.settings.standard);
    const bool onlyTrimmed = sound->in - picture.in == offsets.start && std::abs(offsets.start) < minute &&
                             std::abs(offsets.end) < minute;
    if (onlyTrimmed || (!picture.hasNormalSpeed() && IsLinkedAudioInSync(list, audio))) return offsets;
    return std::nullopt;
}

void SyncLinkedAudio(EditModel& model, ClipRef audio, bool skipSibling) {
    EditList& list = model.list;
    const auto [videoRef, sibling] = GetClipLinks(list, audio);
    const Clip* video = list.FindClip(videoRef);
    if (!audio.isExAudio() || !video) return;

    const Clip& sound = list.At(audio);
    const int speed = video->attr.speed;
    if (Lead(*video, sound) == 0 && sound.attr.speed == speed) return;

    // The lead is measured at the speed that the sound ends up with; a slip may alter that speed.
    const bool takesSpeed = speed != kNormalSpeed;
    if (takesSpeed && sound.attr.speed != speed) SetClipSpeedForLength(model, audio, speed, SpeedLinks::None);
    Slip(model, audio, Lead(*video, sound), !takesSpeed);
    if (takesSpeed) SetClipSpeedForLength(model, audio, speed, SpeedLinks::None);

    if (!skipSibling && !IsLinkedAudioInSync(list, sibling)) SyncLinkedAudio(model, sibling, true);
}

void ResyncAllLinkedAudio(EditModel& model, bool all) {
    // A sound that took a new speed in the first pass may need a slip in the second.
    if ((all || ResyncsByItself(model)) && SyncEach(model, !all)) SyncEach(model, !all);
}

TimelineCheck ValidateTimeline(EditModel& model, bool resync) {
    const EditList& list = model.list;
    const auto holdsWholeItems = [&](FrameRange group) {
        return WidenToGroupRange(list, group, true) == group;
    };
    if (!list.TransitionsAreConsistent() || SoundsOverlap(list) ||
        !std::ranges::all_of(list.Groups(), holdsWholeItems)) {
        return {};
    }
    return {.valid = true, .changed = resync && ResyncsByItself(model) && SyncEach(model, true)};
}

}  // namespace vindral::edit
