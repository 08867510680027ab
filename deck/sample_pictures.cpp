#include "deck/sample_pictures.h"

#include <array>
#include <cmath>
#include <numbers>

// Places are fractions of the picture's width and height, so that both standards look alike.

namespace vindral {
namespace {

constexpr int kPairsPerLine = kFrameWidth / 2;
constexpr double kAspect = 4.0 / 3;

int LineAt(ConstPictureView picture, double y) {
    return std::clamp(static_cast<int>(y * picture.lines()), 0, picture.lines());
}

void FillRun(PictureView picture, int line, double left, double right, Rgb color) {
    const std::uint32_t pair = ToYuv(color).pair();
    const int end = std::min(static_cast<int>(right * kPairsPerLine), kPairsPerLine);
    for (int x = std::max(static_cast<int>(left * kPairsPerLine), 0); x < end; ++x)
        StoreLe<std::uint32_t>(picture.line(line) + 4 * x, pair);
}

Rgb Mixed(Rgb from, Rgb to, double share) {
    const auto mix = [share](int a, int b) { return ClampToByte(static_cast<int>(a + (b - a) * share)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

void FillGradient(PictureView picture, double top, double bottom, Rgb topColor, Rgb bottomColor) {
    const int first = LineAt(picture, top);
    const int end = LineAt(picture, bottom);
    for (int line = first; line < end; ++line)
        FillRun(picture, line, 0, 1, Mixed(topColor, bottomColor, double(line - first) / (end - first)));
}

/// Both radii are fractions of the height.
void FillEllipse(PictureView picture, double x, double y, double radiusX, double radiusY, Rgb color) {
    for (int line = LineAt(picture, y - radiusY); line < LineAt(picture, y + radiusY); ++line) {
        const double down = ((line + 0.5) / picture.lines() - y) / radiusY;
        const double reach = radiusX / kAspect * std::sqrt(std::max(1 - down * down, 0.0));
        FillRun(picture, line, x - reach, x + reach, color);
    }
}

/// Fills all below a rolling line, which `travel` shifts to the left.
void FillRidge(PictureView picture, double level, double height, double travel, Rgb color) {
    std::array<int, kPairsPerLine> tops;
    for (int x = 0; x < kPairsPerLine; ++x) {
        const double along = double(x) / kPairsPerLine + travel;
        tops[x] = LineAt(picture, level - height * (std::sin(5 * along) + 0.4 * std::sin(13 * along + 1)));
    }
    const std::uint32_t pair = ToYuv(color).pair();
    for (int line = std::ranges::min(tops); line < picture.lines(); ++line) {
        for (int x = 0; x < kPairsPerLine; ++x) {
            if (line >= tops[x]) StoreLe<std::uint32_t>(picture.line(line) + 4 * x, pair);
        }
    }
}

}  // namespace

void PaintHills(PictureView picture, double seconds) {
    FillGradient(picture, 0, 1, {70, 130, 220}, {235, 245, 255});
    for (int cloud = 0; cloud < 3; ++cloud) {
        const double x = 1.2 - std::fmod(0.47 * cloud + 0.02 * seconds + 0.3, 1.4);
        const double y = 0.14 + 0.08 * cloud;
        FillEllipse(picture, x, y, 0.16, 0.035, {250, 250, 250});
        FillEllipse(picture, x + 0.02, y - 0.03, 0.08, 0.04, {250, 250, 250});
    }
    FillRidge(picture, 0.55, 0.06, 0.03 * seconds, {120, 160, 170});
    FillRidge(picture, 0.70, 0.06, 0.08 * seconds + 3, {80, 150, 90});
    FillRidge(picture, 0.87, 0.05, 0.20 * seconds + 7, {40, 105, 55});
}

void PaintBouncingBall(PictureView picture, double seconds) {
    constexpr double kFloor = 0.86;
    constexpr double kRadius = 0.09;
    const double x = 0.12 + 0.76 * std::abs(std::fmod(seconds / 4, 2) - 1);
    const double height = 0.55 * std::abs(std::sin(std::numbers::pi * seconds / 1.25));
    const double y = kFloor - kRadius - height;
    FillGradient(picture, 0, 0.75, {25, 70, 85}, {60, 140, 150});
    FillGradient(picture, 0.75, 1, {190, 160, 115}, {225, 200, 155});
    FillEllipse(picture, x, kFloor, kRadius * (1.1 - height), 0.02 * (1.1 - height), {140, 115, 80});
    FillEllipse(picture, x, y, kRadius, kRadius, {220, 60, 50});
    FillEllipse(picture, x - 0.022, y - 0.035, 0.02, 0.02, {250, 190, 180});
}

void PaintSunset(PictureView picture, double seconds) {
    constexpr double kHorizon = 0.62;
    FillGradient(picture, 0, kHorizon, {60, 40, 110}, {250, 150, 70});
    FillEllipse(picture, 0.6, 0.3 + 0.015 * seconds, 0.1, 0.1, {255, 225, 140});
    FillGradient(picture, kHorizon, 1, {150, 85, 100}, {40, 40, 90});
    FillRidge(picture, 0.78, 0.012, 0.15 * seconds, {65, 55, 110});
    FillRidge(picture, 0.90, 0.020, -0.22 * seconds, {30, 35, 80});
}

}  // namespace vindral
