#pragma once

#include "graphics/raster/coverage.h"
#include "graphics/raster/style.h"

namespace vindral {

/// Where the shadow of `shape` falls, before it is softened, as far as it lies within `kept`.
Coverage CastShadow(Coverage shape, const RasterShadowLayer& shadow, const Rect& kept);

}  // namespace vindral
