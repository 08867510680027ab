#pragma once

#include "editor/engine/capture/deck_driver.h"

// Bringing the tape to a time code, ever more slowly as it comes nearer:
//
//   wind >>>>>>>>>>> | shuttle >>>>> | approach >> | step > > > |
//                   60 s            10 s          1 s        target

namespace vindral {

/// Brings the tape within about a second of `target`, where it may still be moving; or to the end of
/// the tape that is nearest, where it is stopped. After a failure it is stopped too.
bool SeekDeck(const DeckDriver& deck, int target);

enum class StepOutcome {
    OnTarget,
    /// The tape has no such frame: the target is beyond its start, or in a gap of its time code.
    NextToTarget,
    Failed,
};

/// Pauses the deck, and steps it frame by frame onto `target`. Fails once the deck has gone
/// `unknownLimit` without telling its position.
StepOutcome StepDeckToFrame(const DeckDriver& deck, int target, Clock::Duration unknownLimit);

}  // namespace vindral
