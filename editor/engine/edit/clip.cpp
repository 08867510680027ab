#include "editor/engine/edit/clip.h"

#include "editor/engine/media/scale_frame_index.h"

namespace vindral {

SourceFrame MapClipFrameToSource(const Clip& clip, int position) {
    const int speed = clip.attr.speed;
    if (speed == kNormalSpeed) return {position, 0, speed};
    if (speed == 0) return {clip.in, static_cast<int>(FrameShare::WithNext), speed};

    FrameShare share{};
    const int base = speed < 0 ? -clip.attr.baseLength : clip.attr.baseLength;
    const int index = ScaleFrameIndex(clip.length, base, position - clip.in, &share);
    return {clip.in + index, static_cast<int>(share), speed};
}

}  // namespace vindral
