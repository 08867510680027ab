#include "graphics/packed_dib.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace vindral {
namespace {

Bytes InfoDib(int width, int height, int bitCount, std::uint32_t colorsUsed, const Bytes& rest) {
    Bytes dib(40 + rest.size());
    StoreLe<std::uint32_t>(&dib[0], 40);
    StoreLe<std::int32_t>(&dib[4], width);
    StoreLe<std::int32_t>(&dib[8], height);
    StoreLe<std::uint16_t>(&dib[12], 1);
    StoreLe<std::uint16_t>(&dib[14], bitCount);
    StoreLe<std::uint32_t>(&dib[32], colorsUsed);
    std::ranges::copy(rest, dib.begin() + 40);
    return dib;
}

TEST(PackedDib, LiesBehindTheHeaderOfABitmapFile) {
    EXPECT_EQ(AsText(LoadPackedDib(AsBytes("BM............bitmap"))), "bitmap");
    EXPECT_TRUE(LoadPackedDib(AsBytes("GIF89a........bitmap")).empty());
    EXPECT_TRUE(LoadPackedDib(AsBytes("BM")).empty());
}

TEST(PackedDib, FindsThePartsBehindBothHeaders) {
    const Bytes trueColor = InfoDib(1, -1, 24, 0, {1, 2, 3, 0});
    EXPECT_EQ(GetDibHeight(trueColor), -1);
    EXPECT_EQ(GetDibBits(trueColor).data(), &trueColor[40]);
    EXPECT_TRUE(CreateDibPalette(trueColor).empty());

    Bytes core{12, 0, 0, 0, 4, 0, 2, 0, 1, 0, 8, 0, 0, 0, 0, 30, 20, 10};
    core.resize(12 + 768 + 8);
    EXPECT_EQ(GetDibWidth(core), 4);
    EXPECT_EQ(GetDibHeight(core), 2);
    EXPECT_EQ(GetDibPaletteSize(core), 768U);
    EXPECT_EQ(CreateDibPalette(core).at(1), (Rgb{10, 20, 30}));
}

TEST(PackedDib, PaintsRowsCountedFromTheBottom) {
    // Blue and red in the table; the bottom row is red.
    const Bytes dib = InfoDib(1, 2, 8, 2, {255, 0, 0, 0, 0, 0, 255, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    QImage canvas(8, 4, QImage::Format_RGB32);
    QPainter painter(&canvas);
    EXPECT_EQ(PaintDib(painter, {0, 0, 4, 4}, dib, {0, 0, 1, 2}), 2);
    EXPECT_EQ(PaintDib(painter, {4, 0, 8, 4}, dib, {0, 0, 1, 1}), 1);
    EXPECT_EQ(canvas.pixelColor(3, 1), Qt::blue);
    EXPECT_EQ(canvas.pixelColor(3, 2), Qt::red);
    EXPECT_EQ(canvas.pixelColor(5, 0), Qt::red);
}

TEST(PackedDib, ReadsNothingBeyondTheBlock) {
    QPainter painter;
    for (const Bytes& dib : {Bytes{}, Bytes{40, 0, 0}, InfoDib(1, 1, 8, 0xFFFFFFFF, Bytes(8))}) {
        EXPECT_TRUE(GetDibBits(dib).empty());
        EXPECT_TRUE(CreateDibPalette(dib).empty());
        EXPECT_EQ(PaintDib(painter, {0, 0, 1, 1}, dib, {0, 0, 1, 1}), 0);
    }
}

}  // namespace
}  // namespace vindral
