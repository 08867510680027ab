#pragma once

#include "dv/standard.h"

namespace vindral {

/// What new items start with. The timeline reads these from the profile for every command, so a
/// settings window only has to write them.
struct EditDefaults {
    int transitionFrames = 30;
    int stillFrames = 150;  ///< Of colour clips too.
    int titleFrames = 150;
    bool crossfade = true;  ///< A new transition fades the sound of its clips too.
    int undoSteps = 100;

    static EditDefaults read(Standard standard);
    void write() const;
};

}  // namespace vindral
