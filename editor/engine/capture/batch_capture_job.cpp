#include "editor/engine/capture/batch_capture_job.h"

#include "devlib/halvo32.h"
#include "editor/engine/capture/capture_messages.h"
#include "editor/engine/capture/in_point.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/file_messages.h"

namespace vindral {

BatchCaptureJob::BatchCaptureJob(CAVIThread& engine, RingProgress& progress, CaptureBatch& batch)
    : m_engine(engine),
      m_batch(batch),
      m_deck(engine),
      m_ring(engine, progress),
      m_output(engine),
      m_lagThreshold(m_ring.RingFrames()) {}

void BatchCaptureJob::RunBatchCapture(bool reportTotal) {
    if (m_batch.entries.empty()) return;
    if (!m_batch.entries.front().isSeamless() && !ZekIsConnectedDV()) {
        return ShowCaptureMessage(CaptureMessage::NotConnected);
    }
    const std::vector<int> entries = WritableEntries();
    if (entries.empty()) return;
    if (m_batch.entries[entries.front()].isSeamless()) m_deck.StopIfPaused();
    if (!m_ring.Arm()) return;

    PrepareDeck(m_batch.entries[entries.front()]);
    for (const int index : entries) {
        if (m_deck.IsCalledOff() || m_batch.finishRequested) break;
        if (CaptureEntryAt(index, index == entries.back()) == Then::EndJob) break;
    }
    m_ring.Stop();
    m_deck.StopDeck();
    m_engine.ResetProgress();

    const bool onDisk = m_output.WaitForDisk();
    ShowInvalidDvData(m_output.Silenced());
    if (!onDisk || m_writeFailed) {
        // The writers tell nothing themselves; a disk without room is the list's write error alone.
        const std::error_code error = m_output.Failure().error;
        if (m_output.FailedToMake() || (error && !IsOutOfRoom(error))) m_output.ShowFailure();
        ShowCaptureMessage(CaptureMessage::BatchWriteError);
    }
    if (reportTotal) ShowCaptureTotal(m_engine.FrameToTimecode(m_totalFrames), m_totalFrames, m_overran);
}

/// Complains of the others now: once the tape runs, the ring would overflow behind the message.
std::vector<int> BatchCaptureJob::WritableEntries() const {
    std::vector<int> writable;
    for (int index = 0; index < std::ssize(m_batch.entries); ++index) {
        const CaptureEntry& entry = m_batch.entries[index];
        if (entry.frames > 0 && !entry.file.empty() && CaptureOutput::CanWrite(entry.file))
            writable.push_back(index);
    }
    return writable;
}

void BatchCaptureJob::PrepareDeck(const CaptureEntry& first) const {
    if (!first.isSeamless()) {
        SteadyDeck(m_deck);
    } else if (ReadDeckStatusBlock().state != DeckState::Play) {
        m_deck.DeckCommandRetry(DECK_CMD_PLAY);
    }
}

BatchCaptureJob::Then BatchCaptureJob::CaptureEntryAt(int index, bool isLast) {
    const CaptureEntry& entry = m_batch.entries[index];
    m_output.Begin(entry.file);
    m_batch.currentEntry = index;
    if (!entry.isSeamless()) {
        ZekStopCapture();
        if (!CueDeck(m_deck, m_ring, entry.in)) return Then::EndJob;
    }
    // The device refuses when another program has taken it meanwhile; no frame would ever come, and
    // the search for IN would wait for the tape's end.
    if (!StartRing(entry)) return Then::EndJob;
    if (!entry.isSeamless()) {
        const RingEvent event =
            FindInPoint(m_ring, m_engine.GetStandard(), entry.in, [this] { return IsButtonPressed(); });
        if (event != RingEvent::Frame) return After(event, entry);
    }
    const Then then = Record(entry, entry.isSeamless() && !isLast);
    m_writeFailed |= !m_output.Finish();
    m_totalFrames += m_output.FrameCount();
    return m_writeFailed ? Then::EndJob : then;
}

/// Seamless entries share one run of the ring, so that no frame falls between them; a deck entry
/// starts its own once the deck is cued.
bool BatchCaptureJob::StartRing(const CaptureEntry& entry) const {
    return (entry.isSeamless() && ZekGetDriverState() == DriverState::Capturing) || ZekStartCapture();
}

BatchCaptureJob::Then BatchCaptureJob::Record(const CaptureEntry& entry, bool mayEndEarly) {
    while (m_output.FrameCount() < entry.frames && !IsButtonPressed()) {
        const int countBefore = m_ring.CapturedCount();
        const RingEvent event = m_ring.Await();
        if (event == RingEvent::Idle) continue;
        if (event != RingEvent::Frame) return After(event, entry);
        if (mayEndEarly && m_ring.CapturedCount() != countBefore && m_lagThreshold.IsExceededBy(m_ring.Lag()))
            break;

        if (!m_engine.IsPaused() && m_output.Write(m_ring.Frame()) != WriteResult::Written) {
            m_writeFailed = true;
            break;
        }
        m_ring.Advance();
    }
    return Then::NextEntry;
}

BatchCaptureJob::Then BatchCaptureJob::After(RingEvent event, const CaptureEntry& entry) {
    if (event != RingEvent::Overrun) return event == RingEvent::Stopped ? Then::EndJob : Then::NextEntry;
    m_overran = true;
    // The next entry's cue makes up for the lag. A seamless one would begin with a hole.
    return entry.isSeamless() ? Then::EndJob : Then::NextEntry;
}

}  // namespace vindral
