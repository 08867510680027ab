#include "editor/engine/edit/speed_edits.h"
#include "editor/engine/edit/transition_fit.h"
#include "editor/engine/mlt_avi.h"

namespace vindral {

int CMltAvi::GetClipSpeed(ClipRef clip) const {
    const Clip* found = List().FindClip(clip);
    return found ? found->attr.speed : 0;
}

SourceFrame CMltAvi::MapClipFrameToSource(ClipRef clip, int position) const {
    const Clip* found = List().FindClip(clip);
    return found ? vindral::MapClipFrameToSource(*found, position) : SourceFrame{position};
}

bool CMltAvi::SetClipSpeed(ClipRef clip, int speed, std::optional<int> length, bool keepFirstLink) {
    const EditBracket bracket(*this);
    return bracket && edit::SetClipSpeed(*m_model, clip, speed, length, keepFirstLink);
}

bool CMltAvi::SetClipSpeedForLength(ClipRef clip, int speed, SpeedLinks links, std::optional<int> length) {
    const EditBracket bracket(*this);
    return bracket && edit::SetClipSpeedForLength(*m_model, clip, speed, links, length);
}

bool CMltAvi::TrimClip(ClipRef clip, int in, int out, int start) {
    const EditBracket bracket(*this);
    return bracket && edit::TrimClip(*m_model, clip, in, out, start);
}

int CMltAvi::SetClipBaseAndIn(ClipRef clip, int baseLength, int in) {
    const EditBracket bracket(*this);
    return bracket ? edit::SetClipBaseAndIn(*m_model, clip, baseLength, in) : 0;
}

int CMltAvi::RecomputeClipSpeed(ClipRef clip) {
    const EditBracket bracket(*this);
    return bracket && GetClip(clip) ? edit::RecomputeClipSpeed(*GetClip(clip)) : 0;
}

void CMltAvi::AdjustLinkedClipLength(ClipRef clip, int lengthChange, int speed) {
    const EditBracket bracket(*this);
    if (!bracket) return;
    edit::AdjustLinkedClipLength(*m_model, clip, lengthChange, speed);
    edit::SettleTransitions(*m_model);
}

void CMltAvi::FitSpeedChangedClip(ClipRef clip, bool partnersDone) {
    if (const EditBracket bracket{*this}) edit::FitSpeedChangedClip(*m_model, clip, partnersDone);
}

void CMltAvi::ResetClipSpeeds(ClipRef clip) {
    if (const EditBracket bracket{*this}) edit::ResetClipSpeeds(*m_model, clip);
}

int CMltAvi::ConvertLegacySlowMotion() {
    if (const EditBracket bracket{*this}) edit::ConvertLegacySlowMotion(m_model->list);
    return GetTimelineLength();
}

}  // namespace vindral
