#include "graphics/text/text_mask.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "graphics/raster/element.h"

namespace vindral {
namespace {

int AffordableSupersampling(const QSize& size, int wanted) {
    constexpr int kMaxFactor = 16;
    constexpr int kMaxPaintableSide = 32000;
    // Enough for the finest factor over a large part of the frame; the distances of an edge are found on
    // every sample.
    constexpr std::int64_t kMaxSamples = 32 << 20;
    const std::int64_t pixels = std::int64_t{size.width()} * size.height();
    int factor = std::clamp(wanted, 1,
                            std::min(kMaxFactor, kMaxPaintableSide / std::max(size.width(), size.height())));
    while (pixels * factor * factor > kMaxSamples) {
        --factor;
    }
    return factor;
}

}  // namespace

std::optional<ShapeMask> DrawMask(const QPainterPath& outline, const QRect& area, int supersampling) {
    if (!FitsRaster(area.width(), area.height())) return std::nullopt;
    const int factor = AffordableSupersampling(area.size(), supersampling);
    ShapeMask mask{{area.width() * factor, area.height() * factor}, factor};
    QImage canvas(mask.inside.samples().data(), mask.inside.width(), mask.inside.height(),
                  mask.inside.width(), QImage::Format_Alpha8);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.scale(factor, factor);
    painter.translate(-area.topLeft());
    painter.fillPath(outline, QColor(0, 0, 0, 1));
    painter.end();
    return mask;
}

}  // namespace vindral
