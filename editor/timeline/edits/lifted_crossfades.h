#pragma once

#include "editor/engine/edit/edit_list.h"
#include "editor/engine/mlt_avi.h"

namespace vindral::timeline {

/// Takes the sound fades of a Main AV clip's two transitions out of the envelopes for as long as it
/// lives. They are level points, which would otherwise stay behind when the clip's ends move.
class LiftedCrossfades {
public:
    /// Does nothing for a clip of another row.
    LiftedCrossfades(CMltAvi& engine, ClipRef clip)
        : m_engine(engine), m_clip(clip.isMainAv() ? clip.col : kNone) {
        if (m_clip == kNone) return;
        m_incoming = engine.LiftTransitionAudioFade(TransitionInto(m_clip));
        m_outgoing = engine.LiftTransitionAudioFade(TransitionInto(m_clip + 1));
    }
    LiftedCrossfades(const LiftedCrossfades&) = delete;
    LiftedCrossfades& operator=(const LiftedCrossfades&) = delete;
    ~LiftedCrossfades() {
        if (m_clip == kNone) return;
        m_engine.SetTransitionAudioFade(TransitionInto(m_clip), m_incoming);
        m_engine.SetTransitionAudioFade(TransitionInto(m_clip + 1), m_outgoing);
    }

private:
    int TransitionInto(int clip) const { return m_engine.FindTransitionOfBClip(clip).value_or(kNone); }

    CMltAvi& m_engine;
    int m_clip;
    Crossfade m_incoming;
    Crossfade m_outgoing;
};

}  // namespace vindral::timeline
