// The play head, and the edit engine's hold on the DV output.

#include "editor/engine/playback/transport.h"

#include "devlib/constant_exports.h"
#include "devlib/halvo32.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/playback/frame_steps.h"
#include "editor/engine/playback/still_frame.h"
#include "platform/scoped_value.h"

namespace vindral {
namespace {

/// What stays queued at the end of a drag.
constexpr int kQueuedAfterFlush = 2;

}  // namespace

std::shared_ptr<Transport> CMltAvi::MakeTransport() {
    return std::make_shared<Transport>(*this, *m_composition,
                                       PlayHead{m_nPosition, m_nStatusFrame, m_nCachedFrame});
}

void CMltAvi::StopPlayOrShuttle() {
    const AviJob job = GetJob();
    if (job == AVIJOB_PLAY || job == AVIJOB_SHUTTLE) {
        StopAndWait();
    } else if (job == AVIJOB_NONE) {
        WaitUntilIdle();  // A job may be in its last moment.
    }
}

bool CMltAvi::CanShowStills() {
    if (IsBusy() || IsRendering() || m_transport->stepping) return false;
    if (m_bSourcesClosed) ReopenSourceFiles();
    return true;
}

bool CMltAvi::PrepareToJump() {
    StopPlayOrShuttle();
    return CanShowStills() && GetTimelineLength() > 0;
}

void CMltAvi::JumpTo(int frame) {
    m_nPosition = m_transport->Clamped(frame);
    BuildMissingTitleOverlays({m_nPosition, 1});
    vindral::ShowFrameAt(*m_transport, m_nPosition);
}

void CMltAvi::GoToFrame(int frame) {
    if (PrepareToJump()) JumpTo(frame);
}

void CMltAvi::GoToFirstFrame() {
    if (!PrepareToJump()) return;
    const int position = m_nPosition;
    JumpTo(position < GetTimelineLength() ? FindPrevEditPoint(position) : position);
}

void CMltAvi::GoToLastFrame() {
    if (!PrepareToJump()) return;
    const int position = m_nPosition;
    JumpTo(position < GetTimelineLength() - 1 ? FindNextEditPoint(position) : position);
}

void CMltAvi::StepBackward(int resumeCommand) { Step(StepDirection::Backward, resumeCommand); }

void CMltAvi::StepForward(int resumeCommand) { Step(StepDirection::Forward, resumeCommand); }

void CMltAvi::Step(StepDirection direction, int resumeCommand) {
    const bool wasPlaying = GetMode() == TransportMode::Playing && !IsPaused();
    if (!PrepareToJump()) return;
    BuildMissingTitleOverlays();  // Held, a step runs on as far as the user likes.
    const bool held = StepFrames(*m_transport, direction);
    if (held && wasPlaying && resumeCommand != 0) {
        PostTo(m_transport->mainWindow, static_cast<Notification>(resumeCommand));
    }
}

void CMltAvi::SetMainWindow(WindowHandle window) { m_transport->mainWindow = std::move(window); }

void CMltAvi::SetScope(ScopeFeed* scope) { m_transport->m_hScope = scope; }

void CMltAvi::SetScrubAudio(bool on) {
    Modes().m_bScrubAudio = on;
    if (!on && !IsBusy()) ClearAudioRing();
}

bool CMltAvi::ShowFrameAt(int frame, bool hold) {
    if (!CanShowStills()) return false;
    BuildMissingTitleOverlays({frame, 1});
    return vindral::ShowFrameAt(*m_transport, frame, hold);
}

bool CMltAvi::ShowSourcesAt(int frame) {
    const ScopedValue unrendered(m_composition->renders, nullptr);
    m_nCachedFrame = kNone;
    return ShowFrameAt(frame);
}

bool CMltAvi::ShowDvFrame(ConstByteSpan /*dv*/, bool /*patchAudio*/) {
    if (IsPlaybackBegun(ZekGetDriverState()) || !CanShowStills()) return false;
    return (Modes().m_bShowFilmStrip ? ZekBeginPlayback120x80() : ZekBeginPlayback()) != 0;
}

void CMltAvi::FlushQueuedFrames(int frame) {
    if (CanShowStills() && m_transport->output.DropQueued(kQueuedAfterFlush)) GoToFrame(frame);
}

void CMltAvi::MirrorFrame(int frame, ConstPictureView picture, ConstByteSpan dv, int mostQueued) {
    vindral::MirrorFrame(*m_transport, frame, picture, dv, mostQueued);
}

void CMltAvi::ScrubExAudioClip(int track, int clip) {
    if (CanShowStills()) ScrubClip(*m_transport, {ExAudioRow(track), clip});
}

ConstPictureView CMltAvi::GetShownFrame() const {
    const OutputQueue& output = m_transport->output;
    return output.Next() > 0 ? output.PictureOf(output.Next() - 1) : ConstPictureView{};
}

ConstByteSpan CMltAvi::GetShownDvFrame() const {
    return m_transport->buffers ? m_transport->buffers->stillDv : ConstByteSpan{};
}

void CMltAvi::SetHeldFrame(ConstPictureView picture) {
    Copy(picture, m_transport->suppliedPicture.emplace(picture.standard));
}

void CMltAvi::EndOutput(std::optional<int> inputChannel) {
    StopPlayOrShuttle();
    if (m_transport->stepping) return;
    const bool hadOutput = GetOutputState() != OutputState::None;
    m_transport->EndOutput();
    if (hadOutput && inputChannel) ZekSetInputChannel(*inputChannel);
}

OutputState CMltAvi::GetOutputState() const { return m_transport->output.State(); }

void CMltAvi::SetOutputState(OutputState state) { m_transport->output.SetState(state); }

int CMltAvi::GetNextOutputFrame() const {
    return GetOutputState() == OutputState::None ? 0 : m_transport->output.Next();
}

void CMltAvi::SetNextOutputFrame(int frame) { m_transport->output.SetNext(frame); }

int CMltAvi::SyncOutputFrame() {
    const int next = RtuGetPlaybackFrame() + 1;
    SetNextOutputFrame(next);
    return next;
}

void CMltAvi::ClearAudioRing() { m_transport->output.Ring().Clear(); }

void CMltAvi::ResumeAudioDma(int frames) { m_transport->output.Ring().Resume(frames); }

}  // namespace vindral
