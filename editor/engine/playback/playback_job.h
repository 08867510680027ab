#pragma once

#include <filesystem>
#include <optional>

#include "dv/frame_range.h"
#include "editor/engine/playback/play_run.h"
#include "platform/notification.h"

namespace vindral {

class CAVIThread;
class OutputQueue;
struct FrameSlot;
struct Transport;

/// Plays the run's range in real time from its start, and with sync recording also onto tape.
///
///     read-ahead thread   reads the sources, mixes the sound     8 frames ahead of
///     job thread          composes and publishes the pictures    31 frames ahead of
///     device              puts them out; the play head follows it
///
/// Other threads only change the engine's switches, and the job acts on them within a frame. It
/// leaves the output standing on the last frame that was shown. A source that can no longer be read
/// ends it, with a message, on the last whole frame: nothing black or silent is played in its place.
class PlaybackJob {
public:
    /// `owner` is told of an underrun or a device error that ends the job.
    PlaybackJob(Transport& transport, WindowHandle owner, PlayRun run);

    void RunTimelinePlayback();

private:
    bool PrepareOutput();
    void StartWorkerThreads();
    void StopWorkerThreads();
    void MixSound(FrameSlot& slot, int outputFrame);
    bool PreRoll();
    bool StartOutput();

    /// One round of the job's loop; false when it is the last.
    bool Pass();
    bool IsStopped() const;
    bool FollowDevice();
    bool KeepsUp();
    void ApplyPause();
    void HoldOneField();
    bool HasFrameToFill();
    void FillFrame();
    void HoldLastFrame();

    void EndPlaybackCleanup();
    void AbortRecording();
    void Rest();

    Transport& m_transport;
    CAVIThread& m_engine;
    OutputQueue& m_output;
    const WindowHandle m_owner;
    const FrameRange m_range;
    const bool m_recording;
    const bool m_previewing;  ///< A setup dialog wants its changes shown soon.

    int m_nextFrame = 0;       ///< Of the timeline, to compose.
    int m_firstFrame = 0;      ///< Of the output: the first that this job fills,
    int m_showingFrame = -1;   ///< and the last of those that was seen showing.
    int m_nDeviceBuffers = 0;  ///< How many to keep queued.
    int m_oneFieldFrame = -1;  ///< The output frame that a pause has last made of one field.
    std::optional<std::filesystem::path> m_unreadableFile;
    bool m_devicePaused = false;
    bool m_queueLow = false;
    bool m_soundLost = false;
    bool m_recorded = false;  ///< The deck has taken the whole range.
};

}  // namespace vindral
