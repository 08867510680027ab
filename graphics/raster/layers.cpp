#include "graphics/raster/layers.h"

#include "graphics/raster/emboss.h"
#include "graphics/raster/fill.h"
#include "graphics/raster/premultiplied.h"
#include "graphics/raster/shadow.h"

namespace vindral {
namespace {

/// A border as a dilation and a blur. The blur reaches both ways, so the dilation takes it to the middle of
/// the soft part.
struct Border {
    float growth = 0;
    int blur = 0;

    static Border Of(int hardWidth, int softWidth) {
        const int soft = std::clamp(softWidth, 0, kMaxEdgeWidth);
        return {static_cast<float>(std::clamp(hardWidth, 0, kMaxEdgeWidth)) + static_cast<float>(soft) / 2,
                (soft + 1) / 2};
    }
};

RasterLayer PaintLayer(const Coverage& coverage, const RasterFill& fill, int opacityPercent) {
    return {PaintCoverage(coverage, fill), std::clamp(opacityPercent, 0, 100) * kRasterOpaque / 100};
}

RasterLayers BuildLayers(const Coverage& face, const ShapeMask& outline, const RasterLayerSet& style,
                         const Rect& kept) {
    RasterLayers layers;
    layers.face = PaintLayer(face, style.face.fill, style.face.opacity);
    if (style.face.embossOn) Emboss(layers.face.picture, face, style.face.emboss);

    const auto grownBy = [&](float growth) { return growth > 0 ? Dilate(outline, growth) : face; };
    const Border edge = style.edge.on ? Border::Of(style.edge.hardWidth, style.edge.softWidth) : Border{};
    const Coverage edged = grownBy(edge.growth);
    if (edge.growth > 0) {
        layers.edge = PaintLayer(Blur(edged, edge.blur), style.edge.fill, style.edge.opacity);
    }

    if (style.shadow.on) {
        const Border penumbra = Border::Of(style.shadow.hardWidth, style.shadow.softWidth);
        const int blur = std::max(edge.blur, penumbra.blur);
        const Coverage cast = CastShadow(penumbra.growth > 0 ? grownBy(edge.growth + penumbra.growth) : edged,
                                         style.shadow, kept.inflated(blur, blur));
        layers.shadow = PaintLayer(Blur(cast, blur), style.shadow.fill, style.shadow.opacity);
    }
    return layers;
}

RasterPixel PixelOf(const RasterLayer& layer, int x, int y) {
    return layer.picture.pixels.atOrZero(x - layer.picture.offset.x, y - layer.picture.offset.y);
}

float Fraction(int alpha) { return static_cast<float>(alpha) / kRasterOpaque; }

RasterPixel MixPixel(const RasterLayers& layers, int x, int y) {
    const auto face = Premultiplied::From(PixelOf(layers.face, x, y));
    const auto edge = Premultiplied::From(PixelOf(layers.edge, x, y));
    const auto shadow = Premultiplied::From(PixelOf(layers.shadow, x, y));
    // Face and edge share the pixel side by side; laying one over the other would leave a translucent seam.
    const Premultiplied body =
        face * Fraction(layers.face.opacity) + edge * (Fraction(layers.edge.opacity) * (1 - face.alpha));
    return body.over(shadow * Fraction(layers.shadow.opacity)).straight();
}

}  // namespace

RasterLayers CreateRaster(const ShapeMask& mask, const RasterLayerSet& style, const Rect& kept) {
    return BuildLayers(Reduce(mask), mask, style, kept);
}

RasterLayers CreateRaster(const Plane<std::uint16_t>& alpha, const RasterLayerSet& style, const Rect& kept) {
    Coverage face({0, 0, alpha.width(), alpha.height()});
    std::ranges::transform(alpha.samples(), face.values.samples().begin(), Fraction);
    return BuildLayers(face, style.edge.on || style.shadow.on ? Trace(face) : ShapeMask{}, style, kept);
}

RasterElement MixRaster(const RasterLayers& layers, const Rect& area) {
    const Rect bounds = layers.face.picture.bounds()
                            .united(layers.edge.picture.bounds())
                            .united(layers.shadow.picture.bounds())
                            .intersected(area);
    if (bounds.empty()) return {};
    RasterElement mixed{{bounds.left, bounds.top}, {bounds.width(), bounds.height()}};
    for (int y = 0; y < bounds.height(); ++y) {
        for (int x = 0; x < bounds.width(); ++x) {
            mixed.pixels.at(x, y) = MixPixel(layers, bounds.left + x, bounds.top + y);
        }
    }
    return mixed;
}

}  // namespace vindral
