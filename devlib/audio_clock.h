#pragma once

#include <mutex>

#include "devlib/audio_monitor.h"
#include "devlib/audio_ring.h"
#include "devlib/device_core.h"
#include "devlib/playback_activity.h"

namespace vindral {

/// Playback's frame clock. The monitor holds the sound of the frames from the current one up to the
/// published end; each buffer that finishes makes the next frame current, and shows it.
///
/// `Run`, `Current` and `SetActivityListener` are for any thread at any time; the rest is for one
/// thread at a time.
class AudioClock {
public:
    AudioClock(DeviceCore& core, const AudioRing& ring);

    /// Held at frame 0, with nothing published. False when it has no output to run by.
    bool Open();
    void Close();

    int Current() const;
    int PublishedEnd() const;

    void Run();
    /// The current frame will be heard from its start again.
    void Hold();

    void PublishNext();
    void TakeBack(int end);

    /// Queues the sound afresh, from the current frame or from another, and shows that frame.
    void RequeueAudio(std::optional<int> from = std::nullopt);

    void ShowCurrent();

    bool IsAudible() const { return m_monitor.IsAudible(); }

    void SetActivityListener(ActivityListener listener);

private:
    /// True when the clock runs. Without an output to run by, it stands still.
    bool Refill(std::optional<int> from);
    void QueueFrameAudio(int frame);
    void OnBufferPlayed();
    void CatchUp();
    void Show();

    DeviceCore& m_core;
    const AudioRing& m_ring;
    FrameAudioBuffer m_scratch{};

    /// Never held while calling the monitor, which may be waiting for `OnBufferPlayed`.
    mutable std::mutex m_mutex;
    bool m_running = false;
    int m_current = 0;
    int m_end = 0;
    int m_pendingTicks = 0;  ///< Buffers that finished before the next frame was published.
    ActivityListener m_activityListener;

    AudioMonitor m_monitor;
};

}  // namespace vindral
