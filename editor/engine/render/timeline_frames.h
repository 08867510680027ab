#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "editor/engine/compose/compositor.h"
#include "editor/engine/compose/frame_reader.h"
#include "editor/engine/render/render_pipeline.h"

namespace vindral {

struct EditModes;

/// The on-screen display that the edit modes ask for, as a saved or exported frame shows it;
/// nothing while it is switched off.
std::optional<OsdState> SavedDisplay(const EditModes& modes, OsdState::Transport transport);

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

    /// Draws the on-screen display from the next frame on. For a run whose frames are fetched and
    /// drawn one after another on one thread.
    void SetDisplay(const std::optional<OsdState>& osd) { m_use.options.osd = osd; }

    RenderFrame::Kind Fetch(RenderFrame& frame) const override;
    void Draw(RenderFrame& frame, PictureView picture) override;
    void ReleaseBuffers(BufferRelease& release) override;

private:
    std::unique_ptr<Compositor> TakeCompositor();
    void GiveBack(std::unique_ptr<Compositor> compositor);

    Composition& m_composition;
    TimelineUse m_use;
    Compositor m_compositor;  ///< For the frames drawn in turn.

    std::mutex m_mutex;
    std::vector<std::unique_ptr<Compositor>> m_idle;  ///< For the others, made as they are needed.
};

}  // namespace vindral
