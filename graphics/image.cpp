#include "graphics/image.h"

#include "graphics/qt_image.h"

namespace vindral {

ArgbImage IMG_StretchARGB(const ArgbImage& image, int width, int height) {
    if (width == image.width() && height == image.height()) return image;
    if (image.empty()) return {width, height};
    return FromQImage(
        ViewAsQImage(image).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

ArgbImage BlendOverBackground(const RasterElement& element, Rgb background) {
    ArgbImage image(element.pixels.width(), element.pixels.height());
    std::ranges::transform(
        element.pixels.samples(), image.samples().begin(), [background](RasterPixel pixel) {
            const auto mix = [alpha = pixel.alpha](int above, int below) {
                return static_cast<std::uint8_t>((alpha * above + (kRasterOpaque - alpha) * below) /
                                                 kRasterOpaque);
            };
            return ArgbPixel::Opaque({mix(pixel.color.r, background.r), mix(pixel.color.g, background.g),
                                      mix(pixel.color.b, background.b)});
        });
    return image;
}

}  // namespace vindral
