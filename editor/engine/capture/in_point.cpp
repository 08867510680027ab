#include "editor/engine/capture/in_point.h"

#include <algorithm>

#include "devlib/halvo32.h"
#include "editor/engine/capture/capture_messages.h"
#include "editor/engine/capture/deck_seek.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

constexpr int kPrerollFrames = 150;
constexpr int kSearchSeconds = 20;
constexpr auto kPlayingPositionLimit = 4s;
/// How long a step onto the pre-roll point may leave the deck's position unknown.
constexpr auto kStepUnknownLimit = 1s;

bool IsDeckStopped() { return ReadDeckStatusBlock().isStableIn(DeckState::Stop); }

/// Only the user's stop request goes without a word: an engine stopped otherwise leaves its range
/// uncaptured.
bool GiveUp(const DeckDriver& deck, CaptureMessage reason) {
    deck.StopDeck();
    if (!deck.IsStopRequested()) ShowCaptureMessage(reason);
    return false;
}

}  // namespace

void SteadyDeck(const DeckDriver& deck) {
    const DeckState state = ReadDeckStatusBlock().state;
    if (state != DeckState::Play && !IsPaused(state)) deck.DeckCommandWait(DECK_CMD_STOP, DeckState::Stop);
}

bool CueDeck(const DeckDriver& deck, RingReader& ring, int in) {
    const int preroll = std::max(in - kPrerollFrames, 0);
    if (!SeekDeck(deck, preroll)) return GiveUp(deck, CaptureMessage::InFrameNotFound);
    // Where the tape has no room for a pre-roll, being a second late would lose frames.
    const bool startsExactly = in < kPrerollFrames || IsDeckStopped();
    if (startsExactly && StepDeckToFrame(deck, preroll, kStepUnknownLimit) == StepOutcome::Failed) {
        return GiveUp(deck, CaptureMessage::InFrameNotFound);
    }
    // Before the play command, since the very first frame that it brings may be wanted.
    ring.SkipToNewest();
    const bool plays = deck.DeckCommandWait(DECK_CMD_PLAY, DeckState::Play,
                                            startsExactly ? Confirm::State : Confirm::Motion);
    if (!plays && !startsExactly) {
        // A deck that was stopped meanwhile is there all the same.
        return GiveUp(deck,
                      deck.IsCalledOff() ? CaptureMessage::InFrameNotFound : CaptureMessage::NotConnected);
    }
    deck.WaitForPosition(kPlayingPositionLimit);
    if (deck.IsCalledOff()) return GiveUp(deck, CaptureMessage::InFrameNotFound);
    return true;
}

// A paused deck repeats its frame, so only a change of the time code shows that the tape runs.
//
//   in = 7:   5 5 5 6 [7] 8       7 7 [7] 8
RingEvent FindInPoint(RingReader& ring, Standard standard, int in, const std::function<bool()>& interrupted) {
    const auto isWanted = [&](const RecordedTimecode& timecode) {
        return TapeDistance(in, timecode.frameNumber(standard), {standard, timecode.dropFrame}) >= 0;
    };
    std::optional<RecordedTimecode> previous;
    const int searchEnd = ring.ReadIndex() + kSearchSeconds * FramesPerSecond(standard);
    while (ring.ReadIndex() <= searchEnd) {
        if (interrupted && interrupted()) return RingEvent::Idle;
        const RingEvent event = ring.Await();
        if (event == RingEvent::Idle && IsDeckStopped()) break;
        if (event == RingEvent::Idle) continue;
        if (event != RingEvent::Frame) return event;

        const std::optional<RecordedTimecode> timecode = ReadFrameTimecode(ring.Frame(), standard);
        if (previous && timecode && timecode != previous && (isWanted(*previous) || isWanted(*timecode))) {
            if (isWanted(*previous)) ring.MoveTo(ring.ReadIndex() - 1);
            return RingEvent::Frame;
        }
        previous = timecode;
        ring.Advance();
    }
    ShowCaptureMessage(CaptureMessage::InFrameNotFound);
    return RingEvent::Idle;
}

}  // namespace vindral
