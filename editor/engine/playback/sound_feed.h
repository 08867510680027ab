#pragma once

#include "editor/engine/compose/audio_mixer.h"
#include "editor/engine/compose/shuttle_sound.h"

namespace vindral {

class AudioRing;

/// What the transport wants of one output frame's sound.
struct SoundRequest {
    /// After a change of the shuttle's speed, the sound that is queued no longer holds.
    enum class Seam { None, SpeedChanged, Still };

    /// The timeline's mix; otherwise the sound in the frame's own DV data.
    bool mixAudio = true;
    /// The speed index while the transport shuttles or steps. Nothing for playback and for stills.
    std::optional<int> shuttleSpeed;
    /// The output frame before showed the same timeline frame.
    bool repeated = false;
    bool muted = false;
    Seam seam = Seam::None;
    /// The timeline's last frame at normal speed, with no loop: silence follows it.
    bool isLast = false;
};

/// Writes the sound of each output frame into the device's ring. For one thread at a time.
class SoundFeed {
public:
    SoundFeed(Composition& composition, AudioRing& ring) : m_ring(ring), m_mixer(composition) {}

    /// Also sets the slot's peak levels. A still that is shown again is silent.
    void FeedFrameAudio(FrameSlot& slot, const SoundRequest& request);

    AudioMixer& Mixer() { return m_mixer; }

private:
    SampleSpan MakeBlock(const FrameSlot& slot, const SoundRequest& request);
    SampleSpan Silence(int frame);

    AudioRing& m_ring;
    AudioMixer m_mixer;
    ShuttleSound m_shuttle{m_mixer};
    FrameAudioBuffer m_buffer{};
    PeakLevels m_lastPeaks;
};

}  // namespace vindral
