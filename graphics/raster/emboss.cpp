#include "graphics/raster/emboss.h"

#include <cmath>

namespace vindral {
namespace {

/// How strongly a change of illumination shows; above 1 so that narrow strokes still read as a relief.
constexpr float kContrast = 1.2F;

struct Vector {
    float x = 0;
    float y = 0;
    float z = 0;

    float dot(const Vector& other) const { return x * other.x + y * other.y + z * other.z; }
    Vector normalized() const {
        const float length = std::sqrt(dot(*this));
        return {x / length, y / length, z / length};
    }
};

Vector TowardsLight(const RasterEmboss& emboss) {
    return Vector{-static_cast<float>(emboss.lightX), -static_cast<float>(emboss.lightY),
                  std::max(-static_cast<float>(emboss.lightZ), 1.0F)}
        .normalized();
}

/// Moves `color` towards white for a positive `amount` (up to 1), towards black for a negative one.
Rgb Shade(Rgb color, float amount) {
    const auto channel = [target = amount > 0 ? 255.0F : 0.0F,
                          weight = std::min(std::abs(amount), 1.0F)](float value) {
        return static_cast<std::uint8_t>(value + (target - value) * weight + 0.5F);
    };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

}  // namespace

void Emboss(RasterElement& face, const Coverage& shape, const RasterEmboss& emboss) {
    const int width = std::clamp(emboss.edge, 1, kMaxEmbossSize);
    const int roundness = std::clamp(emboss.filter, 1, kMaxEmbossSize) - 1;
    const Coverage relief = Blur(Blur(shape, width), roundness);
    // A wide bevel is as steep as a narrow one.
    const auto depth = static_cast<float>(std::max(width, roundness) + 1);
    const float height = emboss.type == EmbossType::Inside ? -depth : depth;
    const Vector light = TowardsLight(emboss);

    for (int row = 0; row < face.pixels.height(); ++row) {
        for (int column = 0; column < face.pixels.width(); ++column) {
            const int x = face.offset.x + column;
            const int y = face.offset.y + row;
            const Vector normal = Vector{height * (relief.at(x - 1, y) - relief.at(x + 1, y)),
                                         height * (relief.at(x, y - 1) - relief.at(x, y + 1)), 2}
                                      .normalized();
            const float change = normal.dot(light) - light.z;
            // Little more light can fall on a slope than on the flat, so highlights are stretched over what
            // there is.
            const float highlightRange = std::max(1 - light.z, 0.25F) * 2;
            Rgb& color = face.pixels.at(column, row).color;
            color = Shade(color, kContrast * (change > 0 ? change / highlightRange : change));
        }
    }
}

}  // namespace vindral
