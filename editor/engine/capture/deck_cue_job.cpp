#include "editor/engine/capture/deck_cue_job.h"

#include <cstdlib>

#include "devlib/halvo32.h"
#include "editor/engine/capture/deck_seek.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

/// How long a step may leave the deck's position unknown. A capture's cue gives up sooner.
constexpr auto kStepUnknownLimit = 3s;

bool IsWithin(const DeckDriver& deck, int frames, int target) {
    const int position = deck.Position();
    return position != kUnknownPosition && std::abs(deck.Distance(position, target)) < frames;
}

bool PauseDeck(const DeckDriver& deck) { return deck.DeckCommandWait(DECK_CMD_PAUSE, DeckState::PlayPause); }

/// Winds, shuttles and slows the deck until it is near the target; it may still be moving.
bool DeckCueTo(const DeckDriver& deck, int target) { return SeekDeck(deck, target); }

/// Steps the paused deck frame by frame onto the target and leaves it paused.
bool DeckFineSeek(const DeckDriver& deck, int target) {
    return StepDeckToFrame(deck, target, kStepUnknownLimit) == StepOutcome::OnTarget && PauseDeck(deck);
}

}  // namespace

// Every distance is taken within a day, so a time code of 24 hours or more is the frame a day
// earlier. A deck that passes the target while it slows down is not on it: the fine seek brings it
// back.
CueResult RunDeckCue(const DeckDriver& deck, const DeckCue& cue) {
    if (!ZekIsConnectedDV()) return CueResult::Failed;
    if (!DeckCueTo(deck, cue.target)) return CueResult::Failed;
    const bool nearEnough =
        cue.autoDigitize && PauseDeck(deck) && IsWithin(deck, deck.FramesPerSecond() / 2, cue.target);
    return nearEnough || DeckFineSeek(deck, cue.target) ? CueResult::OnTarget : CueResult::Failed;
}

}  // namespace vindral
