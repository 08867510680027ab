#pragma once

#include "editor/engine/edit/edit_model.h"

// A group is a range of the timeline that holds whole items only, and moves or goes as one block.

namespace vindral::edit {

void AddGroup(EditList& list, FrameRange range);
void RemoveGroup(EditList& list, int group);
/// Moves the groups and the rendered segments that start at or after `frame`, unless they are locked.
void ShiftGroupsAfter(EditModel& model, int frame, int delta);

bool HasGroup(const EditList& list, int group);
bool IsRangeInsideGroup(const EditList& list, FrameRange range);
/// Whether the frame before or after the clip lies in a group.
bool IsClipNextToGroup(const EditList& list, ClipRef clip);
/// Whether no Insert AV clip, title or Ex Audio clip runs across the cut in front of `frame`.
bool IsFreeCutPoint(const EditList& list, int frame);
/// The range widened to whole Main AV clips and transitions; nothing when that would divide
/// another item or, unless ignored, meet a group.
std::optional<FrameRange> WidenToGroupRange(const EditList& list, FrameRange range,
                                            bool ignoreGroups = false);

/// These delete the items that lie wholly inside the range.
void DeleteClipsInRange(EditModel& model, int row, FrameRange range);
void DeleteExAudioClipsInRange(EditModel& model, FrameRange range);
void DeleteTitlesInRange(EditModel& model, FrameRange range);

/// Deletes the group and all in it. Main AV closes up; the other tracks do unless `leaveSpace`.
bool DeleteGroupContents(EditModel& model, int group, bool leaveSpace);

}  // namespace vindral::edit
