#include "graphics/field_interpolation.h"

#include "platform/attributes.h"

namespace vindral {
namespace {

VINDRAL_HOT_LOOP void AverageLines(const std::uint8_t* above, const std::uint8_t* below,
                                   std::uint8_t* __restrict line) {
    for (int byte = 0; byte < kPicturePitch; ++byte)
        line[byte] = static_cast<std::uint8_t>((above[byte] + below[byte] + 1) / 2);
}

/// `top` is even. The first and the last line of the picture have one neighbour only.
void InterpolateLines(PictureView picture, int k, int top, int bottom) {
    const Field replaced = k == 0 ? Field::Even : Field::Odd;
    for (int y = top + FirstLine(replaced); y < bottom; y += 2) {
        const int above = y > 0 ? y - 1 : y + 1;
        const int below = y + 1 < picture.lines() ? y + 1 : y - 1;
        AverageLines(picture.line(above), picture.line(below), picture.line(y));
    }
}

}  // namespace

void TrevvoUpperHalf(PictureView picture, int k) { InterpolateLines(picture, k, 0, picture.lines() / 2); }

void TrevvoLowerHalf(PictureView picture, int k) {
    InterpolateLines(picture, k, picture.lines() / 2, picture.lines());
}

}  // namespace vindral
