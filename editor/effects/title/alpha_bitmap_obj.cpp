#include "editor/effects/title/alpha_bitmap_obj.h"

#include <QPainter>

#include "graphics/image_file.h"
#include "graphics/qt_image.h"
#include "graphics/raster/layers.h"
#include "platform/file.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

std::uint16_t RasterAlphaOf(ArgbPixel pixel) {
    return static_cast<std::uint16_t>(pixel.alpha == 0 ? 0 : (pixel.alpha + 1) * 16);
}

RasterElement Rasterize(const ArgbImage& image, RasterLayerSet style, const Rect& kept) {
    Plane<std::uint16_t> alpha(image.width(), image.height());
    std::ranges::transform(image.samples(), alpha.samples().begin(), RasterAlphaOf);
    style.face.embossOn = false;
    RasterLayers layers = CreateRaster(alpha, style, kept);

    const auto face = layers.face.picture.pixels.samples();
    std::ranges::transform(face, image.samples(), face.begin(), [](RasterPixel shape, ArgbPixel pixel) {
        return RasterPixel{pixel.color(), shape.alpha};
    });
    return MixRaster(layers, kept);
}

/// The image resampled to `picture`, on a clear block.
ArgbImage InBlock(const ArgbImage& image, const Rect& picture, Size block) {
    if (picture.size() == block) return IMG_StretchARGB(image, block.width, block.height);
    ArgbImage placed(block.width, block.height, ArgbPixel{});
    const ArgbImage resampled = IMG_StretchARGB(image, picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        std::ranges::copy(resampled.row(y), placed.row(picture.top + y).begin() + picture.left);
    }
    return placed;
}

ArgbImage CropImage(const ArgbImage& image, const Rect& area) {
    ArgbImage cropped(area.width(), area.height());
    for (int y = 0; y < area.height(); ++y) {
        std::copy_n(&image.at(area.left, area.top + y), area.width(), cropped.row(y).begin());
    }
    return cropped;
}

void DrawSmoothly(QPainter& painter, const QRect& area, const ArgbImage& image) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, ViewAsQImage(image));
    painter.restore();
}

}  // namespace

bool CAlphaBitmapObj::IsLoadableImage(const std::filesystem::path& path) {
    return IMG_Load(path).has_value();
}

int CAlphaBitmapObj::ScaleWidthForFrame(int width, int height, TitleFormat format) {
    // A full-size 16:9 picture, 856 or 1024 wide, is scaled like any other in a 16:9 frame, and so fills
    // it; a 4:3 frame shows it across its width.
    if (width == kFrameWidth && height == Lines(format.standard)) return width;
    if (IsLetterboxed({width, height}, format)) return kFrameWidth;
    const auto [numerator, denominator] = format.horizontalScale();
    return static_cast<int>(std::int64_t{width} * numerator / denominator);
}

bool CAlphaBitmapObj::IsLetterboxed(Size image, TitleFormat format) {
    return !format.wide && image == DisplaySize(format.standard, true);
}

Rect CAlphaBitmapObj::PictureInBlock(Size image, TitleFormat format) {
    const int width = ScaleWidthForFrame(image.width, image.height, format);
    if (!IsLetterboxed(image, format)) return {0, 0, width, image.height};
    // On a 4:3 screen a 16:9 picture as wide as the screen is three quarters as high.
    const int height = image.height * 3 / 4;
    return Rect::at({0, (image.height - height) / 2}, {width, height});
}

void CAlphaBitmapObj::SetCaching(bool on) {
    m_caching = on;
    if (!on) ReleaseImage();
}

void CAlphaBitmapObj::ReleaseImage() { m_cachedImage.reset(); }

void CAlphaBitmapObj::NoteFileTime() { m_notedFileTime = FileTime(text); }

bool CAlphaBitmapObj::HasFileChanged() const {
    const auto time = FileTime(text);
    return time && time != m_notedFileTime;
}

std::unique_ptr<CTextObj> CAlphaBitmapObj::Clone() const { return std::make_unique<CAlphaBitmapObj>(*this); }

std::optional<RasterElement> CAlphaBitmapObj::RenderElement(TitleFormat format, const Rect& kept) {
    if (text.empty()) box = {};
    const auto image = Image();
    if (!image) return std::nullopt;
    block.width = ScaleWidthForFrame(image->width(), image->height(), format) / 2 * 2;
    block.height = image->height();
    if (!FitsRaster(block.width, block.height)) return std::nullopt;
    const Rect whole{0, 0, block.width, block.height};
    const Rect area = whole.intersected(kept.inflated(kRasterReach, kRasterReach));
    if (area.empty()) return RasterElement{};
    const Rect picture = PictureInBlock({image->width(), image->height()}, format).intersected(whole);
    const ArgbImage inBlock = CropImage(InBlock(*image, picture, whole.size()), area);
    RasterElement raster = Rasterize(inBlock, style, kept.moved(-area.left, -area.top));
    raster.offset = {raster.offset.x + area.left, raster.offset.y + area.top};
    return raster;
}

void CAlphaBitmapObj::Draw(QPainter& painter, TitleFormat format) {
    const auto image = ImageInBox(format);
    if (!image) return;
    const Rect picture = PictureInBlock({image->width(), image->height()}, format);
    DrawSmoothly(painter, ToQRect(picture.moved(box.left, box.top)), *image);
}

void CAlphaBitmapObj::Measure(TitleFormat format) { ImageInBox(format); }

ArgbImage CAlphaBitmapObj::DrawSample(int width, int height, Rgb background) {
    ArgbImage sample(width, height, ArgbPixel::Opaque(background));
    const auto image = Image();
    if (!image || sample.empty()) return sample;
    const QSize size = QSize(image->width(), image->height()).scaled(width, height, Qt::KeepAspectRatio);
    QImage canvas = ToQImage(sample);
    QPainter(&canvas).drawImage((width - size.width()) / 2, (height - size.height()) / 2,
                                ViewAsQImage(IMG_StretchARGB(*image, size.width(), size.height())));
    return FromQImage(canvas);
}

std::shared_ptr<const ArgbImage> CAlphaBitmapObj::Image() {
    if (m_cachedImage && m_cachedPath == text) return m_cachedImage;
    std::optional<ArgbImage> loaded = IMG_Load(text);
    const auto image = loaded ? std::make_shared<const ArgbImage>(std::move(*loaded)) : nullptr;
    if (m_caching) {
        m_cachedImage = image;
        m_cachedPath = text;
    }
    return image;
}

/// The image, with `box` set to where it goes. A file that fails to load leaves the box, so that it can still
/// be picked.
std::shared_ptr<const ArgbImage> CAlphaBitmapObj::ImageInBox(TitleFormat format) {
    auto image = Image();
    if (image) {
        box = BoxOfSize(ScaleWidthForFrame(image->width(), image->height(), format), image->height());
    } else if (text.empty()) {
        box = {};
    }
    return image;
}

}  // namespace vindral
