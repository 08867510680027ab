#include "editor/engine/edit/speed_edits.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "editor/engine/edit/links.h"
#include "editor/engine/edit/main_av_edits.h"
#include "editor/engine/edit/placed_clip_edits.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/edit/ripple.h"
#include "editor/engine/edit/transition_fit.h"
#include "editor/engine/media/scale_frame_index.h"

namespace vindral::edit {
namespace {

int AsLength(std::int64_t frames) {
    return static_cast<int>(std::clamp<std::int64_t>(frames, 1, kMaxTimelineFrames));
}

int LengthAt(int speed, int baseLength) {
    return speed == 0 ? baseLength : AsLength(std::int64_t{baseLength} * kNormalSpeed / std::abs(speed));
}

int BaseLengthAt(int speed, int length) {
    return speed == 0 ? length : AsLength(std::int64_t{length} * std::abs(speed) / kNormalSpeed);
}

/// Halves round upwards.
int NearestSpeed(int baseLength, int length) {
    const std::int64_t halfPercents = std::int64_t{baseLength} * 2 * kNormalSpeed / length;
    return static_cast<int>(std::min<std::int64_t>((halfPercents + 1) / 2, kMaxSpeed));
}

/// The clip's length at normal speed.
int MaterialLength(const Clip& clip) {
    return clip.attr.baseLength == 0 || clip.hasNormalSpeed() ? clip.length : clip.attr.baseLength;
}

/// A base length left on a clip at normal speed would make its next trim change the speed.
void StoreSpeed(Clip& clip, int speed, int baseLength) {
    clip.attr.speed = speed;
    clip.attr.baseLength = speed == kNormalSpeed ? 0 : baseLength;
}

/// Drops whatever was rendered from the clip's pictures.
void DiscardPictures(EditModel& model, ClipRef ref) {
    DiscardClipRenders(model, ref);
    if (ref.isMainAv()) RemoveTransitionsAtClip(model, ref.col, TransitionRemoval::RenderOnly);
}

/// Changes the length alone. On Main AV the caller shifts what follows and settles the transitions.
void StoreLength(EditModel& model, ClipRef ref, int length) {
    Clip& clip = model.list.At(ref);
    DiscardPictures(model, ref);
    if (ref.isMainAv()) FitTransitionsToClipTrim(model, ref.col, length - clip.length, {});
    clip.length = length;
    model.list.Relayout();
    if (!ref.isMainAv()) DiscardPictures(model, ref);
}

void CarryVideoSpeedChange(EditModel& model, ClipRef video, int change, int speed) {
    const bool soundFollows = model.modes.m_bDeleteLinkedAudio;
    if (soundFollows) {
        for (const ClipRef sound : GetClipLinks(model.list, video))
            AdjustLinkedClipLength(model, sound, change, speed);
    }
    if (!video.isMainAv()) return;
    if (soundFollows) CacheClipLinks(model, video);
    ShiftLaterMaterial(model, model.list.At(video).start, change);
    ResetLinkedClipCache(model);
    DiscardPictures(model, video);
}

void CarrySoundSpeedChange(EditModel& model, ClipRef sound, int change, int speed, bool keepVideo) {
    const auto [video, sibling] = GetClipLinks(model.list, sound);
    const int oldEnd = model.list.At(sound).range().end() - change;
    AdjustLinkedClipLength(model, sibling, change, speed);
    if (keepVideo || !model.list.FindClip(video)) return;

    CacheClipLinks(model, video);
    const int oldLength = model.list.At(video).length;
    AdjustLinkedClipLength(model, video, change, speed);
    if (video.isMainAv()) {
        ShiftLaterMaterial(model, oldEnd, model.list.At(video).length - oldLength);
        InvalidateAllRendersFrom(model, std::min({model.list.At(video).start, oldEnd, oldEnd + change}));
        DiscardPictures(model, video);
    }
    ResetLinkedClipCache(model);
}

void FitMaterialInSource(Clip& clip) {
    const int available = clip.source->frameCount;
    if (clip.in + clip.attr.baseLength <= available) return;
    clip.in = std::max(available - clip.attr.baseLength, 0);
    if (clip.attr.baseLength > available) {
        clip.attr.baseLength = AsLength(available);
        RecomputeClipSpeed(clip);
    }
}

}  // namespace

bool SetClipSpeed(EditModel& model, ClipRef clip, int speed, std::optional<int> length, bool keepFirstLink) {
    Clip* changed = model.list.FindClip(clip);
    if (!changed) return false;
    speed = std::clamp(speed, -kMaxSpeed, kMaxSpeed);
    const int baseLength = speed == 0 ? changed->length : MaterialLength(*changed);
    const int newLength = length && speed != kNormalSpeed ? AsLength(*length) : LengthAt(speed, baseLength);
    const int change = newLength - changed->length;
    if (!MainAvCanGrow(model.list, change)) return false;

    StoreLength(model, clip, newLength);
    StoreSpeed(*changed, speed, baseLength);
    if (clip.isVideo()) {
        CarryVideoSpeedChange(model, clip, change, speed);
    } else {
        CarrySoundSpeedChange(model, clip, change, speed, keepFirstLink);
    }
    if (!clip.isMainAv()) FitSpeedChangedClip(model, clip);
    SettleTransitions(model);
    return true;
}

bool SetClipSpeedForLength(EditModel& model, ClipRef clip, int speed, SpeedLinks links,
                           std::optional<int> length) {
    Clip* changed = model.list.FindClip(clip);
    if (!changed) return false;
    speed = std::clamp(speed, -kMaxSpeed, kMaxSpeed);
    int newLength = AsLength(length.value_or(changed->length));
    if (speed == kNormalSpeed) newLength = std::min(newLength, AsLength(changed->source->frameCount));
    const int change = newLength - changed->length;
    if (!MainAvCanGrow(model.list, change)) return false;

    StoreLength(model, clip, newLength);
    StoreSpeed(*changed, speed, BaseLengthAt(speed, newLength));
    if (clip.isMainAv() && change != 0) {
        InvalidateAllRendersFrom(model, changed->start);
        SettleTransitions(model);
        DiscardPictures(model, clip);
    }

    if (links == SpeedLinks::None || (clip.isVideo() && !model.modes.m_bDeleteLinkedAudio)) return true;
    const auto [first, second] = changed->attr.links;
    if (links == SpeedLinks::Both) SetClipSpeedForLength(model, first, speed, SpeedLinks::None);
    SetClipSpeedForLength(model, second, speed, SpeedLinks::None);
    return true;
}

bool TrimClip(EditModel& model, ClipRef clip, int in, int out, int start) {
    Clip* trimmed = model.list.FindClip(clip);
    if (!trimmed) return false;
    const ClipTiming before = TimingOf(*trimmed);
    const bool done = clip.isMainAv()
                          ? TrimMainAvClip(model, clip.col, in, out)
                          : TrimPlacedClip(model, clip, in, out, start == kNone ? trimmed->start : start);
    if (!done || before.speed == kNormalSpeed || in == kSourceEnd) return done;

    if (model.modes.m_bKeepOriginalInOut) {
        SetClipBaseAndIn(model, clip, before.baseLength, before.in);
    } else {
        DiscardPictures(model, clip);
        KeepSpeedOverTrim(*trimmed, before, in);
        if (before.speed != 0) FitMaterialInSource(*trimmed);
    }
    return true;
}

int RecomputeClipSpeed(Clip& clip) {
    CAviAudioLevel& attr = clip.attr;
    if (attr.baseLength == 0) {
        attr.speed = kNormalSpeed;
    } else if (attr.speed != 0) {
        const int speed = NearestSpeed(attr.baseLength, clip.length);
        StoreSpeed(clip, attr.speed < 0 ? -speed : speed, attr.baseLength);
    }
    return attr.speed;
}

int SetClipBaseAndIn(EditModel& model, ClipRef clip, int baseLength, int in) {
    Clip* changed = model.list.FindClip(clip);
    if (!changed) return 0;
    DiscardPictures(model, clip);
    changed->attr.baseLength = std::clamp(baseLength, 0, kMaxTimelineFrames);
    changed->in = NearestSourceFrame(*changed, in);
    return RecomputeClipSpeed(*changed);
}

void AdjustLinkedClipLength(EditModel& model, ClipRef clip, int lengthChange, int speed) {
    Clip* partner = model.list.FindClip(clip);
    if (!partner) return;
    const int baseLength = MaterialLength(*partner);
    StoreLength(model, clip, AsLength(std::int64_t{partner->length} + lengthChange));
    StoreSpeed(*partner, speed, baseLength);
}

void FitSpeedChangedClip(EditModel& model, ClipRef clip, bool partnersDone) {
    Clip* fitted = model.list.FindClip(clip);
    if (!fitted) return;
    const Clip* next = model.list.FindClip({clip.row, clip.col + 1});
    if (!clip.isMainAv() && next && next->start < fitted->range().end()) {
        StoreLength(model, clip, AsLength(next->start - fitted->start));
        RecomputeClipSpeed(*fitted);
    }
    if (partnersDone || !model.modes.m_bDeleteLinkedAudio) return;
    for (const ClipRef partner : fitted->attr.links) FitSpeedChangedClip(model, partner, true);
}

void ResetClipSpeeds(EditModel& model, ClipRef clip) {
    const auto [first, second] = GetClipLinks(model.list, clip);
    for (const ClipRef ref : {clip, first, second}) {
        if (Clip* reset = model.list.FindClip(ref)) {
            DiscardPictures(model, ref);
            StoreSpeed(*reset, kNormalSpeed, 0);
        }
    }
}

void ConvertLegacySlowMotion(EditList& list) {
    constexpr int kHalfSpeed = 50;
    for (const int row : {ROW_MAIN_AV, ROW_INSERT_AV}) {
        std::vector<Clip>& clips = list.Row(row);
        for (std::size_t col = 0; col < clips.size(); ++col) {
            Clip& clip = clips[col];
            if (!std::exchange(clip.fx.legacySlowMotion, false) || !MainAvCanGrow(list, clip.length))
                continue;
            StoreSpeed(clip, kHalfSpeed, clip.length);
            clip.attr.Reset(0, 0);
            clip.length = LengthAt(kHalfSpeed, clip.length);
            // An Insert AV clip that now runs into the next one ends before it, a little faster.
            if (row == ROW_INSERT_AV && col + 1 < clips.size() && clips[col + 1].start < clip.range().end()) {
                clip.length = AsLength(std::int64_t{clips[col + 1].start} - clip.start);
                RecomputeClipSpeed(clip);
            }
            list.Relayout();
        }
    }
}

ClipTiming TimingOf(const Clip& clip) {
    return {clip.in, clip.length, clip.attr.speed, clip.attr.baseLength};
}

void KeepSpeedOverTrim(Clip& clip, const ClipTiming& before, int trimmedIn) {
    if (before.speed == kNormalSpeed) return;
    const bool startMoved = trimmedIn != before.in;
    const int moved = startMoved ? trimmedIn - before.in : clip.length - before.length;
    const int material =
        ScaleFrameIndex(before.length, before.baseLength, std::abs(moved)) * (moved < 0 ? -1 : 1);

    // The in point is the first frame shown going forwards, and the last one going backwards.
    std::int64_t in = before.in;
    if (before.speed > 0 && startMoved) in += material;
    if (before.speed < 0 && !startMoved) in -= material;
    clip.in = NearestSourceFrame(clip, in);
    StoreSpeed(clip, before.speed, BaseLengthAt(before.speed, clip.length));
}

}  // namespace vindral::edit
