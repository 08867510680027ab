#include "editor/tools/deck_shuttle.h"

#include <algorithm>
#include <cstdlib>

#include "editor/engine/playback/shuttle_speed.h"

namespace vindral {
namespace {

struct Motion {
    DeckCommand command;
    DeckState state;
};

/// A gear serves its own index, and those down to the gear before.
struct Gear {
    int speed;
    Motion forward;
    Motion reverse;
};

constexpr Gear kGears[] = {
    {2,
     {DECK_CMD_SLOW_FORWARD_6, DeckState::SlowForward6},
     {DECK_CMD_SLOW_REVERSE_6, DeckState::SlowReverse6}},
    {4,
     {DECK_CMD_SLOW_FORWARD_3, DeckState::SlowForward3},
     {DECK_CMD_SLOW_REVERSE_3, DeckState::SlowReverse3}},
    {kShuttleIndexX1, {DECK_CMD_PLAY, DeckState::Play}, {DECK_CMD_PLAY_X1_REVERSE, DeckState::PlayX1Reverse}},
    {kShuttleIndexX4,
     {DECK_CMD_FAST_FORWARD_1, DeckState::FastForward1},
     {DECK_CMD_FAST_REVERSE_1, DeckState::FastReverse1}},
    {kShuttleIndexX16,
     {DECK_CMD_FAST_FORWARD_6, DeckState::FastForward6},
     {DECK_CMD_FAST_REVERSE_6, DeckState::FastReverse6}},
    {kMaxShuttleIndex,
     {DECK_CMD_PLAY_FASTEST_FORWARD, DeckState::FastestForward},
     {DECK_CMD_PLAY_FASTEST_REVERSE, DeckState::FastestReverse}},
};

}  // namespace

DeckCommand DeckCommandForSpeed(int speed) {
    if (speed == 0) return DECK_CMD_PAUSE;
    const int wanted = std::min(std::abs(speed), kMaxShuttleIndex);
    const Gear& gear = *std::ranges::lower_bound(kGears, wanted, {}, &Gear::speed);
    return speed > 0 ? gear.forward.command : gear.reverse.command;
}

int SpeedOfDeckState(DeckState state) {
    for (const Gear& gear : kGears) {
        if (state == gear.forward.state) return gear.speed;
        if (state == gear.reverse.state) return -gear.speed;
    }
    return 0;
}

DeckCommand FasterDeckCommand(DeckState state, int direction) {
    const int present = SpeedOfDeckState(state) * direction;
    return DeckCommandForSpeed(direction * std::max(present + 1, kShuttleIndexX1));
}

}  // namespace vindral
