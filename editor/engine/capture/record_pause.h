#pragma once

#include "editor/engine/capture/deck_driver.h"

namespace vindral {

/// Puts the deck into record pause. Decks begin to record a little off the frame on which they
/// stood, so a paused one is first stepped by `ADJ_SYNCREC_TIMING` frames, and then given time to
/// settle unless that is skipped. False when the engine was called off.
bool CueRecordPause(const DeckDriver& deck, bool skipSettling);

}  // namespace vindral
