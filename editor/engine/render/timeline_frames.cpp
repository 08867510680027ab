#include "editor/engine/render/timeline_frames.h"

#include <algorithm>

#include "dv/vaux.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/media/shared_state.h"

namespace vindral {

// Encoders keep every processor busy already, so the compositor gets no second thread.
TimelineFrames::TimelineFrames(Composition& composition, const TimelineUse& use)
    : m_composition(composition), m_use(use), m_compositor(composition, Compositor::Threads::One) {
    m_composition.filters.SetRealTime(use.realTime);
    m_composition.filters.BeginClipFilters();
}

TimelineFrames::~TimelineFrames() {
    m_composition.transitions.End();
    m_composition.filters.EndClipFilters();
    m_composition.filters.SetRealTime(false);
}

RenderFrame::Kind TimelineFrames::Fetch(RenderFrame& frame) const {
    ReadFrameSources(m_composition, frame.number, frame.slot, m_use.scope);
    if (frame.slot.unreadable) return RenderFrame::Kind::Lost;

    const ComposedFrame described = m_compositor.Describe(frame.slot, m_use.options);
    std::ranges::copy(described.sourceDv, frame.dv.begin());
    if (described.untouched) return RenderFrame::Kind::Copied;
    frame.decoded.Decode(frame.slot, m_composition.standard);
    return RenderFrame::Kind::Drawn;
}

void TimelineFrames::Draw(RenderFrame& frame, PictureView picture) {
    ComposeOptions options = m_use.options;
    options.decoded = &frame.decoded;
    m_compositor.ComposeFrame(frame.slot, picture, options);
}

void MarkProjectAspect(ByteSpan dv, Standard standard) {
    if (IsWideEditMode()) SetFrameWide(dv, standard);
}

}  // namespace vindral
