#pragma once

#include <mutex>

#include "devlib/audio_ring.h"
#include "devlib/device_core.h"

namespace vindral {

/// DV output: makes published frames into complete DV frames, and feeds them to the link.
///
///     sent ... position ... fed ... prepared ... published
///
/// `FeedOutputFrames`, `Position` and `failed` are for any thread at any time; the rest is for one
/// thread at a time. Without a running stream, all of it does nothing.
class OutputStream {
public:
    OutputStream(DeviceCore& core, const AudioRing& ring) : m_core(core), m_ring(ring) {}

    /// False only when input has the link. Should the link fail, there is simply no stream.
    bool Start();
    void Stop();

    /// The frame being sent, when there is a stream.
    std::optional<int> Position() const;
    bool failed() const { return m_failed; }

    /// Prepares and feeds the frames below `end` that are not yet.
    void PrepareUpTo(int end);
    /// Withdraws the frames from `end` on.
    void TakeBack(int end);

    /// Stays on that frame, and feeds nothing until `Resume`.
    void PauseAt(int frame);
    void Resume();

    void FeedOutputFrames();

private:
    enum class State { Closed, Running, Paused };

    bool OpenAndStart();
    void CloseLink();
    void PrepareFrame(int frame);
    void Commit();

    DeviceCore& m_core;
    const AudioRing& m_ring;
    FrameAudioBuffer m_scratch{};

    std::mutex m_mutex;  ///< Held while feeding, and for every change of what follows.
    std::atomic<State> m_state = State::Closed;
    std::atomic<bool> m_failed = false;
    int m_prepared = 0;
    int m_fed = 0;
};

}  // namespace vindral
