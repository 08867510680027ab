#pragma once

#include <filesystem>
#include <vector>

#include "dv/standard.h"
#include "editor/engine/edit/edit_modes.h"
#include "editor/timeline/edit_defaults.h"

namespace vindral {

class CMltAvi;

/// All that the settings sheet sets. Some of it is kept by the device library, the rest in the profile.
struct Preferences {
    // Editing
    EditDefaults edit;
    bool holdTotalFrames = false;
    HoldType holdType = HoldType::FromA;
    RippleType rippleType = RippleType::StartingAfter;
    int beginTimecode = 0;

    // Video and sound
    Standard standard = Standard::Ntsc;  ///< From the next start on.
    bool fullSizeOverlay = true;         ///< The same.
    bool dropFrame = true;
    bool wide = false;
    int audioRate = 48000;  ///< A code of `ProjectAudioRate`.
    int pauseField = 0;     ///< As `ADJ_PAUSE_FIELD`.

    // Recording to tape, in frames
    int syncDelay = 0;
    int syncFlying = 0;
    int syncTiming = 0;

    /// The folders in which a "Vindral_Temp" is made, in the order in which they fill.
    std::vector<std::filesystem::path> tempPlaces;

    /// The device library must be loaded for these two. The device follows `write` at once, even
    /// when that gives false because a settings file could not be written.
    static Preferences read();
    [[nodiscard]] bool write() const;
    /// No job may be running.
    void applyTo(CMltAvi& engine) const;
};

}  // namespace vindral
