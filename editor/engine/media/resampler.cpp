#include "editor/engine/media/resampler.h"

#include <algorithm>

namespace vindral {
namespace {

std::int16_t Interpolate(std::int16_t previous, std::int16_t next, std::int64_t weight, std::int64_t whole) {
    const std::int64_t sum = weight * previous + (whole - weight) * next;
    return static_cast<std::int16_t>((sum + (sum < 0 ? -whole : whole) / 2) / whole);
}

}  // namespace

void Resampler::Convert(ConstSampleSpan input, int fromRate, int toRate, Samples& output) {
    if (input.size() < 2) return;
    if (fromRate <= 0 || toRate <= 0 || fromRate == toRate) {
        output.insert(output.end(), input.begin(), input.end());
        m_phase = 0;
        m_lastLeft = input[input.size() - 2];
        m_lastRight = input.back();
        return;
    }
    m_phase = std::min<std::int64_t>(m_phase, toRate);  // The rates may differ from the last call's.
    for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
        for (; m_phase >= 0; m_phase -= fromRate) {
            output.push_back(Interpolate(m_lastLeft, input[i], m_phase, toRate));
            output.push_back(Interpolate(m_lastRight, input[i + 1], m_phase, toRate));
        }
        m_phase += toRate;
        m_lastLeft = input[i];
        m_lastRight = input[i + 1];
    }
}

}  // namespace vindral
