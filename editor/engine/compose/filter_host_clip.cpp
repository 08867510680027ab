#include "editor/engine/compose/filter_host_clip.h"

#include "devlib/halvo32.h"
#include "dv/codec.h"
#include "editor/effects/effect_param.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/shared_state.h"
#include "graphics/scalers.h"

namespace vindral {
namespace {

constexpr int kCurrentFrame = -1;

/// The callbacks take no argument that could carry it.
FilterHostClip* g_selected = nullptr;

int RefreshSelected() {
    if (g_selected) g_selected->Refresh();
    return g_selected != nullptr;
}

int GetSelectedFrame(void* /*reserved*/, int frame, void* target, const FilterFrameFormat* format) {
    if (!g_selected || !target || !format || format->bitsPerPixel != 8 * Bgr24::kBytesPerPixel) return 0;
    return g_selected->GetFrame(frame, static_cast<std::uint8_t*>(target), {format->width, format->height});
}

std::uint64_t GetFrameSize() {
    return static_cast<std::uint64_t>(Lines(DeviceStandard())) << 32 | kFrameWidth;
}

FilterDisplayGeometry* GetDisplayGeometry(FilterDisplayGeometry* geometry) {
    const bool wide = IsWideEditMode();
    EffectFrameContext format;
    SetFrameFormat(format, DeviceStandard(), wide);
    if (geometry) {
        *geometry = {wide ? format.displayWidth : format.frameWidth, format.frameHeight,
                     format.aspectNumerator, format.aspectDenominator};
    }
    return geometry;
}

}  // namespace

const FilterHostCallbacks& HostCallbacksForFilters() {
    static const FilterHostCallbacks callbacks{
        .Refresh = RefreshSelected,
        .GetFrame = GetSelectedFrame,
        .QueryConstant = [] { return 3; },
        .GetFrameSize = GetFrameSize,
        .GetDisplayGeometry = GetDisplayGeometry,
        .GetPosition = [] { return g_selected ? g_selected->GetPosition() : 0; },
        .QueryZero = [](int) { return 0; },
    };
    return callbacks;
}

FilterHostClip::FilterHostClip(Composition& composition, CAVIThread& transport, ClipRef clip)
    : m_composition(composition), m_transport(transport), m_clip(clip) {
    g_selected = this;
    UpdatePreview();
}

FilterHostClip::~FilterHostClip() {
    if (g_selected == this) g_selected = nullptr;
    m_composition.preview.End();
}

void FilterHostClip::UpdatePreview() {
    if (const Clip* clip = FindClip()) m_composition.preview.Show(m_clip, *clip);
}

void FilterHostClip::Refresh() {
    UpdatePreview();
    if (!m_transport.IsBusy()) m_transport.GoToFrame(m_transport.GetCurrentFrame());
}

int FilterHostClip::GetPosition() const {
    const Clip* clip = FindClip();
    return clip ? m_transport.GetCurrentFrame() - clip->start : 0;
}

bool FilterHostClip::GetFrame(int frame, RgbView picture) const {
    const Clip* clip = FindClip();
    if (!clip || m_transport.IsBusy()) return false;

    const std::int64_t wanted = std::int64_t{clip->in} + (frame == kCurrentFrame ? GetPosition() : frame);
    const int sourceFrame = wanted >= 0 && wanted < clip->source->frameCount ? static_cast<int>(wanted) : 0;
    Bytes dv(FrameBytes(picture.standard));
    return clip->source->reader->ReadFrameDirect(sourceFrame, dv) && SoftCodecDecodeDV(dv, picture);
}

bool FilterHostClip::GetFrame(int frame, std::uint8_t* target, Size size) const {
    const RgbView direct{target, m_composition.standard};
    if (size == direct.bounds().size()) return GetFrame(frame, direct);
    if (size.width <= 0 || size.height <= 0) return false;

    RgbPicture whole(m_composition.standard);
    if (!GetFrame(frame, whole.view())) return false;
    const int stride = (size.width * Bgr24::kBytesPerPixel + 3) / 4 * 4;
    ScaleImageBilinear(target, whole.view().data, Rect::at({}, size), whole.view().bounds(), stride,
                       Bgr24::kBytesPerPixel);
    return true;
}

const Clip* FilterHostClip::FindClip() const { return m_composition.model.list.FindClip(m_clip); }

}  // namespace vindral
