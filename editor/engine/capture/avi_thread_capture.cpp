#include "editor/engine/capture/capture_job.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/shared_state.h"

namespace vindral {

void CAVIThread::PrepareCaptureJob(const std::filesystem::path& firstFile) {
    CloseSource(firstFile);  // It may be the very file that is to be replaced.
    m_capturedFiles.clear();
}

void CAVIThread::RunCaptureJob() {
    const std::filesystem::path firstFile = GetFileName();
    const CaptureBusyScope busy;
    CaptureJob job(*this, m_ringProgress, firstFile);
    if (GetJob() == AVIJOB_DECK_CAPTURE) {
        job.DeckCaptureLoop(m_deckCaptureList);
    } else {
        job.RunCapture();
    }
    SetPaused(false);
    if (job.Files().empty()) return;
    m_capturedFiles.assign(job.Files().begin() + 1, job.Files().end());
    Open(firstFile);
}

}  // namespace vindral
