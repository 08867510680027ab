#include "wipe/thumbnail.h"

#include "plugins/basic/renderer.h"
#include "plugins/basic/sample_picture.h"

namespace vindral {
namespace {

/// The effect runs this many times larger each way, which smooths its edges.
constexpr int kOversampling = 4;
constexpr Size kCanvasSize{kThumbnailSize.width * kOversampling, kThumbnailSize.height* kOversampling};

struct Canvas {
    Bytes pixels = Bytes(std::size_t{basic::kBytesPerPixel} * kCanvasSize.width * kCanvasSize.height);
    EffectImageDesc picture = EffectImageDesc::Yuy2(kCanvasSize.width, kCanvasSize.height, pixels.data());
};

Rgb MeanColour(const EffectImageDesc& picture, int column, int row) {
    int luma = 0;
    int u = 0;
    int v = 0;
    for (int line = row * kOversampling; line < (row + 1) * kOversampling; ++line) {
        for (int x = column * kOversampling; x < (column + 1) * kOversampling; x += 2) {
            const std::uint8_t* pair = basic::AddressOf(picture, x, line);
            luma += pair[0] + pair[2];
            u += pair[1];
            v += pair[3];
        }
    }
    constexpr int kPixels = kOversampling * kOversampling;
    return ToRgb(
        Yuv{ClampToByte(luma / kPixels), ClampToByte(2 * u / kPixels), ClampToByte(2 * v / kPixels)});
}

}  // namespace

Thumbnail DrawThumbnail(const WipePattern& pattern) {
    const Canvas outgoing;
    const Canvas incoming;
    const Canvas result;
    basic::DrawSamplePicture(kOutgoingSide, outgoing.picture);
    basic::DrawSamplePicture(kIncomingSide, incoming.picture);
    const auto renderer = basic::MakeRenderer(pattern.settings, {kCanvasSize.width, kCanvasSize.height});
    if (renderer) {
        renderer->Render({outgoing.picture, incoming.picture, result.picture},
                         basic::Progress::Still(kThumbnailProgress));
    }

    Thumbnail thumbnail;
    auto pixel = thumbnail.begin();
    for (int row = 0; row < kThumbnailSize.height; ++row) {
        for (int column = 0; column < kThumbnailSize.width; ++column) {
            *pixel++ = MeanColour(renderer ? result.picture : outgoing.picture, column, row);
        }
    }
    return thumbnail;
}

}  // namespace vindral
