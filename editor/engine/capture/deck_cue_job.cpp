#include "editor/engine/capture/deck_cue_job.h"

#include <cstdlib>

#include "devlib/halvo32.h"
#include "editor/engine/capture/deck_seek.h"

namespace vindral {
namespace {

bool IsWithin(const DeckDriver& deck, int frames, int target) {
    const int position = deck.Position();
    return position != kUnknownPosition && std::abs(deck.Distance(position, target)) < frames;
}

bool PauseDeck(const DeckDriver& deck) { return deck.DeckCommandWait(DECK_CMD_PAUSE, DeckState::PlayPause); }

bool DeckFineSeek(const DeckDriver& deck, int target) {
    return StepDeckToFrame(deck, target) == StepOutcome::OnTarget && PauseDeck(deck);
}

}  // namespace

CueResult RunDeckCue(const DeckDriver& deck, const DeckCue& cue) {
    if (!ZekIsConnectedDV() || !SeekDeck(deck, cue.target)) return CueResult::Failed;
    const bool nearEnough =
        cue.autoDigitize && PauseDeck(deck) && IsWithin(deck, deck.FramesPerSecond() / 2, cue.target);
    return nearEnough || DeckFineSeek(deck, cue.target) ? CueResult::OnTarget : CueResult::Failed;
}

}  // namespace vindral
