#include "editor/engine/edit/crossfade.h"

#include <algorithm>

namespace vindral::edit {
namespace {

constexpr int kShortestCrossfade = 3;

/// Where one side's fade lies in its clip's envelope.
struct Fade {
    Clip& clip;
    int position;    ///< Of the loud end.
    int& silentEnd;  ///< The envelope's last level for the A side, its first for the B side.
    int& otherEnd;
};

Fade FadeOut(EditList& list, int transition) {
    const Transition& found = list.Transitions()[transition];
    Clip& clip = list.At(MainAvClip(found.firstClip));
    return {clip, clip.in + found.offset, clip.attr.lastLevel, clip.attr.firstLevel};
}

Fade FadeIn(EditList& list, int transition) {
    const Transition& found = list.Transitions()[transition];
    Clip& clip = list.At(MainAvClip(found.bClip));
    return {clip, clip.in + found.duration, clip.attr.firstLevel, clip.attr.lastLevel};
}

void Lay(const Fade& fade, std::optional<int> level) {
    if (!level) return;
    const bool fromEnvelope = level == Crossfade::kEnvelopeLevel;
    fade.clip.attr.PutPoint(fade.position, fromEnvelope ? fade.clip.levelAt(fade.position) : *level);
    fade.silentEnd = 0;
}

std::optional<int> Lift(const Fade& fade) {
    CAviAudioLevel& envelope = fade.clip.attr;
    const int point = envelope.FindPoint(fade.position);
    if (fade.silentEnd != 0 || point == kNone) return std::nullopt;
    const int level = envelope.points[point].level;
    envelope.RemovePoint(point);
    fade.silentEnd = kUnityLevel;
    return level;
}

void Remove(const Fade& fade) {
    const auto isSilent = [](LevelPoint point) { return point.level == 0; };
    if (Lift(fade) && fade.otherEnd == 0 && std::ranges::all_of(fade.clip.attr.points, isSilent)) {
        fade.silentEnd = 0;
    }
}

}  // namespace

void SetTransitionAudioFade(EditList& list, int transition, const Crossfade& fade) {
    if (!list.HasTransition(transition) || list.Transitions()[transition].duration < kShortestCrossfade)
        return;
    Lay(FadeOut(list, transition), fade.aLevel);
    Lay(FadeIn(list, transition), fade.bLevel);
}

Crossfade LiftCrossfade(EditList& list, int transition) {
    return {Lift(FadeOut(list, transition)), Lift(FadeIn(list, transition))};
}

void RemoveCrossfade(EditList& list, int transition) {
    Remove(FadeOut(list, transition));
    Remove(FadeIn(list, transition));
}

}  // namespace vindral::edit
