#include "editor/engine/playback/playback_job.h"

#include <algorithm>
#include <utility>

#include "devlib/halvo32.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/playback/still_frame.h"
#include "editor/engine/playback/tape_recording.h"
#include "editor/engine/playback/transport.h"
#include "platform/language.h"
#include "platform/user_interface.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

/// Frames composed before the output starts, even where the first ones are costly: few, so that
/// playback starts at once, and the queue fills behind them.
constexpr int kPreRoll = 2;
/// Fewer queued frames are an underrun, once the queue has had some frames' time to fill.
constexpr int kFewestQueued = 3;
constexpr int kGraceFrames = 10;
/// The queue and the read-ahead under a setup dialog.
constexpr int kPreviewDepth = 6;
constexpr auto kHoldAtEnd = 200ms;

/// The values of ID_ENGINE_DEVICE_ERROR.
constexpr int kErrorWhilePlaying = 0;
constexpr int kErrorWhileRecording = 1;

void ShowSourceUnreadable(const std::filesystem::path& file) {
    ShowFileMessage(Localized("Playback has stopped, because this file can no longer be read. "
                              "It may have been shortened, or its disk removed.",
                              "ファイルを読み込めないため、再生を停止しました。"
                              "ファイルが短くなったか、ディスクが取り外された可能性があります。"),
                    file);
}

void ShowSoundLost() {
    ShowMessage(Localized("The sound server stopped during playback, so the rest of it had no sound. "
                          "Playback has sound again once the server runs.",
                          "再生中にサウンドサーバーが停止したため、その後は音声なしで再生しました。"
                          "サーバーが再び動くと、再生に音声が戻ります。"),
                MessageKind::Warning);
}

/// Live effects on the output show every frame.
int FrameSkipOf(const EditModes& modes) { return modes.m_bDecodedOutput ? 0 : modes.m_nSkipFrame.load(); }

}  // namespace

PlaybackJob::PlaybackJob(Transport& transport, WindowHandle owner, PlayRun run)
    : m_transport(transport),
      m_engine(transport.engine),
      m_output(transport.output),
      m_owner(std::move(owner)),
      m_range(run.range),
      m_recording(m_engine.IsSyncRecord()),
      m_previewing(transport.composition.setupIsOpen),
      m_nextFrame(run.start) {
    m_nDeviceBuffers =
        m_previewing ? std::min(kPreviewDepth, OutputQueue::Capacity()) : OutputQueue::Capacity();
}

void PlaybackJob::RunTimelinePlayback() {
    m_transport.tally.Reset();
    if (m_range.contains(m_nextFrame) && PrepareOutput()) {
        StartWorkerThreads();
        // Before the sound starts, so that a loss just after it counts.
        const bool audible = RtuIsSoundAudible();
        const bool started = PreRoll() && StartOutput();
        m_transport.m_bPlaybackStarting = false;
        while (started && Pass()) continue;
        // Playback goes on without sound: the picture is what the user is watching, or recording.
        m_soundLost = started && audible && !RtuIsSoundAudible();
        EndPlaybackCleanup();
    }
    m_transport.head.position = m_transport.Clamped(m_transport.head.position);
    m_transport.head.statusFrame = m_transport.head.position.load();
    m_transport.m_bFullPreroll = false;
    m_transport.m_bPlaybackStarting = false;
    if (m_unreadableFile) ShowSourceUnreadable(*m_unreadableFile);
    if (m_soundLost) ShowSoundLost();
}

// ---- Getting under way

bool PlaybackJob::PrepareOutput() {
    // The deck is timed against an output that has not started yet.
    if (m_recording) m_output.End();
    if (!m_transport.BeginOutput()) return false;

    m_output.Ring().Clear();
    RtuPausePlayback(1);
    m_output.DropQueued(1);
    m_firstFrame = m_output.Next();
    m_transport.head.position = m_nextFrame;

    Composition& composition = m_transport.composition;
    composition.drawsTitles = true;
    composition.filters.SetRealTime(true);
    composition.filters.BeginClipFilters();
    m_transport.buffers->compositor.SetFrameSkip(FrameSkipOf(m_transport.Modes()));
    return true;
}

// The field worker lives with the compositor; the reading thread lives for the run.
void PlaybackJob::StartWorkerThreads() {
    CReadfileCash& readAhead = m_transport.buffers->readAhead;
    readAhead.SetDepth(m_previewing ? kPreviewDepth : CReadfileCash::kDefaultDepth);
    readAhead.SetLoop(m_transport.m_bLoop && !m_recording);
    readAhead.StartThread(m_nextFrame, m_range, [this, outputFrame = m_firstFrame](FrameSlot& slot) mutable {
        MixSound(slot, outputFrame++);
    });
}

void PlaybackJob::StopWorkerThreads() { m_transport.buffers->readAhead.StopThread(); }

void PlaybackJob::MixSound(FrameSlot& slot, int outputFrame) {
    FrameAudioBuffer buffer;
    SampleSpan sound;
    if (!m_engine.IsMuted()) sound = m_transport.buffers->mixer.MixAudioAt(slot.frame, buffer, outputFrame);
    slot.peaks = GetPeakLevels(sound);
    m_output.WriteSound(outputFrame, sound);
}

bool PlaybackJob::PreRoll() {
    const int frames = m_recording || m_transport.m_bFullPreroll ? m_nDeviceBuffers : kPreRoll;
    for (int i = 0; i < frames && m_output.Queued() < m_nDeviceBuffers && HasFrameToFill(); ++i) {
        if (IsStopped()) return false;
        FillFrame();
    }
    // No tape is recorded over for a range that is known to break off.
    return m_output.Next() > m_firstFrame && !(m_recording && m_unreadableFile);
}

bool PlaybackJob::StartOutput() {
    m_output.SetState(OutputState::Running);
    if (!m_recording) return m_output.Run();
    return StartRecording(m_range, m_transport.Modes().m_nBeginTimecode);
}

// ---- Under way

bool PlaybackJob::Pass() {
    const DriverState state = ZekGetDriverState();
    if (IsStopped() || (state != DriverState::Playing && state != DriverState::PlaybackPaused)) return false;
    if (RtuGetPlaybackError() != 0 &&
        (m_recording || (m_transport.Modes().m_bStopPlayback && !m_previewing))) {
        PostTo(m_owner, ID_ENGINE_DEVICE_ERROR, m_recording ? kErrorWhileRecording : kErrorWhilePlaying);
        return false;
    }
    if (FollowDevice() && !KeepsUp()) {
        PostTo(m_owner, ID_ENGINE_UNDERRUN);
        return false;
    }
    ApplyPause();

    if (!HasFrameToFill()) {
        if (m_showingFrame == m_output.Next() - 1) {
            if (!m_unreadableFile) HoldLastFrame();
            return false;
        }
        Rest();
    } else if (m_output.Queued() >= m_nDeviceBuffers) {
        Rest();
    } else {
        FillFrame();
    }
    return true;
}

bool PlaybackJob::IsStopped() const {
    if (m_engine.GetMode() != TransportMode::Playing || m_engine.IsStopRequested()) return true;
    // Under a setup dialog it is the dialog that has the keyboard.
    return m_engine.IsEscapePressed() || (m_previewing && Ui().IsActive() && Ui().IsKeyDown(Key::Escape));
}

/// Moves the play head to what is showing; false when that has not changed.
bool PlaybackJob::FollowDevice() {
    const int showing = RtuGetPlaybackFrame();
    if (showing < m_firstFrame || showing <= m_showingFrame) return false;
    m_showingFrame = showing;

    const int frame = m_output.TimelineFrameOf(showing);
    m_transport.head.position = frame;
    m_transport.head.statusFrame = frame;
    m_transport.m_nFramesAhead = m_output.Next() - showing;
    m_transport.tally.frames = showing - m_firstFrame + 1;
    m_transport.ProbeScope(m_output.PictureOf(showing));
    return true;
}

/// Counts underruns; false when one is to end playback.
bool PlaybackJob::KeepsUp() {
    const bool low = m_transport.m_nFramesAhead < kFewestQueued &&
                     m_showingFrame > m_firstFrame + kGraceFrames && HasFrameToFill();
    if (low && !m_queueLow) ++m_transport.tally.underruns;
    m_queueLow = low;
    return !low || m_previewing || !m_transport.Modes().m_bStopPlayback;
}

void PlaybackJob::ApplyPause() {
    const bool paused = m_engine.IsPaused();
    if (paused != std::exchange(m_devicePaused, paused)) RtuPausePlayback(paused);
    if (paused) HoldOneField();
}

/// The DV output may be a frame or two behind the pause, so the frame that stays can still change.
void PlaybackJob::HoldOneField() {
    const std::optional<FieldChoice> field = Transport::PauseField();
    const int showing = RtuGetPlaybackFrame();
    if (!field || std::exchange(m_oneFieldFrame, showing) == showing) return;
    InterpolateFields(m_transport.buffers->compositor.Worker(), m_output.PictureOf(showing), *field);
    m_output.ShowAgain();
}

/// A loop goes back to the start of the range here.
bool PlaybackJob::HasFrameToFill() {
    if (m_unreadableFile) return false;
    if (m_nextFrame == m_range.end() && m_transport.m_bLoop && !m_recording) {
        m_transport.buffers->readAhead.SetLoop(true);
        m_nextFrame = m_range.start;
    }
    return m_nextFrame < m_range.end();
}

void PlaybackJob::FillFrame() {
    PlaybackBuffers& buffers = *m_transport.buffers;
    const FrameSlot* slot = buffers.readAhead.WaitReadAheadSlot();
    if (slot && slot->unreadable) {
        m_unreadableFile = slot->unreadable->id.name;
        return;
    }
    std::optional<Timecode> timecode;
    if (slot) {
        // A switch takes effect with the next frame.
        if (const int skip = FrameSkipOf(m_transport.Modes()); skip != buffers.compositor.FrameSkip())
            buffers.compositor.SetFrameSkip(skip);
        ComposeOptions options{.osd = m_transport.Osd(OsdState::Transport::Play), .namesASide = true};
        if (m_output.Next() > m_firstFrame) options.previous = m_output.PictureOf(m_output.Next() - 1);
        const PictureView picture = m_output.PictureOf(m_output.Next());
        const ComposedFrame composed = buffers.compositor.ComposeFrame(*slot, picture, options);
        m_output.SetComposedFrame(composed);
        timecode = composed.sourceTimecode;
    } else {
        m_output.RepeatPicture();
    }
    m_output.RecordOutputFrame(m_nextFrame++, m_transport.Modes().m_nBeginTimecode, timecode);
    m_output.Publish();
}

// ---- Ending

void PlaybackJob::HoldLastFrame() {
    m_engine.SetPaused(true);
    if (m_recording) {
        m_recorded = WaitForRecordingToEnd();
    } else {
        RtuPausePlayback(1);
    }
    Clock::Process().SleepFor(kHoldAtEnd);
    // The last frames can fail too, and a deck that never ends has not taken them.
    if (m_recording && (!m_recorded || RtuGetPlaybackError() != 0)) {
        PostTo(m_owner, ID_ENGINE_DEVICE_ERROR, kErrorWhileRecording);
    }
}

void PlaybackJob::EndPlaybackCleanup() {
    StopWorkerThreads();
    m_transport.buffers->compositor.SetFrameSkip(0);
    Composition& composition = m_transport.composition;
    composition.filters.EndClipFilters();
    composition.filters.SetRealTime(false);
    composition.transitions.End();
    m_output.Ring().Clear();
    m_engine.SetPaused(false);

    if (m_recording && !m_recorded) return AbortRecording();
    m_output.DropQueued(1);
    if (m_output.Next() > m_firstFrame)
        m_transport.head.position = m_output.TimelineFrameOf(m_output.Next() - 1);
}

void PlaybackJob::AbortRecording() {
    // The deck can be reached only for as long as the output runs.
    StopRecording();
    m_transport.EndOutput();
    if (m_showingFrame < 0) ShowFrameAt(m_transport, m_range.start);
}

void PlaybackJob::Rest() {
    if (m_devicePaused) return m_transport.rest.WhileStanding();
    m_transport.rest.ForHalfAFrame(m_transport.composition.standard);
}

}  // namespace vindral
