#include "editor/engine/edit/main_av_edits.h"
#include "editor/engine/edit/model_queries.h"
#include "editor/engine/edit/ripple.h"
#include "editor/engine/mlt_avi.h"

namespace vindral {

bool CMltAvi::AppendMainAvClip(const std::filesystem::path& file, int in, int out, bool ignoreSeparateAudio) {
    const EditBracket bracket(*this);
    if (!bracket || !edit::AppendMainAvClip(*m_model, {SourceId::avi(file), in, out})) return false;
    if (ignoreSeparateAudio) List().Clips(ROW_MAIN_AV).back().source->reader->IgnoreSeparateAudio();
    return true;
}

bool CMltAvi::AppendMainAvGeneratedClip(const SourceId& generated, int length) {
    const EditBracket bracket(*this);
    return bracket && edit::AppendMainAvClip(*m_model, edit::GeneratedMaterial(*m_model, generated, length));
}

bool CMltAvi::InsertMainAvClip(int before, const std::filesystem::path& file, int in, int out,
                               InsertMode mode) {
    const EditBracket bracket(*this);
    return bracket && edit::InsertMainAvClip(*m_model, before, {SourceId::avi(file), in, out}, mode);
}

bool CMltAvi::InsertMainAvGeneratedClip(int before, const SourceId& generated, int length, InsertMode mode) {
    const EditBracket bracket(*this);
    return bracket && edit::InsertMainAvClip(*m_model, before,
                                             edit::GeneratedMaterial(*m_model, generated, length), mode);
}

bool CMltAvi::DeleteMainAvClip(int clip, bool noRipple) {
    const EditBracket bracket(*this);
    return bracket && edit::DeleteMainAvClip(*m_model, clip, noRipple);
}

int CMltAvi::MoveMainAvClip(int clip, int before, bool keepTransition, int transitionLength) {
    const EditBracket bracket(*this);
    return bracket ? edit::MoveMainAvClip(*m_model, clip, before, keepTransition, transitionLength) : kNone;
}

bool CMltAvi::TrimMainAvClip(int clip, int in, int out, TrimMode mode, bool keepRenders) {
    const EditBracket bracket(*this);
    return bracket && edit::TrimMainAvClip(*m_model, clip, in, out, mode, keepRenders);
}

bool CMltAvi::TrimMainAvClipWithSpeed(int clip, int in, int out) {
    const EditBracket bracket(*this);
    return bracket && edit::TrimMainAvClipWithSpeed(*m_model, clip, in, out);
}

void CMltAvi::RippleShift(int frame, int delta, int keepPartnersOfClip) {
    if (const EditBracket bracket{*this}) edit::RippleShift(*m_model, frame, delta, keepPartnersOfClip);
}

void CMltAvi::GoToMainAvClip(int clip) {
    if (List().FindClip(MainAvClip(clip)) && StopForEdit()) GoToFrame(GetMainAvClipStart(clip));
}

std::optional<ClipInfo> CMltAvi::GetMainAvClipAt(int frame, bool noTransitionPick) const {
    if (frame >= GetTimelineLength()) return std::nullopt;
    return edit::GetClipInfo(List(), List().MapMainAvFrame(frame, !noTransitionPick));
}

std::optional<ClipInfo> CMltAvi::GetMainAvClipInfo(int clip) const {
    return edit::GetClipInfo(List(), MainAvClip(clip));
}

int CMltAvi::GetMainAvClipStart(int clip) const { return List().GetMainAvClipStart(clip); }

CAVIThread* CMltAvi::GetMainAvClipSource(int clip) const { return GetClipSource(MainAvClip(clip)); }

int CMltAvi::GetMainAvClipAudioRate(int clip) const { return GetClipAudioRate(MainAvClip(clip)); }

}  // namespace vindral
