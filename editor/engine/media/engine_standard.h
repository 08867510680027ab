#pragma once

#include <cstdint>

#include "dv/standard.h"

namespace vindral {

/// The `capture32To48` value that has captured sound written as it comes, however many samples.
inline constexpr std::uint16_t kLeaveCapturedSound = 0xFFFF;

/// What the engines take from the device library's settings when they are made.
struct DvStandardGlobals {
    Standard standard = Standard::Ntsc;
    /// The sample clock follows the frame clock, so the samples of each frame follow a pattern.
    bool lockedAudio = true;
    /// `ADJ_CANON_AUDIO`: which camera's unlocked sample counts to assume.
    int canonAudio = 0;
    /// `ADJ_CAPTURE_32_TO_48`: with 0 captured sound whose count needs fitting keeps its rate, with
    /// `kLeaveCapturedSound` it is written as it comes, with any other value it goes to 48 kHz.
    std::uint16_t capture32To48 = 0;

    static DvStandardGlobals fromDevice();
};

/// Whether OpenDML files may be written and their indexes read: unless "AVI1" is set.
bool IsOpenDmlPermitted();

}  // namespace vindral
