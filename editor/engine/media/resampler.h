#pragma once

#include <cstdint>

#include "editor/engine/media/samples.h"

namespace vindral {

/// Changes the sample rate by linear interpolation. It carries its place from one block to the
/// next, so the way a stream is cut into blocks makes no difference to the result, and a block at
/// other rates than the last, or one that is copied, goes on in time where the last ended.
class Resampler {
public:
    /// Appends to `output` the samples of `input`, converted in the ratio `fromRate` : `toRate`.
    /// Equal rates, or a rate of 0, copy them.
    void Convert(ConstSampleSpan input, int fromRate, int toRate, Samples& output);
    /// Starts a new stream.
    void Reset() { *this = {}; }

private:
    /// Gives the samples owed between the last block's last sample and `input`'s first, and takes
    /// the place over into the units of the new rates.
    void ChangeRates(ConstSampleSpan input, int fromRate, int toRate, bool copies, Samples& output);
    void Interpolate(ConstSampleSpan input, int fromRate, int toRate, Samples& output);

    /// How far the next output sample lies behind the next input sample, in 1 / (`m_fromRate` x
    /// `m_toRate`) of a second; negative while it lies further on. While copying, less than half
    /// a sample: how far the copy is off the place where its sound lies.
    std::int64_t m_phase = 0;
    std::int16_t m_lastLeft = 0;
    std::int16_t m_lastRight = 0;
    /// The rates of the last block, whose units `m_phase` counts in.
    int m_fromRate = 0;
    int m_toRate = 0;
};

}  // namespace vindral
