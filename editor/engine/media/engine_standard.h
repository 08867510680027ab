#pragma once

#include "dv/standard.h"

namespace vindral {

/// What the engines take from the device library's settings when they are made.
struct DvStandardGlobals {
    Standard standard = Standard::Ntsc;
    /// The sample clock follows the frame clock, so the samples of each frame follow a pattern.
    bool lockedAudio = true;
    /// `ADJ_CANON_AUDIO`: which camera's unlocked sample counts to assume.
    int canonAudio = 0;
    /// `ADJ_CAPTURE_32_TO_48`: captured sound that needs converting anyway goes to 48 kHz.
    bool capture32To48 = false;

    static DvStandardGlobals fromDevice();
};

/// Whether OpenDML files may be written and their indexes read: unless "AVI1" is set.
bool IsOpenDmlPermitted();

}  // namespace vindral
