#pragma once

#include <array>
#include <atomic>

#include "dv/frame_audio.h"
#include "editor/engine/compose/clip_sound.h"
#include "editor/engine/compose/mix_kernels.h"
#include "editor/engine/edit/edit_list.h"

namespace vindral {

struct Composition;

/// Makes the sound of timeline frames, at `MixingRate()`: Main AV (both clips of a transition),
/// Insert AV and the ten Ex Audio tracks, each through its filters and at its envelope's level.
///
/// Frames may come in any order; consecutive ones join without a seam. A mixer keeps its place in
/// each source by itself, so it may outlive edits. Only one mixer of an engine works at a time.
class AudioMixer {
public:
    explicit AudioMixer(Composition& composition);

    /// How many stereo samples go with the frame.
    int GetSamplesPerFrame(int frame) const;

    /// Returns the part of `buffer` that it has filled; nothing for a frame outside the timeline.
    /// `outputFrame` sets the number of samples, where the frame has another number in the output.
    SampleSpan MixAudioAt(int frame, FrameAudioBuffer& buffer, std::optional<int> outputFrame = {});

    /// One clip alone, through its filters and at its level: for hearing a clip that is being dragged.
    void MixClip(const ClipHit& hit, SampleSpan out);

    /// Whether an Ex Audio track gave sound to the frame mixed last. Without a project rate a clip
    /// at level 0 is not read, and gives none. Any thread may ask.
    bool HasExAudioOutput() const { return m_hadExAudio; }

private:
    /// Tracks are numbered as filters know them: two Main AV lanes, Insert AV, then Ex Audio.
    static constexpr int kTracks = 3 + MAX_EX_AUDIO_TRACKS;

    struct Track {
        ClipSound sound;
        FrameAudioBuffer buffer{};
    };

    using ExAudioInputs = std::array<std::optional<MixInput>, MAX_EX_AUDIO_TRACKS>;

    // These give so many values, in buffers of the mixer; nothing for a track without a clip.
    MixInput ReadTrack(const ClipHit& hit, std::size_t values);
    std::optional<MixInput> ReadRow(int row, int frame, std::size_t values);
    std::optional<MixInput> MixMainAvAudio(int frame, std::size_t values);
    MixInput MixTransitionAudio(int transition, int frame, std::size_t values);
    ExAudioInputs MixExAudioTracks(int frame, std::size_t values);

    void MixInsertAvAudio(int frame, std::optional<MixInput> main, std::optional<MixInput> insert,
                          const ExAudioInputs& exAudio, SampleSpan out);
    /// The two picture tracks' inputs, either of which may be missing, and the Ex Audio tracks.
    void MixAudio(const std::optional<MixInput>& first, const std::optional<MixInput>& second,
                  const ExAudioInputs& exAudio, SampleSpan out);
    bool RatesClashAt(int frame) const;

    Composition& m_composition;
    const SampleClock m_clock;
    std::array<Track, kTracks> m_tracks;
    FrameAudioBuffer m_transitionBuffer{};
    std::atomic<bool> m_hadExAudio = false;
};

}  // namespace vindral
