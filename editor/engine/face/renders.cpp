#include "devlib/halvo32.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/render/pre_renderer.h"
#include "editor/engine/render/render_state.h"
#include "editor/engine/render/segment_plan.h"
#include "platform/scoped_value.h"

namespace vindral {

std::shared_ptr<RenderState> CMltAvi::MakeRenderState() {
    const auto state = std::make_shared<RenderState>(*m_model);
    m_model->renders = &state->cache;
    m_composition->renders = &state->cache;
    return state;
}

const RenderCache& CMltAvi::Renders() const { return m_render->cache; }

bool CMltAvi::RenderAllEffects(const RenderProgress& progress) {
    const auto session = RenderSession::Begin(*this);
    if (!session) return false;
    std::vector<Transition*> due;
    for (Transition& transition : m_model->list.Transitions()) {
        if (!transition.render.rendered) due.push_back(&transition);
    }
    return !due.empty() && PreRenderer(*session, progress).RenderTransitions(due);
}

bool CMltAvi::RenderTransition(int transition, const RenderProgress& progress) {
    const auto session = RenderSession::Begin(*this);
    if (!session || !List().HasTransition(transition)) return false;
    const std::array due{&m_model->list.Transitions()[transition]};
    return PreRenderer(*session, progress).RenderTransitions(due);
}

int CMltAvi::CollectRenderSegments() {
    if (!StopForEdit()) return 0;
    // No segment holds the on-screen display, so it is no reason for one.
    const ScopedValue withoutDisplay(Modes().m_bDrawLapTimecode, false);
    int frames = 0;
    for (const FrameRange range : PlanRenderSegments(Model())) {
        if (m_render->cache.AddRenderSegment(range)) frames += range.length;
    }
    return frames;
}

bool CMltAvi::AddRenderSegment(int start, int length) {
    return StopForEdit() && m_render->cache.AddRenderSegment({start, length});
}

bool CMltAvi::RenderSegments(int first, int last, const RenderProgress& progress) {
    const auto session = RenderSession::Begin(*this);
    const FrameRange range = FrameRange::between(first, std::min(last, kMaxTimelineFrames) + 1);
    return session && PreRenderer(*session, progress).RenderSegments(m_render->cache, range);
}

bool CMltAvi::ReadRenderedFrame(int frame, ByteSpan dv) const {
    return Renders().ReadRenderedFrame(frame, dv);
}

void CMltAvi::InvalidateRenders(int first, int last) {
    const FrameRange range = FrameRange::between(first, std::min(last, kMaxTimelineFrames) + 1);
    if (const EditBracket open{*this}) edit::InvalidateRenders(*m_model, range);
}

void CMltAvi::InvalidateRendersAfter(int frame) {
    if (const EditBracket open{*this}) edit::InvalidateRendersAfter(*m_model, frame);
}

void CMltAvi::InvalidateRendersOfFile(const std::string& name) {
    if (const EditBracket open{*this}) edit::InvalidateRendersOfFile(*m_model, name);
}

void CMltAvi::ShiftRenderSegments(int from, int delta) {
    if (const EditBracket open{*this}) edit::ShiftRenderSegments(*m_model, from, delta);
}

void CMltAvi::RemoveRenderSegment(int segment) {
    if (const EditBracket open{*this}) m_render->cache.RemoveRenderSegment(segment);
}

void CMltAvi::ClearRenderSegments() {
    if (const EditBracket open{*this}) m_render->cache.ClearRenderSegments();
}

int CMltAvi::KeepRenderFiles() { return StopForEdit() ? m_render->cache.KeepRenderFiles() : 0; }

std::vector<std::filesystem::path> CMltAvi::ListTempFiles() const { return Renders().ListTempFiles(); }

void CMltAvi::DiscardTempFiles() {
    if (const EditBracket open{*this}) m_render->cache.DiscardTempFiles();
}

void CMltAvi::SetDecodedOutput(bool decoded) {
    const EditBracket open{*this};
    if (!open) return;
    const bool titlesWereLive = Model().titlesAreLive();
    Modes().m_bDecodedOutput = decoded;
    ZekSetAdjustment(ADJ_OUTPUT_MODE, decoded ? 0 : 1);

    // Segments under a title would now lack it, or get it twice. Title renders are not kept up
    // while titles are live, so none is trusted afterwards.
    if (Model().titlesAreLive() == titlesWereLive) return;
    for (const Title& title : List().Titles()) m_render->cache.InvalidateRenders(title.range());
    edit::DiscardTitleRenders(*m_model);
}

bool CMltAvi::OpenTrimSource(const std::filesystem::path& name, int startFrame) {
    return GetTrimSource().Open(name, startFrame);
}

void CMltAvi::SetTrimSourceSpeed(int speed, int baseLength, int length) {
    GetTrimSource().SetSpeed(speed, baseLength, length);
}

TrimSource& CMltAvi::GetTrimSource() { return m_render->m_trimReader; }

}  // namespace vindral
