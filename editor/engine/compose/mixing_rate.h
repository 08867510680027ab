#pragma once

#include "editor/engine/media/shared_state.h"

namespace vindral {

/// The sample rate of the timeline's sound: the project's, or 48 kHz until one is chosen.
inline int MixingRate() {
    const int rate = ProjectAudioRate::current().hertz();
    return rate != 0 ? rate : 48000;
}

}  // namespace vindral
