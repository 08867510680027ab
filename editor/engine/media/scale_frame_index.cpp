#include "editor/engine/media/scale_frame_index.h"

#include <cstdint>
#include <cstdlib>

namespace vindral {
namespace {

std::int64_t ScaleForward(std::int64_t outputLength, std::int64_t sourceLength, std::int64_t index) {
    const bool toNearest = sourceLength < outputLength && 2 * sourceLength > outputLength;
    const std::int64_t rounding = toNearest ? outputLength / 2 : 0;
    return (index * sourceLength + rounding) / outputLength;
}

}  // namespace

int ScaleFrameIndex(int outputLength, int sourceLength, int index, FrameShare* share) {
    if (share) {
        *share = FrameShare::None;
    }
    if (outputLength == 0 || sourceLength == 0) {
        return 0;
    }
    const std::int64_t length = std::abs(std::int64_t{sourceLength});
    const auto scale = [&](std::int64_t at) { return ScaleForward(outputLength, length, at); };
    const std::int64_t scaled = scale(index);
    if (share && index > 0 && scale(std::int64_t{index} - 1) == scaled) {
        *share = FrameShare::WithPrevious;
    } else if (share && index < outputLength - 1 && scale(std::int64_t{index} + 1) == scaled) {
        *share = FrameShare::WithNext;
    }
    return static_cast<int>(sourceLength < 0 ? length - 1 - scaled : scaled);
}

}  // namespace vindral
