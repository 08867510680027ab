#include "editor/engine/edit/groups.h"
#include "editor/engine/edit/group_move.h"
#include "editor/engine/mlt_avi.h"
#include "platform/user_interface.h"

namespace vindral {

void CMltAvi::AddGroup(FrameRange range) {
    if (const EditBracket bracket{*this}) edit::AddGroup(m_model->list, range);
}

void CMltAvi::RemoveGroup(int group) {
    if (const EditBracket bracket{*this}) edit::RemoveGroup(m_model->list, group);
}

void CMltAvi::ClearGroups() {
    if (const EditBracket bracket{*this}) m_model->list.Groups().clear();
}

void CMltAvi::ShiftGroupsAfter(int frame, int delta) {
    if (const EditBracket bracket{*this}) edit::ShiftGroupsAfter(*m_model, frame, delta);
}

bool CMltAvi::MoveGroup(int group, int targetFrame) {
    using Outcome = edit::GroupMove::Outcome;
    const EditBracket bracket(*this);
    const edit::GroupMove move = bracket ? edit::MoveGroup(*m_model, group, targetFrame) : edit::GroupMove{};
    if (move.outcome == Outcome::Refused) ShowMessage("Can't move group clip", MessageKind::Error);
    if (move.outcome == Outcome::Moved) m_nPosition = move.start;
    return move.outcome == Outcome::Moved;
}

bool CMltAvi::DeleteGroupContents(int group, bool leaveSpace) {
    const EditBracket bracket(*this);
    return bracket && edit::DeleteGroupContents(*m_model, group, leaveSpace);
}

void CMltAvi::DeleteMainAvClipsInRange(FrameRange range) {
    if (const EditBracket bracket{*this}) edit::DeleteClipsInRange(*m_model, ROW_MAIN_AV, range);
}

void CMltAvi::DeleteInsertAvClipsInRange(FrameRange range) {
    if (const EditBracket bracket{*this}) edit::DeleteClipsInRange(*m_model, ROW_INSERT_AV, range);
}

void CMltAvi::DeleteExAudioClipsInRange(FrameRange range) {
    if (const EditBracket bracket{*this}) edit::DeleteExAudioClipsInRange(*m_model, range);
}

void CMltAvi::DeleteTitlesInRange(FrameRange range) {
    if (const EditBracket bracket{*this}) edit::DeleteTitlesInRange(*m_model, range);
}

std::optional<int> CMltAvi::FindGroupAt(int frame) const { return List().FindGroupAt(frame); }

FrameRange CMltAvi::GetGroupRange(int group) const {
    return edit::HasGroup(List(), group) ? List().Groups()[group] : FrameRange{};
}

bool CMltAvi::IsRangeInsideGroup(FrameRange range) const { return edit::IsRangeInsideGroup(List(), range); }

std::optional<FrameRange> CMltAvi::WidenToGroupRange(FrameRange range, bool ignoreGroups) const {
    return edit::WidenToGroupRange(List(), range, ignoreGroups);
}

bool CMltAvi::IsClipNextToGroup(ClipRef clip) const { return edit::IsClipNextToGroup(List(), clip); }

bool CMltAvi::IsFreeCutPoint(int frame) const { return edit::IsFreeCutPoint(List(), frame); }

}  // namespace vindral
