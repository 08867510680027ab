#include <algorithm>

#include "devlib/constant_exports.h"
#include "devlib/halvo32.h"
#include "editor/engine/media/avi_thread.h"
#include "platform/user_interface.h"

namespace vindral {
namespace {

constexpr int kPassesBeforeSpeedingUp = 90;

/// How far each pass of a held step moves.
int HeldStepFrames(int pass) {
    const bool control = Ui().IsKeyDown(Key::Control);
    if (Ui().IsKeyDown(Key::Space)) return control ? 4 : 1;
    if (control) return 20;
    return pass > kPassesBeforeSpeedingUp ? 10 : 4;
}

/// A held step only interrupts playback; a single one ends it.
bool ResumesAfterStep(const CAVIThread& engine, int resumeCommand) {
    return resumeCommand != 0 && Ui().IsKeyDown(Key::Shift) && engine.GetMode() == TransportMode::Playing &&
           !engine.IsPaused();
}

}  // namespace

bool CAVIThread::PrepareToMove() {
    if (IsRecording(GetMode())) return false;
    StopAndWait();
    return IsOpen() && GetFrameCount() > 0;
}

void CAVIThread::MoveTo(std::int64_t frame) {
    SetCurrentFrame(static_cast<int>(std::clamp<std::int64_t>(frame, 0, GetFrameCount() - 1)));
    ShowFrameOnOutput(GetCurrentFrame());
}

void CAVIThread::Step(int direction) {
    if (!PrepareToMove()) return;
    if (!Ui().IsKeyDown(Key::Shift)) return MoveTo(GetCurrentFrame() + direction);

    DisableCallbackWindowHandle();
    for (int pass = 0; Ui().IsKeyDown(Key::Shift); ++pass) {
        MoveTo(GetCurrentFrame() + direction * HeldStepFrames(pass));
        Clock::Process().SleepFor(PlayingTime(GetStandard()));
        Ui().ProcessEvents();
    }
    EnableCallbackWindowHandle();
}

void CAVIThread::StepBackward(int resumeCommand) {
    const bool resumes = ResumesAfterStep(*this, resumeCommand);
    Step(-1);
    if (resumes) PostTo(m_owner, static_cast<Notification>(resumeCommand));
}

void CAVIThread::StepForward(int resumeCommand) {
    const bool resumes = ResumesAfterStep(*this, resumeCommand);
    Step(1);
    if (resumes) PostTo(m_owner, static_cast<Notification>(resumeCommand));
}

void CAVIThread::GoToFirstFrame() { GoToFrame(0); }

void CAVIThread::GoToLastFrame() { GoToFrame(GetFrameCount() - 1); }

void CAVIThread::GoToFrame(int frame) {
    if (PrepareToMove()) MoveTo(frame);
}

bool CAVIThread::ShowFrameOnOutput(int) {
    return !IsPlaybackBegun(ZekGetDriverState()) && ZekBeginPlayback120x80() != 0;
}

void CAVIThread::EndPlayback(std::optional<int> inputChannel) {
    if (GetOutputState() == OutputState::None) return;
    SetOutputState(OutputState::None);
    ZekStopPlayback();
    ZekEndPlayback();
    if (inputChannel) ZekSetInputChannel(*inputChannel);
}

int CAVIThread::SyncOutputFrame() {
    const int next = ZekGetPlaybackFrame() + 1;
    SetNextOutputFrame(next);
    return next;
}

}  // namespace vindral
