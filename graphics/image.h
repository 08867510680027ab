#pragma once

#include "dv/color.h"
#include "graphics/plane.h"
#include "graphics/raster/element.h"

namespace vindral {

/// A pixel with straight alpha, as its four bytes lie in memory.
struct ArgbPixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t alpha = 0;

    static constexpr ArgbPixel Opaque(Rgb color) { return {color.b, color.g, color.r, 255}; }
    constexpr Rgb color() const { return {r, g, b}; }
    constexpr bool operator==(const ArgbPixel&) const = default;
};

inline constexpr int kArgbPixelBytes = sizeof(ArgbPixel);

/// An image of any size. `graphics/qt_image.h` converts it to and from a `QImage`.
using ArgbImage = Plane<ArgbPixel>;

inline std::uint8_t* BytesOf(ArgbImage& image) {
    return reinterpret_cast<std::uint8_t*>(image.samples().data());
}
inline const std::uint8_t* BytesOf(const ArgbImage& image) {
    return reinterpret_cast<const std::uint8_t*>(image.samples().data());
}

/// The image smoothly resampled. Transparent pixels lend their neighbours no colour.
ArgbImage IMG_StretchARGB(const ArgbImage& image, int width, int height);

/// The element over a plain colour, as an opaque image.
ArgbImage BlendOverBackground(const RasterElement& element, Rgb background);

}  // namespace vindral
