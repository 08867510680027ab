#pragma once

#include <mutex>

#include "devlib/audio_clock.h"
#include "devlib/output_stream.h"

namespace vindral {

/// Real-time playback, with or without recording it to tape: keeps the audio clock and the DV
/// output in step with what the program publishes. Any thread may call it.
///
///     Idle --Begin--> PlaybackReady --Start--> Playing <--Pause--> PlaybackPaused
///          <--End---                <--Stop---
class Playback {
public:
    explicit Playback(DeviceCore& core);
    ~Playback() { End(); }

    DriverState state() const { return m_state; }
    const AudioRing& audioRing() const { return m_ring; }

    /// Input must have ended.
    bool Begin();
    bool Start();
    bool Pause();
    bool Resume();
    void Stop();
    void End();

    void Publish(int end);
    void FeedOutputFrames() { m_output.FeedOutputFrames(); }
    void GiveDvFrame(int frame, ConstByteSpan dv) { m_output.GiveDvFrame(frame, dv); }
    void RepeatDvFrame(int frame) { m_output.RepeatDvFrame(frame); }
    int ShownFrame() const;
    bool outputFailed() const { return m_output.failed(); }
    bool isAudible() const { return m_clock.IsAudible(); }
    void SetActivityListener(ActivityListener listener) { m_clock.SetActivityListener(std::move(listener)); }

    void SetAudioFormat(int rate, int bits);
    std::int16_t* AudioResumeAddress() const;

    /// Moves the clock to the frame that the DV output is sending.
    bool ResyncOutput();

    /// Starts as `Start` does, but the clock waits until the deck records.
    bool StartSyncRecord(int frames, int delay, int flying);
    bool AbortSyncRecord();
    bool isSyncRecording() const { return m_syncRecord != SyncRecord::None; }

private:
    enum class SyncRecord { None, Armed, Started };

    bool IsStarted() const {
        return m_state == DriverState::Playing || m_state == DriverState::PlaybackPaused;
    }
    void EnterState(DriverState state);
    void EnterSyncRecord(SyncRecord stage);
    void RunClockIfDue();
    void Play();
    void PublishNow(int end);
    void PublishPending();

    DeviceCore& m_core;
    AudioRing m_ring;
    AudioClock m_clock;
    OutputStream m_output;

    /// Held throughout every operation of the program's that changes something.
    std::mutex m_operation;
    int m_pendingEnd = 0;  ///< Published before the start; 0 for none.

    /// Held while these two change and the clock follows. The link's routines take only this lock,
    /// since an operation may be waiting for them.
    std::mutex m_transition;
    std::atomic<DriverState> m_state = DriverState::Idle;
    std::atomic<SyncRecord> m_syncRecord = SyncRecord::None;
};

}  // namespace vindral
