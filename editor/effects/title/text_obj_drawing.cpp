#include "editor/effects/title/text_obj.h"

#include <QPainter>

#include "editor/effects/title/title_fonts.h"
#include "graphics/raster/fill.h"
#include "graphics/raster/layers.h"
#include "graphics/scalers.h"
#include "graphics/text/text_layout.h"
#include "graphics/text/text_mask.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

enum class EmptyLastLine { Dropped, Counted };

TextLayout LayOut(const CTextObj& element, TitleFormat format, EmptyLastLine emptyLastLine) {
    QStringList lines = QString::fromStdString(element.text).remove(u'\r').split(u'\n');
    if (emptyLastLine == EmptyLastLine::Dropped && lines.size() > 1 && lines.last().isEmpty()) {
        lines.removeLast();
    }
    const auto [numerator, denominator] = format.horizontalScale();
    return TextLayout(lines, ToQFont(element.font),
                      {.vertical = element.IsVerticalFont(),
                       .alignment = std::clamp(static_cast<int>(element.alignment), 0, 2) / 2.0,
                       .horizontalScale = static_cast<double>(numerator) / denominator});
}

int RoundUpToEven(int value) { return value + value % 2; }

/// A centred block starts on a pixel pair.
int BlockWidthFor(int textWidth) {
    const int width = RoundUpToEven(textWidth);
    return (kFrameWidth - width) / 2 % 2 == 0 ? width : width + 2;
}

QPainterPath RectangleOutline(int width, int height) {
    QPainterPath outline;
    outline.addRect(0, 0, width, height);
    return outline;
}

/// Renders `block` and whatever of `outline` hangs out of it, such as the tops of italic letters, as far as
/// it lies within `kept`.
std::optional<RasterElement> Rasterize(const QPainterPath& outline, const QRect& block,
                                       const CTextObj& element, const Rect& kept) {
    const Rect area = ToRect(block.united(outline.boundingRect().toAlignedRect()))
                          .intersected(kept.inflated(kRasterReach, kRasterReach));
    if (area.empty()) return RasterElement{};
    const std::optional<ShapeMask> mask = DrawMask(outline, ToQRect(area), element.supersampling);
    if (!mask) return std::nullopt;
    const Rect keptHere = kept.moved(-area.left, -area.top);
    RasterElement raster = MixRaster(CreateRaster(*mask, element.style, keptHere), keptHere);
    raster.offset = {raster.offset.x + area.left, raster.offset.y + area.top};
    return raster;
}

}  // namespace

std::optional<RasterElement> CTextObj::RenderElement(TitleFormat format, const Rect& kept) {
    const TextLayout layout = LayOut(*this, format, EmptyLastLine::Dropped);
    block = {RoundUpToEven(layout.height()), BlockWidthFor(layout.width()), layout.lineAdvance()};
    return Rasterize(fillSquare ? RectangleOutline(block.width, block.height) : layout.Outline(),
                     {0, 0, block.width, block.height}, *this, kept);
}

void CTextObj::Draw(QPainter& painter, TitleFormat format) {
    const TextLayout layout = LayOut(*this, format, EmptyLastLine::Dropped);
    box = BoxOfSize(layout.width(), layout.height());
    block.lineAdvance = layout.lineAdvance();
    if (!FitsRaster(layout.width(), layout.height())) return;
    const QPainterPath outline =
        fillSquare ? RectangleOutline(layout.width(), layout.height()) : layout.Outline();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline.translated(box.left, box.top), ToQColor(style.face.fill.solid));
    painter.restore();
}

void CTextObj::Measure(TitleFormat format) {
    const TextLayout layout = LayOut(*this, format, EmptyLastLine::Counted);
    box = BoxOfSize(layout.width(), layout.height());
    block.lineAdvance = layout.lineAdvance();
}

ArgbImage CTextObj::DrawSample(int width, int height, Rgb background) {
    QFont sampleFont = ToQFont(font);
    sampleFont.setPixelSize(std::max(height, 1));
    QPainterPath letter = TextLayout({QStringLiteral("A")}, sampleFont, {}).Outline();
    letter.translate(QPointF(width, height) / 2 - letter.boundingRect().center());

    ArgbImage sample(width, height, ArgbPixel::Opaque(background));
    const std::optional<RasterElement> raster = Rasterize(letter, {0, 0, width, height}, *this, kAnywhere);
    if (raster && !sample.empty()) BlitRaster(sample, BlendOverBackground(*raster, background));
    return sample;
}

void CTextObj::BlitRaster(ArgbImage& target, const ArgbImage& picture) {
    if (target.empty() || picture.empty()) return;
    ScaleImageBilinear(BytesOf(target), BytesOf(picture), {0, 0, target.width(), target.height()},
                       {0, 0, picture.width(), picture.height()}, target.width() * kArgbPixelBytes,
                       kArgbPixelBytes);
}

ArgbImage CTextObj::PaintFill(const RasterFill& fill, int width, int height) {
    return BlendOverBackground(PaintRectangle(width, height, fill), {});
}

}  // namespace vindral
