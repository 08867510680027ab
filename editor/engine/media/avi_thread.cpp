#include "editor/engine/media/avi_thread.h"

#include <algorithm>
#include <utility>

#include "devlib/constant_exports.h"
#include "devlib/halvo32.h"
#include "editor/engine/media/avi_writer.h"
#include "editor/engine/media/shared_state.h"
#include "platform/user_interface.h"
#include "platform/wait.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

constexpr int kFastestShuttle = 9;
constexpr std::array<std::string_view, 2 * kFastestShuttle + 1> kShuttleSpeedNames = {
    "-x40", "-x20", "-x10", "-x8", "-x4", "-x2", "-x1", "-1/2", "-1/4", "STOP",
    "1/4",  "1/2",  "x1",   "x2",  "x4",  "x8",  "x10", "x20",  "x40"};

/// How often a waiting thread looks after its windows.
constexpr auto kEventInterval = 5ms;

std::chrono::milliseconds Milliseconds(Clock::Duration duration) {
    return std::chrono::ceil<std::chrono::milliseconds>(duration);
}

}  // namespace

CAVIThread::CAVIThread()
    : m_globals(DvStandardGlobals::fromDevice()),
      m_source(std::make_unique<MediaSource>()),
      m_sampleClock(m_globals) {
    SetVauxControlMode();
}

CAVIThread::~CAVIThread() { EndJob(); }

bool CAVIThread::Start(AviJob job, const std::filesystem::path& name, std::uint32_t, WindowHandle owner) {
    if (!ClaimJob(job, std::move(owner))) return false;
    if (job == AVIJOB_CAPTURE || job == AVIJOB_DECK_CAPTURE) PrepareCaptureJob(name);
    m_fileName = name;
    return LaunchJob();
}

bool CAVIThread::ClaimJob(AviJob job, WindowHandle owner) {
    if (!m_thread.Claim()) return false;
    m_thread.Join();
    m_job = job;
    m_mode = TransportMode::Stopped;
    m_stopRequested = false;
    m_statusFrame = GetCurrentFrame();
    ResetProgress();
    m_owner = std::move(owner);
    return true;
}

void CAVIThread::AbandonJob() {
    m_job = AVIJOB_NONE;
    m_thread.Release();
}

bool CAVIThread::LaunchJob(std::function<void()> whenIdle) {
    const auto job = [this] {
        InitInstance();
        ExitInstance();
    };
    if (m_thread.Launch(job, std::move(whenIdle))) return true;
    m_job = AVIJOB_NONE;
    return false;
}

void CAVIThread::InitInstance() {
    switch (GetJob()) {
    case AVIJOB_CAPTURE:
    case AVIJOB_DECK_CAPTURE: RunCaptureJob(); return PostTo(m_owner, ID_ENGINE_DONE);
    // A plain source never gets the DV output, so playing and shuttling end at once.
    case AVIJOB_PLAY: return PostTo(m_owner, ID_ENGINE_PLAY_DONE, GetCurrentFrame());
    case AVIJOB_SHUTTLE: return PostTo(m_owner, ID_ENGINE_SHUTTLE_DONE, GetCurrentFrame());
    default: return;
    }
}

void CAVIThread::ExitInstance() {
    m_job = AVIJOB_NONE;
    m_syncRecord = false;
    SetRange({});
    SetStatusText({});
}

void CAVIThread::Stop() {
    const std::lock_guard lock(GlobalEngineLock());
    switch (GetMode()) {
    case TransportMode::Capturing:
        m_mode = TransportMode::Stopped;
        SetCurrentFrame(0);
        if (ZekGetDriverState() == DriverState::Capturing) ZekStopCapture();
        ZekEndCapture();
        break;
    case TransportMode::Playing: StopPlaying(); break;
    case TransportMode::Shuttling: m_mode = TransportMode::Stopped; break;
    default: break;
    }
}

void CAVIThread::StopPlaying() {
    if (m_syncRecord.exchange(false)) {
        ZekSyncRecAbort();
        ZekDeckControl(DECK_CMD_STOP);
    }
    m_mode = TransportMode::Stopped;
    if (IsPaused()) {
        ZekSetPlaybackFrame(ZekGetPlaybackFrame() + 1);
    } else {
        ZekPausePlayback(1);
    }
    SetPaused(false);
}

bool CAVIThread::IsEscapePressed() const {
    return m_owner && m_owner->IsActive() && Ui().IsKeyDown(Key::Escape);
}

void CAVIThread::WaitUntilIdle() {
    if (m_thread.IsCurrent()) return;
    AwaitCondition([this](Clock::Duration rest) { return m_thread.WaitUntilIdle(Milliseconds(rest)); },
                   {.rest = kEventInterval, .serveEvents = true});
}

// A job may start its device after the first stop has found it stopped, so each look stops it again.
void CAVIThread::StopAndWait() {
    if (m_thread.IsCurrent()) return Stop();
    AwaitCondition(
        [this](Clock::Duration rest) {
            if (!m_thread.IsBusy()) return true;
            Stop();
            return m_thread.WaitUntilIdle(Milliseconds(rest));
        },
        {.rest = kEventInterval, .serveEvents = true});
}

void CAVIThread::EndJob() {
    RequestStop();
    StopAndWait();
    m_thread.Join();
}

TransportStatus CAVIThread::GetTransportStatus() const {
    return {.mode = GetMode(),
            .paused = IsPaused(),
            .inOut = GetInOutRange().isSet,
            .convertingSamples = m_convertingSamples,
            .shuttleSpeed = GetShuttleSpeed()};
}

void CAVIThread::UpdateStatusText() {
    const TransportStatus status = GetTransportStatus();
    if (status.mode == TransportMode::Stopped) return;
    m_statusFrame = IsRecording(status.mode) ? GetFramesWritten() : GetCurrentFrame();
    SetStatusText(status.text(kShuttleSpeedNames));
}

std::string CAVIThread::GetStatusText() const {
    const std::lock_guard lock(m_statusMutex);
    return m_statusText;
}

void CAVIThread::SetStatusText(std::string text) {
    const std::lock_guard lock(m_statusMutex);
    m_statusText = std::move(text);
}

bool CAVIThread::TogglePause() {
    const bool paused = !IsPaused();
    SetPaused(paused);
    return paused;
}

int CAVIThread::SetInOutRange(int in, int out) {
    const int last = GetFrameCount() - 1;
    if (in == -1) {
        SetRange({false, 0, last});
        return last;
    }
    // Marks set the wrong way round mean the same stretch. An `out` of -1 lies beyond every frame.
    if (out >= 0 && in > out) std::swap(in, out);
    SetRange({true, in, out});
    SetCurrentFrame(in);
    return in;
}

InOutRange CAVIThread::GetInOutRange() const {
    const std::lock_guard lock(m_statusMutex);
    return m_range;
}

void CAVIThread::SetRange(InOutRange range) {
    const std::lock_guard lock(m_statusMutex);
    m_range = range;
}

int CAVIThread::ChangeShuttleSpeed(int delta) {
    m_shuttleSpeed = delta == 0 ? 0 : std::clamp(m_shuttleSpeed + delta, -kFastestShuttle, kFastestShuttle);
    return delta == 0 ? 0 : kFastestShuttle;
}

AviWriterOptions CAVIThread::WriterOptions() const {
    return {.globals = m_globals,
            .videoOnly = m_videoOnly,
            .companionWav = m_writeWav,
            .reference = m_referenceCapture};
}

void CAVIThread::ResetProgress() {
    m_framesWritten = 0;
    m_convertingSamples = false;
}

void CAVIThread::ReportProgress(const AviWriter& writer) {
    m_framesWritten = writer.FrameCount();
    m_convertingSamples = writer.IsConvertingSamples();
}

}  // namespace vindral
