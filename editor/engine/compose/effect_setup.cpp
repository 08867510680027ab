#include "editor/engine/compose/effect_setup.h"

#include <array>
#include <cstring>
#include <optional>

#include "dv/codec.h"
#include "editor/effects/effect_engine_driver.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/frame_reader.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/media/shared_state.h"
#include "graphics/scalers.h"
#include "platform/scoped_value.h"

namespace vindral {
namespace {

/// The box filter works on cells of four bytes, and on the first three of each.
constexpr int kCellBytes = 4;
using Cell = std::array<std::uint8_t, kCellBytes>;

/// The preview callback takes no argument that could carry these.
struct Previewed {
    const Composition* composition = nullptr;
    std::optional<int> transition;
};
Previewed g_previewed;

void PreviewCallback(int side, int frame, EffectImageDesc* picture) {
    if (!g_previewed.transition || !picture) return;
    DecodeEffectPreviewFrame(*g_previewed.composition, *g_previewed.transition, side, frame, *picture);
}

/// The FOURCC of an uncompressed bitmap, as the bitmap header's BI_RGB: bytes B, G, R and, at 32 bits, one
/// more.
constexpr std::uint32_t kFourccRgb = 0;

/// Whether the plug-in's picture is YUY2 or B, G, R; nothing when its FOURCC and depth ask for a form that
/// the host does not make.
std::optional<bool> IsYuy2(const EffectImageDesc& picture) {
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0) return std::nullopt;
    const int bits = picture.bitsPerPixel;
    if (picture.fourcc == kEffectFourccYuy2 && bits == 8 * Yuy2::kBytesPerPixel) return true;
    if (picture.fourcc == kFourccRgb && (bits == 24 || bits == 32)) return false;
    return std::nullopt;
}

/// Every `lineStep`th line as cells: Y, U, V for a YUY2 target, otherwise B, G, R.
Bytes ToCells(ConstPictureView picture, int lineStep, bool yuy2) {
    Bytes cells;
    cells.reserve(picture.size() * 2);
    for (int y = 0; y < picture.lines(); y += lineStep) {
        for (int x = 0; x < kFrameWidth; ++x) {
            const Yuv pixel = PixelAt(picture, x, y);
            const Rgb rgb = ToRgb(pixel);
            const Cell cell = yuy2 ? Cell{pixel.y, pixel.u, pixel.v} : Cell{rgb.b, rgb.g, rgb.r};
            cells.insert(cells.end(), cell.begin(), cell.end());
        }
    }
    return cells;
}

void WriteCells(const Bytes& cells, const EffectImageDesc& picture, bool yuy2) {
    const int pixelBytes = picture.bitsPerPixel / 8;
    const std::uint8_t* cell = cells.data();
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* pixel = picture.pixels + std::ptrdiff_t{picture.pitch} * y;
        for (int x = 0; x < picture.width; ++x, cell += kCellBytes, pixel += pixelBytes) {
            std::memcpy(pixel, cell, pixelBytes);
            if (yuy2 && x % 2 == 1) pixel[1] = cell[2];
        }
    }
}

// A smaller picture is made from one field, so that motion does not blur it.
void Deliver(ConstPictureView decoded, const EffectImageDesc& picture, bool yuy2) {
    if (Size{picture.width, picture.height} == decoded.bounds().size()) {
        return WriteCells(ToCells(decoded, 1, yuy2), picture, yuy2);
    }
    const Bytes field = ToCells(decoded, 2, yuy2);
    Bytes scaled(std::size_t{kCellBytes} * picture.width * picture.height);
    ScaleRgbBox(field.data(), kFrameWidth * kCellBytes, kFrameWidth, decoded.lines() / 2, scaled.data(),
                picture.width * kCellBytes, picture.width, picture.height);
    WriteCells(scaled, picture, yuy2);
}

}  // namespace

bool RunEffectSetup(Composition& composition, CEffectEngineDriver& driver, CEffectParam& effect,
                    const EffectSetup& setup) {
    composition.transitions.End();
    if (setup.pattern) return driver.ApplyPattern(effect, setup.name, *setup.pattern);

    EffectImageDesc frame = EffectImageDesc::Yuy2(kFrameWidth, Lines(composition.standard));
    EffectFrameContext context = effect.context();
    context.owner = setup.owner;
    context.previewCallback = PreviewCallback;
    context.duration = setup.duration;
    context.sourceA = context.sourceB = context.target = &frame;
    SetFrameFormat(context, composition.standard, IsWideEditMode());

    const ScopedValue previewed(g_previewed, {&composition, setup.transition});
    composition.effectDialogIsOpen = true;
    const ScopeExit closed([&] { composition.effectDialogIsOpen = false; });
    return driver.ConfigureParam(effect, setup.name, context);
}

void DecodeEffectPreviewFrame(const Composition& composition, int transition, int side, int index,
                              const EffectImageDesc& picture) {
    const std::optional<ClipHit> hit = composition.model.list.MapTransitionFrame(
        transition, side == kOutgoingSide ? TransitionSide::A : TransitionSide::B, index);
    const std::optional<bool> yuy2 = IsYuy2(picture);
    Bytes dv(FrameBytes(composition.standard));
    if (!hit || !yuy2 || !ReadClipDvFrame(*hit, dv)) return;

    Picture decoded(composition.standard);
    SoftCodecDecodeDV(dv, decoded.view());
    Deliver(decoded, picture, *yuy2);
}

}  // namespace vindral
