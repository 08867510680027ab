#include "editor/engine/render/timeline_frames.h"

#include <algorithm>
#include <array>

#include "devlib/halvo32.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/frame_looks.h"
#include "editor/engine/edit/edit_modes.h"
#include "editor/engine/render/buffer_release.h"

namespace vindral {
namespace {

/// The buffer of the slot that holds these bytes.
Bytes* HolderOf(FrameSlot& slot, ConstByteSpan dv) {
    const auto holds = [&](const Bytes& buffer) { return buffer.data() == dv.data(); };
    if (holds(slot.rendered)) return &slot.rendered;
    for (ClipLayer& layer : slot.layers) {
        if (holds(layer.dv)) return &layer.dv;
    }
    return nullptr;
}

/// Gives the frame the bytes that the slot read, and the slot the frame's old buffer to read into
/// next time.
void TakeOver(FrameSlot& slot, ConstByteSpan dv, Bytes& frame) {
    if (Bytes* holder = HolderOf(slot, dv); holder && holder->size() == frame.size()) {
        std::swap(*holder, frame);
    } else {
        std::ranges::copy(dv, frame.begin());
    }
}

/// Filters may keep state from one frame to the next, and so may the on-screen display.
bool IsDrawnInTurn(const FrameSlot& slot, const Composition& composition, const ComposeOptions& options) {
    if (options.osd) return true;
    const FrameLooks looks(slot, composition.preview);
    return std::ranges::any_of(std::array{kMainLayer, kIncomingLayer, kInsertLayer}, [&](LayerIndex layer) {
        return slot.layers[layer].present() && !looks.videoFilters(layer).IsEmpty();
    });
}

}  // namespace

std::optional<OsdState> SavedDisplay(const EditModes& modes, OsdState::Transport transport) {
    if (!modes.m_bDrawLapTimecode) return std::nullopt;
    return OsdState{.transport = transport,
                    .sourceTimecode = modes.m_bShowSourceTimecode,
                    .beginTimecode = modes.m_nBeginTimecode,
                    .dropFrame = DeviceTimecodeFormat().drops(),
                    .fieldName = modes.m_bDrawField};
}

// Encoders keep every processor busy already, so no compositor gets a second thread.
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
    if (frame.slot.unreadable && !m_use.blanksUnreadable) return RenderFrame::Kind::Lost;

    const ComposedFrame described = m_compositor.Describe(frame.slot, m_use.options);
    if (!described.untouched) {
        // Until it is encoded, if ever, a drawn frame stands for its source's DV frame.
        std::ranges::copy(described.sourceDv, frame.dv.begin());
        frame.decoded.Decode(frame.slot, frame.pictureOf(m_composition.standard));
        frame.drawnInTurn = IsDrawnInTurn(frame.slot, m_composition, m_use.options);
        return RenderFrame::Kind::Drawn;
    }
    TakeOver(frame.slot, described.sourceDv, frame.dv);
    return RenderFrame::Kind::Copied;
}

void TimelineFrames::Draw(RenderFrame& frame, PictureView picture) {
    ComposeOptions options = m_use.options;
    options.decoded = &frame.decoded;
    if (frame.drawnInTurn) {
        m_compositor.ComposeFrame(frame.slot, picture, options);
        return;
    }
    std::unique_ptr<Compositor> compositor = TakeCompositor();
    compositor->ComposeFrame(frame.slot, picture, options);
    GiveBack(std::move(compositor));
}

// A compositor holds pictures and title images alone once it has drawn its frame.
void TimelineFrames::ReleaseBuffers(BufferRelease& release) {
    const std::lock_guard lock(m_mutex);
    release.Free(std::make_shared<std::vector<std::unique_ptr<Compositor>>>(std::move(m_idle)));
    m_idle.clear();
}

std::unique_ptr<Compositor> TimelineFrames::TakeCompositor() {
    {
        const std::lock_guard lock(m_mutex);
        if (!m_idle.empty()) {
            std::unique_ptr<Compositor> compositor = std::move(m_idle.back());
            m_idle.pop_back();
            return compositor;
        }
    }
    return std::make_unique<Compositor>(m_composition, Compositor::Threads::One);
}

void TimelineFrames::GiveBack(std::unique_ptr<Compositor> compositor) {
    const std::lock_guard lock(m_mutex);
    m_idle.push_back(std::move(compositor));
}

}  // namespace vindral
