#include "editor/engine/compose/composition.h"
#include "editor/engine/mlt_avi.h"

namespace vindral {

CMltAvi::EditBracket::EditBracket(CMltAvi& engine, bool keepTransitionEffect)
    : m_engine(engine), m_open(engine.StopForEdit()) {
    if (m_open) m_engine.EndEffectsAndResetCaches(keepTransitionEffect);
}

CMltAvi::EditBracket::~EditBracket() {
    if (!m_open) return;
    m_engine.m_nCachedFrame = kNone;
    m_engine.UpdateTimelineLength();
    m_engine.ReportMissingFiles();
}

bool CMltAvi::StopForEdit() {
    if (IsRendering()) return false;
    if (!IsBusy()) return true;
    const AviJob job = GetJob();
    if (job == AVIJOB_CAPTURE || job == AVIJOB_DECK_CAPTURE) return false;
    if (job == AVIJOB_PLAY || job == AVIJOB_SHUTTLE) StopAndWait();
    return true;
}

void CMltAvi::EndEffectsAndResetCaches(bool keepTransitionEffect) {
    if (!keepTransitionEffect) m_composition->transitions.End();
    m_nCachedFrame = kNone;
}

}  // namespace vindral
