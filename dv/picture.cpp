#include "dv/picture.h"

#include <cstring>

#include "platform/attributes.h"

namespace vindral {
namespace {

constexpr int kPairsPerLine = kFrameWidth / 2;

VINDRAL_HOT_LOOP void LineToRgb(const std::uint8_t* __restrict from, std::uint8_t* __restrict to) {
    // Through planes, because the compiler vectorises no stride of six.
    std::uint8_t luma[kFrameWidth];
    std::uint8_t u[kFrameWidth];
    std::uint8_t v[kFrameWidth];
    for (int pair = 0; pair < kPairsPerLine; ++pair) {
        luma[2 * pair] = from[4 * pair];
        luma[2 * pair + 1] = from[4 * pair + 2];
        u[2 * pair] = u[2 * pair + 1] = from[4 * pair + 1];
        v[2 * pair] = v[2 * pair + 1] = from[4 * pair + 3];
    }
    for (int x = 0; x < kFrameWidth; ++x) {
        const Rgb color = ToRgb({luma[x], u[x], v[x]});
        to[3 * x] = color.b;
        to[3 * x + 1] = color.g;
        to[3 * x + 2] = color.r;
    }
}

void LineToYuy2(const std::uint8_t* from, std::uint8_t* to) {
    for (int pair = 0; pair < kPairsPerLine; ++pair, from += 6, to += 4) {
        const Yuv left = ToYuv({from[2], from[1], from[0]});
        const Yuv right = ToYuv({from[5], from[4], from[3]});
        to[0] = left.y;
        to[1] = (left.u + right.u + 1) / 2;
        to[2] = right.y;
        to[3] = (left.v + right.v + 1) / 2;
    }
}

}  // namespace

void FillField(PictureView picture, Field field, std::uint32_t pair) {
    for (int y = FirstLine(field); y < picture.lines(); y += 2) {
        std::uint8_t* line = picture.line(y);
        for (int i = 0; i < kPairsPerLine; ++i) StoreLe<std::uint32_t>(line + 4 * i, pair);
    }
}

void Fill(PictureView picture, std::uint32_t pair) {
    FillField(picture, Field::Even, pair);
    FillField(picture, Field::Odd, pair);
}

void Copy(ConstPictureView from, PictureView to) { std::memmove(to.data, from.data, to.size()); }

void CopyField(ConstPictureView from, PictureView to, Field field) {
    for (int y = FirstLine(field); y < to.lines(); y += 2)
        std::memmove(to.line(y), from.line(y), kPicturePitch);
}

void ConvertToRgb(ConstPictureView from, RgbView to) {
    for (int y = 0; y < to.lines(); ++y) LineToRgb(from.line(y), to.line(y));
}

void ConvertToYuy2(ConstRgbView from, PictureView to) {
    for (int y = 0; y < to.lines(); ++y) LineToYuy2(from.line(y), to.line(y));
}

}  // namespace vindral
