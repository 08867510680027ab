#include "editor/engine/capture/ring_reader.h"

#include <algorithm>

#include "devlib/constant_exports.h"
#include "devlib/halvo32.h"
#include "editor/engine/capture/capture_messages.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/shared_state.h"

namespace vindral {

RingReader::RingReader(CAVIThread& engine, RingProgress& progress)
    : m_engine(engine),
      m_progress(progress),
      m_ringFrames(ZekGetAdjustment(ADJ_RING_FRAMES)),
      m_frame(FrameBytes(engine.GetStandard())) {
    m_progress.capturedCount = 0;
    m_progress.lag = 0;
}

bool RingReader::Arm() {
    std::unique_lock lock(GlobalEngineLock());
    if (ZekGetDriverState() == DriverState::Idle && ZekBeginCapture()) {
        m_engine.SetMode(TransportMode::Capturing);
        return true;
    }
    lock.unlock();
    ShowCaptureMessage(CaptureMessage::HardwareInUse);
    return false;
}

void RingReader::Stop() {
    const std::lock_guard lock(GlobalEngineLock());
    if (m_engine.GetMode() != TransportMode::Capturing) return;
    Refresh();
    m_engine.Stop();
}

RingEvent RingReader::Await() {
    if (m_engine.IsStopRequested() || m_engine.IsEscapePressed()) Stop();
    if (m_engine.GetMode() != TransportMode::Capturing) return RingEvent::Stopped;
    Refresh();
    if (Lag() <= 0) {
        Clock::Process().SleepFor(PlayingTime(m_engine.GetStandard()));
        Refresh();
        if (Lag() <= 0) return RingEvent::Idle;
    }
    if (!Holds(m_readIndex)) return RingEvent::Overrun;
    CopyFrame();
    Refresh();
    return Holds(m_readIndex) ? RingEvent::Frame : RingEvent::Overrun;
}

bool RingReader::TakeLeftover() {
    if (Lag() <= 0 || Lag() > LagLimit()) return false;
    CopyFrame();
    return true;
}

void RingReader::MoveTo(int number) {
    m_readIndex = number;
    ZekSetCapturedFrame(number);
    m_progress.lag = Lag();
}

void RingReader::SkipToNewest() {
    Refresh();
    MoveTo(CapturedCount());
}

void RingReader::Refresh() {
    // The device's count falls to 0 when the capture ends.
    m_progress.capturedCount = std::max(CapturedCount(), ZekGetCapturedFrame());
    m_progress.lag = Lag();
}

void RingReader::CopyFrame() {
    std::copy_n(ZekGetCapturedFrameAddr(m_readIndex), m_frame.size(), m_frame.begin());
}

}  // namespace vindral
