#pragma once

#include <array>
#include <string_view>

// A shuttle speed is an index from -11 to 11: 0 stands still, 5 is normal, negative ones go back.

namespace vindral {

inline constexpr int kMaxShuttleIndex = 11;
inline constexpr int kShuttleIndexX1 = 5;
inline constexpr int kShuttleIndexX4 = 7;
inline constexpr int kShuttleIndexX8 = 8;
inline constexpr int kShuttleIndexX16 = 9;

struct ShuttlePace {
    int step = 0;  ///< Frames that one move covers; negative backwards.
    int hold = 0;  ///< Output frames, after the first, for which each of them stays.
};

/// The speed must be an index.
ShuttlePace PaceOfShuttleSpeed(int speed);

/// For the status line, from the fastest reverse speed on.
inline constexpr std::array<std::string_view, 2 * kMaxShuttleIndex + 1> kShuttleSpeedNames{
    "REV",  "-x32", "-x16", "-x8", "-x4", "-x2", "-x1", "-1/2", "-1/4", "-1/10", "-1/20", "STOP",
    "1/20", "1/10", "1/4",  "1/2", "x1",  "x2",  "x4",  "x8",   "x16",  "x32",   "FF"};

/// What the output shows of a frame. The slow speeds show its fields one after the other.
enum class ShuttleField { Earlier = 0, Later = 1, Both = 2 };

/// Which field this pass of the shuttle shows: a slow speed steps from one to the other while the
/// frame is held, and `holdsLeft` counts down to 0 meanwhile. Standing still keeps the field that
/// the speed before had arrived at.
ShuttleField IsShuttleStepDue(int speed, int holdsLeft, int previousSpeed);

}  // namespace vindral
