#pragma once

#include "platform/bytes.h"

namespace vindral {

/// Frames that were rendered ahead, as the compositor's reader asks for them. Several threads may
/// ask at once. Both answer false when there is no such frame or it can't be read whole; the frame
/// is then composed from its sources.
class RenderedFrames {
public:
    virtual ~RenderedFrames() = default;

    /// The finished timeline frame, from a rendered segment.
    virtual bool ReadRenderedFrame(int frame, ByteSpan dv) const = 0;
    /// The timeline frame of a transition that is marked as rendered: Main AV alone.
    virtual bool ReadTransitionRenderFrame(int transition, int frame, ByteSpan dv) const = 0;
    /// The finished timeline frame, from the render file that a loaded project names for the title.
    virtual bool ReadTitleRenderFrame(int title, int frame, ByteSpan dv) const = 0;
};

}  // namespace vindral
