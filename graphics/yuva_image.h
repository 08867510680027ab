#pragma once

#include <array>
#include <vector>

#include "dv/picture.h"
#include "graphics/raster/element.h"

namespace vindral {

/// A raster element made ready for blending into YUY2 pictures. It never changes, so threads may share it.
class YuvaImage {
public:
    explicit YuvaImage(const RasterElement& element);

    /// Blends the image into the lines of one field, clipped to the picture. The element's offset is added to
    /// `position`. `opacity` runs from 0 to `kRasterOpaque`.
    void Blend(PictureView picture, Field field, Point position, int opacity = kRasterOpaque) const;

private:
    /// The visible stretch of a line in the byte order of the picture, with an alpha for each byte.
    struct Line {
        int firstByte = 0;
        Bytes values;
        Bytes alphas;
    };
    static Line ConvertLine(std::span<const RasterPixel> pixels, int phase);

    Point m_offset;
    /// Two pixels share their chroma, so the image is held twice: for an even and for an odd left edge.
    std::array<std::vector<Line>, 2> m_linesByPhase;
};

}  // namespace vindral
