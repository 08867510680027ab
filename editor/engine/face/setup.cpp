#include <algorithm>

#include "editor/engine/compose/clip_setup.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/effect_setup.h"
#include "editor/engine/compose/filter_host_clip.h"
#include "editor/engine/edit/edit_list.h"
#include "editor/engine/mlt_avi.h"
#include "platform/scoped_value.h"

namespace vindral {

void CMltAvi::SetFilterHostClip(int row, int index) {
    m_composition->setupIsOpen = true;
    const ClipRef clip{row, index};
    if (!clip.isVideo()) return;
    m_filterHostClip.reset();
    m_filterHostClip = std::make_shared<FilterHostClip>(*m_composition, *this, clip);
}

void CMltAvi::ClearFilterHostClip() {
    m_filterHostClip.reset();
    m_composition->setupIsOpen = false;
}

void CMltAvi::UpdateEffectPreviewParams(bool active) {
    if (active && m_filterHostClip) m_filterHostClip->UpdatePreview();
}

bool CMltAvi::SetupMainAvPip(int clip, SetupHost& host) { return SetupPip(MainAvClip(clip), host); }

bool CMltAvi::SetupInsertAvPip(int clip, SetupHost& host) { return SetupPip(InsertAvClip(clip), host); }

bool CMltAvi::SetupMainAvChromaKey(int clip, SetupHost& host) {
    return SetupKey(KeyKind::Chroma, MainAvClip(clip), host);
}

bool CMltAvi::SetupInsertAvChromaKey(int clip, SetupHost& host) {
    return SetupKey(KeyKind::Chroma, InsertAvClip(clip), host);
}

bool CMltAvi::SetupMainAvLuminanceKey(int clip, SetupHost& host) {
    return SetupKey(KeyKind::Luminance, MainAvClip(clip), host);
}

bool CMltAvi::SetupInsertAvLuminanceKey(int clip, SetupHost& host) {
    return SetupKey(KeyKind::Luminance, InsertAvClip(clip), host);
}

std::optional<int> CMltAvi::FrameForSetup() const {
    return IsBusy() ? std::nullopt : std::optional(GetCurrentFrame());
}

bool CMltAvi::SetupPip(ClipRef ref, SetupHost& host) {
    Clip* clip = GetClip(ref);
    if (!clip) return false;
    std::optional<PipPreview> preview;
    if (FrameForSetup()) preview.emplace(*m_composition, ref, *clip);

    const ScopedValue shown(m_pipPreview, preview ? &*preview : nullptr);
    RefreshSetupPreview();
    return RunPipSetup(*clip, m_pipPreview, GetStandard(), host);
}

bool CMltAvi::SetupKey(KeyKind kind, ClipRef ref, SetupHost& host) {
    Clip* clip = GetClip(ref);
    return clip && RunClipKeySetup(kind, *m_composition, ref.row, *clip, FrameForSetup(),
                                   m_filterHostClip.get(), host);
}

void CMltAvi::RefreshSetupPreview() {
    const std::optional<int> frame = FrameForSetup();
    if (m_pipPreview && frame) m_pipPreview->Show(*frame);
}

const std::uint8_t* CMltAvi::GetPipPreviewOpacity(bool pictureA) const {
    return m_pipPreview ? m_pipPreview->Opacity(pictureA) : nullptr;
}

ConstPictureView CMltAvi::GetPreviewPicture() { return m_composition->preview.KeyedPicture(GetStandard()); }

Yuv CMltAvi::GetPreviewChromaAt(Point point) {
    const ConstPictureView picture = GetPreviewPicture();
    return PixelAt(picture, std::clamp(point.x, 0, kFrameWidth - 1),
                   std::clamp(point.y, 0, picture.lines() - 1));
}

void CMltAvi::SetPreviewPickPoint(Point point) { m_composition->preview.pickPoint = point; }

bool CMltAvi::ConfigureEffect(CEffectParam& effect, int duration, const std::string& name, QWidget* owner,
                              std::optional<ConstByteSpan> pattern) {
    return Configure(effect, {name, duration, std::nullopt, owner, pattern});
}

bool CMltAvi::ConfigureTransitionEffect(int transition, const std::string& name, QWidget* owner,
                                        std::optional<ConstByteSpan> pattern) {
    CEffectParam* effect = GetTransitionEffect(transition);
    return effect &&
           Configure(*effect, {name, GetTransitionDuration(transition), transition, owner, pattern});
}

bool CMltAvi::Configure(CEffectParam& effect, const EffectSetup& setup) {
    if (!StopForEdit() || !RunEffectSetup(*m_composition, *m_effectDriver, effect, setup)) return false;
    if (setup.transition) DiscardTransitionRender(*setup.transition);
    m_nCachedFrame = kNone;
    if (GetOutputState() != OutputState::None) GoToFrame(GetCurrentFrame());
    return true;
}

}  // namespace vindral
