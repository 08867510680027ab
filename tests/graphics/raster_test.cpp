#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

#include "graphics/raster/distance_transform.h"
#include "graphics/raster/fill.h"
#include "graphics/raster/layers.h"

namespace vindral {
namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

ShapeMask Square(int side) { return {{side * 4, side * 4, 1}, 4}; }

RasterElement RenderSquare(const RasterLayerSet& style) { return MixRaster(CreateRaster(Square(20), style)); }

RasterPixel At(const RasterElement& element, int x, int y) {
    return element.pixels.atOrZero(x - element.offset.x, y - element.offset.y);
}

double DistanceBySearch(const ShapeMask& mask, int x, int y) {
    double least = INFINITY;
    for (int row = 0; row < mask.inside.height(); ++row) {
        for (int column = 0; column < mask.inside.width(); ++column) {
            if (!mask.inside.at(column, row)) continue;
            least = std::min(least, std::hypot((x + 0.5) * mask.supersampling - (column + 0.5),
                                               (y + 0.5) * mask.supersampling - (row + 0.5)));
        }
    }
    return std::max(least - 0.5, 0.0) / mask.supersampling;
}

TEST(DistanceTransform, AgreesWithASearchOfEverySample) {
    constexpr int kMargin = 6;
    std::mt19937 random(7);
    for (const int factor : {1, 3, 4}) {
        ShapeMask mask{{14 * factor, 9 * factor}, factor};
        for (int dot = 0; dot < 12; ++dot) mask.inside.samples()[random() % mask.inside.samples().size()] = 1;
        const Plane<float> distances = DistanceToShape(mask, kMargin);
        for (int y = 0; y < distances.height(); ++y) {
            for (int x = 0; x < distances.width(); ++x) {
                ASSERT_NEAR(std::min<double>(distances.at(x, y), kMargin),
                            std::min<double>(DistanceBySearch(mask, x - kMargin, y - kMargin), kMargin), 1e-4)
                    << factor << "x at " << x << ", " << y;
            }
        }
    }
}

TEST(Raster, AHardEdgeHasItsWidthAndRoundCorners) {
    const RasterElement element =
        RenderSquare({.edge = {.on = true, .fill = {.solid = kRed}, .hardWidth = 5}});
    EXPECT_EQ(At(element, 0, 10), (RasterPixel{kRasterWhite, kRasterOpaque}));
    for (const RasterPixel outermost : {At(element, -5, 10), At(element, 10, 24)}) {
        EXPECT_EQ(outermost.color, kRed);
        EXPECT_NEAR(outermost.alpha, kRasterOpaque, kRasterOpaque / 256);
    }
    EXPECT_EQ(At(element, -6, 10).alpha, 0);
    EXPECT_EQ(At(element, -5, -5).alpha, 0);
}

TEST(Raster, ASoftEdgeFadesOutBeyondTheHardOne) {
    const RasterElement element = RenderSquare({.edge = {.on = true, .hardWidth = 2, .softWidth = 8}});
    EXPECT_EQ(At(element, -2, 10).alpha, kRasterOpaque);
    for (int x = -3; x >= -10; --x) EXPECT_LT(At(element, x, 10).alpha, At(element, x + 1, 10).alpha) << x;
    EXPECT_GT(At(element, -10, 10).alpha, 0);
    EXPECT_EQ(At(element, -11, 10).alpha, 0);
}

TEST(Raster, EachLayerHasItsOwnOpacity) {
    const RasterElement element = RenderSquare({.face = {.opacity = 0},
                                                .edge = {.on = true, .opacity = 50, .hardWidth = 2},
                                                .shadow = {.on = true, .opacity = 33, .distance = {40, 0}}});
    EXPECT_EQ(At(element, 10, 10).alpha, 0) << "the edge does not fill a clear face";
    EXPECT_EQ(At(element, -1, 10).alpha, 2048);
    EXPECT_EQ(At(element, 60, 10).alpha, 1351) << "the edge casts a shadow too";
    EXPECT_EQ(At(element, 62, 10).alpha, 0);
}

TEST(Raster, FloorShadowsLeanAndNarrow) {
    RasterShadowLayer shadow{.on = true,
                             .type = ShadowType::Slant,
                             .sourceHeight = 1,
                             .shadowHeight = 2,
                             .tilt = {1, 1},
                             .distance = {}};
    const auto farRow = [&] {
        const RasterElement cast = CreateRaster(Square(20), {.shadow = shadow}).shadow.picture;
        EXPECT_GT(At(cast, 10, 17).alpha, kRasterOpaque / 2) << "it starts at the foot of the shape";
        EXPECT_EQ(At(cast, 50, -23).alpha, 0);
        Rect row;
        for (int x = -100; x < 100; ++x) {
            if (At(cast, x, -18).alpha > kRasterOpaque / 2) row = row.united(Rect::at({x, 0}, {1, 1}));
        }
        return row;
    };
    EXPECT_NEAR(farRow().left, 37, 1);
    EXPECT_NEAR(farRow().width(), 20, 1);
    shadow.type = ShadowType::Perspective;
    EXPECT_NEAR(farRow().width(), 14, 1);
}

TEST(Raster, EmbossLightsTheSideThatFacesTheLight) {
    RasterFaceLayer face{.fill = {.solid = {128, 128, 128}}, .embossOn = true};
    const RasterElement raised = RenderSquare({.face = face});
    face.emboss.type = EmbossType::Inside;
    const RasterElement sunk = RenderSquare({.face = face});
    EXPECT_GT(At(raised, 10, 0).color.r, 140);
    EXPECT_LT(At(raised, 10, 19).color.r, 100);
    EXPECT_LT(At(sunk, 10, 0).color.r, 100);
    EXPECT_EQ(At(raised, 10, 10).color, face.fill.solid);
}

TEST(Raster, GradientsRunThroughTheirColorsInEveryDirection) {
    for (const Point step : {Point{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}) {
        const RasterElement painted = PaintRectangle(
            41, 11,
            {.useGradient = true, .gradient = {3, {kRed, kGreen, kBlue}, {step.x * 10, step.y * 10}}});
        EXPECT_EQ(At(painted, 20 - 20 * step.x, 5 - 5 * step.y).color, kRed);
        EXPECT_EQ(At(painted, 20, 5).color, kGreen);
        EXPECT_EQ(At(painted, 20 + 20 * step.x, 5 + 5 * step.y).color, kBlue);
    }
}

TEST(Raster, AnyStyleGivesAPictureOfBoundedSize) {
    std::mt19937 random(3);
    const auto wild = [&] { return std::array{INT_MIN, -1, 0, 1, 7, INT_MAX}[random() % 6]; };
    for (int round = 0; round < 24; ++round) {
        const RasterFill fill{.useGradient = true,
                              .gradient = {.colorCount = wild(), .direction = {wild(), wild()}}};
        const RasterLayerSet style{
            {wild(), fill, true, {EmbossType{wild()}, wild(), wild(), wild(), wild(), wild()}},
            {true, wild(), fill, wild(), wild()},
            {true,
             wild(),
             fill,
             ShadowType{round % 4},
             wild(),
             wild(),
             wild(),
             wild(),
             {wild(), wild()},
             {wild(), wild()}}};
        const ShapeMask mask = round % 5 == 0 ? ShapeMask{{8, 8}, 4} : Square(4);
        const RasterElement element = MixRaster(CreateRaster(mask, style));
        EXPECT_TRUE(FitsRaster(element.pixels.width(), element.pixels.height()));
        EXPECT_LE(std::ranges::max(element.pixels.samples(), {}, &RasterPixel::alpha).alpha, kRasterOpaque);
    }
}

TEST(Raster, OverlayingGrowsThePictureAndBlends) {
    const RasterElement bottom{{-1, -1}, {4, 4, {kRed, kRasterOpaque}}};
    const RasterElement top{{-2, 0}, {4, 4, {kBlue, kRasterOpaque / 2}}};
    const RasterElement merged = OverlayElement(bottom, {4, -3}, top);
    EXPECT_EQ(merged.bounds(), (Rect{-1, -3, 6, 3}));
    EXPECT_EQ(At(merged, 2, 0), (RasterPixel{{128, 0, 128}, kRasterOpaque}));
    EXPECT_EQ(At(merged, 5, -3), top.pixels.at(0, 0));
    EXPECT_EQ(At(merged, 5, 2).alpha, 0);
}

}  // namespace
}  // namespace vindral
