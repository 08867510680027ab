#include "editor/engine/project/source_binding.h"

#include <map>

#include "editor/engine/edit/groups.h"
#include "editor/engine/edit/links.h"
#include "editor/engine/edit/transition_fit.h"

namespace vindral::project {
namespace {

/// Leaves a clip without a source when its own can't be opened. Each is tried once.
void OpenSources(EditList& list, SourcePool& pool) {
    std::map<std::shared_ptr<Source>, std::shared_ptr<Source>> opened;
    for (int row = 0; row < kClipRows; ++row) {
        for (Clip& clip : list.Row(row)) {
            const auto [entry, isNew] = opened.try_emplace(clip.source);
            if (isNew) entry->second = pool.Acquire(clip.source->id);
            clip.source = entry->second;
            if (clip.source && clip.in >= clip.source->frameCount) clip.in = 0;
        }
    }
}

void EraseTransitionsOf(EditList& list, int clip) {
    std::vector<Transition>& transitions = list.Transitions();
    for (int index = static_cast<int>(transitions.size()) - 1; index >= 0; --index) {
        if (transitions[index].firstClip <= clip && clip <= list.LastClipOfTransition(index)) {
            transitions.erase(transitions.begin() + index);
        }
    }
}

void LeaveOut(EditList& list, ClipRef ref) {
    edit::UnlinkClip(list, ref);
    if (ref.isMainAv()) EraseTransitionsOf(list, ref.col);
    list.Row(ref.row).erase(list.Row(ref.row).begin() + ref.col);
    edit::FixLinksFromCol(list, ref.row, ref.col);
    edit::ShiftTransitionClips(list, ref.col, ref.isMainAv() ? -1 : 0);
}

void DropWhatMainAvSpoiled(EditList& list, int frame) {
    std::erase_if(list.Groups(), [&](FrameRange group) {
        return group.end() > frame && edit::WidenToGroupRange(list, group, true) != group;
    });
    for (Title& title : list.Titles()) {
        if (title.range().end() > frame) title.render = {};
    }
}

}  // namespace

std::optional<int> BindSources(EditList& list, SourcePool& pool) {
    OpenSources(list, pool);
    std::optional<int> changedFrom;
    for (int row = kClipRows - 1; row >= 0; --row) {
        for (int col = list.ClipCount(row) - 1; col >= 0; --col) {
            const ClipRef ref{row, col};
            const int start = list.At(ref).start;
            if (list.At(ref).source) continue;
            if (ref.isVideo()) changedFrom = std::min(changedFrom.value_or(start), start);
            LeaveOut(list, ref);
        }
    }
    if (changedFrom) DropWhatMainAvSpoiled(list, *changedFrom);
    return changedFrom;
}

}  // namespace vindral::project
