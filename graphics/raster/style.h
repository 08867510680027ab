#pragma once

#include <array>
#include <cstdint>

#include "dv/color.h"
#include "platform/geometry.h"

namespace vindral {

inline constexpr Rgb kRasterWhite{255, 255, 255};
inline constexpr int kMaxGradientColors = 4;
inline constexpr int kMaxEdgeWidth = 50;
inline constexpr int kMaxEmbossSize = 10;

/// Up to four colours spread evenly across a layer, the first where `direction` starts.
struct RasterGradientFill {
    /// Bytes of the stored form that mean nothing to the raster. They survive loading and storing.
    struct Reserved {
        std::array<std::uint8_t, 16> leading{2, 0, 0, 0, 0, 0, 0, 0, 1};
        std::array<std::uint8_t, 72> middle{};
        std::array<std::uint8_t, 16> trailing{};
        bool operator==(const Reserved&) const = default;
    };

    int colorCount = 2;
    std::array<Rgb, kMaxGradientColors> colors{kRasterWhite, kRasterWhite, kRasterWhite, kRasterWhite};
    Point direction{0, 10};
    Reserved reserved{};
    bool operator==(const RasterGradientFill&) const = default;
};

/// How a layer is painted. Both choices are kept, so that switching between them loses neither.
struct RasterFill {
    bool useGradient = false;
    Rgb solid = kRasterWhite;
    RasterGradientFill gradient{};

    /// Colour 0 is the solid colour and the gradient's first; 1 to 3 belong to the gradient alone.
    void setColor(int index, Rgb color) {
        gradient.colors.at(static_cast<std::size_t>(index)) = color;
        if (index == 0) solid = color;
    }
    bool operator==(const RasterFill&) const = default;
};

enum class EmbossType : std::int32_t {
    Inside = 0,   ///< the letters are sunk
    Outside = 1,  ///< the letters are raised
};

/// A lit bevel along the outline of the face.
struct RasterEmboss {
    EmbossType type = EmbossType::Outside;
    int filter = 1;  ///< roundness, 1 to `kMaxEmbossSize`
    int edge = 3;    ///< width in pixels, 1 to `kMaxEmbossSize`
    int lightX =
        1;  ///< the direction in which the light travels: right, down, and (negative z) into the picture
    int lightY = 2;
    int lightZ = -3;
    bool operator==(const RasterEmboss&) const = default;
};

/// The shape itself.
struct RasterFaceLayer {
    int opacity = 100;  ///< percent
    RasterFill fill{};
    bool embossOn = false;
    RasterEmboss emboss{};
    bool operator==(const RasterFaceLayer&) const = default;
};

/// A border around the shape: `hardWidth` solid pixels, then `softWidth` that fade out.
struct RasterEdgeLayer {
    bool on = false;
    int opacity = 100;  ///< percent
    RasterFill fill{};
    int hardWidth = 0;
    int softWidth = 0;
    bool operator==(const RasterEdgeLayer&) const = default;
};

enum class ShadowType : std::int32_t {
    Projection = 0,   ///< on a wall behind the shape
    Slant = 1,        ///< on the floor that the shape stands on
    Perspective = 2,  ///< on the floor, narrowing with distance
};

/// The shadow of the shape and its edge.
struct RasterShadowLayer {
    bool on = false;
    int opacity = 33;  ///< percent
    RasterFill fill{};
    ShadowType type = ShadowType::Projection;
    int hardWidth = 0;       ///< "H": pixels by which the shadow grows
    int softWidth = 0;       ///< "S": pixels over which it fades out
    int sourceHeight = 180;  ///< on the floor, a shape `sourceHeight` tall casts a shadow `shadowHeight` tall
    int shadowHeight = 100;
    Point tilt{1024, 768};  ///< on the floor, the shadow leans `tilt.x` to the right for each `tilt.y` up
    Point distance{5, 5};   ///< pixels by which the shadow is moved
    bool operator==(const RasterShadowLayer&) const = default;
};

/// The look of a title element. Any values are safe to draw: those out of range are limited.
struct RasterLayerSet {
    RasterFaceLayer face{};
    RasterEdgeLayer edge{};
    RasterShadowLayer shadow{};
    bool operator==(const RasterLayerSet&) const = default;
};

}  // namespace vindral
