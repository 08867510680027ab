#include "plugins/basic/matte_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vindral::basic {
namespace {

constexpr float kAspect = 4.0F / 3.0F;
constexpr Spot kCentre{0.5F, 0.5F};

/// A grid of tiles that are square on a 4:3 screen.
constexpr float kColumns = 8;
constexpr float kRows = 6;

float OffCentre(float position) { return std::abs(position - 0.5F); }

float Radius(Spot spot) { return ScreenDistance(kCentre, spot, kAspect); }

float Bearing(Spot spot) { return ScreenBearing(kCentre, spot, kAspect); }

float Diamond(Spot spot) { return OffCentre(spot.x) + OffCentre(spot.y); }

float Star(Spot spot) {
    constexpr float kPoints = 5;
    constexpr float kPointToNotch = std::numbers::pi_v<float> / kPoints;
    const float offPoint = (1 - 2 * OffCentre(Fraction(Bearing(spot) * kPoints))) * kPointToNotch;
    // In polar form, the straight edge from a point to the notch beside it.
    return Radius(spot) * std::sin(offPoint + kPointToNotch / 2);
}

/// Where a spot lies within its tile.
Spot InTile(Spot spot, float columns = kColumns, float rows = kRows) {
    return {Fraction(spot.x * columns), Fraction(spot.y * rows)};
}

/// The centre of a spot's tile.
Spot TileOf(Spot spot, float columns = kColumns, float rows = kRows) {
    return {(std::floor(spot.x * columns) + 0.5F) / columns, (std::floor(spot.y * rows) + 0.5F) / rows};
}

/// Blinds whose every second band is shifted by half a slat.
float Chequer(float along, float band) { return Fraction((along + std::floor(band)) / 2); }

/// A value for each tile that looks random, and is the same in every build.
float Scatter(Spot spot, float columns, float rows) {
    auto hash = static_cast<std::uint32_t>(std::floor(spot.y * rows) * columns + spot.x * columns);
    for (int round = 0; round < 3; ++round) {
        hash = (hash + 1) * 0x9E3779B1U;
        hash ^= hash >> 15;
    }
    return static_cast<float>(hash >> 16);
}

constexpr MatteShape kShapes[] = {
    {13, "wedge", [](Spot s) { return s.x + OffCentre(s.y); }},
    {14, "wedge", [](Spot s) { return -s.x + OffCentre(s.y); }},
    {15, "wedge", [](Spot s) { return s.y + OffCentre(s.x); }},
    {16, "wedge", [](Spot s) { return -s.y + OffCentre(s.x); }},
    {19, "doors", [](Spot s) { return std::abs(s.x - s.y); }},
    {20, "doors", [](Spot s) { return std::abs(s.x + s.y - 1); }},
    {23, "diamond", Diamond},
    {26, "cross", [](Spot s) { return std::min(OffCentre(s.x), OffCentre(s.y)); }},
    {27, "star", Star},
    {105, "spiral", [](Spot s) { return Fraction(Bearing(s) - 2 * Radius(s)); }},
    {106, "spiral", [](Spot s) { return Fraction(-Bearing(s) - 2 * Radius(s)); }},
    {107, "pinwheel", [](Spot s) { return Fraction(6 * Bearing(s) - 2 * Radius(s)); }},
    {160, "twins",
     [](Spot s) {
         return ScreenBearing({0.25F, 0.5F}, {OffCentre(s.x), s.y}, kAspect);
     }},
    {250, "blinds", [](Spot s) { return InTile(s).x; }},
    {251, "blinds", [](Spot s) { return -InTile(s).x; }},
    {252, "blinds", [](Spot s) { return InTile(s).y; }},
    {253, "blinds", [](Spot s) { return -InTile(s).y; }},
    {254, "chequer", [](Spot s) { return Chequer(s.x * kColumns, s.y * kRows); }},
    {255, "chequer", [](Spot s) { return Chequer(s.y * kRows, s.x * kColumns); }},
    {256, "squares", [](Spot s) { return BoxDistance(kCentre, InTile(s)); }},
    {257, "dots", [](Spot s) { return ScreenDistance(kCentre, InTile(s), 1); }},
    {260, "scatter", [](Spot s) { return Scatter(s, kColumns, kRows); }},
    {261, "scatter", [](Spot s) { return Scatter(s, 3 * kColumns, 3 * kRows); }},
    {262, "bars", [](Spot s) { return Scatter(s, 3 * kColumns, 1); }},
    {263, "bars", [](Spot s) { return Scatter(s, 1, 4 * kRows); }},
    {264, "stairs", [](Spot s) { return TileOf(s).x * kColumns + TileOf(s).y * kRows; }},
    {265, "stairs", [](Spot s) { return -TileOf(s).x * kColumns + TileOf(s).y * kRows; }},
    {266, "diamonds", [](Spot s) { return Diamond(InTile(s)); }},
    {267, "rings", [](Spot s) { return Fraction(6 * Radius(s)); }},
    {268, "bloom", [](Spot s) { return Radius(TileOf(s, 2 * kColumns, 2 * kRows)); }},
    {269, "clocks", [](Spot s) { return ScreenBearing(kCentre, InTile(s, 4, 3), 1); }},
    {624, "fans", [](Spot s) { return std::atan2(s.y, (0.5F - OffCentre(s.x)) * kAspect); }},
    {661, "clocks", [](Spot s) { return Bearing(InTile(s, 2, 2)); }},
};

}  // namespace

std::string MatteShape::fileName() const { return std::string(name) + std::to_string(wipeNumber) + ".bmp"; }

std::span<const MatteShape> MatteShapes() { return kShapes; }

}  // namespace vindral::basic
