#pragma once

#include <cstdint>

#include "editor/engine/media/samples.h"

namespace vindral {

/// Changes the sample rate by linear interpolation. It carries its place from one block to the
/// next, so the way a stream is cut into blocks makes no difference to the result.
class Resampler {
public:
    /// Appends to `output` the samples of `input`, converted in the ratio `fromRate` : `toRate`.
    /// Equal rates, or a rate of 0, copy them.
    void Convert(ConstSampleSpan input, int fromRate, int toRate, Samples& output);
    /// Starts a new stream.
    void Reset() { *this = {}; }

private:
    /// How far the next output sample lies behind the next input sample, in 1 / `toRate` of a sample;
    /// negative while it lies further on.
    std::int64_t m_phase = 0;
    std::int16_t m_lastLeft = 0;
    std::int16_t m_lastRight = 0;
};

}  // namespace vindral
