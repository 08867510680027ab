#pragma once

#include <cstdint>

namespace vindral {

/// Indices for `ZekDeckControl`. The `DECK_CMD_` ones send one command, whatever the deck is doing.
/// Those from 1 to 14 and from 65 to 91 are like keys on a remote control: what they send, if
/// anything, depends on the deck's state.
enum DeckCommand : std::uint32_t {
    DECK_KEY_BASIC_STOP = 2,
    DECK_KEY_STOP = 66,
    DECK_KEY_FORWARD = 67,  ///< Winds from stop, and searches with a picture from play.
    DECK_KEY_REVERSE = 68,
    DECK_KEY_PAUSE = 69,
    DECK_KEY_PLAY = 70,
    DECK_KEY_RECORD = 71,
    DECK_KEY_NEXT_FRAME = 72,
    DECK_KEY_PREVIOUS_FRAME = 73,
    DECK_KEY_STEP = 86,  ///< One frame on in the direction of the pause.

    DECK_CMD_EJECT = 129,
    DECK_CMD_STOP = 130,
    DECK_CMD_FAST_FORWARD = 131,
    DECK_CMD_REWIND = 132,
    DECK_CMD_RECORD = 133,
    DECK_CMD_RECORD_PAUSE = 134,
    DECK_CMD_PLAY = 135,
    DECK_CMD_PLAY_FASTEST_FORWARD = 136,
    DECK_CMD_PLAY_FASTEST_REVERSE = 137,
    DECK_CMD_PAUSE = 138,
    DECK_CMD_NEXT_FRAME = 139,
    DECK_CMD_SLOW_FORWARD_3 = 140,
    DECK_CMD_FAST_FORWARD_1 = 141,
    DECK_CMD_REVERSE_PAUSE = 142,
    DECK_CMD_SLOW_FORWARD_6 = 143,
    DECK_CMD_PLAY_X1 = 144,
    DECK_CMD_FAST_FORWARD_6 = 145,
    DECK_CMD_PREVIOUS_FRAME = 146,
    DECK_CMD_SLOW_REVERSE_6 = 147,
    DECK_CMD_SLOW_REVERSE_3 = 148,
    DECK_CMD_PLAY_X1_REVERSE = 149,
    DECK_CMD_FAST_REVERSE_1 = 150,
    DECK_CMD_FAST_REVERSE_6 = 151,
};

/// What the deck is doing. 11 and 18 never occur.
enum class DeckState : std::uint8_t {
    Unknown = 0,
    NoTape = 1,
    Stop = 2,
    FastForward = 3,
    Rewind = 4,
    Record = 5,
    RecordPause = 6,
    Play = 7,
    FastestForward = 8,
    FastestReverse = 9,
    PlayPause = 10,
    SlowForward3 = 12,
    FastForward1 = 13,
    ReversePause = 14,
    SlowForward6 = 15,
    PlayX1 = 16,
    FastForward6 = 17,
    SlowReverse6 = 19,
    SlowReverse3 = 20,
    PlayX1Reverse = 21,
    FastReverse1 = 22,
    FastReverse6 = 23,
};

constexpr bool IsPaused(DeckState state) {
    return state == DeckState::PlayPause || state == DeckState::ReversePause;
}

}  // namespace vindral
