#include "graphics/packed_dib.h"

#include <QImage>
#include <QPainter>

#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;

std::uint32_t FieldAt(PackedDib dib, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < size && offset + byte < dib.size(); ++byte) {
        value |= std::uint32_t{dib[offset + byte]} << (8 * byte);
    }
    return value;
}

/// What the two kinds of header have in common.
struct DibHeader {
    std::size_t size = 0;
    int width = 0;
    int height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t colorsUsed = 0;
    std::size_t paletteEntrySize = 0;
};

DibHeader ReadHeader(PackedDib dib) {
    const std::uint32_t size = FieldAt(dib, 0, 4);
    const bool isInfo = size == kInfoHeaderSize;
    const std::size_t dimensionSize = isInfo ? 4 : 2;
    return {.size = size,
            .width = static_cast<int>(FieldAt(dib, 4, dimensionSize)),
            .height = static_cast<int>(FieldAt(dib, 4 + dimensionSize, dimensionSize)),
            .bitCount = FieldAt(dib, isInfo ? 14 : 10, 2),
            .colorsUsed = isInfo ? FieldAt(dib, 32, 4) : 0,
            .paletteEntrySize = isInfo ? 4U : 3U};
}

}  // namespace

PackedDib LoadPackedDib(ConstByteSpan file) {
    constexpr std::size_t kFileHeaderBytes = 14;
    const bool isBitmap = file.size() >= kFileHeaderBytes && AsText(file).starts_with("BM");
    return isBitmap ? file.subspan(kFileHeaderBytes) : PackedDib();
}

std::uint32_t GetDibColorCount(PackedDib dib) {
    const DibHeader header = ReadHeader(dib);
    if (header.colorsUsed != 0) return header.colorsUsed;
    const bool isIndexed = header.bitCount == 1 || header.bitCount == 4 || header.bitCount == 8;
    return isIndexed ? 1U << header.bitCount : 0;
}

std::size_t GetDibPaletteSize(PackedDib dib) {
    return GetDibColorCount(dib) * ReadHeader(dib).paletteEntrySize;
}

ConstByteSpan GetDibBits(PackedDib dib) {
    return dib.subspan(std::min(ReadHeader(dib).size + GetDibPaletteSize(dib), dib.size()));
}

int GetDibWidth(PackedDib dib) { return ReadHeader(dib).width; }

int GetDibHeight(PackedDib dib) { return ReadHeader(dib).height; }

std::vector<Rgb> CreateDibPalette(PackedDib dib) {
    const DibHeader header = ReadHeader(dib);
    const std::size_t end = header.size + GetDibPaletteSize(dib);
    if (end > dib.size()) return {};
    std::vector<Rgb> palette;
    for (std::size_t entry = header.size; entry < end; entry += header.paletteEntrySize) {
        palette.push_back({.r = dib[entry + 2], .g = dib[entry + 1], .b = dib[entry]});
    }
    return palette;
}

int PaintDib(QPainter& painter, const Rect& destination, PackedDib dib, const Rect& source) {
    if (source.empty() || GetDibBits(dib).empty()) return 0;
    const QImage image = QImage::fromData(dib.data(), static_cast<int>(dib.size()), "DIB");
    if (image.isNull()) return 0;
    const int top = GetDibHeight(dib) > 0 ? image.height() - source.bottom : source.top;
    const QRect area(source.left, top, source.width(), source.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(ToQRect(destination), image, area);
    painter.restore();
    return area.intersected(image.rect()).height();
}

}  // namespace vindral
