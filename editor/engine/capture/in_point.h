#pragma once

#include <functional>

#include "dv/standard.h"
#include "editor/engine/capture/deck_driver.h"
#include "editor/engine/capture/ring_reader.h"

// Getting the first frame of a tape range: the deck plays up to it from a pre-roll point, and the
// frames before it are passed over.

namespace vindral {

/// Stops a deck that winds, searches or records. One that plays or is paused stays so.
void SteadyDeck(const DeckDriver& deck);

/// Has the deck play from the pre-roll point of `in`, and the ring be read from there. False when it
/// can't, after a message unless the engine was called off.
bool CueDeck(const DeckDriver& deck, RingReader& ring, int in);

/// Moves the read index to the first frame at or after `in`, and gives `Frame`. `Idle` says that
/// the search was given up: for `interrupted()`, or after a message because no such frame came.
RingEvent FindInPoint(RingReader& ring, Standard standard, int in,
                      const std::function<bool()>& interrupted = {});

}  // namespace vindral
