#include "editor/engine/media/resampler.h"

#include <cmath>

namespace vindral {
namespace {

std::int16_t Between(std::int16_t previous, std::int16_t next, std::int64_t weight, std::int64_t whole) {
    const std::int64_t sum = weight * previous + (whole - weight) * next;
    return static_cast<std::int16_t>((sum + (sum < 0 ? -whole : whole) / 2) / whole);
}

}  // namespace

void Resampler::Convert(ConstSampleSpan input, int fromRate, int toRate, Samples& output) {
    if (input.size() < 2) return;
    const bool copies = fromRate <= 0 || toRate <= 0 || fromRate == toRate;
    if (fromRate != m_fromRate || toRate != m_toRate) ChangeRates(input, fromRate, toRate, copies, output);
    m_fromRate = fromRate;
    m_toRate = toRate;
    if (!copies) return Interpolate(input, fromRate, toRate, output);
    output.insert(output.end(), input.begin(), input.end());
    m_lastLeft = input[input.size() - 2];
    m_lastRight = input.back();
}

// A converted block can end with output samples still owed: they lie after its last input sample,
// and need the next one to be made. The block after it starts where the last one's time ended, so
// they come first, in the last block's units. A copy then puts its first sample on the output
// sample nearest to it, and keeps the part of a sample by which that is off, so that a conversion
// after it goes on from the exact place and the switches never drift.
//
//   input   a     b     c  |  D   E   F       (a b c converted, D E F copied)
//   output  x   x   x   x  o  D   E   F       (o, between c and D, was owed)
void Resampler::ChangeRates(ConstSampleSpan input, int fromRate, int toRate, bool copies, Samples& output) {
    if (m_fromRate <= 0 || m_toRate <= 0 || fromRate <= 0 || toRate <= 0) {
        m_phase = 0;
        return;
    }
    const std::int64_t nearest = copies ? m_fromRate / 2 : 0;
    for (; m_phase > nearest; m_phase -= m_fromRate) {
        output.push_back(Between(m_lastLeft, input[0], m_phase, m_toRate));
        output.push_back(Between(m_lastRight, input[1], m_phase, m_toRate));
    }
    // The product of four rates can pass 64 bits; a double keeps the place to far below a sample.
    const double seconds = static_cast<double>(m_phase) / m_fromRate / m_toRate;
    m_phase = std::llround(seconds * fromRate * toRate);
}

void Resampler::Interpolate(ConstSampleSpan input, int fromRate, int toRate, Samples& output) {
    for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
        for (; m_phase >= 0; m_phase -= fromRate) {
            output.push_back(Between(m_lastLeft, input[i], m_phase, toRate));
            output.push_back(Between(m_lastRight, input[i + 1], m_phase, toRate));
        }
        m_phase += toRate;
        m_lastLeft = input[i];
        m_lastRight = input[i + 1];
    }
}

}  // namespace vindral
