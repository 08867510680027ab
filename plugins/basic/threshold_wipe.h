#pragma once

#include <cstdint>
#include <vector>

#include "plugins/basic/renderer.h"
#include "plugins/basic/wipe_shapes.h"

namespace vindral::basic {

/// Every wipe in which nothing moves but the edge. The geometry is worked out once, into a map of
/// the moment at which each pixel changes; a frame then costs one comparison a pixel.
class ThresholdWipe final : public Renderer {
public:
    ThresholdWipe(const WipeShape& shape, const FrameGeometry& geometry);

    void Render(const Pictures& pictures, Progress progress) override;

private:
    std::vector<std::int16_t> m_thresholds;
};

}  // namespace vindral::basic
