#pragma once

#include "graphics/raster/element.h"

namespace vindral {

/// A colour weighted by its alpha (0 to 1): the form in which compositing is plain arithmetic.
struct Premultiplied {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    static Premultiplied From(RasterPixel pixel) {
        const float alpha = static_cast<float>(pixel.alpha) / kRasterOpaque;
        return {pixel.color.r * alpha, pixel.color.g * alpha, pixel.color.b * alpha, alpha};
    }

    RasterPixel straight() const {
        if (alpha <= 0) return {};
        const float scale = 1 / alpha;
        const auto channel = [scale](float value) { return static_cast<std::uint8_t>(value * scale + 0.5F); };
        return {{channel(red), channel(green), channel(blue)},
                static_cast<std::uint16_t>(alpha * kRasterOpaque + 0.5F)};
    }

    Premultiplied operator*(float factor) const {
        return {red * factor, green * factor, blue * factor, alpha * factor};
    }
    Premultiplied operator+(const Premultiplied& other) const {
        return {red + other.red, green + other.green, blue + other.blue, alpha + other.alpha};
    }
    Premultiplied over(const Premultiplied& below) const { return *this + below * (1 - alpha); }
};

}  // namespace vindral
