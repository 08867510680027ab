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
class TimelineSaveSource final : public SaveSource {
public:
    /// `firstFrame` becomes the file's frame 0.
    TimelineSaveSource(RenderSession& session, int firstFrame);

    FrameMaker& Frames() override { return m_frames; }
    void Finish(RenderFrame& frame) override;
    bool CopiesEveryFrame(FrameRange range) const override;

private:
    bool KeepsItsOwnSound(const RenderFrame& frame);

    RenderSession& m_session;
    const int m_firstFrame;
    TimelineFrames m_frames;
    AudioMixer m_mixer;
    FrameAudioBuffer m_sound{};
    OwnSoundCheck m_ownSound;
};

}  // namespace vindral
