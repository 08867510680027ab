#include "editor/effects/default_transition.h"
#include "editor/engine/edit/crossfade.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/edit/transition_edits.h"
#include "editor/engine/edit/transition_fit.h"
#include "editor/engine/edit/transition_queries.h"
#include "editor/engine/mlt_avi.h"
#include "platform/user_interface.h"

namespace vindral {

int CMltAvi::AddTransition(NewTransition transition, bool beep) {
    const EditBracket bracket(*this);
    const int index = bracket ? edit::AddTransition(*m_model, transition) : kNone;
    if (index == kNone && beep) Ui().Beep();
    if (index != kNone && !transition.effect) SetTransitionEffect(index, DissolveEffectName());
    return index;
}

bool CMltAvi::SetTransitionDuration(int transition, int duration) {
    const EditBracket bracket(*this);
    const bool done = bracket && edit::SetTransitionDuration(*m_model, transition, duration);
    if (!done && Modes().m_bHoldTotalFrames) Ui().Beep();
    return done;
}

bool CMltAvi::SetTransitionOffset(int transition, int offset) {
    const EditBracket bracket(*this);
    return bracket && edit::SetTransitionOffset(*m_model, transition, offset);
}

bool CMltAvi::DeleteTransition(int transition) {
    const EditBracket bracket(*this);
    return bracket && edit::DeleteTransition(*m_model, transition);
}

void CMltAvi::StoreTransitionOffset(int transition, int offset) {
    if (const EditBracket bracket{*this}) edit::StoreTransitionOffset(m_model->list, transition, offset);
}

void CMltAvi::FitTransitionsToClipTrim(int clip, int lengthChange, bool discardB, bool discardA,
                                       bool keepOffsets) {
    if (const EditBracket bracket{*this})
        edit::FitTransitionsToClipTrim(*m_model, clip, lengthChange, {discardB, discardA, keepOffsets});
}

void CMltAvi::RemoveTransitionsAtClip(int clip, bool remove) {
    const auto removal = remove ? edit::TransitionRemoval::Whole : edit::TransitionRemoval::RenderOnly;
    if (const EditBracket bracket{*this}) edit::RemoveTransitionsAtClip(*m_model, clip, removal);
}

void CMltAvi::ShiftTransitionClips(int fromClip, int change) {
    if (const EditBracket bracket{*this}) edit::ShiftTransitionClips(m_model->list, fromClip, change);
}

void CMltAvi::SetTransitionAudioFade(int transition, const Crossfade& fade) {
    if (const EditBracket bracket{*this}) edit::SetTransitionAudioFade(m_model->list, transition, fade);
}

Crossfade CMltAvi::LiftTransitionAudioFade(int transition) {
    const EditBracket bracket(*this);
    if (!bracket || !List().HasTransition(transition)) return {std::nullopt, std::nullopt};
    return edit::LiftCrossfade(m_model->list, transition);
}

bool CMltAvi::SetTransitionSideForClip(int clip) {
    const EditBracket bracket(*this);
    return bracket && edit::SetTransitionSideForClip(m_model->list, clip);
}

void CMltAvi::DiscardTransitionRender(int transition) {
    if (const EditBracket bracket{*this}) edit::DiscardTransitionRender(*m_model, transition);
}

int CMltAvi::GetMainAvClipRoll(int clip) const {
    const Clip* found = List().FindClip(MainAvClip(clip));
    return found ? found->roll : 0;
}

int CMltAvi::GetTransitionDuration(int transition) const { return GetTransitionRange(transition).length; }

FrameRange CMltAvi::GetTransitionRange(int transition) const {
    return edit::GetTransitionRange(List(), transition);
}

FrameRange CMltAvi::GetTransitionLimits(int transition) const {
    return edit::GetTransitionLimits(List(), transition);
}

int CMltAvi::GetMaxTransitionLength(int firstClip, int bClip, int ignored) const {
    return edit::GetMaxTransitionLength(List(), firstClip, bClip, ignored);
}

int CMltAvi::SumTransitionDurationsBefore(int clip) const {
    return List().SumTransitionDurationsBefore(clip);
}

std::optional<int> CMltAvi::FindTransitionAt(int frame) const { return List().FindTransitionAt(frame); }

std::optional<int> CMltAvi::FindTransitionOfASideClip(int clip) const {
    return List().FindTransitionOfASideClip(clip);
}

std::optional<int> CMltAvi::FindTransitionOfBClip(int clip) const {
    return List().FindTransitionOfBClip(clip);
}

std::optional<int> CMltAvi::FindTransitionByClips(int firstClip, int bClip) const {
    return edit::FindTransitionByClips(List(), firstClip, bClip);
}

std::optional<std::pair<int, int>> CMltAvi::GetTransitionClipsAt(int transition, int frame) const {
    if (!GetTransitionRange(transition).contains(frame)) return std::nullopt;
    const Transition& found = List().Transitions()[transition];
    return std::pair{found.firstClip, found.bClip};
}

int CMltAvi::GetTransitionShownClipAt(int frame) const {
    return edit::GetTransitionShownClipAt(List(), frame);
}

bool CMltAvi::IsClipOnTransitionASide(int clip, int transition) const {
    return edit::IsClipOnTransitionASide(List(), clip, transition);
}

bool CMltAvi::IsClipInSideFlaggedTransition(int clip) const {
    return edit::IsClipInSideFlaggedTransition(List(), clip);
}

std::optional<int> CMltAvi::TestClipAgainstTransition(int transition, int clip) const {
    return edit::TestClipAgainstTransition(List(), transition, clip);
}

}  // namespace vindral
