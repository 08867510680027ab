#include "editor/engine/capture/deck_driver.h"
#include "editor/engine/capture/record_pause.h"
#include "editor/engine/media/avi_thread.h"

namespace vindral {

bool CAVIThread::DeckCommandWait(DeckCommand command, DeckState expected, bool waitForMotion) {
    return DeckDriver(*this).DeckCommandWait(command, expected,
                                             waitForMotion ? Confirm::Motion : Confirm::State);
}

bool CAVIThread::DeckCommandRetry(DeckCommand command) { return DeckDriver(*this).DeckCommandRetry(command); }

bool CAVIThread::WaitDeckReady() { return DeckDriver(*this).WaitDeckReady(); }

bool CAVIThread::WaitPumping(std::chrono::milliseconds duration) {
    return DeckDriver(*this).WaitPumping(duration);
}

bool CAVIThread::CueRecordPause(bool skipSettling) {
    if (!IsBusy()) m_stopRequested = false;  // It was meant for a job that has ended.
    return vindral::CueRecordPause(DeckDriver(*this), skipSettling);
}

}  // namespace vindral
