#include "editor/timeline/transport.h"

#include <algorithm>

#include "devlib/halvo32.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"
#include "platform/scoped_value.h"
#include "platform/user_interface.h"
#include "platform/wait.h"

namespace vindral::timeline {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartLimit = 10s;
constexpr auto kStopLimit = 20s;
constexpr auto kStillLimit = 1s;
constexpr auto kPollPeriod = 5ms;

/// Keeps the windows alive until `done()`; false when that takes longer than the limit.
bool WaitFor(std::chrono::seconds limit, const std::function<bool()>& done) {
    return AwaitCondition(done, {.rest = kPollPeriod, .limit = limit, .serveEvents = true});
}

}  // namespace

TimelineTransport::TimelineTransport(CMltAvi& engine) : m_engine(engine) {
    m_pace.setSingleShot(true);
    m_pace.setTimerType(Qt::PreciseTimer);
    m_pace.setInterval(std::chrono::ceil<std::chrono::milliseconds>(PlayingTime(engine.GetStandard())));
    connect(&m_pace, &QTimer::timeout, this, &TimelineTransport::ShowWaitingFrame);
}

bool TimelineTransport::IsDriverBusy() { return SharedEditorArea::Get().captureBusy != 0; }

bool TimelineTransport::IsRunning() const {
    const TransportMode mode = m_engine.GetMode();
    return m_engine.IsBusy() && (mode == TransportMode::Playing || mode == TransportMode::Shuttling);
}

int TimelineTransport::Clamped(int frame) const {
    return std::clamp(frame, 0, std::max(m_engine.GetTimelineLength() - 1, 0));
}

void TimelineTransport::FollowEngine() {
    // The shuttle's position runs ahead of what the output shows.
    const int frame = m_engine.IsShuttleActive() ? m_engine.GetStatusFrame() : m_engine.GetCurrentFrame();
    if (std::exchange(m_playHead, frame) != frame) emit PlayHeadMoved(frame);
}

bool TimelineTransport::StartPlayback(bool loop, std::optional<FrameRange> range) {
    if (m_engine.IsBusy() && m_engine.GetMode() == TransportMode::Playing) {
        m_engine.TogglePause();
        return true;
    }
    StopPlaybackAndWait(false);
    if (!CanUseOutput() || m_engine.IsBusy() || m_engine.GetTimelineLength() == 0) return false;

    const bool recording = m_engine.IsSyncRecord();
    if (range) {
        m_engine.SetInOutRange(range->start, range->last());
    } else if (!m_engine.GetInOutRange().isSet &&
               m_engine.GetCurrentFrame() >= m_engine.GetTimelineLength() - 1) {
        m_engine.SetCurrentFrame(0);
    }
    if (recording || Ui().IsKeyDown(Key::Shift)) PrepareFullPreroll();
    m_engine.SetLoopPlayback(loop);
    if (!m_engine.Start(AVIJOB_PLAY, {}, 0, m_owner)) return false;
    if (!recording) WaitFor(kStartLimit, [this] { return !m_engine.IsPlaybackStarting(); });
    FollowEngine();
    return true;
}

/// The first frame stands on the output while the whole queue is filled behind it.
void TimelineTransport::PrepareFullPreroll() {
    m_engine.PrepareSourcesForJob(AVIJOB_PLAY);
    JumpToFrame(m_engine.IsSyncRecord() ? 0 : m_engine.GetCurrentFrame());
    WaitFor(kStillLimit, [this] { return RtuGetPlaybackFrame() + 1 >= m_engine.GetNextOutputFrame(); });
    m_engine.RequestFullPreroll();
}

void TimelineTransport::StopPlaybackAndWait(bool reposition) {
    m_waitingFrame = {};
    const AviJob job = m_engine.GetJob();
    if (!m_engine.IsBusy() || (job != AVIJOB_PLAY && job != AVIJOB_SHUTTLE && job != AVIJOB_NONE)) return;

    const bool ended = WaitFor(kStopLimit, [this] {
        if (m_engine.IsBusy()) m_engine.RequestStop();
        return !m_engine.IsBusy();
    });
    if (!ended) {
        ShowMessage("Wait TermThread Timeout", MessageKind::Error);
        m_engine.EndOutput();
    }
    if (reposition) ShowCurrentFrame();
    FollowEngine();
}

void TimelineTransport::ToggleShuttle() {
    const bool wasShuttling = m_engine.IsShuttleActive();
    const int speed = m_engine.GetShuttleSpeed();
    StopPlaybackAndWait(wasShuttling);
    if (wasShuttling || !CanUseOutput() || m_engine.GetTimelineLength() == 0) return;
    m_engine.SetShuttleSpeed(speed);
    m_engine.Start(AVIJOB_SHUTTLE, {}, 0, m_owner);
}

void TimelineTransport::JumpToFrame(int frame) {
    StopPlaybackAndWait(false);
    if (m_engine.IsBusy()) return;
    m_engine.SetCurrentFrame(Clamped(frame));
    if (CanUseOutput()) InSilence([&] { m_engine.GoToFrame(Clamped(frame)); });
    FollowEngine();
}

void TimelineTransport::ShowCurrentFrame() { JumpToFrame(m_engine.GetCurrentFrame()); }

void TimelineTransport::JumpToFramePaced(int frame) {
    StopPlaybackAndWait(false);
    if (m_engine.IsBusy()) return;
    m_engine.SetCurrentFrame(Clamped(frame));
    FollowEngine();
    ShowPaced([this] { ShowCurrentFrame(); });
}

void TimelineTransport::Step(int direction) {
    StopPlaybackAndWait(false);
    if (!CanUseOutput()) return JumpToFrame(m_engine.GetCurrentFrame() + (direction < 0 ? -1 : 1));
    direction < 0 ? m_engine.StepBackward() : m_engine.StepForward();
    FollowEngine();
}

void TimelineTransport::GoToEditPoint(int direction) {
    MoveInSilence([&] { direction < 0 ? m_engine.GoToFirstFrame() : m_engine.GoToLastFrame(); },
                  [&] {
                      const int frame = m_engine.GetCurrentFrame();
                      return direction < 0 ? m_engine.FindPrevEditPoint(frame)
                                           : m_engine.FindNextEditPoint(frame);
                  });
}

void TimelineTransport::GoToMainAvClip(int clip) {
    MoveInSilence([&] { m_engine.GoToMainAvClip(clip); }, [&] { return m_engine.GetMainAvClipStart(clip); });
}

void TimelineTransport::MoveInSilence(const std::function<void()>& move, const std::function<int()>& frame) {
    StopPlaybackAndWait(false);
    if (m_engine.IsBusy()) return;
    if (!CanUseOutput()) return JumpToFrame(frame());
    InSilence(move);
    FollowEngine();
}

void TimelineTransport::InSilence(const std::function<void()>& show) {
    const ScopeExit restore([this, muted = m_engine.IsMuted()] { m_engine.SetMute(muted); });
    m_engine.SetMute(true);
    show();
}

void TimelineTransport::Scrub(int frame) {
    if (IsRunning()) StopPlaybackAndWait(false);
    if (m_engine.IsBusy() || Clamped(frame) == m_engine.GetCurrentFrame()) return;
    m_engine.SetCurrentFrame(Clamped(frame));
    FollowEngine();
    ShowPaced([this] { m_engine.GoToFrame(m_engine.GetCurrentFrame()); });
}

void TimelineTransport::ShowPaced(std::function<void()> show) {
    m_waitingFrame = std::move(show);
    if (!m_pace.isActive()) ShowWaitingFrame();
}

void TimelineTransport::ShowWaitingFrame() {
    const std::function<void()> show = std::exchange(m_waitingFrame, {});
    if (!show || !CanUseOutput() || m_engine.IsBusy()) return;
    m_pace.start();
    show();
}

void TimelineTransport::EndDrag() {
    m_waitingFrame = {};
    if (CanUseOutput()) m_engine.FlushQueuedFrames(m_engine.GetCurrentFrame());
    ShowCurrentFrame();
}

}  // namespace vindral::timeline
