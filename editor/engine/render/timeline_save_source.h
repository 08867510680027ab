#pragma once

#include "editor/engine/compose/audio_mixer.h"
#include "editor/engine/render/own_sound.h"
#include "editor/engine/render/save_source.h"
#include "editor/engine/render/timeline_frames.h"

namespace vindral {

class RenderSession;

/// The timeline with the sound of all its tracks. A frame that shows one clip untouched and sounds
/// of that clip alone, as it is, stays the source's frame, byte for byte; the others get the sound
/// mixed and packed anew.
class TimelineSaveSource final : public SaveSource, private OwnSoundCheck::Heard {
public:
    /// `firstFrame` becomes the file's frame 0.
    TimelineSaveSource(RenderSession& session, int firstFrame);

    FrameMaker& Frames() override { return m_frames; }
    void Finish(RenderFrame& frame) override;
    bool CopiesEveryFrame(FrameRange range) const override;
    SilencedFrames Silenced() const override { return m_silenced; }

private:
    /// Every frame is mixed, kept or not, so that each clip's sound goes on as it does in playback.
    int Count(int index) override;
    void Fill(int index, SampleSpan out) override;
    /// As far as the Main AV clips' sound goes on, which at normal speed is the next frame of the
    /// same source, whichever clip it is in.
    bool GoesOn(int index) override;
    /// The sound that the frame holds, where that alone may stand for the mix.
    std::optional<ConstSampleSpan> OwnSound(const RenderFrame& frame);
    /// Whether the frame keeps the channels 3 and 4 of 12-bit sound that it was read with.
    static bool KeepsOtherChannels(const RenderFrame& frame);
    /// Notes a frame that shows a clip whose source has no sound for it, in its stream or its frame.
    void NoteSilence(const RenderFrame& frame, int frameInFile);

    RenderSession& m_session;
    const int m_firstFrame;
    TimelineFrames m_frames;
    AudioMixer m_mixer;
    FrameAudioBuffer m_sound{};
    FrameAudioBuffer m_stored{};
    OwnSoundCheck m_ownSound{*this};
    SilencedFrames m_silenced;
};

}  // namespace vindral
