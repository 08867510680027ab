#pragma once

#include <optional>

#include "deck/avc.h"
#include "devlib/deck_commands.h"

// Between the program's numbers for commands and states, and the AV/C modes.

namespace vindral {

struct DeckAction {
    bool known = false;
    std::optional<avc::TransportMode> mode;  ///< Nothing for a key that does nothing in this state.
};

DeckAction LookUpDeckAction(std::uint32_t index, DeckState state);

DeckState DecodeTransportState(avc::TransportMode mode);

}  // namespace vindral
