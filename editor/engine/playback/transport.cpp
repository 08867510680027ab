#include "editor/engine/playback/transport.h"

#include <algorithm>

#include "devlib/halvo32.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/edit/edit_model.h"
#include "graphics/scope_feed.h"

namespace vindral {

PlaybackBuffers::PlaybackBuffers(Composition& composition)
    : compositor(composition), mixer(composition), readAhead(composition) {}

Transport::Transport(CAVIThread& owner, Composition& ownersComposition, PlayHead ownersHead)
    : engine(owner), composition(ownersComposition), head(ownersHead), output(composition.standard) {}

Transport::~Transport() { output.End(); }

bool Transport::BeginOutput() {
    if (!output.IsUsable()) {
        output.End();
        if (!output.Begin()) return false;
    }
    AllocPlaybackBuffers();
    return true;
}

void Transport::EndOutput() {
    output.End();
    composition.transitions.End();
    FreePlaybackBuffers();
    m_bKeepShuttleSpeed = false;
    head.cachedFrame = kNone;
}

void Transport::AllocPlaybackBuffers() {
    if (!buffers) buffers = std::make_unique<PlaybackBuffers>(composition);
}

void Transport::FreePlaybackBuffers() { buffers.reset(); }

const EditModes& Transport::Modes() const { return composition.model.modes; }

int Transport::Length() const { return composition.model.list.GetTimelineLength(); }

int Transport::Clamped(int frame) const { return std::max(std::min(frame, Length() - 1), 0); }

std::optional<OsdState> Transport::Osd(OsdState::Transport transport) const {
    if (!Modes().m_bDrawLapTimecode) return std::nullopt;
    return OsdState{.transport = transport,
                    .shuttleSpeed = m_nShuttleSpeed,
                    .sourceTimecode = Modes().m_bShowSourceTimecode,
                    .beginTimecode = Modes().m_nBeginTimecode,
                    .dropFrame = !IsPal(composition.standard) && ZekGetAdjustment(ADJ_DROP_FRAME) != 0,
                    .fieldName = Modes().m_bDrawField};
}

void Transport::ProbeScope(ConstPictureView picture) const {
    if (ScopeFeed* scope = m_hScope) scope->Probe(picture);
}

std::optional<FieldChoice> Transport::PauseField() {
    switch (ZekGetAdjustment(ADJ_PAUSE_FIELD)) {
    case 1: return FieldChoice::Earlier;
    case 2: return FieldChoice::Later;
    default: return std::nullopt;
    }
}

}  // namespace vindral
