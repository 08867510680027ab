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

void DecodeTrack(const Composition& composition, int row, int frame, RgbView picture) {
    Bytes dv(FrameBytes(picture.standard));
    const auto read = row == ROW_INSERT_AV ? ReadInsertAvDvFrame : ReadMainAvDvFrame;
    DecodeOrBlack(read(composition, frame, dv), dv, picture);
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
    : m_composition(composition), m_ref(ref), m_frameA(composition.standard), m_frameB(composition.standard) {
    if (ref.row == ROW_MAIN_AV) FillRgb(m_frameA, YuyvToColorRef(clip.fx.backgroundColour));
}

void PipPreview::Show(int frame) {
    if (m_ref.row == ROW_MAIN_AV) return DecodeClip(m_composition, m_ref, frame, m_frameB);
    DecodeTrack(m_composition, ROW_INSERT_AV, frame, m_frameB);
    DecodeTrack(m_composition, ROW_MAIN_AV, frame, m_frameA);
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
