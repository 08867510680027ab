#include "editor/engine/playback/tape_recording.h"

#include "devlib/halvo32.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 15ms;
/// This guards against a deck that hangs, so it goes by the wall clock.
constexpr auto kDeckPatience = 5s;

template <class Predicate>
bool WaitForDeck(Predicate done) {
    const auto deadline = std::chrono::steady_clock::now() + kDeckPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Clock::Process().SleepFor(kPollInterval);
    }
    return true;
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
