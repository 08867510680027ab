#include "editor/engine/capture/deck_driver.h"
#include "editor/engine/capture/record_pause.h"
#include "editor/engine/media/avi_thread.h"

namespace vindral {

bool CAVIThread::CueRecordPause(bool skipSettling) {
    if (!IsBusy()) m_stopRequested = false;  // It was meant for a job that has ended.
    return vindral::CueRecordPause(DeckDriver(*this), skipSettling);
}

}  // namespace vindral
