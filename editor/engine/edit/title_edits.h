#pragma once

#include "editor/engine/edit/edit_model.h"

// Edits of the title list.

namespace vindral::edit {

/// Puts the title in front of the next one on its row, and returns its index. If it would run into
/// that one it is cut short and loses its effects. With several rows, SortTitles is due afterwards.
int InsertTitle(EditModel& model, Title title);
bool DeleteTitle(EditModel& model, int title, bool keepRenders = false);

/// Moves or resizes the title and returns its new index; kNone when it would overlap another.
int SetTitleRange(EditModel& model, int title, FrameRange range);
/// After its start or length has changed: drops effects that no longer fit and returns its new index.
int RepositionTitle(EditList& list, int title);
/// By start; titles that start together keep their order.
void SortTitles(EditList& list);

/// Whether the title could lie there without overlapping another of its row.
bool IsTitleRangeFree(const EditList& list, int title, FrameRange range);
bool IsTitlePlaceFree(const EditList& list, int title, int start);

}  // namespace vindral::edit
