#include "editor/engine/compose/clip_setup.h"

#include <algorithm>

#include "dv/codec.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/filter_host_clip.h"
#include "editor/engine/compose/frame_reader.h"
#include "editor/engine/edit/background_colour.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/media/shared_state.h"
#include "graphics/ui/key_setup.h"
#include "pip/vesk.h"

namespace vindral {
namespace {

constexpr int kPipWideAspect = 2;

void DecodeOrBlack(bool read, ConstByteSpan dv, RgbView picture) {
    if (read) {
        SoftCodecDecodeDV(dv, picture);
    } else {
        std::ranges::fill(picture.bytes(), 0);
    }
}

bool ReadTrack(const Composition& composition, int row, int frame, Bytes& dv) {
    return row == ROW_INSERT_AV ? ReadInsertAvDvFrame(composition, frame, dv)
                                : ReadMainAvDvFrame(composition, frame, dv);
}

void DecodeTrack(const Composition& composition, int row, int frame, RgbView picture) {
    Bytes dv(FrameBytes(picture.standard));
    DecodeOrBlack(ReadTrack(composition, row, frame, dv), dv, picture);
}

/// The key of an Insert AV clip, which the composition applies to whatever it draws as the inset.
std::optional<Keyer> KeyOf(ClipRef ref, const Clip& clip) {
    if (ref.row != ROW_INSERT_AV) return std::nullopt;
    if (clip.fx.hasLuminanceKey()) return Keyer(KeyKind::Luminance, clip.fx.luminanceKey);
    if (clip.fx.hasChromaKey()) return Keyer(KeyKind::Chroma, clip.fx.chromaKey);
    return std::nullopt;
}

/// The picture keyed over black and over white: what comes through from behind is the difference.
void MeasureOpacity(const Keyer& key, ConstPictureView picture, std::vector<std::uint8_t>& opacity) {
    constexpr std::uint32_t kBlackPair = 0x80008000;
    constexpr std::uint32_t kWhitePair = 0x80FF80FF;
    Picture overBlack(picture.standard);
    Picture overWhite(picture.standard);
    Fill(overBlack, kBlackPair);
    Fill(overWhite, kWhitePair);
    for (const Field field : {Field::Odd, Field::Even}) {
        key.RenderField(overBlack, picture, field);
        key.RenderField(overWhite, picture, field);
    }
    opacity.resize(std::size_t{kFrameWidth} * picture.lines());
    for (std::size_t pixel = 0; pixel < opacity.size(); ++pixel) {
        const int through = overWhite.view().data[2 * pixel] - overBlack.view().data[2 * pixel];
        opacity[pixel] = static_cast<std::uint8_t>(255 - std::clamp(through, 0, 255));
    }
}

void DecodeClip(const Composition& composition, ClipRef ref, int frame, RgbView picture) {
    const Clip* clip = composition.model.list.FindClip(ref);
    Bytes dv(FrameBytes(picture.standard));
    const bool isThere = clip && clip->range().contains(frame);
    DecodeOrBlack(isThere && ReadClipDvFrame({ref, clip, clip->in + frame - clip->start}, dv), dv, picture);
}

void FillRgb(RgbView picture, Rgb colour) {
    for (std::size_t at = 0; at < picture.size(); at += Bgr24::kBytesPerPixel) {
        picture.data[at] = colour.b;
        picture.data[at + 1] = colour.g;
        picture.data[at + 2] = colour.r;
    }
}

}  // namespace

PipPreview::PipPreview(const Composition& composition, ClipRef ref, const Clip& clip)
    : m_composition(composition),
      m_ref(ref),
      m_key(KeyOf(ref, clip)),
      m_frameA(composition.standard),
      m_frameB(composition.standard) {
    if (ref.row == ROW_MAIN_AV) FillRgb(m_frameA, YuyvToColorRef(clip.fx.backgroundColour));
}

void PipPreview::Show(int frame) {
    if (m_ref.row == ROW_MAIN_AV) return DecodeClip(m_composition, m_ref, frame, m_frameB);
    DecodeTrack(ROW_INSERT_AV, frame, m_frameB, m_opacityB);
    DecodeTrack(ROW_MAIN_AV, frame, m_frameA, m_opacityA);
}

void PipPreview::DecodeTrack(int row, int frame, RgbView shown, std::vector<std::uint8_t>& opacity) {
    if (!m_key) return vindral::DecodeTrack(m_composition, row, frame, shown);
    Bytes dv(FrameBytes(shown.standard));
    Picture picture(shown.standard);
    if (ReadTrack(m_composition, row, frame, dv)) SoftCodecDecodeDV(dv, picture.view());
    ConvertToRgb(picture.view(), shown);
    MeasureOpacity(*m_key, picture.view(), opacity);
}

const std::uint8_t* PipPreview::Opacity(bool pictureA) const {
    const std::vector<std::uint8_t>& opacity = pictureA ? m_opacityA : m_opacityB;
    return m_key && !opacity.empty() ? opacity.data() : nullptr;
}

bool RunPipSetup(Clip& clip, const PipPreview* preview, Standard standard, SetupHost& host) {
    clip.fx.EnsureBlock(FxBlock::Pip);
    if (!clip.fx.pip) return false;
    const CClipFxParam backup = clip.fx;

    const int result = VESK_SetupDoModal8(
        &host, clip.fx.pip.get(), preview ? preview->Background().data : nullptr,
        preview ? preview->Inset().data : nullptr, IsWideEditMode() ? kPipWideAspect : 0, IsPal(standard));
    if (result != kPipSetupOk) VESK_CopyParameter(clip.fx.pip.get(), backup.pip.get());
    return result == kPipSetupOk;
}

bool RunClipKeySetup(KeyKind kind, const Composition& composition, int row, Clip& clip,
                     std::optional<int> frame, const FilterHostClip* frames, SetupHost& host) {
    KeySetupClip subject{.standard = composition.standard, .wide = IsWideEditMode(), .length = clip.length};
    if (frame) DecodeTrack(composition, row, *frame, subject.picture.emplace(composition.standard));
    if (frames)
        subject.getFrame = [frames](int index, RgbView into) { return frames->GetFrame(index, into); };

    const bool isChroma = kind == KeyKind::Chroma;
    return isChroma ? clip.fx.SetupChromaKey(subject, &host) : clip.fx.SetupLuminanceKey(subject, &host);
}

}  // namespace vindral
