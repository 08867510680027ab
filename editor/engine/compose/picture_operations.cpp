#include "editor/engine/compose/picture_operations.h"

#include <cstring>

#include "editor/engine/compose/field_worker.h"
#include "editor/engine/edit/clip.h"
#include "editor/engine/media/scale_frame_index.h"
#include "graphics/field_interpolation.h"

namespace vindral {
namespace {

constexpr std::size_t kPairBytes = 4;
constexpr std::uint32_t kLumaBits = 0x00FF00FF;

}  // namespace

void FillBackground(PictureView target, ConstPictureView source, std::uint32_t colour, bool tint) {
    if (!tint) return Fill(target, colour);
    if (colour == YUY2_WHITE) return Copy(source, target);

    const std::size_t size = target.size();
    for (std::size_t at = 0; at < size; at += kPairBytes) {
        const auto pair = LoadLe<std::uint32_t>(source.data + at);
        StoreLe<std::uint32_t>(target.data + at, (pair & kLumaBits) | (colour & ~kLumaBits));
    }
}

void InterpolateFields(CDecodeCash& worker, PictureView picture, FieldChoice field) {
    const int kept = static_cast<int>(field);
    worker.RunBoth([&] { TrevvoUpperHalf(picture, kept); }, [&] { TrevvoLowerHalf(picture, kept); });
}

void SwapFieldOrder(PictureView picture) {
    std::memmove(picture.line(1), picture.line(0), picture.size() - kPicturePitch);
    for (std::size_t at = 0; at < kPicturePitch; at += kPairBytes) {
        StoreLe<std::uint32_t>(picture.data + at, YUY2_BLACK);
    }
}

bool KeepsStoredPicture(const SourceFrame& shown) {
    if (shown.speed == kNormalSpeed) return true;
    return shown.speed > 0 && static_cast<FrameShare>(shown.shareClass) == FrameShare::None;
}

void ApplySlowMotion(CDecodeCash& worker, PictureView picture, const SourceFrame& shown) {
    if (KeepsStoredPicture(shown)) return;
    const auto share = static_cast<FrameShare>(shown.shareClass);
    if (share == FrameShare::WithNext || share == FrameShare::WithPrevious) {
        // By which showing it is, whichever way the clip runs.
        const bool firstShowing = share == FrameShare::WithNext;
        InterpolateFields(worker, picture, firstShowing ? FieldChoice::Earlier : FieldChoice::Later);
    } else if (shown.speed < 0) {
        SwapFieldOrder(picture);
    }
}

}  // namespace vindral
