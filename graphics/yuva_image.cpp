#include "graphics/yuva_image.h"

#include "graphics/raster/premultiplied.h"
#include "platform/attributes.h"

namespace vindral {
namespace {

constexpr int kFullWeight = 256;

std::uint8_t ByteAlphaOf(RasterPixel pixel) {
    return static_cast<std::uint8_t>((pixel.alpha * 255 + kRasterOpaque / 2) / kRasterOpaque);
}

/// Every product fits 16 bits, which doubles the bytes that one vector instruction handles.
VINDRAL_HOT_LOOP void BlendBytes(std::uint8_t* __restrict target, const std::uint8_t* values,
                                 const std::uint8_t* alphas, int count, std::uint16_t opacity) {
    for (int index = 0; index < count; ++index) {
        const std::uint16_t alpha = static_cast<std::uint16_t>(alphas[index] * opacity) >> 8;
        const std::uint16_t weight = alpha + (alpha >> 7);  // 255 becomes the full weight
        const std::uint16_t sum =
            values[index] * weight + target[index] * (kFullWeight - weight) + kFullWeight / 2;
        target[index] = sum >> 8;
    }
}

}  // namespace

YuvaImage::YuvaImage(const RasterElement& element) : m_offset(element.offset) {
    for (int y = 0; y < element.pixels.height(); ++y) {
        for (const int phase : {0, 1})
            m_linesByPhase[phase].push_back(ConvertLine(element.pixels.row(y), phase));
    }
}

YuvaImage::Line YuvaImage::ConvertLine(std::span<const RasterPixel> pixels, int phase) {
    const auto pixelAt = [&](int x) { return 0 <= x && x < std::ssize(pixels) ? pixels[x] : RasterPixel{}; };
    int begin = 0;
    auto end = static_cast<int>(pixels.size());
    while (begin < end && pixels[begin].alpha == 0) ++begin;
    while (begin < end && pixels[end - 1].alpha == 0) --end;
    begin -= (begin + phase) % 2;

    Line line{.firstByte = (begin + phase) * Yuy2::kBytesPerPixel};
    for (int x = begin; x < end; x += 2) {
        const RasterPixel left = pixelAt(x);
        const RasterPixel right = pixelAt(x + 1);
        const RasterPixel both = ((Premultiplied::From(left) + Premultiplied::From(right)) * 0.5F).straight();
        const Yuv chroma = ToYuv(both.color);
        line.values.insert(line.values.end(),
                           {ToYuv(left.color).y, chroma.u, ToYuv(right.color).y, chroma.v});
        line.alphas.insert(line.alphas.end(),
                           {ByteAlphaOf(left), ByteAlphaOf(both), ByteAlphaOf(right), ByteAlphaOf(both)});
    }
    return line;
}

void YuvaImage::Blend(PictureView picture, Field field, Point position, int opacity) const {
    const std::int64_t left = std::int64_t{position.x} + m_offset.x;
    const std::int64_t top = std::int64_t{position.y} + m_offset.y;
    const std::int64_t phase = left & 1;
    const std::vector<Line>& lines = m_linesByPhase[phase];
    const auto weight =
        static_cast<std::uint16_t>(std::clamp(opacity, 0, kRasterOpaque) * kFullWeight / kRasterOpaque);

    for (int y = FirstLine(field); y < picture.lines(); y += 2) {
        if (y < top || y - top >= std::ssize(lines)) continue;
        const Line& line = lines[y - top];
        const std::int64_t start = (left - phase) * Yuy2::kBytesPerPixel + line.firstByte;
        const std::int64_t begin = std::max<std::int64_t>(start, 0);
        const std::int64_t end = std::min<std::int64_t>(start + std::ssize(line.values), kPicturePitch);
        if (begin >= end) continue;
        BlendBytes(picture.line(y) + begin, &line.values[begin - start], &line.alphas[begin - start],
                   static_cast<int>(end - begin), weight);
    }
}

}  // namespace vindral
