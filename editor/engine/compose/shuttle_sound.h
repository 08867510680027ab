#pragma once

#include "dv/frame_audio.h"
#include "editor/engine/media/samples.h"

namespace vindral {

class AudioMixer;
struct FrameSlot;

/// Makes the sound of a frame that is shuttled over, stepped to or shown as a still.
class ShuttleSound {
public:
    /// How the transport moves.
    struct Motion {
        int frames = 1;  ///< Timeline frames in one output frame,
        int passes = 1;  ///< or output frames for one timeline frame.
        bool backwards = false;
        /// Too fast, or too still, for the sound to run on: each block is a snatch, faded at both ends.
        bool snatches = false;
    };

    explicit ShuttleSound(AudioMixer& mixer) : m_mixer(mixer) {}

    /// One output frame's sound, which stays until the next call. It is the timeline's mix, or
    /// without `mix` the sound in the frame's own DV data. `repeated` says that the call before had
    /// the same frame: a slow motion then goes on with its next part.
    SampleSpan Make(const FrameSlot& slot, const Motion& motion, bool mix, bool repeated);

private:
    void GatherMixes(int frame, const Motion& motion);
    void GatherOwnSound(const FrameSlot& slot, bool backwards);
    void Stretch(int samples);

    AudioMixer& m_mixer;
    SampleHold m_hold;
    Samples m_gathered;
    Samples m_stretched;
    int m_pass = 0;
    int m_passSamples = 0;
    FrameAudioBuffer m_block{};
};

}  // namespace vindral
