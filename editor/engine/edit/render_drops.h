#pragma once

#include <string_view>

#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/edit_requests.h"

// Which renders an edit makes stale. All of these do nothing while m_bKeepRenders is set.

namespace vindral::edit {

/// The pictures in the range have changed: drops the rendered segments that overlap it, and the
/// renders of the titles over it.
void InvalidateRenders(EditModel& model, FrameRange range);
/// The same from `frame` to the end of time.
void InvalidateAllRendersFrom(EditModel& model, int frame);
/// The same under each Insert AV clip and title that starts after `frame`.
void InvalidateRendersAfter(EditModel& model, int frame);
/// The same under each clip of that source.
void InvalidateRendersOfFile(EditModel& model, std::string_view name);
void ShiftRenderSegments(EditModel& model, int from, int delta);

/// These two also drop the segments over the item.
void DiscardTransitionRender(EditModel& model, int transition);
void DiscardTitleRender(EditModel& model, int title, bool keepSegments = false);
/// Of the titles that have frames on both sides of `frame`.
void DiscardTitleRendersAcross(EditModel& model, int frame);
/// Of the titles and Insert AV clips that overlap the range.
void DiscardRendersInRange(EditModel& model, FrameRange range, const std::optional<KeptMaterial>& kept = {});

/// The picture under the range has changed: drops the segments and the title renders there, but
/// for those of titles whose material the kept range holds.
void DropRendersUnder(EditModel& model, FrameRange range, const std::optional<KeptMaterial>& kept = {});
/// Of every title, and none of the segments.
void DiscardTitleRenders(EditModel& model);

}  // namespace vindral::edit
