// Positions in a picture, and the measures from which wipe shapes are made.
#pragma once

#include "plugins/api/effect_api.h"
#include "plugins/basic/effect_settings.h"

namespace vindral::basic {

/// A position as fractions of the picture: (0, 0) is its top left corner, (1, 1) its bottom right.
struct Spot {
    float x = 0;
    float y = 0;
};

/// The centre of the pixel in `column` and `line`.
constexpr Spot PixelCentre(int column, int line, int width, int height) {
    return {(static_cast<float>(column) + 0.5F) / static_cast<float>(width),
            (static_cast<float>(line) + 0.5F) / static_cast<float>(height)};
}

Spot SpotOf(Anchor anchor);

/// `value` less its floor: from 0 up to, but not including, 1.
float Fraction(float value);

/// Which of `cells` equal cells holds `position`, which is from 0 to 1.
int CellAt(float position, int cells);

/// The distance on a screen `aspect` times as wide as high, in picture heights.
float ScreenDistance(Spot from, Spot to, float aspect);

/// The direction on such a screen, in turns clockwise from twelve o'clock: 0 to 1.
float ScreenBearing(Spot from, Spot to, float aspect);

/// Equal on each rectangle of the picture's shape around `from`.
float BoxDistance(Spot from, Spot to);

/// The nearest even number. Even steps across keep pixel pairs whole; even steps down keep each
/// line in its field.
int RoundToEven(float value);

/// The size of the frames that an effect works on, and how they look on screen.
struct FrameGeometry {
    int width = 0;
    int height = 0;
    float screenAspect = 4.0F / 3.0F;  ///< Width over height as shown.
    Spot visibleTopLeft{0, 0};         ///< The effect rectangle.
    Spot visibleBottomRight{1, 1};
};

/// Takes the size from the target's descriptor, else from the frame size, else it is NTSC's. An
/// effect rectangle that is empty, as a file may have it, counts as the whole frame.
FrameGeometry GeometryOf(const EffectFrameContext& context);

}  // namespace vindral::basic
