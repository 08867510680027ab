#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/level_edits.h"
#include "editor/engine/mlt_avi.h"

namespace vindral {

int CMltAvi::SetLevelAt(int row, int frame, int level) {
    const EditBracket bracket(*this);
    return bracket ? edit::SetLevelAt(m_model->list, row, frame, level) : kNone;
}

bool CMltAvi::SetLevelPoint(ClipRef clip, int point, int frame, int level) {
    const EditBracket bracket(*this);
    return bracket && edit::SetLevelPoint(m_model->list, clip, point, frame, level);
}

bool CMltAvi::OffsetLevels(ClipRef clip, int delta, std::span<const int> saved) {
    const EditBracket bracket(*this);
    if (!bracket || !GetClip(clip)) return false;
    GetClipAttr(clip)->OffsetLevels(delta, saved);
    return true;
}

bool CMltAvi::SetEdgeLevels(ClipRef clip, int first, int last) {
    return SetLevelPoint(clip, kFirstLevelPoint, 0, first) && SetLevelPoint(clip, kLastLevelPoint, 0, last);
}

bool CMltAvi::DeleteLevelPoint(ClipRef clip, int point) {
    const EditBracket bracket(*this);
    return bracket && edit::DeleteLevelPoint(m_model->list, clip, point);
}

bool CMltAvi::ResetLevels(ClipRef clip) {
    const EditBracket bracket(*this);
    if (!bracket || !GetClip(clip)) return false;
    GetClipAttr(clip)->Reset(kUnityLevel, kUnityLevel);
    return true;
}

bool CMltAvi::SetAllLevels(ClipRef clip, int level) {
    const EditBracket bracket(*this);
    if (!bracket || !GetClip(clip)) return false;
    GetClipAttr(clip)->SetAllLevels(level);
    return true;
}

int CMltAvi::GetLevelPointCount(ClipRef clip) const {
    const Clip* found = List().FindClip(clip);
    return found ? static_cast<int>(found->attr.points.size()) : 0;
}

std::pair<int, int> CMltAvi::GetEdgeLevels(ClipRef clip) const {
    return {GetLevelPoint(clip, kFirstLevelPoint).level, GetLevelPoint(clip, kLastLevelPoint).level};
}

TimelineLevel CMltAvi::GetLevelPoint(ClipRef clip, int point) const {
    return edit::GetLevelPoint(List(), clip, point);
}

FrameRange CMltAvi::GetLevelPointLimits(ClipRef clip, int point) const {
    return edit::GetLevelPointLimits(List(), clip, point);
}

int CMltAvi::GetExAudioLevelAt(int track, int frame) const {
    const auto hit = List().MapExAudioFrame(track, frame);
    return hit ? hit->clip->levelAt(hit->position) : 0;
}

int CMltAvi::SetMainAvLevelAt(int frame, int level) { return SetLevelAt(ROW_MAIN_AV, frame, level); }

bool CMltAvi::SetMainAvLevelPoint(int clip, int point, int frame, int level) {
    return SetLevelPoint(MainAvClip(clip), point, frame, level);
}

bool CMltAvi::OffsetMainAvLevels(int clip, int delta, std::span<const int> saved) {
    return OffsetLevels(MainAvClip(clip), delta, saved);
}

bool CMltAvi::SetMainAvEdgeLevels(int clip, int first, int last) {
    return SetEdgeLevels(MainAvClip(clip), first, last);
}

bool CMltAvi::DeleteMainAvLevelPoint(int clip, int point) {
    return DeleteLevelPoint(MainAvClip(clip), point);
}

bool CMltAvi::ResetMainAvLevels(int clip) { return ResetLevels(MainAvClip(clip)); }

bool CMltAvi::SetMainAvAllLevels(int clip, int level) { return SetAllLevels(MainAvClip(clip), level); }

int CMltAvi::GetMainAvLevelPointCount(int clip) const { return GetLevelPointCount(MainAvClip(clip)); }

std::pair<int, int> CMltAvi::GetMainAvEdgeLevels(int clip) const { return GetEdgeLevels(MainAvClip(clip)); }

TimelineLevel CMltAvi::GetMainAvLevelPoint(int clip, int point) const {
    return GetLevelPoint(MainAvClip(clip), point);
}

FrameRange CMltAvi::GetMainAvLevelPointLimits(int clip, int point) const {
    return GetLevelPointLimits(MainAvClip(clip), point);
}

int CMltAvi::GetMainAvLevelValue(int clip, int point) const {
    return GetLevelPoint(MainAvClip(clip), point).level;
}

int CMltAvi::SetInsertAvLevelAt(int frame, int level) { return SetLevelAt(ROW_INSERT_AV, frame, level); }

bool CMltAvi::SetInsertAvLevelPoint(int clip, int point, int frame, int level) {
    return SetLevelPoint(InsertAvClip(clip), point, frame, level);
}

bool CMltAvi::OffsetInsertAvLevels(int clip, int delta, std::span<const int> saved) {
    return OffsetLevels(InsertAvClip(clip), delta, saved);
}

bool CMltAvi::SetInsertAvEdgeLevels(int clip, int first, int last) {
    return SetEdgeLevels(InsertAvClip(clip), first, last);
}

bool CMltAvi::DeleteInsertAvLevelPoint(int clip, int point) {
    return DeleteLevelPoint(InsertAvClip(clip), point);
}

bool CMltAvi::ResetInsertAvLevels(int clip) { return ResetLevels(InsertAvClip(clip)); }

bool CMltAvi::SetInsertAvAllLevels(int clip, int level) { return SetAllLevels(InsertAvClip(clip), level); }

int CMltAvi::GetInsertAvLevelPointCount(int clip) const { return GetLevelPointCount(InsertAvClip(clip)); }

std::pair<int, int> CMltAvi::GetInsertAvEdgeLevels(int clip) const {
    return GetEdgeLevels(InsertAvClip(clip));
}

TimelineLevel CMltAvi::GetInsertAvLevelPoint(int clip, int point) const {
    return GetLevelPoint(InsertAvClip(clip), point);
}

FrameRange CMltAvi::GetInsertAvLevelPointLimits(int clip, int point) const {
    return GetLevelPointLimits(InsertAvClip(clip), point);
}

int CMltAvi::GetInsertAvLevelValue(int clip, int point) const {
    return GetLevelPoint(InsertAvClip(clip), point).level;
}

int CMltAvi::SetExAudioLevelAt(int track, int frame, int level) {
    return SetLevelAt(ExAudioRow(track), frame, level);
}

bool CMltAvi::SetExAudioLevelPoint(int track, int clip, int point, int frame, int level) {
    return SetLevelPoint(ExAudioClip(track, clip), point, frame, level);
}

bool CMltAvi::OffsetExAudioLevels(int track, int clip, int delta, std::span<const int> saved) {
    return OffsetLevels(ExAudioClip(track, clip), delta, saved);
}

bool CMltAvi::SetExAudioEdgeLevels(int track, int clip, int first, int last) {
    return SetEdgeLevels(ExAudioClip(track, clip), first, last);
}

bool CMltAvi::DeleteExAudioLevelPoint(int track, int clip, int point) {
    return DeleteLevelPoint(ExAudioClip(track, clip), point);
}

bool CMltAvi::ResetExAudioLevels(int track, int clip) { return ResetLevels(ExAudioClip(track, clip)); }

bool CMltAvi::SetExAudioAllLevels(int track, int clip, int level) {
    return SetAllLevels(ExAudioClip(track, clip), level);
}

int CMltAvi::GetExAudioLevelPointCount(int track, int clip) const {
    return GetLevelPointCount(ExAudioClip(track, clip));
}

std::pair<int, int> CMltAvi::GetExAudioEdgeLevels(int track, int clip) const {
    return GetEdgeLevels(ExAudioClip(track, clip));
}

TimelineLevel CMltAvi::GetExAudioLevelPoint(int track, int clip, int point) const {
    return GetLevelPoint(ExAudioClip(track, clip), point);
}

FrameRange CMltAvi::GetExAudioLevelPointLimits(int track, int clip, int point) const {
    return GetLevelPointLimits(ExAudioClip(track, clip), point);
}

int CMltAvi::GetExAudioLevelValue(int track, int clip, int point) const {
    return GetLevelPoint(ExAudioClip(track, clip), point).level;
}

}  // namespace vindral
