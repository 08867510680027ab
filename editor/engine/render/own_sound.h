#pragma once

#include <array>
#include <optional>

#include "dv/frame_audio.h"
#include "editor/engine/media/samples.h"

namespace vindral {

class CAVIThread;

/// Follows the sound that the engine plays through a save, frame by frame, and tells where a stored
/// DV frame already holds it, so that the frame is saved as it is, audio blocks and packs included.
///
/// A frame keeps its own sound only where that is the engine's sound at the very place the save has
/// reached: where the engine starts reading a clip, and right after the samples of the frame before.
/// Frames of a tape need not count their samples as the engine does: 48 kHz NTSC frames hold 1600
/// or 1602, in whatever order the tape began with, and the engine counts from a clip's first frame
/// by the source's order and then by the timeline's. So a kept frame may end up to `kSlack` samples
/// beside the engine's frame boundary, and a clip may begin as far into the engine's sound; a frame
/// that is packed ends on the boundary again. The saved samples are the engine's, one after the
/// other, but for up to `kSlack` where a clip begins and ends.
class OwnSoundCheck {
public:
    /// The most samples by which the end of a kept frame may lie beside the engine's: 2 for the
    /// tape's order against the source's, and 2 for the source's against the timeline's.
    static constexpr int kSlack = 4;

    /// What the engine plays with each frame of a save, from its first frame on and one after the
    /// other. It is asked for one frame more than it is given, and may be asked past the save's end,
    /// where a count of 0 says that the engine plays nothing more.
    class Heard {
    public:
        virtual ~Heard() = default;
        /// How many samples the engine plays with frame `index` of the save.
        virtual int Count(int index) = 0;
        /// Fills `out`, of that count, with them.
        virtual void Fill(int index, SampleSpan out) = 0;
        /// Whether they go on in the same source from the frame before's, or begin a clip afresh.
        virtual bool GoesOn(int index) = 0;
    };

    explicit OwnSoundCheck(Heard& heard) : m_heard(heard) {}

    /// The sound that a stored frame of `source` holds itself, where it is at `rate` and in the
    /// sample size that the project packs at that rate. Stills and tone clips make their sound up,
    /// whatever their frame holds, so they have none. It lies in `buffer`.
    static std::optional<ConstSampleSpan> StoredSound(const CAVIThread& source, ConstByteSpan dv, int rate,
                                                      FrameAudioBuffer& buffer);

    /// For frame `index` of the save, which come in order from 0: nothing where `own`, the frame's
    /// own sound, is the engine's at the place the save has reached; otherwise the samples to pack
    /// into it, which stay valid until the next call.
    std::optional<ConstSampleSpan> Take(int index, std::optional<ConstSampleSpan> own);

private:
    /// Hears the frames up to `index`, if it has not yet.
    void HearUpTo(int index);

    Heard& m_heard;
    /// The engine's sound from the place the save has reached on, from `m_taken` on.
    Samples m_ahead;
    std::size_t m_taken = 0;
    /// Of the frames heard and not yet taken, this one and the next: the engine's sample counts,
    /// and whether their sound goes on from the frame before.
    std::array<int, 2> m_counts{};
    std::array<bool, 2> m_goesOn{};
    int m_heardFrames = 0;
    int m_takenFrames = 0;
    /// Samples by which the save's place lies after the start of the engine's next frame.
    int m_drift = 0;
};

}  // namespace vindral
