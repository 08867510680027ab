#include "plugins/basic/threshold_wipe.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace vindral::basic {
namespace {

/// A pixel has changed once the level is above its threshold, so thresholds stay below this.
constexpr float kFinalLevel = std::numeric_limits<std::int16_t>::max();

/// Two pixels, Y0 U Y1 V. The colour is sited on the left one, and changes with it.
using Pair = std::uint32_t;
constexpr Pair kRightPixel = std::bit_cast<Pair>(std::array<std::uint8_t, 4>{0, 0, 0xFF, 0});
constexpr Pair kLeftPixel = ~kRightPixel;

Pair LoadPair(const std::uint8_t* pixels) {
    Pair pair = 0;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
}

void WipeLine(const std::uint8_t* outgoing, const std::uint8_t* incoming, std::uint8_t* __restrict target,
              const std::int16_t* thresholds, std::ptrdiff_t width, std::int16_t level) {
    for (std::ptrdiff_t column = 0; column < width; column += 2) {
        const std::ptrdiff_t offset = column * kBytesPerPixel;
        const Pair changed = (thresholds[column] < level ? kLeftPixel : 0) |
                             (thresholds[column + 1] < level ? kRightPixel : 0);
        const Pair shown = (LoadPair(incoming + offset) & changed) | (LoadPair(outgoing + offset) & ~changed);
        std::memcpy(target + offset, &shown, sizeof shown);
    }
}

}  // namespace

ThresholdWipe::ThresholdWipe(const WipeShape& shape, const FrameGeometry& geometry) {
    const std::vector<float> moments = SampleShape(shape, geometry.width, geometry.height);
    m_thresholds.reserve(moments.size());
    for (const float moment : moments) {
        m_thresholds.push_back(static_cast<std::int16_t>(moment * (kFinalLevel - 1)));
    }
}

void ThresholdWipe::Render(const Pictures& pictures, Progress progress) {
    const std::ptrdiff_t width = pictures.target.width;
    for (int line = 0; line < pictures.target.height; ++line) {
        WipeLine(AddressOf(pictures.outgoing, 0, line), AddressOf(pictures.incoming, 0, line),
                 AddressOf(pictures.target, 0, line), &m_thresholds[line * width], width,
                 static_cast<std::int16_t>(progress.ofLine(line) * kFinalLevel));
    }
}

}  // namespace vindral::basic
