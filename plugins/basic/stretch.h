#pragma once

#include "plugins/basic/renderer.h"

namespace vindral::basic {

/// Stretches the incoming picture over the outgoing one. It starts on the effect rectangle, where
/// a monitor first shows it, and cropped to that rectangle, which hides the footage's ragged
/// border; both open out to the whole frame by the end.
class StretchRenderer final : public Renderer {
public:
    StretchRenderer(const Stretch& stretch, const FrameGeometry& geometry);

    void Render(const Pictures& pictures, Progress progress) override;

private:
    void RenderField(const Pictures& pictures, int field, float progress);

    Anchor m_anchor;
    FrameGeometry m_geometry;
    Bytes m_mixedLine;
};

}  // namespace vindral::basic
