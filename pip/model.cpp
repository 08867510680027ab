#include "pip/model.h"

#include <algorithm>
#include <utility>

#include "pip/fixed_point.h"
#include "pip/preset_store.h"
#include "platform/setup_host.h"

namespace vindral {
namespace {

/// The frames that an effect takes from the motion.
std::int64_t FramesOf(const PipEffectSetting& setting, bool active) {
    return active ? std::max(setting.duration, 0) : 0;
}

}  // namespace

CPipModel::CPipModel() : m_keyframes{PipKeyframe::Default()} {
    m_editKeyframe.rect = m_keyframes.front().rect;
    ResetSpeedCurve();
}

void CPipModel::ResetSpeedCurve() { m_speedPoints = {{{0, 0}}, {{kSpeedRange, kSpeedRange}}}; }

void CPipModel::CopyFrom(const CPipModel& source) {
    m_keyframes = source.m_keyframes;
    m_speedPoints = source.m_speedPoints;
    m_switches = source.m_switches;
    m_editKeyframe = source.m_editKeyframe;
    m_selected.reset();
}

void CPipModel::FreeLists() {
    m_keyframes.clear();
    m_speedPoints.clear();
    m_selected.reset();
}

const PipKeyframe& CPipModel::CurrentKeyframe() const {
    if (m_keyframes.size() == 1) return m_keyframes.front();
    return m_selected && *m_selected < m_keyframes.size() ? m_keyframes[*m_selected] : m_editKeyframe;
}

PipKeyframe& CPipModel::CurrentKeyframe() {
    return const_cast<PipKeyframe&>(std::as_const(*this).CurrentKeyframe());
}

void CPipModel::SelectKeyframe(std::size_t index) {
    m_selected = index;
    if (m_listeners.dialog) m_listeners.dialog->UpdatePages();
}

void CPipModel::LoadPreset(const std::string& name) { LoadPresetSections(*PipProfile().Read(), name, *this); }

void CPipModel::LoadDefaultPreset() { LoadPreset(DefaultPresetName()); }

void CPipModel::ReportChange() const {
    for (SetupHost* host : {m_listeners.notify, m_listeners.parent}) {
        if (host) host->ParamChanged();
    }
}

void CPipModel::RefreshPages() const {
    if (m_listeners.dialog) m_listeners.dialog->UpdatePages();
    ReportChange();
}

int CPipModel::CurrentFrame() const { return m_listeners.dialog ? m_listeners.dialog->GetCurrentFrame() : 0; }

int CPipModel::GetClipLength() const { return m_listeners.host() ? m_listeners.host()->GetLength() : 1; }

int CPipModel::GetMotionLength() const {
    return Saturate(GetClipLength() - FramesOf(m_switches.in, m_switches.inActive()) -
                    FramesOf(m_switches.out, m_switches.outActive()));
}

int CPipModel::GetMotionFrame() const {
    std::int64_t frame = CurrentFrame() - FramesOf(m_switches.in, m_switches.inActive());
    if (m_switches.outActive()) frame = std::min(frame, std::int64_t{GetMotionLength()} - 1);
    return Saturate(std::max<std::int64_t>(frame, 0));
}

const PipKeyframe& CPipModel::EvaluatePreview() {
    const std::int64_t length = GetClipLength();
    std::int64_t frame =
        std::max<std::int64_t>(CurrentFrame(), FramesOf(m_switches.in, m_switches.inActive()));
    if (m_switches.outActive()) frame = std::min(frame, length - FramesOf(m_switches.out, true));
    const auto fields = [](std::int64_t frames) {
        return static_cast<unsigned>(2 * std::max<std::int64_t>(frames, 0));
    };
    const PipFieldState state = Evaluate(fields(frame), fields(length));

    PipKeyframe& preview = m_editKeyframe = {};
    preview.rect = state.rect.divided(kFixedOne);
    preview.fixAspect = 1;
    preview.transparent.value = state.transparent;
    preview.transparentRatio.value = state.transparentRatio;
    preview.edgeEnable.value = state.edgeEnable;
    preview.edgeWidth.value = state.edgeWidth / kFixedOne;
    preview.edgeColor.value = state.edgeColor;
    preview.shadowEnable.value = state.shadowEnable;
    preview.shadowOffset.value = {state.shadowOffset.x / kFixedOne, state.shadowOffset.y / kFixedOne};
    preview.shadowTransparent.value = state.shadowTransparent;
    preview.shadowRatio.value = state.shadowRatio;
    preview.shadowColor.value = state.shadowColor;
    return preview;
}

}  // namespace vindral
