#pragma once

#include "editor/engine/edit/audio_level.h"

namespace vindral {

class CClipFilterParam;
class CMltAvi;

/// What is saved, and how. Everything pointed at must outlast the job.
struct SaveOptions {
    /// The timeline to save; null to save from a file.
    CMltAvi* timeline = nullptr;

    // The rest is for a file.

    /// Runs the filters and the speed change, and shows them on the DV output. Only a plain copy
    /// can do without it.
    CMltAvi* effects = nullptr;
    const CClipFilterParam* videoFilters = nullptr;
    const CClipFilterParam* audioFilters = nullptr;
    /// In percent: 0 holds the first frame, and a negative speed runs backwards.
    int speed = kNormalSpeed;
    /// At a changed speed: how many source frames, from the first on, are spread over the range.
    int sourceLength = 0;
};

}  // namespace vindral
