// Starting, running and stopping the edit engine's jobs. A job has a case in `PrepareJob` if it needs
// one, and a case in `RunJob`.

#include <algorithm>

#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/playback/playback_job.h"
#include "editor/engine/playback/shuttle_job.h"
#include "editor/engine/playback/transport.h"

namespace vindral {

bool CMltAvi::Start(AviJob job, const std::filesystem::path& name, std::uint32_t value, WindowHandle owner) {
    if (IsBusy() || m_transport->stepping) return false;
    if (IsRendering() != (job == AVIJOB_EXPORT_FEED)) return false;
    // This may edit the timeline, which no engine does while it is busy. A run begins its effects anew.
    if (job == AVIJOB_PLAY || job == AVIJOB_SHUTTLE) {
        if (m_bSourcesClosed) ReopenSourceFiles();
        BuildMissingTitleOverlays();
        EndEffectsAndResetCaches();
    }
    if (!ClaimJob(job, std::move(owner))) return false;

    m_nPosition = std::clamp<int>(m_nPosition, 0, GetTimelineLength());
    m_nStatusFrame = m_nPosition.load();
    if (!PrepareJob(job, name, value)) {
        AbandonJob();
        return false;
    }
    const auto announceEnd = [this] {
        if (m_jobEnd) PostTo(Owner(), m_jobEnd->id, m_jobEnd->value);
    };
    if (LaunchJob(announceEnd)) return true;
    ExitInstance();
    return false;
}

bool CMltAvi::PrepareJob(AviJob job, const std::filesystem::path& name, std::uint32_t value) {
    // The modes are set here, so that a stop or a pause right after the start is not lost.
    switch (job) {
    case AVIJOB_PLAY:
        SetMode(TransportMode::Playing);
        SetPaused(false);
        m_transport->m_bKeepShuttleSpeed = false;
        m_transport->m_bPlaybackStarting = true;
        break;
    case AVIJOB_SHUTTLE:
        SetMode(TransportMode::Shuttling);
        m_transport->m_bKeepShuttleSpeed = false;
        m_transport->m_bShuttle = true;
        break;
    case AVIJOB_DECK_CAPTURE: PrepareBatchCapture(); break;
    case AVIJOB_DECK_CUE: return PrepareDeckCue(name, value);
    default: break;
    }
    return true;
}

// The output may choose a sound rate for the device when the project has none, and a capture may take
// its tape's; the project keeps its own, and its owner hears of the end with it back in place.
std::optional<CMltAvi::JobEnd> CMltAvi::RunJob(AviJob job) {
    const ProjectAudioRate projectRate = ProjectAudioRate::current();
    std::optional<JobEnd> end = RunJobBody(job);
    if (job == AVIJOB_PLAY || job == AVIJOB_SHUTTLE || job == AVIJOB_DECK_CAPTURE) projectRate.makeCurrent();
    return end;
}

std::optional<CMltAvi::JobEnd> CMltAvi::RunJobBody(AviJob job) {
    switch (job) {
    case AVIJOB_PLAY:
        PrepareSourcesForJob(job);
        PlaybackJob(*m_transport, Owner(), PreparePlayback()).RunTimelinePlayback();
        return JobEnd{ID_ENGINE_PLAY_DONE, m_nPosition};
    case AVIJOB_SHUTTLE:
        PrepareSourcesForJob(job);
        ShuttleJob(*m_transport).RunShuttle();
        return JobEnd{ID_ENGINE_SHUTTLE_DONE, m_nPosition};
    case AVIJOB_EXPORT_FEED: RunExportFeed(); return std::nullopt;
    case AVIJOB_DECK_CAPTURE: RunBatchCapture(); return JobEnd{ID_ENGINE_DONE};
    case AVIJOB_DECK_CUE: RunDeckCue(); return std::nullopt;
    default: return std::nullopt;
    }
}

void CMltAvi::InitInstance() { m_jobEnd = RunJob(GetJob()); }

void CMltAvi::ExitInstance() {
    CAVIThread::ExitInstance();
    m_transport->m_bPlaybackStarting = false;
    m_transport->m_bShuttle = false;
    m_nCachedFrame = kNone;
    SetMode(TransportMode::Stopped);
}

void CMltAvi::Stop() {
    const std::lock_guard lock(GlobalEngineLock());
    if (GetMode() == TransportMode::Playing || GetJob() == AVIJOB_DECK_CUE) {
        // The job sees to the device and the deck itself: it may be using them just now.
        SetMode(TransportMode::Stopped);
    } else {
        CAVIThread::Stop();
    }
    m_transport->rest.Wake();
}

void CMltAvi::UpdateStatusText() {
    const TransportStatus status = GetTransportStatus();
    if (status.mode == TransportMode::Stopped) return;
    if (status.mode != TransportMode::Shuttling) {
        m_nStatusFrame = IsRecording(status.mode) ? GetFramesWritten() : GetCurrentFrame();
    }
    SetStatusText(status.text(kShuttleSpeedNames));
}

void CMltAvi::SetPaused(bool paused) {
    CAVIThread::SetPaused(paused);
    m_transport->rest.Wake();
}

void CMltAvi::SetLoopPlayback(bool loop) { m_transport->m_bLoop = loop; }

PlayRun CMltAvi::PreparePlayback() const { return vindral::PreparePlayback(*m_transport); }

void CMltAvi::RequestFullPreroll() { m_transport->m_bFullPreroll = true; }

bool CMltAvi::IsPlaybackStarting() const { return m_transport->m_bPlaybackStarting; }

PlaybackTally CMltAvi::LastPlaybackTally() const { return m_transport->tally.Load(); }

std::int64_t CMltAvi::GetFileTime() const { return m_transport->m_nFramesAhead; }

bool CMltAvi::IsShuttleActive() const { return m_transport->m_bShuttle; }

int CMltAvi::GetShuttleSpeed() const { return m_transport->m_nShuttleSpeed; }

void CMltAvi::SetShuttleSpeed(int speed, bool keep) {
    if (keep) m_transport->m_bKeepShuttleSpeed = true;
    m_transport->m_nShuttleSpeed = std::clamp(speed, -kMaxShuttleIndex, kMaxShuttleIndex);
    m_transport->rest.Wake();
}

int CMltAvi::ChangeShuttleSpeed(int delta) {
    SetShuttleSpeed(delta == 0 ? 0 : GetShuttleSpeed() + delta);
    return delta == 0 ? 0 : kMaxShuttleIndex;
}

}  // namespace vindral
