#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "editor/engine/compose/compositor.h"
#include "editor/engine/compose/frame_reader.h"
#include "editor/engine/render/render_pipeline.h"

namespace vindral {

/// What the frames of the timeline are made for.
struct TimelineUse {
    ReadScope scope = ReadScope::Everything;
    ComposeOptions options = {};
    bool realTime = false;  ///< What the filters are told.
    /// A source frame that can't be read is black, and its sound silence, where it would otherwise
    /// make the frame `Lost`. The frame's slot still names the source.
    bool blanksUnreadable = false;
};

/// One run over the frames of the timeline; the clips' filters are begun for as long as it lives.
/// A frame that no effect touches is taken over as it was read, never decoded nor copied again. A
/// frame without filters is drawn beside others, each on a compositor that no other draw is using.
class TimelineFrames final : public FrameMaker {
public:
    TimelineFrames(Composition& composition, const TimelineUse& use);
    ~TimelineFrames() override;

    RenderFrame::Kind Fetch(RenderFrame& frame) const override;
    void Draw(RenderFrame& frame, PictureView picture) override;
    void ReleaseBuffers(BufferRelease& release) override;

private:
    std::unique_ptr<Compositor> TakeCompositor();
    void GiveBack(std::unique_ptr<Compositor> compositor);

    Composition& m_composition;
    const TimelineUse m_use;
    Compositor m_compositor;  ///< For the frames drawn in turn.

    std::mutex m_mutex;
    std::vector<std::unique_ptr<Compositor>> m_idle;  ///< For the others, made as they are needed.
};

}  // namespace vindral
