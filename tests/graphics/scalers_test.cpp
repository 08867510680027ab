#include "graphics/scalers.h"

#include <gtest/gtest.h>

#include "platform/bytes.h"

namespace vindral {
namespace {

TEST(ScaleRgbBox, AveragesAreasAndLeavesTheFourthByte) {
    // Three columns become two: the middle one is shared. Rows are padded by four bytes.
    const Bytes source{10, 0, 255, 1, 40, 0, 255, 1, 100, 1, 255, 1, 9, 9, 9, 9,  //
                       20, 0, 255, 1, 50, 0, 255, 1, 111, 1, 255, 1, 9, 9, 9, 9};
    Bytes scaled(8, 7);
    ScaleRgbBox(source.data(), 16, 3, 2, scaled.data(), 8, 2, 1);
    EXPECT_EQ(scaled, (Bytes{25, 0, 255, 7, 85, 0, 255, 7}));
}

TEST(ScaleImageBilinear, BlendsTowardsNeighborsButNotPastTheLast) {
    const Bytes source{0, 90, 255, 255, 100, 190, 255, 255};
    Bytes scaled(4 * 4, 7);
    ScaleImageBilinear(scaled.data(), source.data(), {1, 1, 4, 4}, {0, 0, 2, 2}, 4, 1);
    EXPECT_EQ(scaled, (Bytes{7, 7, 7, 7, 7, 0, 59, 90, 7, 66, 125, 156, 7, 100, 159, 190}));
}

TEST(ScaleImageBilinear, CopiesEqualRectangles) {
    const Bytes source{1, 2, 3, 0, 4, 5, 6, 0};
    Bytes copy(6);
    ScaleImageBilinear(copy.data(), source.data(), {0, 0, 1, 2}, {0, 0, 1, 2}, 3, 3);
    EXPECT_EQ(copy, (Bytes{1, 2, 3, 4, 5, 6}));
}

TEST(Scalers, WriteNothingForAZeroSizeOrAnUnknownPixel) {
    const Bytes source(32, 1);
    Bytes target(32, 7);
    const Rect one{0, 0, 1, 1};
    ScaleRgbBox(source.data(), 4, 0, 1, target.data(), 4, 1, 1);
    ScaleRgbBox(source.data(), 4, 1, 1, target.data(), 4, 0, 1);
    ScaleImageBilinear(target.data(), source.data(), one, {}, 4, 4);
    ScaleImageBilinear(target.data(), source.data(), {}, one, 4, 4);
    ScaleImageBilinear(target.data(), source.data(), one, one, 8, 5);
    EXPECT_EQ(target, Bytes(32, 7));
}

}  // namespace
}  // namespace vindral
