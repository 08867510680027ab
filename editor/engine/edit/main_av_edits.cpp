#include "editor/engine/edit/main_av_edits.h"

#include "editor/engine/edit/links.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/edit/ripple.h"
#include "editor/engine/edit/speed_edits.h"
#include "editor/engine/edit/transition_edits.h"
#include "editor/engine/edit/transition_fit.h"
#include "platform/scoped_value.h"

namespace vindral::edit {
namespace {

std::optional<Clip> MakeMainAvClip(EditModel& model, const Material& material) {
    std::optional<Clip> clip = MakeClip(model, material);
    if (clip && !MainAvCanGrow(model.list, clip->length)) return std::nullopt;
    return clip;
}

void DiscardRendersAtCut(EditModel& model, int before, InsertMode mode) {
    const EditList& list = model.list;
    if (mode == InsertMode::Ordinary && !list.IsPlainCut(before)) {
        RemoveTransitionsAtClip(model, before, TransitionRemoval::RenderOnly);
    } else if (mode == InsertMode::DropRenders) {
        RemoveTransitionsAtClip(model, std::min(before, list.ClipCount(ROW_MAIN_AV) - 1),
                                TransitionRemoval::RenderOnly);
    }
    DiscardTitleRendersAcross(model, list.GetMainAvClipStart(before));
}

void DeleteTransitionsOfClip(EditModel& model, int clip) {
    const ScopedValue ripple(model.modes.m_bRipple, model.modes.m_bRipple && !model.modes.m_bHoldTotalFrames);
    RemoveTransitionsAtClip(model, clip, TransitionRemoval::RenderOnly);
    if (const auto incoming = model.list.FindTransitionOfBClip(clip)) DeleteTransition(model, *incoming);
    if (const auto outgoing = model.list.FindTransitionOfASideClip(clip)) DeleteTransition(model, *outgoing);
}

/// The timeline frame at which a trim adds or removes frames.
int TrimmedAt(const EditList& list, int col, bool inChanged, bool outChanged) {
    const Clip& clip = list.At(MainAvClip(col));
    if (inChanged && !outChanged) return clip.start;
    const auto outgoing = list.FindTransitionOfASideClip(col);
    if (outgoing && !inChanged) return list.Transitions()[*outgoing].start;
    return clip.range().end();
}

/// Brings renders, transitions and the other tracks into the state that follows the trim.
void MakeWayForTrim(EditModel& model, int col, FrameRange positions, TrimMode mode, bool keepRenders) {
    const Clip& clip = model.list.At(MainAvClip(col));
    const bool newPicture = mode == TrimMode::NewPicture;
    const bool inChanged = positions.start != clip.in;
    const bool outChanged = positions.last() != clip.out();
    const int change = positions.length - clip.length;

    if (!keepRenders && newPicture) {
        DropRendersUnder(model, clip.range());
    } else if (!keepRenders && (inChanged || outChanged)) {
        DropRendersUnder(model, clip.range(), KeptMaterial{{clip.in, clip.length}, positions});
    }
    if (!keepRenders) DropRendersRunningThroughClip(model, col);
    FitTransitionsToClipTrim(model, col, change,
                             {.discardIncoming = inChanged || newPicture,
                              .discardOutgoing = outChanged || newPicture,
                              .keepDurations = keepRenders});
    ShiftLaterMaterial(model, TrimmedAt(model.list, col, inChanged, outChanged), change, {keepRenders});
}

}  // namespace

bool AppendMainAvClip(EditModel& model, const Material& material) {
    std::optional<Clip> clip = MakeMainAvClip(model, material);
    if (!clip) return false;
    const FrameRange range{model.list.GetMainAvLength(), clip->length};
    DiscardRendersInRange(model, range);
    ShiftLaterMaterial(model, range.start, range.length);
    InvalidateRenders(model, range);
    model.list.Row(ROW_MAIN_AV).push_back(std::move(*clip));
    model.list.Relayout();
    return true;
}

bool InsertMainAvClip(EditModel& model, int before, const Material& material, InsertMode mode) {
    EditList& list = model.list;
    std::vector<Clip>& clips = list.Row(ROW_MAIN_AV);
    if (before < 0 || before > std::ssize(clips)) return false;
    std::optional<Clip> clip = MakeMainAvClip(model, material);
    if (!clip) return false;

    const FrameRange range{list.GetMainAvClipStart(before), clip->length};
    const bool ordinary = mode == InsertMode::Ordinary;
    DiscardRendersAtCut(model, before, mode);
    if (ordinary) {
        const ScopedValue ripple(model.modes.m_bRipple, model.modes.m_bRipple && before < std::ssize(clips));
        ShiftLaterMaterial(model, range.start, range.length);
        DropRendersUnder(model, range);
    }
    clips.insert(clips.begin() + before, std::move(*clip));
    FixLinksFromCol(list, ROW_MAIN_AV, before + 1);
    ShiftTransitionClips(list, before, ordinary ? 1 : 0);
    if (const auto incoming = list.FindTransitionOfBClip(before); ordinary && incoming) {
        ShortenTransition(model, *incoming, range.length);
    }
    return true;
}

bool DeleteMainAvClip(EditModel& model, int clip, bool noRipple) {
    EditList& list = model.list;
    const ClipRef ref = MainAvClip(clip);
    if (!list.FindClip(ref)) return false;

    UnlinkClip(list, ref);
    FrameRange range = list.At(ref).range();
    DropRendersUnder(model, range);
    if (!noRipple) {
        DeleteTransitionsOfClip(model, clip);
        if (model.modes.m_bHoldTotalFrames) range = list.At(ref).range();
        ShiftLaterMaterial(model, range.end(), -range.length);
    }
    std::vector<Clip>& clips = list.Row(ROW_MAIN_AV);
    clips.erase(clips.begin() + clip);
    FixLinksFromCol(list, ROW_MAIN_AV, clip);
    ShiftTransitionClips(list, clip, noRipple ? 0 : -1);
    if (noRipple) return true;
    // The next clip may have slid into a transition whose B side ran through the deleted one.
    if (!list.IsPlainCut(clip)) RemoveTransitionsAtClip(model, clip, TransitionRemoval::RenderOnly);
    SettleTransitions(model);
    return true;
}

bool TrimMainAvClip(EditModel& model, int clip, int in, int out, TrimMode mode, bool keepRenders) {
    Clip* trimmed = model.list.FindClip(MainAvClip(clip));
    if (!trimmed) return false;
    const std::optional<Trim> trim = PlanTrim(model, *trimmed, in, out);
    if (!trim || !MainAvCanGrow(model.list, trim->positions.length - trimmed->length)) return false;

    if (mode != TrimMode::StoreOnly) {
        MakeWayForTrim(model, clip, trim->positions, trim->resetsSpeed ? TrimMode::NewPicture : mode,
                       keepRenders);
    }
    ApplyTrim(model, *trimmed, *trim);
    model.list.Relayout();
    if (mode != TrimMode::StoreOnly) {
        if (!keepRenders) DropRendersRunningThroughClip(model, clip);
        SettleTransitions(model);
    }
    return true;
}

bool TrimMainAvClipWithSpeed(EditModel& model, int clip, int in, int out) {
    Clip* trimmed = model.list.FindClip(MainAvClip(clip));
    if (!trimmed || out < 0) return false;
    const ClipTiming before = TimingOf(*trimmed);
    if (!TrimMainAvClip(model, clip, in, out, TrimMode::Ordinary, true)) return false;
    KeepSpeedOverTrim(*trimmed, before, in);
    if (!trimmed->hasNormalSpeed()) {
        // Its material is spread over the frames anew, which rounds differently.
        DropRendersUnder(model, trimmed->range());
        RemoveTransitionsAtClip(model, clip, TransitionRemoval::RenderOnly);
    }
    return true;
}

}  // namespace vindral::edit
