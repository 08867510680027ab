#pragma once

#include "editor/engine/capture/capture_state.h"
#include "editor/engine/capture/deck_driver.h"

namespace vindral {

/// Leaves the deck paused on the cue's target, or for `autoDigitize` within half a second of it.
CueResult RunDeckCue(const DeckDriver& deck, const DeckCue& cue);

}  // namespace vindral
