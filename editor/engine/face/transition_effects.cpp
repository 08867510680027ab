#include "editor/effects/default_transition.h"
#include "editor/effects/effect_engine.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/mlt_avi.h"

namespace vindral {

bool CMltAvi::SetTransitionEffect(int transition, const std::string& name) {
    const EditBracket bracket(*this);
    if (!bracket || !List().HasTransition(transition)) return false;
    Transition& changed = m_model->list.Transitions()[transition];
    const TransitionFormat format{
        GetStandard(), changed.duration, {Settings().m_nOverScanX, Settings().m_nOverScanY}};
    // The object, and with it the wipe chosen for the transition, stays; its context starts anew.
    const CEffectParam fresh = MakeDissolve(*m_effectDriver, format);
    if (!changed.effect) changed.effect = std::make_shared<CEffectParam>(fresh);
    changed.effect->context() = fresh.context();
    changed.effect->SetName(name);
    // The effect's own block: its current one may be what another transition played last.
    int index = 0;
    const CEffectEngine* engine = m_effectDriver->FindEffect(name, index);
    changed.effect->SetParamBlock(engine ? engine->effects()[index].initialBlock : Bytes{});
    edit::DiscardTransitionRender(*m_model, transition);
    return true;
}

std::string CMltAvi::GetTransitionEffectName(int transition) const {
    return List().HasTransition(transition) ? List().Transitions()[transition].effect->name() : std::string();
}

void CMltAvi::SetTransitionEffectName(int transition, const std::string& name) {
    const EditBracket bracket(*this);
    if (!bracket || !GetTransitionEffect(transition)) return;
    GetTransitionEffect(transition)->SetName(name);
    edit::DiscardTransitionRender(*m_model, transition);
}

void CMltAvi::SetTransitionEffectParams(int transition, Bytes block) {
    const EditBracket bracket(*this);
    if (!bracket || !GetTransitionEffect(transition)) return;
    GetTransitionEffect(transition)->SetParamBlock(std::move(block));
    edit::DiscardTransitionRender(*m_model, transition);
}

CEffectParam* CMltAvi::GetTransitionEffect(int transition) {
    return List().HasTransition(transition) ? List().Transitions()[transition].effect.get() : nullptr;
}

WipeSetupRecord* CMltAvi::GetTransitionWipeParams(int transition) {
    CEffectParam* effect = GetTransitionEffect(transition);
    return effect ? &effect->wipe() : nullptr;
}

std::vector<std::string> CMltAvi::ListEffectNames() const {
    std::vector<std::string> names;
    m_effectDriver->GetEffectNames(names);
    return names;
}

bool CMltAvi::EffectHasConfig(const std::string& name) const { return m_effectDriver->HasConfig(name); }

}  // namespace vindral
