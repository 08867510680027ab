#include "editor/engine/edit/links.h"
#include "editor/engine/edit/link_sync.h"
#include "editor/engine/mlt_avi.h"

namespace vindral {

CAviAudioLevel* CMltAvi::GetClipAttr(ClipRef clip) {
    Clip* found = GetClip(clip);
    return found ? &found->attr : nullptr;
}

std::pair<ClipRef, ClipRef> CMltAvi::GetClipLinks(ClipRef clip) const {
    const auto [first, second] = edit::GetClipLinks(List(), clip);
    return {first, second};
}

bool CMltAvi::SetClipLinks(ClipRef clip, ClipRef first, ClipRef second) {
    const EditBracket bracket(*this);
    if (!bracket || !GetClip(clip)) return false;
    GetClipAttr(clip)->links = {first, second};
    return true;
}

bool CMltAvi::LinkAudio(ClipRef video, ClipRef audio, ClipRef secondAudio) {
    const EditBracket bracket(*this);
    return bracket && edit::LinkAudio(m_model->list, video, audio, secondAudio);
}

int CMltAvi::FixLinksFromCol(int row, int firstCol) {
    if (const EditBracket bracket{*this}) edit::FixLinksFromCol(m_model->list, row, firstCol);
    return List().ClipCount(row);
}

void CMltAvi::UnlinkClip(ClipRef clip) {
    if (const EditBracket bracket{*this}) edit::UnlinkClip(m_model->list, clip);
}

void CMltAvi::DropLinkedClips(ClipRef clip) {
    if (const EditBracket bracket{*this}) edit::DropLinkedClips(*m_model, clip);
}

void CMltAvi::MoveClipLinks(ClipRef from, ClipRef to) {
    if (const EditBracket bracket{*this}) edit::MoveClipLinks(m_model->list, from, to);
}

void CMltAvi::ApplyEditToLinkedAudio(ClipRef clip, const ClipDeltas& deltas, bool resort) {
    if (const EditBracket bracket{*this}) edit::ApplyEditToLinkedAudio(*m_model, clip, deltas, resort);
}

void CMltAvi::FitLinkedAudioBetweenNeighbours(ClipRef clip) {
    if (const EditBracket bracket{*this}) edit::FitLinkedAudioBetweenNeighbours(*m_model, clip);
}

void CMltAvi::CacheClipLinks(ClipRef clip) { edit::CacheClipLinks(*m_model, clip); }

void CMltAvi::ResetLinkedClipCache() { edit::ResetLinkedClipCache(*m_model); }

void CMltAvi::SyncLinkedAudio(ClipRef audio, bool skipSibling) {
    if (const EditBracket bracket{*this}) edit::SyncLinkedAudio(*m_model, audio, skipSibling);
}

void CMltAvi::ResyncAllLinkedAudio(bool all) {
    if (const EditBracket bracket{*this}) edit::ResyncAllLinkedAudio(*m_model, all);
}

TimelineCheck CMltAvi::ValidateTimeline(bool resync) {
    const EditBracket bracket(*this);
    return edit::ValidateTimeline(*m_model, bracket && resync);
}

bool CMltAvi::HasAudioLink(ClipRef clip) const { return edit::HasAudioLink(List(), clip); }

bool CMltAvi::IsAudioInSyncWithLink(ClipRef audio, ClipRef partner) const {
    return edit::IsAudioInSyncWithLink(List(), audio, partner);
}

bool CMltAvi::IsLinkedAudioInSync(ClipRef clip) const { return edit::IsLinkedAudioInSync(List(), clip); }

std::optional<LinkSyncOffsets> CMltAvi::GetLinkSyncOffsets(ClipRef video, int link) const {
    return edit::GetLinkSyncOffsets(*m_model, video, link);
}

}  // namespace vindral
