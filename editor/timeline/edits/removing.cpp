#include "editor/timeline/edits/removing.h"

#include "editor/timeline/edits/transitions.h"
#include "platform/scoped_value.h"

namespace vindral::timeline {
namespace {

Outcome Done(bool done) { return done ? Outcome() : Refusal::Silent; }

Outcome RemoveClip(CMltAvi& engine, ClipRef clip) {
    if (clip.isMainAv() && ClipFadedBy(engine.List(), clip.col) != kNone) return RemoveFade(engine, clip.col);
    engine.DropLinkedClips(clip);
    if (clip.isMainAv()) return Done(engine.DeleteMainAvClip(clip.col));
    if (clip.isInsertAv()) return Done(engine.DeleteInsertAvClip(clip.col));
    return Done(engine.DeleteExAudioClip(clip.track(), clip.col));
}

/// A fade's transition takes its black clip with it, which would otherwise come to light.
Outcome RemoveTransitionOrFade(CMltAvi& engine, int transition) {
    const int bClip = engine.List().Transitions()[transition].bClip;
    if (ClipFadedBy(engine.List(), bClip - 1) == bClip) return RemoveFade(engine, bClip - 1);
    if (ClipFadedBy(engine.List(), bClip) == bClip - 1) return RemoveFade(engine, bClip);
    return RemoveTransition(engine, transition);
}

}  // namespace

Outcome Remove(CMltAvi& engine, Item item, bool leaveSpace) {
    if (const Refusal why = WhyFixed(engine.List(), item); why != Refusal::None) return why;
    const ScopedValue ripple(engine.Modes().m_bRipple, engine.Modes().m_bRipple && !leaveSpace);
    switch (item.kind) {
    case ItemKind::Clip: return RemoveClip(engine, item.clip());
    case ItemKind::Transition: return RemoveTransitionOrFade(engine, item.index);
    case ItemKind::Title: return Done(engine.DeleteTitle(item.index));
    case ItemKind::Group: return Done(engine.DeleteGroupContents(item.index, leaveSpace));
    case ItemKind::None: break;
    }
    return Refusal::Silent;
}

}  // namespace vindral::timeline
