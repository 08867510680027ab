#pragma once

#include "graphics/raster/coverage.h"
#include "graphics/raster/element.h"
#include "graphics/raster/style.h"

namespace vindral {

/// Lightens the slopes of `shape` that face the light and darkens those that face away. Flat parts keep their
/// colour.
void Emboss(RasterElement& face, const Coverage& shape, const RasterEmboss& emboss);

}  // namespace vindral
