#pragma once

#include "dv/standard.h"

namespace vindral {

/// What an edit engine reads from "ostrevane.ini", once, when it is made.
struct EngineSettings {
    Standard standard = Standard::Ntsc;
    int m_nOverScanX = 672;  ///< The safe area, which is centred in the frame.
    int m_nOverScanY = 452;
    Point timecodePosition{150, 390};  ///< Of the on-screen display.
    bool showOrgTC = false;            ///< Source time codes come from the frames' own subcode.
    bool noResync = false;             ///< Validation leaves linked sound as it is.
    bool m_bRealtimeTitle = false;
    bool taikan = false;  ///< Playback that starts on Main AV ends with that track.

    static EngineSettings read(Standard standard);
};

}  // namespace vindral
