#pragma once

#include <cstdint>

#include "dv/color.h"
#include "graphics/plane.h"
#include "platform/geometry.h"

namespace vindral {

/// The alpha of an opaque raster pixel, and the opacity of an opaque layer.
inline constexpr int kRasterOpaque = 4096;

/// A colour with straight alpha, 0 to `kRasterOpaque`.
struct RasterPixel {
    Rgb color{};
    std::uint16_t alpha = 0;
    bool operator==(const RasterPixel&) const = default;
};

/// A translucent picture in frame pixels.
struct RasterElement {
    Point offset{};  ///< of the picture from the position it is drawn at; edges and shadows make it negative
    Plane<RasterPixel> pixels;

    Rect bounds() const { return Rect::at(offset, {pixels.width(), pixels.height()}); }
};

/// Everywhere that a raster can be.
inline constexpr Rect kAnywhere{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28};

/// Whether an element of this size is worth rendering: it has pixels, and is at most some dozens of frames
/// large.
constexpr bool FitsRaster(int width, int height) {
    constexpr int kMaxSide = 16384;
    constexpr int kMaxPixels = 1 << 24;
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

/// The part of the element within `area`.
RasterElement CropElement(const RasterElement& element, const Rect& area);

/// `top`, positioned at `position`, drawn over `bottom`. The result is large enough for both.
RasterElement OverlayElement(const RasterElement& bottom, Point position, const RasterElement& top);

}  // namespace vindral
