#pragma once

#include <mutex>
#include <thread>

#include "devlib/capture_ring.h"
#include "devlib/device_core.h"

namespace vindral {

/// DV input: takes the link, and passes each frame to the capture ring, the monitor and the status.
class InputStream {
public:
    InputStream(DeviceCore& core, CaptureRing& ring) : m_core(core), m_ring(ring) {}
    ~InputStream() { EndInput(); }

    /// Starts afresh. A failure leaves nothing taken.
    bool StartInput();
    void EndInput();
    bool IsRunning() const { return m_stage == Stage::Running; }

    /// Pauses the stream and runs it again.
    bool Resync();

private:
    /// How far the link has been brought up, and so what there is to undo.
    enum class Stage { Closed, Locked, Opened, Prepared, Running };

    bool BringUp();
    void TakeDown();
    void CommandDeck(avc::TransportMode mode);
    void ShowBlueFrame();
    void ReceiveFrames(const std::stop_token& stop);

    DeviceCore& m_core;
    CaptureRing& m_ring;
    std::mutex m_mutex;
    std::atomic<Stage> m_stage = Stage::Closed;
    std::jthread m_thread;
};

}  // namespace vindral
