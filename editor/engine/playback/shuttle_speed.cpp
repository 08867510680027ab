#include "editor/engine/playback/shuttle_speed.h"

#include <array>
#include <cstdlib>

namespace vindral {
namespace {

struct ForwardSpeed {
    ShuttlePace pace;
    const char* text;
};

constexpr std::array<ForwardSpeed, kMaxShuttleIndex + 1> kForwardSpeeds{{
    {{0, 0}, "STOP"},
    {{1, 19}, "1/20"},
    {{1, 9}, "1/10"},
    {{1, 3}, "1/4"},
    {{1, 1}, "1/2"},
    {{1, 0}, "x1"},
    {{2, 0}, "x2"},
    {{4, 0}, "x4"},
    {{8, 0}, "x8"},
    {{16, 0}, "x16"},
    {{32, 0}, "x32"},
    {{200, 0}, "FF"},
}};

}  // namespace

ShuttlePace PaceOfShuttleSpeed(int speed) {
    const ShuttlePace forward = kForwardSpeeds.at(std::abs(speed)).pace;
    return {speed < 0 ? -forward.step : forward.step, forward.hold};
}

std::string ShuttleSpeedText(int speed) {
    if (!IsShuttleIndex(speed)) return {};
    if (speed == -kMaxShuttleIndex) return "REV";
    return std::string(speed < 0 ? "-" : "") + kForwardSpeeds[std::abs(speed)].text;
}

ShuttleField ShuttleFieldFor(int speed, int holdsLeft, int previousSpeed) {
    if (speed == 0) {
        if (previousSpeed == 0) return ShuttleField::Both;
        return previousSpeed > 0 ? ShuttleField::Later : ShuttleField::Earlier;
    }
    if (std::abs(speed) >= kShuttleIndexX1) return ShuttleField::Both;

    const bool inSecondHalf = holdsLeft <= PaceOfShuttleSpeed(speed).hold / 2;
    return inSecondHalf == (speed > 0) ? ShuttleField::Later : ShuttleField::Earlier;
}

}  // namespace vindral
