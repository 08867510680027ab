#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "editor/engine/compose/audio_mixer.h"
#include "editor/engine/render/render_session.h"
#include "editor/engine/render/timeline_frames.h"

namespace vindral {

/// Keeps one picture and a second of sound ready for an exporter, which takes them at its own pace.
/// Both start again at the range's first frame after its last.
///
/// The on-screen display is switched off while the feed lives. Switched on again meanwhile, it is
/// drawn into the pictures, without the level meter.
class ExportFeed {
public:
    /// With `mirrored` the pictures are also shown on the DV output, and the feed keeps to the
    /// device's pace. The scopes get every picture.
    ExportFeed(std::unique_ptr<RenderSession> session, FrameRange range, bool mirrored);
    ExportFeed(const ExportFeed&) = delete;
    ExportFeed& operator=(const ExportFeed&) = delete;
    ~ExportFeed();

    /// The job's body. It returns after `Stop`.
    void Run();
    void Stop();

    /// These wait for the job. False once it is stopped, or when a frame can't be read.
    bool GetFrame(PictureView picture);
    bool GetAudio(SampleSpan samples);

private:
    void ComposeNextFrame();
    void FillExportAudio();
    int After(int frame) const { return frame < m_range.last() ? frame + 1 : m_range.start; }

    const std::unique_ptr<RenderSession> m_session;
    const FrameRange m_range;
    const bool m_mirrored;
    const bool m_displayBefore;
    TimelineFrames m_frames;
    AudioMixer m_mixer;
    int m_nextFrame;
    int m_nextAudioFrame;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopped = false;
    bool m_frameReady = false;  ///< `m_frame` is the exporter's while set, and else the job's.
    bool m_audioReady = false;  ///< The same for `m_audio`.
    RenderFrame m_frame;
    Samples m_audio;
    std::size_t m_audioTaken = 0;
};

}  // namespace vindral
