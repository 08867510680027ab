#include "graphics/raster/element.h"

#include "graphics/raster/premultiplied.h"

namespace vindral {
namespace {

void DrawOver(RasterElement& target, Point position, const RasterElement& source) {
    const int left = position.x + source.offset.x - target.offset.x;
    const int top = position.y + source.offset.y - target.offset.y;
    for (int y = 0; y < source.pixels.height(); ++y) {
        for (int x = 0; x < source.pixels.width(); ++x) {
            const RasterPixel above = source.pixels.at(x, y);
            RasterPixel& below = target.pixels.at(left + x, top + y);
            if (below.alpha == 0) {
                below = above;
            } else if (above.alpha != 0) {
                below = Premultiplied::From(above).over(Premultiplied::From(below)).straight();
            }
        }
    }
}

}  // namespace

RasterElement CropElement(const RasterElement& element, const Rect& area) {
    const Rect kept = element.bounds().intersected(area);
    if (kept.empty()) return {};
    RasterElement result{{kept.left, kept.top}, {kept.width(), kept.height()}};
    for (int y = 0; y < kept.height(); ++y) {
        std::copy_n(&element.pixels.at(kept.left - element.offset.x, kept.top - element.offset.y + y),
                    kept.width(), result.pixels.row(y).begin());
    }
    return result;
}

RasterElement OverlayElement(const RasterElement& bottom, Point position, const RasterElement& top) {
    const Rect bounds = bottom.bounds().united(top.bounds().moved(position.x, position.y));
    RasterElement result{{bounds.left, bounds.top}, {bounds.width(), bounds.height()}};
    DrawOver(result, {}, bottom);
    DrawOver(result, position, top);
    return result;
}

}  // namespace vindral
