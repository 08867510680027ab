#pragma once

#include "editor/engine/compose/audio_mixer.h"
#include "editor/engine/render/save_source.h"
#include "editor/engine/render/timeline_frames.h"

namespace vindral {

class RenderSession;

/// The timeline with the sound of all its tracks.
class TimelineSaveSource final : public SaveSource {
public:
    /// `firstFrame` becomes the file's frame 0.
    TimelineSaveSource(RenderSession& session, int firstFrame);

    FrameMaker& Frames() override { return m_frames; }
    void Finish(RenderFrame& frame) override;

private:
    RenderSession& m_session;
    const int m_firstFrame;
    TimelineFrames m_frames;
    AudioMixer m_mixer;
    FrameAudioBuffer m_sound{};
};

}  // namespace vindral
