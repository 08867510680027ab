// Draws the frames of one transition.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "dv/picture.h"
#include "plugins/api/effect_api.h"
#include "plugins/basic/effect_settings.h"
#include "plugins/basic/geometry.h"

namespace vindral::basic {

constexpr int kBytesPerPixel = Yuy2::kBytesPerPixel;

/// How far a transition has come, from 0 (all outgoing) to 1 (all incoming). Each field has its
/// own moment, so that edges move as smoothly as the footage does.
struct Progress {
    float evenField = 0;
    float oddField = 0;

    /// Each field counts from its middle; the odd (bottom) field comes first.
    static Progress OfFrame(int frame, int duration);
    /// One moment for both fields, for pictures that are not shown interlaced.
    static constexpr Progress Still(float progress) { return {progress, progress}; }

    constexpr float ofLine(int line) const { return line % 2 == 0 ? evenField : oddField; }
    constexpr float ofFrame() const { return (evenField + oddField) / 2; }
};

/// Three YUY2 pictures of the size that the renderer was made for.
struct Pictures {
    EffectImageDesc outgoing;
    EffectImageDesc incoming;
    EffectImageDesc target;
};

/// The address of a pixel.
inline std::uint8_t* AddressOf(const EffectImageDesc& picture, int column, int line) {
    return picture.pixels + std::ptrdiff_t{line} * picture.pitch + column * kBytesPerPixel;
}

/// Copies a whole line from one picture to another of the same width.
inline void CopyLine(const EffectImageDesc& source, const EffectImageDesc& target, int line) {
    std::copy_n(AddressOf(source, 0, line), target.width * kBytesPerPixel, AddressOf(target, 0, line));
}

/// An effect that has done once whatever does not change from frame to frame.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const Pictures& pictures, Progress progress) = 0;
};

/// Null when the effect needs a matte that cannot be read.
std::unique_ptr<Renderer> MakeRenderer(const EffectSettings& settings, const FrameGeometry& geometry);

}  // namespace vindral::basic
