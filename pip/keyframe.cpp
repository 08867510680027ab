#include "pip/keyframe.h"

namespace vindral {

PipKeyframe PipKeyframe::Default() {
    PipKeyframe keyframe;
    keyframe.positionKeyed = 1;
    keyframe.sizeKeyed = 1;
    keyframe.rect = {100, 100, 400, 300};
    keyframe.fixAspect = 1;
    keyframe.transparent.set(0);
    keyframe.transparentRatio.set(50);
    keyframe.edgeEnable.set(0);
    keyframe.edgeWidth.set(5);
    keyframe.edgeColor.set(Rgb{255, 255, 255}.word());
    keyframe.shadowEnable.set(0);
    keyframe.shadowOffset.set({5, 5});
    keyframe.shadowTransparent.set(1);
    keyframe.shadowRatio.set(65);
    keyframe.shadowColor.set(Rgb{0, 0, 0}.word());
    return keyframe;
}

bool PipKeyframe::isKeyed(PipProperty property) const {
    const std::array<std::int32_t, kPipPropertyCount> flags = {
        positionKeyed,           sizeKeyed,          transparent.keyed,
        transparentRatio.keyed,  edgeEnable.keyed,   edgeWidth.keyed,
        edgeColor.keyed,         shadowEnable.keyed, shadowOffset.keyed,
        shadowTransparent.keyed, shadowRatio.keyed,  shadowColor.keyed,
    };
    return flags[static_cast<std::size_t>(property)] != 0;
}

}  // namespace vindral
