#include "editor/engine/render/pre_renderer.h"

#include "editor/engine/compose/composition.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/media/temp_files.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/render/project_aspect.h"
#include "editor/engine/render/render_cache.h"
#include "editor/engine/render/render_file.h"
#include "editor/engine/render/render_messages.h"
#include "editor/engine/render/render_session.h"
#include "editor/engine/render/timeline_frames.h"
#include "platform/user_interface.h"

namespace vindral {

bool PreRenderer::RenderTransitions(std::span<Transition* const> transitions) {
    for (const Transition* transition : transitions) m_framesToDo += transition->duration;

    for (Transition* transition : transitions) {
        // A run for each, so that no filter carries its state from one to the next.
        TimelineFrames frames(
            m_session.GetComposition(),
            {.scope = ReadScope::MainAvSources, .options = {.titles = false}, .realTime = true});
        std::optional<KeptRender> render = RenderSegmentFile(frames, transition->range());
        if (!render) {
            // A render that is asked for again replaces the earlier one, finished or not.
            m_session.DiscardTransitionRender(*transition);
            return false;
        }
        transition->render = std::move(*render);
    }
    return true;
}

bool PreRenderer::RenderSegments(RenderCache& cache, FrameRange range) {
    const std::vector<RenderSegment>& segments = cache.Segments();
    const auto isDue = [&](const RenderSegment& segment) {
        return !segment.render.file && segment.range.overlaps(range);
    };
    for (const RenderSegment& segment : segments) m_framesToDo += isDue(segment) ? segment.range.length : 0;

    Composition& composition = m_session.GetComposition();
    TimelineFrames frames(composition, {.options = {.titles = !composition.model.titlesAreLive()}});
    for (int index = 0; index < std::ssize(segments); ++index) {
        if (!isDue(segments[index])) continue;
        std::optional<KeptRender> render = RenderSegmentFile(frames, segments[index].range);
        if (!render) return false;
        cache.SetSegmentRender(index, std::move(*render));
    }
    return true;
}

std::optional<KeptRender> PreRenderer::RenderSegmentFile(FrameMaker& frames, FrameRange range) {
    const Standard standard = m_session.GetComposition().standard;
    const std::optional<std::filesystem::path> name = AllocTempFile(standard, range.length);
    RenderFileWriter writer(standard);
    if (!name || !writer.Create(*name)) return std::nullopt;

    RenderPipeline pipeline(frames, standard, range);
    while (RenderFrame* frame = pipeline.Next()) {
        m_session.MovePlayHead(frame->number);
        if (!MayGoOn() || !FinishFrame(*frame) || !writer.Append(frame->dv)) return std::nullopt;
        ++m_framesDone;
    }
    std::shared_ptr<RenderFile> file = writer.Finish();
    if (!file) return std::nullopt;
    return KeptRender{*name, true, std::move(file)};
}

// The sound is mixed when the frame is played or saved, so a render holds silence.
bool PreRenderer::FinishFrame(RenderFrame& frame) {
    if (frame.kind == RenderFrame::Kind::Lost) {
        ShowFrameLost(frame.number);
        return false;
    }
    m_session.Engine().FillAudioAux(frame.number, frame.dv);
    MarkProjectAspect(frame.dv, m_session.GetComposition().standard);
    m_session.Mirror(frame);
    return true;
}

bool PreRenderer::MayGoOn() const {
    Ui().ProcessEvents();
    if (Ui().IsActive() && Ui().IsKeyDown(Key::Escape)) return false;
    return !m_progress || m_progress(m_framesDone, m_framesToDo);
}

}  // namespace vindral
