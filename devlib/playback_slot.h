#pragma once

#include <cstdint>

#include "dv/picture.h"

namespace vindral {

/// The words behind the picture in a decoded output slot.
struct PlaybackSlotTrailer {
    std::int32_t sourceTimecode;  ///< The program's own, as is the next.
    std::int32_t timelineFrame;
    std::int32_t timecodeFrame;  ///< The frame number whose time code goes to tape.
};

inline PlaybackSlotTrailer& SlotTrailer(PictureView slot) {
    return *reinterpret_cast<PlaybackSlotTrailer*>(slot.data + slot.size());
}

}  // namespace vindral
