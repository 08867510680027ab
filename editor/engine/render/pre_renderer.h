#pragma once

#include <optional>
#include <span>

#include "dv/frame_range.h"
#include "editor/engine/edit/kept_render.h"
#include "editor/engine/render/render_progress.h"

namespace vindral {

class FrameMaker;
class RenderCache;
class RenderSession;
struct RenderFrame;
struct Transition;

/// Renders transitions and segments ahead, into temporary files.
///
/// It works on the windows' thread, and lets them paint meanwhile. Esc or the progress function
/// cancels: the unfinished file is deleted, and what was finished before stays; a transition
/// whose render was cut short has none, even if it had one before. Both operations give false
/// then, and after a failure, which they show to the user.
class PreRenderer {
public:
    PreRenderer(RenderSession& session, RenderProgress progress)
        : m_session(session), m_progress(std::move(progress)) {}

    /// Renders Main AV alone, so that the result outlives changes to the other rows.
    bool RenderTransitions(std::span<Transition* const> transitions);
    /// Renders the registered segments that reach into the range and have no file yet.
    bool RenderSegments(RenderCache& cache, FrameRange range);

private:
    std::optional<KeptRender> RenderSegmentFile(FrameMaker& frames, FrameRange range);
    bool FinishFrame(RenderFrame& frame);
    bool MayGoOn() const;

    RenderSession& m_session;
    RenderProgress m_progress;
    int m_framesDone = 0;
    int m_framesToDo = 0;
};

}  // namespace vindral
