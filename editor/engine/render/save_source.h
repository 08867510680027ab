#pragma once

#include <vector>

#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/reference_format.h"
#include "editor/engine/render/render_pipeline.h"

namespace vindral {

/// What a file is saved from.
class SaveSource {
public:
    virtual ~SaveSource() = default;

    virtual FrameMaker& Frames() = 0;
    /// Gives the frame its sound and its aspect. Frames come in order, on the job's thread.
    virtual void Finish(RenderFrame& frame) = 0;
    /// Where the very frames that were saved lie in other files; empty unless all of them do.
    virtual std::vector<ReferenceRun> ReferenceRuns() const { return {}; }
    /// Whether the frames of the range are all to be read, and none drawn, as far as can be told
    /// before. A frame that is drawn all the same is still drawn.
    virtual bool CopiesEveryFrame(FrameRange) const { return false; }
    /// The frames that were given silence since neither the source's stream nor the frame itself
    /// had sound for them, with the first one's place in the saved file.
    virtual SilencedFrames Silenced() const { return {}; }
};

}  // namespace vindral
