#pragma once

#include "devlib/deck_commands.h"

// The deck's few speeds, on the scale of the timeline's shuttle (playback/shuttle_speed.h).

namespace vindral {

/// The command for the deck's speed that stands for this index. 0 pauses.
DeckCommand DeckCommandForSpeed(int speed);

/// The index that stands for the state; 0 unless the tape moves with a picture.
int SpeedOfDeckState(DeckState state);

/// Normal speed in that direction, or the next faster one when the tape runs that way already.
DeckCommand FasterDeckCommand(DeckState state, int direction);

}  // namespace vindral
