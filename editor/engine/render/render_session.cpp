#include "editor/engine/render/render_session.h"

#include "devlib/halvo32.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/playback/still_frame.h"
#include "editor/engine/playback/transport.h"
#include "editor/engine/render/render_pipeline.h"

namespace vindral {

std::unique_ptr<RenderSession> RenderSession::Begin(CMltAvi& engine) {
    if (engine.IsRendering() || !engine.StopForEdit()) return nullptr;
    if (engine.AreSourcesClosed()) engine.ReopenSourceFiles();
    engine.EndEffectsAndResetCaches();
    engine.BuildMissingTitleOverlays();
    engine.PrepareSourcesForJob(AVIJOB_PLAY);
    engine.ClearAudioRing();
    engine.m_composition->drawsTitles = true;
    return std::unique_ptr<RenderSession>(new RenderSession(engine));
}

RenderSession::RenderSession(CMltAvi& engine) : m_engine(engine) { m_engine.m_rendering = true; }

RenderSession::~RenderSession() {
    if (m_outputModeBefore) ZekSetAdjustment(ADJ_OUTPUT_MODE, *m_outputModeBefore);
    m_engine.m_rendering = false;
}

Composition& RenderSession::GetComposition() const { return *m_engine.m_composition; }

void RenderSession::UseEncodedOutput() {
    if (!m_outputModeBefore) m_outputModeBefore = ZekGetAdjustment(ADJ_OUTPUT_MODE);
    ZekSetAdjustment(ADJ_OUTPUT_MODE, 1);
}

void RenderSession::ProbeScope(ConstPictureView picture) const { m_engine.m_transport->ProbeScope(picture); }

// A second ahead is enough for the output to show every frame, though the device's pace then holds
// up a save while it draws.
void RenderSession::Mirror(int frame, ConstPictureView picture, ConstByteSpan dv) {
    ProbeScope(picture);
    m_engine.MirrorFrame(frame, picture, dv, FramesPerSecond(GetComposition().standard));
}

void RenderSession::MirrorInDevicesPace(int frame, ConstPictureView picture, ConstByteSpan dv) {
    ProbeScope(picture);
    m_engine.MirrorFrame(frame, picture, dv, OutputQueue::Capacity());
}

void RenderSession::Mirror(const RenderFrame& frame) {
    if (frame.kind == RenderFrame::Kind::Drawn) Mirror(frame.number, *frame.picture, frame.dv);
}

void RenderSession::MovePlayHead(int frame) {
    m_engine.m_nPosition = frame;
    m_engine.m_nStatusFrame = frame;
}

void RenderSession::DiscardTransitionRender(const Transition& transition) {
    const std::vector<Transition>& transitions = m_engine.m_model->list.Transitions();
    const auto index = static_cast<int>(&transition - transitions.data());
    if (index >= 0 && index < std::ssize(transitions))
        edit::DiscardTransitionRender(*m_engine.m_model, index);
}

}  // namespace vindral
