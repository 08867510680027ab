#pragma once

#include "graphics/raster/coverage.h"
#include "graphics/raster/element.h"
#include "graphics/raster/style.h"

namespace vindral {

/// One painted layer of a title element.
struct RasterLayer {
    RasterElement picture;
    int opacity = kRasterOpaque;  ///< 0 to `kRasterOpaque`
};

/// How far the edge and the shadow of a shape reach beyond it, before the shadow is moved by its distance.
inline constexpr int kRasterReach = 4 * kMaxEdgeWidth;

/// The layers of a title element, front to back. One that is switched off has an empty picture.
struct RasterLayers {
    RasterLayer face;
    RasterLayer edge;
    RasterLayer shadow;
};

// A shadow is worked out only as far as it falls within `kept`; the other layers lie around the shape.

/// The layers of a supersampled shape, such as text.
RasterLayers CreateRaster(const ShapeMask& mask, const RasterLayerSet& style, const Rect& kept = kAnywhere);

/// The layers of a shape given by its alpha, 0 to `kRasterOpaque`, such as an image's. The face lies exactly
/// on `alpha`.
RasterLayers CreateRaster(const Plane<std::uint16_t>& alpha, const RasterLayerSet& style,
                          const Rect& kept = kAnywhere);

/// The layers as one picture, as far as it lies within `area`. The edge only surrounds the face, so a
/// transparent face gives hollow letters.
RasterElement MixRaster(const RasterLayers& layers, const Rect& area = kAnywhere);

}  // namespace vindral
