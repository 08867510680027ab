// Batch capture and cueing: the edit engine's jobs at the deck.

#include "editor/engine/capture/batch_capture_job.h"
#include "editor/engine/capture/deck_cue_job.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"

namespace vindral {

bool CMltAvi::AddCaptureEntry(const std::filesystem::path& file, int in, int outOrDuration) {
    if (!file.empty() && !HasEnding(file, "avi")) {
        ShowFileMessage(FileMessage::NotAnAviFile, file);
        return false;
    }
    const std::int64_t frames =
        in == CaptureEntry::kSeamless ? outOrDuration : std::int64_t{outOrDuration} - in + 1;
    m_batch.entries.push_back({file, in, frames});
    return true;
}

void CMltAvi::PrepareBatchCapture() {
    m_batch.currentEntry = 0;
    m_batch.skippedEntry = CaptureBatch::kNoEntry;
    m_batch.finishRequested = false;
    SetPaused(m_startPaused.exchange(false));
}

void CMltAvi::RunBatchCapture() {
    const CaptureBusyScope busy;
    BatchCaptureJob(*this, m_ringProgress, m_batch).RunBatchCapture(Owner() != nullptr);
    SetPaused(false);
}

bool CMltAvi::PrepareDeckCue(const std::filesystem::path& name, std::uint32_t target) {
    m_cue.target = static_cast<int>(target);
    m_cue.autoDigitize = name == kAutoDigitize;
    if (m_cue.target < 0) {
        m_cue.result = CueResult::Failed;
        return false;
    }
    // A deck that is there already, or a day later, is cued and needs no job.
    const int position = GetFrameTimecode().frame;
    const bool isThere =
        position != kUnknownPosition && DeckDriver(*this).Distance(position, m_cue.target) == 0;
    m_cue.result = isThere ? CueResult::OnTarget : CueResult::Running;
    if (!isThere) SetMode(TransportMode::Capturing);
    return !isThere;
}

void CMltAvi::RunDeckCue() { m_cue.result = vindral::RunDeckCue(DeckDriver(*this), m_cue); }

}  // namespace vindral
