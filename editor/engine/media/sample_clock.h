#pragma once

#include <cstdint>

#include "editor/engine/media/engine_standard.h"

namespace vindral {

/// The samples in a nominal second of 25 or 30 frames; 0 for a rate that DV doesn't have.
int GetGroupSamples(int rate, Standard standard);

/// Which samples of a continuous stream go with which frame.
class SampleClock {
public:
    explicit SampleClock(const DvStandardGlobals& globals) : m_globals(globals) {}

    /// The number of samples before `frame`.
    std::int64_t Position(std::int64_t frame, int rate) const;
    int FrameSamples(std::int64_t frame, int rate) const;
    /// The frames that a stream lasts. A last part of a frame counts from half a frame on.
    int FrameCount(std::int64_t samples, int rate) const;

    /// Has unlocked sound go by the average that a recording at `rate` was found to have.
    void SetMeasured(double samplesPerFrame, int rate);

private:
    /// Unlocked 525-line sound: whole groups of 30 frames, then single frames in 1/40000 samples.
    struct Pace {
        std::int64_t group = 0;
        std::int64_t frame = 0;
    };

    Pace UnlockedPace(int rate) const;

    DvStandardGlobals m_globals;
    double m_measuredSamples = 0;
    int m_measuredRate = 0;
};

}  // namespace vindral
