#include "editor/engine/playback/tape_recording.h"

#include "devlib/halvo32.h"
#include "platform/wait.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

/// The limit guards against a deck that hangs.
bool WaitForDeck(const std::function<bool()>& done) {
    return AwaitCondition(done, {.rest = 15ms, .limit = 5s});
}

}  // namespace

bool StartRecording(FrameRange range, int beginTimecode) {
    const int firstTimecode = range.start + beginTimecode;
    return ZekSyncRecStartTCFrame(range.length, nullptr, nullptr, &firstTimecode, 0);
}

bool WaitForRecordingToEnd() {
    return WaitForDeck([] { return !ZekIsSyncRec(); });
}

void StopRecording() {
    if (!ZekSyncRecAbort()) return;
    if (!WaitForDeck([] { return ZekDeckControl(DECK_CMD_STOP); })) return;
    WaitForDeck([] { return ReadDeckStatusBlock().isStableIn(DeckState::Stop); });
}

}  // namespace vindral
