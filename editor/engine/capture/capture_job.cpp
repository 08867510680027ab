#include "editor/engine/capture/capture_job.h"

#include <algorithm>

#include "devlib/halvo32.h"
#include "editor/engine/capture/capture_messages.h"
#include "editor/engine/capture/capture_names.h"
#include "editor/engine/capture/in_point.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/media/temp_files.h"

namespace vindral {
namespace {

/// What is still written of the ring after the stop.
constexpr int kMostFramesDrained = 32;

}  // namespace

CaptureJob::CaptureJob(CAVIThread& engine, RingProgress& progress, std::filesystem::path firstFile)
    : m_engine(engine),
      m_firstFile(std::move(firstFile)),
      m_ring(engine, progress),
      m_output(engine),
      m_settings(SceneCutSettings::load(m_ring.RingFrames() / 2)) {}

// ---- The two jobs

void CaptureJob::RunCapture() {
    if (!Begin()) return;
    ZekStartCapture();
    CaptureLoop(kEndless);
    m_ring.Stop();
    DrainRing();
    End();
}

void CaptureJob::DeckCaptureLoop(std::span<const TapeRange> ranges) {
    if (!ZekIsConnectedDV()) return ShowCaptureMessage(CaptureMessage::NotConnected);
    if (!Begin()) return;
    const DeckDriver deck(m_engine);
    SteadyDeck(deck);
    for (const TapeRange& range : ranges) {
        if (!CaptureRange(range)) break;
    }
    m_ring.Stop();
    if (m_wasCut) {
        DrainRing();
    } else {
        deck.StopDeck();
    }
    End();
}

/// False when no other range is to follow.
bool CaptureJob::CaptureRange(const TapeRange& range) {
    const DeckDriver deck(m_engine);
    // The device refuses when another program has taken it during the cue: no frame would come.
    if (deck.IsCalledOff() || !CueDeck(deck, m_ring, range.in) || !ZekStartCapture()) return false;
    const RingEvent event = FindInPoint(m_ring, m_engine.GetStandard(), range.in);
    if (event == RingEvent::Frame) CaptureLoop(range.frames());
    if (event == RingEvent::Overrun) m_problem = Problem::Overrun;
    if (m_wasCut) return false;
    ZekStopCapture();
    return !IsFileFull();
}

bool CaptureJob::Begin() {
    if (m_firstFile.empty() || !CaptureOutput::CanWrite(m_firstFile) || !m_ring.Arm()) return false;
    m_output.Begin(m_firstFile);
    return true;
}

/// The messages come last, when the device is stopped and the files are safe.
void CaptureJob::End() {
    FinishCapture();
    if (!m_output.WaitForDisk()) Fail(Problem::WriteFailed);
    ShowInvalidDvData(m_output.Silenced());
    const int frames = m_output.FrameCount();
    switch (m_problem) {
    case Problem::None: return;
    case Problem::Overrun: return ShowCaptureTotal(m_engine.FrameToTimecode(frames), frames, true);
    case Problem::WriteFailed:
        if (LostJustTheNextScene()) return ShowFileMessage(FileMessage::DiskFull, NextFileName());
        return m_output.ShowFailure();
    case Problem::DiskFull: return ShowFileMessage(FileMessage::DiskFull, NextFileName());
    }
}

// The disk filled as the next scene began, before its cut: the file before holds its own scene
// whole, unless making room for its index took some of it, and it is the next scene's file that
// could not be had.
bool CaptureJob::LostJustTheNextScene() const {
    return m_oldSceneFrames && IsDiskFull(m_output.Failure().error) && !m_output.FailedToMake() &&
           m_output.FrameCount() >= *m_oldSceneFrames;
}

// ---- Frames

void CaptureJob::CaptureLoop(std::int64_t frames) {
    m_remaining = frames;
    BeginScene(false);
    while (m_remaining > 0 && !IsFileFull()) {
        switch (m_ring.Await()) {
        case RingEvent::Frame: TakeFrame(); break;
        case RingEvent::Idle: break;
        case RingEvent::Overrun: m_problem = Problem::Overrun; return;
        case RingEvent::Stopped: return;
        }
    }
}

void CaptureJob::TakeFrame() {
    if (const std::optional<SceneCut> cut = m_detector->Check(m_ring.Frame(), m_ring.CapturedCount())) {
        return Cut(*cut);
    }
    if (StoreFrame() == WriteResult::AspectChanged) Cut({});
}

void CaptureJob::DrainRing() {
    if (m_problem != Problem::None && m_problem != Problem::Overrun) return;
    // Frames that a cut has just taken back come on top.
    const int end = std::max<int>(m_ring.ReadIndex(), m_kept.size()) + kMostFramesDrained;
    while (m_ring.ReadIndex() < end && !IsFileFull() && m_ring.TakeLeftover()) {
        if (StoreFrame() != WriteResult::Written) return;
    }
}

bool CaptureJob::IsFileFull() const {
    return static_cast<std::uint32_t>(m_output.FrameCount()) >= m_engine.GetFrameLimit();
}

bool CaptureJob::KeepsFrame() {
    const auto number = static_cast<std::size_t>(m_ring.ReadIndex());
    if (number >= m_kept.size()) m_kept.resize(number + 1, !m_engine.IsPaused());
    return m_kept[number];
}

/// Moves on to the next frame, unless this one was refused.
WriteResult CaptureJob::StoreFrame() {
    if (KeepsFrame()) {
        if (m_stamp && m_ring.ReadIndex() == m_sceneStart) {
            m_engine.StampTimecodePacks(m_ring.Frame(), m_stamp->timecode, m_stamp->binaryGroup);
        }
        const WriteResult result = m_output.Write(m_ring.Frame());
        if (result == WriteResult::Failed) {
            if (m_detector->WeighsBreak()) JudgeBreak();
            Fail(Problem::WriteFailed);
        }
        if (result != WriteResult::Written) return result;
        --m_remaining;
    }
    m_ring.Advance();
    return WriteResult::Written;
}

// The disk filled while a break was being borne out, and until the cut it is not known whether the
// frames since are a new scene or still the old one. The device goes on for those few frames, of
// which none is written, so that the message can name the file that lacks frames: the next scene's
// only when the cut falls at or before the frame that could not be written.
void CaptureJob::JudgeBreak() {
    const int failed = m_ring.ReadIndex();
    const int written = m_output.FrameCount();
    // As in the loop, the end of a range or the frame limit ends the file before any cut.
    std::int64_t left = std::min<std::int64_t>(m_remaining, std::int64_t{m_engine.GetFrameLimit()} - written);
    // A cut decided later than this would begin the next scene after the frame that failed.
    const int last = failed + m_settings.continueTc + m_settings.tcbOffset;
    // A device that brings nothing for as long as its ring lasts has come to the tape's end.
    int idle = 0;
    while (m_ring.ReadIndex() < last) {
        if (KeepsFrame() && --left <= 0) return;
        m_ring.Advance();
        RingEvent event = m_ring.Await();
        while (event == RingEvent::Idle && ++idle < m_ring.RingFrames()) event = m_ring.Await();
        if (event != RingEvent::Frame) return;
        if (const std::optional<SceneCut> cut = m_detector->Check(m_ring.Frame(), m_ring.CapturedCount())) {
            const int start = std::max(m_ring.ReadIndex() - cut->rewind, m_sceneStart);
            if (start > failed) return;
            m_oldSceneFrames =
                written - static_cast<int>(std::count(m_kept.begin() + start, m_kept.begin() + failed, true));
            return;
        }
        if (!m_detector->WeighsBreak()) return;
    }
}

void CaptureJob::Fail(Problem problem) {
    m_problem = problem;
    m_ring.Stop();
}

// ---- Scenes

void CaptureJob::BeginScene(bool followsCut) {
    m_detector.emplace(m_settings, m_engine.GetStandard(), followsCut);
    m_sceneStart = m_ring.ReadIndex();
    m_stamp.reset();
}

// The new scene's first frames are in the old file by now. They are taken out of it and read from
// the ring again, while the device goes on capturing.
void CaptureJob::Cut(const SceneCut& cut) {
    if (!HasRoomForNextSceneFile(m_engine.GetStandard(), m_firstFile)) return Fail(Problem::DiskFull);
    const int deciding = m_ring.ReadIndex();
    const int earliest = std::max(deciding - cut.rewind, m_sceneStart);
    const int start = m_ring.Holds(earliest) ? earliest : deciding;
    m_output.TakeBack(static_cast<int>(std::count(m_kept.begin() + start, m_kept.begin() + deciding, true)));
    FinishCapture();

    m_output.Begin(NextFileName());
    m_ring.MoveTo(start);
    BeginScene(true);
    if (cut.firstTimecode && start == deciding - cut.rewind) {
        m_stamp = {*cut.firstTimecode, CAVIThread::GetBinaryGroup(m_ring.Frame())};
    }
    m_remaining = kEndless;
    m_wasCut = true;
}

void CaptureJob::FinishCapture() {
    if (!m_output.Finish()) Fail(Problem::WriteFailed);
    if (m_output.FrameCount() > 0) m_files.push_back(m_output.Path());
}

/// The user chose the first name, and no other, so only that one may replace a file. A scene of
/// which nothing was kept has left no file, and passes its name on.
std::filesystem::path CaptureJob::NextFileName() const {
    return m_files.empty() ? m_firstFile : SceneFileName(m_firstFile, static_cast<int>(m_files.size()));
}

}  // namespace vindral
