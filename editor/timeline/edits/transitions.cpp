#include "editor/timeline/edits/transitions.h"

#include <algorithm>

#include "editor/effects/default_transition.h"
#include "editor/engine/edit/engine_settings.h"
#include "editor/timeline/edits/adding.h"
#include "platform/scoped_value.h"

namespace vindral::timeline {
namespace {

/// With the total length held nothing is to move, though each single step would ripple.
ScopedValue<bool> NoRippleWhileHeld(EditModes& modes) {
    return {modes.m_bRipple, modes.m_bRipple && !modes.m_bHoldTotalFrames};
}

/// Which clip makes up the frames when that edge of a transition moves and the other stays.
HoldType HoldTypeMoving(Edge edge) { return edge == Edge::Start ? HoldType::ToB : HoldType::FromA; }

bool IsFreeCutAfter(const EditList& list, int clip) {
    return clip >= 0 && clip + 1 < list.ClipCount(ROW_MAIN_AV) && list.IsPlainCut(clip + 1);
}

Outcome Add(CMltAvi& engine, const NewTransition& request, bool crossfade) {
    const EditList& list = engine.List();
    if (!IsFreeCutAfter(list, request.clip)) return Refusal::NoFreeCut;
    for (const int clip : {request.clip, request.clip + 1}) {
        if (list.FindGroupAt(list.GetMainAvClipStart(clip))) return Refusal::InGroup;
    }
    const auto ripple = NoRippleWhileHeld(engine.Modes());
    const int transition = engine.AddTransition(request);
    if (transition == kNone)
        return engine.Modes().m_bHoldTotalFrames ? Refusal::NoSpareFrames : Refusal::NoRoom;
    if (crossfade) engine.SetTransitionAudioFade(transition);
    return TransitionItem(transition);
}

Outcome AddAfter(CMltAvi& engine, int clip, int length, const EditDefaults& defaults) {
    return Add(engine, {.clip = clip, .length = length, .effect = DefaultEffect(engine, length)},
               defaults.crossfade);
}

/// The transition reaches out from the cut with its edge `moving`; its other edge stays on the cut.
Outcome AddReaching(CMltAvi& engine, int clip, int length, Edge moving, const EditDefaults& defaults) {
    const ScopedValue rippleType(engine.Modes().m_nRippleType, RippleType::StartingAfter);
    const ScopedValue holdType(engine.Modes().m_nHoldType, HoldTypeMoving(moving));
    return AddAfter(engine, clip, length, defaults);
}

/// The clipboard's effect, or before the first copy a dissolve of the default length.
std::pair<std::shared_ptr<CEffectParam>, int> ClipboardContent(CMltAvi& engine,
                                                               const TransitionClipboard& clipboard,
                                                               const EditDefaults& defaults) {
    if (clipboard.effect) return {std::make_shared<CEffectParam>(*clipboard.effect), clipboard.frames};
    const EngineSettings& settings = engine.Settings();
    const TransitionFormat format{
        engine.GetStandard(), defaults.transitionFrames, {settings.m_nOverScanX, settings.m_nOverScanY}};
    return {std::make_shared<CEffectParam>(MakeDissolve(engine.EffectDriver(), format)),
            defaults.transitionFrames};
}

}  // namespace

std::shared_ptr<CEffectParam> DefaultEffect(CMltAvi& engine, int length) {
    const EngineSettings& settings = engine.Settings();
    const TransitionFormat format{
        engine.GetStandard(), length, {settings.m_nOverScanX, settings.m_nOverScanY}};
    return std::make_shared<CEffectParam>(LoadDefaultTransition(engine.EffectDriver(), format));
}

int FramesInTransitions(const EditList& list, FrameRange clip) {
    int frames = 0;
    for (const Item transition : ItemsIn(list, {ItemKind::Transition}, clip)) {
        frames += RangeOf(list, transition).length;
    }
    return frames;
}

Outcome AddTransitionNear(CMltAvi& engine, int clip, int frame, const EditDefaults& defaults) {
    const EditList& list = engine.List();
    const FrameRange range = RangeOf(list, ClipItem(MainAvClip(clip)));
    const bool startIsNearer = frame - range.start < range.end() - frame;
    const bool atStart = IsFreeCutAfter(list, clip - 1) && (startIsNearer || !IsFreeCutAfter(list, clip));
    return AddAfter(engine, atStart ? clip - 1 : clip, defaults.transitionFrames, defaults);
}

bool IsHiddenByTransition(const CMltAvi& engine, ClipRef clip, int frame) {
    const std::optional<int> transition = clip.isMainAv() ? engine.FindTransitionAt(frame) : std::nullopt;
    if (!transition) return false;
    const bool showsA =
        engine.GetTransitionShownClipAt(frame) == engine.List().Transitions()[*transition].firstClip;
    return engine.IsClipOnTransitionASide(clip.col, *transition) != showsA;
}

Outcome ShowSideOf(CMltAvi& engine, ClipRef clip) {
    if (!clip.isMainAv()) return Refusal::Silent;
    return engine.SetTransitionSideForClip(clip.col) ? Outcome(clip) : Refusal::Silent;
}

void CopyTransition(const CMltAvi& engine, int transition, TransitionClipboard& clipboard) {
    if (!engine.List().HasTransition(transition)) return;
    const Transition& copied = engine.List().Transitions()[transition];
    if (copied.effect) clipboard.effect = std::make_shared<const CEffectParam>(*copied.effect);
    clipboard.frames = copied.duration;
}

Outcome PasteTransition(CMltAvi& engine, int transition, const TransitionClipboard& clipboard) {
    CEffectParam* effect = engine.GetTransitionEffect(transition);
    if (!effect) return Refusal::Silent;
    *effect = *ClipboardContent(engine, clipboard, EditDefaults::read(engine.GetStandard())).first;
    engine.DiscardTransitionRender(transition);
    engine.EndEffectsAndResetCaches();
    return TransitionItem(transition);
}

Outcome PasteTransitionNear(CMltAvi& engine, int clip, int frame, const TransitionClipboard& clipboard,
                            const EditDefaults& defaults) {
    const FrameRange range = RangeOf(engine.List(), ClipItem(MainAvClip(clip)));
    const int cut = frame - range.start < range.end() - frame && clip > 0 ? clip - 1 : clip;
    if (const std::optional<int> transition = engine.FindTransitionByClips(cut, cut + 1)) {
        return PasteTransition(engine, *transition, clipboard);
    }
    const auto [effect, frames] = ClipboardContent(engine, clipboard, defaults);
    return Add(engine, {.clip = cut, .length = frames, .effect = effect}, defaults.crossfade);
}

Outcome StartTransitionAt(CMltAvi& engine, int frame, const EditDefaults& defaults) {
    const auto hit = engine.List().MapFrame(ROW_MAIN_AV, frame);
    if (!hit) return Refusal::NotInsideClip;
    if (engine.FindTransitionAt(frame)) return Refusal::InsideTransition;
    const FrameRange range = hit->clip->range();
    if (frame == range.start)
        return AddReaching(engine, hit->ref.col - 1, defaults.transitionFrames, Edge::End, defaults);
    return AddReaching(engine, hit->ref.col, range.end() - frame, Edge::Start, defaults);
}

Outcome EndTransitionAt(CMltAvi& engine, int frame, const EditDefaults& defaults) {
    const auto hit = engine.List().MapFrame(ROW_MAIN_AV, frame);
    if (!hit) return Refusal::NotInsideClip;
    if (engine.FindTransitionAt(frame)) return Refusal::InsideTransition;
    const FrameRange range = hit->clip->range();
    if (frame == range.last())
        return AddReaching(engine, hit->ref.col, defaults.transitionFrames, Edge::Start, defaults);
    return AddReaching(engine, hit->ref.col - 1, frame - range.start + 1, Edge::End, defaults);
}

Outcome AddAllTransitions(CMltAvi& engine, const EditDefaults& defaults) {
    const EditList& list = engine.List();
    const std::shared_ptr<const CEffectParam> effect = DefaultEffect(engine, defaults.transitionFrames);
    Outcome outcome = Refusal::NoFreeCut;
    for (int clip = 0; clip + 1 < list.ClipCount(ROW_MAIN_AV); ++clip) {
        // Half of a short clip is left for the transition at its other end.
        const int length = std::min({defaults.transitionFrames, list.At(MainAvClip(clip)).length / 2,
                                     list.At(MainAvClip(clip + 1)).length / 2});
        const NewTransition request{
            .clip = clip, .length = length, .effect = std::make_shared<CEffectParam>(*effect)};
        if (Add(engine, request, defaults.crossfade)) outcome = Item{};
    }
    return outcome;
}

Outcome MoveTransitionEdge(CMltAvi& engine, int transition, Edge edge, int delta) {
    const auto ripple = NoRippleWhileHeld(engine.Modes());
    const ScopedValue holdType(engine.Modes().m_nHoldType, HoldTypeMoving(edge));
    const int duration = engine.GetTransitionDuration(transition) + (edge == Edge::Start ? -delta : delta);
    if (!engine.SetTransitionDuration(transition, duration)) return Refusal::NoSpareFrames;
    return TransitionItem(transition);
}

Outcome RemoveTransition(CMltAvi& engine, int transition) {
    const auto ripple = NoRippleWhileHeld(engine.Modes());
    return engine.DeleteTransition(transition) ? Outcome() : Refusal::Silent;
}

Outcome AddFade(CMltAvi& engine, int clip, Edge edge, const EditDefaults& defaults) {
    const EditList& list = engine.List();
    const Item faded = ClipItem(MainAvClip(clip));
    if (const Refusal why = WhyFixed(list, faded); why != Refusal::None) return why;
    const int black = edge == Edge::Start ? clip : clip + 1;
    if (!list.IsPlainCut(black)) return Refusal::EndHasTransition;

    const FrameRange range = RangeOf(list, faded);
    const int length = std::min(defaults.transitionFrames, range.length - FramesInTransitions(list, range));
    if (length < 1) return Refusal::NoRoom;

    const ScopedValue ripple(engine.Modes().m_bRipple, false);
    const ScopedValue hold(engine.Modes().m_bHoldTotalFrames, false);
    if (!engine.InsertMainAvGeneratedClip(black, ColourSource(engine, {}), length)) return Refusal::Silent;
    return Add(engine, {.clip = clip, .length = length}, defaults.crossfade);
}

int ClipFadedBy(const EditList& list, int clip) {
    const Clip* colour = list.FindClip(MainAvClip(clip));
    if (!colour || !colour->source->id.isColourClip()) return kNone;
    const auto transition = list.FindTransitionAt(colour->start);
    if (!transition || list.Transitions()[*transition].range() != colour->range()) return kNone;
    return list.Transitions()[*transition].bClip == clip ? clip - 1 : clip + 1;
}

Outcome RemoveFade(CMltAvi& engine, int colourClip) {
    EditModes& modes = engine.Modes();
    const ScopedValue ripple(modes.m_bRipple, false);
    const ScopedValue rippleType(modes.m_nRippleType, RippleType::StartingAfter);
    const ScopedValue hold(modes.m_bHoldTotalFrames, false);
    const ScopedValue groups(modes.m_bLockGroups, true);

    // The faded clip moves away and back again; its sound is not to follow half of that.
    engine.CacheClipLinks(MainAvClip(ClipFadedBy(engine.List(), colourClip)));
    const bool deleted = engine.DeleteMainAvClip(colourClip);
    engine.ResetLinkedClipCache();
    return deleted ? Outcome() : Refusal::Silent;
}

}  // namespace vindral::timeline
