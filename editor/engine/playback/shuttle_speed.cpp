#include "editor/engine/playback/shuttle_speed.h"

#include <cstdlib>

namespace vindral {
namespace {

constexpr std::array<ShuttlePace, kMaxShuttleIndex + 1> kForwardPaces{
    {{0, 0}, {1, 19}, {1, 9}, {1, 3}, {1, 1}, {1, 0}, {2, 0}, {4, 0}, {8, 0}, {16, 0}, {32, 0}, {200, 0}}};

}  // namespace

ShuttlePace PaceOfShuttleSpeed(int speed) {
    const ShuttlePace forward = kForwardPaces.at(std::abs(speed));
    return {speed < 0 ? -forward.step : forward.step, forward.hold};
}

ShuttleField IsShuttleStepDue(int speed, int holdsLeft, int previousSpeed) {
    if (speed == 0) {
        if (previousSpeed == 0) return ShuttleField::Both;
        return previousSpeed > 0 ? ShuttleField::Later : ShuttleField::Earlier;
    }
    if (std::abs(speed) >= kShuttleIndexX1) return ShuttleField::Both;

    const bool inSecondHalf = holdsLeft <= PaceOfShuttleSpeed(speed).hold / 2;
    return inSecondHalf == (speed > 0) ? ShuttleField::Later : ShuttleField::Earlier;
}

}  // namespace vindral
