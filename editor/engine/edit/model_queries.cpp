#include "editor/engine/edit/model_queries.h"

namespace vindral::edit {

bool NeedsCompositingAt(const EditModel& model, int frame, const CompositingTest& test) {
    const EditList& list = model.list;
    if (model.modes.m_bDrawLapTimecode || (test.titles && list.FindTitleAt(frame))) return true;

    const auto transition = list.FindTransitionAt(frame);
    if (transition && (test.strict || !list.Transitions()[*transition].render.rendered)) return true;

    std::optional<ClipHit> hit = list.MapInsertAvFrame(frame);
    if (!hit) hit = list.MapFrame(ROW_MAIN_AV, frame);
    if (!hit) return false;
    const bool effectsAreRendered = transition && hit->ref.isMainAv();
    if (hit->clip->hasVideoEffects() && !effectsAreRendered) return true;

    const SourceId& source = hit->clip->source->id;
    return test.strict && (source.isStill() || (test.colourClips && source.isColourClip()));
}

bool ClipEndIsFree(const EditList& list, int frame, bool atStart) {
    const auto hit = list.MapFrame(ROW_MAIN_AV, frame);
    if (!hit || list.FindTransitionAt(frame)) return false;
    return !list.FindTransitionAt(atStart ? hit->clip->start : hit->clip->range().last());
}

bool DrawsEveryPicture(const Clip& clip, ClipRef ref) {
    // A key on Main AV has nothing under it to show.
    const bool inset = ref.isMainAv() ? clip.fx.hasPip() : clip.fx.isActive();
    return ref.isVideo() && (inset || !clip.videoFilters.IsEmpty());
}

int GetClipEffectMarks(const EditList& list, ClipRef clip) {
    const Clip* found = list.FindClip(clip);
    if (!found) return 0;
    const bool video = DrawsEveryPicture(*found, clip) || (clip.isVideo() && !found->hasNormalSpeed());
    return (video ? kVideoEffectMark : 0) | (found->audioFilters.IsEmpty() ? 0 : kAudioFilterMark);
}

std::optional<ClipInfo> GetClipInfo(const EditList& list, ClipRef clip) {
    const Clip* found = list.FindClip(clip);
    if (!found) return std::nullopt;
    return ClipInfo{clip.col,     found->source->id.name, found->in,
                    found->out(), found->start,           found->source->frameCount};
}

std::optional<ClipInfo> GetClipInfo(const EditList& list, const std::optional<ClipHit>& hit) {
    return GetClipInfo(list, hit ? hit->ref : ClipRef{});
}

ClipDisplayInfo GetClipDisplayInfo(const EditModel& model, const Clip& clip, int timecodeBase) {
    const int start = clip.start + model.modes.m_nBeginTimecode;
    ClipDisplayInfo info{
        .out = clip.length, .start = start, .end = start + clip.length, .speed = clip.attr.speed};
    if (clip.source->id.isGenerated()) return info;

    const int first = timecodeBase + clip.in;
    const int material = clip.hasNormalSpeed() ? clip.length : clip.attr.baseLength;
    const bool reversed = clip.attr.speed < 0;
    info.in = reversed ? first + material - 1 : first;
    info.out = reversed ? first - 1 : first + material;
    info.timecodeBase = timecodeBase;
    return info;
}

}  // namespace vindral::edit
