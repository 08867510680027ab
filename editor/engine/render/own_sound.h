#pragma once

#include <array>

#include "dv/audio_timing.h"
#include "dv/frame_audio.h"
#include "editor/engine/media/sound_cursor.h"

namespace vindral {

class CAVIThread;

/// Tells whether a stored DV frame already holds the sound that a save would pack into it: the
/// source's own sound for that frame, at the rate and sample size of the save, with as many
/// samples as the frame has. Such a frame is saved as it is, audio blocks and packs included.
class OwnSoundCheck {
public:
    /// `dv` is frame `sourceFrame` of `source`, as stored; `rate` the rate that the save packs at.
    /// For one thread at a time, since it reads the source's sound.
    bool Holds(CAVIThread& source, int sourceFrame, ConstByteSpan dv, int rate);

private:
    bool StreamHolds(CAVIThread& source, int sourceFrame, int rate, ConstSampleSpan stored);
    /// Whether the sound of frames `first` to `last` holds the stored samples anywhere.
    bool StreamHoldsAt(CAVIThread& source, int first, int last, int rate, ConstSampleSpan stored);

    SoundCursor m_cursor;
    FrameAudioBuffer m_stored{};
    std::array<std::int16_t, 3 * 2 * kMaxFrameSamples> m_heard{};  ///< A frame and its neighbours.
};

}  // namespace vindral
