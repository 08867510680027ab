#pragma once

#include "plugins/api/filter_api.h"

namespace vindral::test {

/// The video filter "Probe" takes each line from the one beside it, in the other field, and
/// adds `step` to its luma. The audio filter "Probe" halves each value and adds `step`.
struct ProbeState {
    int step = 1;
    char calls[16] = {};        ///< A letter for each call but `Process`: O, S (start), T (stop), C.
    VideoFilterBlock video[2];  ///< The last block of each field.
    AudioFilterBlock audio;
};

}  // namespace vindral::test
