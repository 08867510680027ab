#include "editor/engine/edit/edit_list.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace vindral {
namespace {

template <typename Items, typename Predicate>
std::optional<int> FindIndex(const Items& items, Predicate matches) {
    const auto found = std::ranges::find_if(items, matches);
    if (found == items.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - items.begin());
}

}  // namespace

std::span<const Clip> EditList::Clips(int row) const {
    if (row < 0 || row >= kClipRows) {
        return {};
    }
    return m_rows[row];
}

const Clip* EditList::FindClip(ClipRef ref) const {
    return ref.col >= 0 && ref.col < ClipCount(ref.row) ? &m_rows[ref.row][ref.col] : nullptr;
}

Clip* EditList::FindClip(ClipRef ref) { return const_cast<Clip*>(std::as_const(*this).FindClip(ref)); }

bool EditList::IsRowOn(int row) const {
    const ClipRef ref{row, 0};
    if (ref.isExAudio()) {
        return m_switches.m_exTrackOn[ref.track()];
    }
    return ref.isMainAv() || (ref.isInsertAv() && m_switches.m_bInsertAvOn);
}

void EditList::Relayout() {
    std::vector<Clip>& clips = m_rows[ROW_MAIN_AV];
    m_materialStart.resize(clips.size() + 1);
    auto transition = m_transitions.begin();
    int frame = 0;
    int roll = 0;
    for (int col = 0; col < std::ssize(clips); ++col) {
        for (; transition != m_transitions.end() && transition->bClip <= col; ++transition) {
            frame -= transition->duration;
            roll ^= 1;
            PlaceTransition(*transition, frame);
        }
        clips[col].start = frame;
        clips[col].roll = roll;
        frame += clips[col].length;
        m_materialStart[col + 1] = m_materialStart[col] + clips[col].length;
    }
    // Between the steps of a compound edit a transition may wait for its B clip.
    for (; transition != m_transitions.end(); ++transition) {
        transition->firstClip = transition->bClip - 1;
        transition->start = frame;
    }
    m_mainLength = frame;
    UpdateTimelineLength();
}

void EditList::PlaceTransition(Transition& transition, int start) const {
    const int firstMaterial = m_materialStart[transition.bClip] - transition.duration;
    int first = std::max(transition.bClip - 1, 0);
    while (first > 0 && m_materialStart[first] > firstMaterial) {
        --first;
    }
    transition.firstClip = first;
    transition.offset = firstMaterial - m_materialStart[first];
    transition.start = start;
}

void EditList::UpdateTimelineLength() {
    m_length = m_mainLength;
    for (int row = ROW_INSERT_AV; row < kClipRows; ++row) {
        for (const Clip& clip : m_rows[row]) {
            m_length = std::max(m_length, clip.range().end());
        }
    }
    for (const Title& title : m_titles) {
        m_length = std::max(m_length, title.range().end());
    }
}

int EditList::GetMainAvClipStart(int clip) const {
    if (const Clip* found = FindClip(MainAvClip(clip))) {
        return found->start;
    }
    return clip == ClipCount(ROW_MAIN_AV) ? m_mainLength : 0;
}

std::optional<ClipHit> EditList::MapMainAvFrame(int frame, bool shownClip) const {
    frame = std::min(frame, m_length - 1);
    const int started = TransitionsStartedBy(frame);
    if (frame < 0 || started == 0) {
        return MainAvHit(frame);
    }
    const Transition& latest = m_transitions[started - 1];
    if (!HasTransition(started - 1)) {
        return std::nullopt;
    }
    const bool onASide = shownClip && latest.shownSide == TransitionSide::A && latest.range().contains(frame);
    return MainAvHit(m_materialStart[latest.bClip] + frame - latest.start - (onASide ? latest.duration : 0));
}

std::optional<ClipHit> EditList::MapFrame(int row, int frame) const {
    if (row == ROW_MAIN_AV) {
        return frame < m_mainLength ? MapMainAvFrame(frame, true) : std::nullopt;
    }
    return IsRowOn(row) ? PlacedHit(row, frame) : std::nullopt;
}

std::optional<ClipHit> EditList::MapPictureFrame(int frame) const {
    const std::optional<ClipHit> insert = MapInsertAvFrame(frame);
    return insert ? insert : MapMainAvFrame(frame, true);
}

std::optional<ClipHit> EditList::MapTransitionFrame(int transition, TransitionSide side, int index) const {
    if (!HasTransition(transition) || index < 0 || index >= m_transitions[transition].duration) {
        return std::nullopt;
    }
    const Transition& found = m_transitions[transition];
    return MainAvHit(m_materialStart[found.bClip] + index - (side == TransitionSide::A ? found.duration : 0));
}

std::optional<ClipHit> EditList::MainAvHit(int materialFrame) const {
    if (materialFrame < 0 || materialFrame >= m_materialStart.back()) {
        return std::nullopt;
    }
    const auto next = std::ranges::upper_bound(m_materialStart, materialFrame);
    const int col = static_cast<int>(next - m_materialStart.begin()) - 1;
    const Clip& clip = m_rows[ROW_MAIN_AV][col];
    return ClipHit{MainAvClip(col), &clip, clip.in + materialFrame - m_materialStart[col]};
}

std::optional<ClipHit> EditList::PlacedHit(int row, int frame) const {
    const std::vector<Clip>& clips = m_rows[row];
    const int dragged =
        row == ROW_INSERT_AV ? m_dragged.m_insDragClip : m_dragged.m_exDragClip[row - ROW_EX_AUDIO_BASE];
    const bool dragging = FindClip({row, dragged}) != nullptr;

    // Search the row as if the dragged clip were not in it.
    const auto columns =
        std::views::iota(0, ClipCount(row) - (dragging ? 1 : 0)) |
        std::views::transform([&](int index) { return dragging && index >= dragged ? index + 1 : index; });
    const auto found =
        std::ranges::partition_point(columns, [&](int col) { return clips[col].range().end() <= frame; });
    if (found == columns.end() || clips[*found].start > frame) {
        return std::nullopt;
    }
    return ClipHit{{row, *found}, &clips[*found], clips[*found].positionAt(frame)};
}

int EditList::TransitionsStartedBy(int frame) const {
    return static_cast<int>(std::ranges::upper_bound(m_transitions, frame, {}, &Transition::start) -
                            m_transitions.begin());
}

int EditList::TransitionsUpToClip(int clip) const {
    return static_cast<int>(std::ranges::upper_bound(m_transitions, clip, {}, &Transition::bClip) -
                            m_transitions.begin());
}

bool EditList::HasTransition(int transition) const {
    return transition >= 0 && transition < std::ssize(m_transitions) && m_transitions[transition].bClip > 0 &&
           m_transitions[transition].bClip < ClipCount(ROW_MAIN_AV);
}

std::optional<int> EditList::FindTransitionAt(int frame) const {
    const int latest = TransitionsStartedBy(frame) - 1;
    if (HasTransition(latest) && m_transitions[latest].range().contains(frame)) {
        return latest;
    }
    return std::nullopt;
}

std::optional<int> EditList::FindTransitionOfBClip(int clip) const {
    const int latest = TransitionsUpToClip(clip) - 1;
    if (HasTransition(latest) && m_transitions[latest].bClip == clip) {
        return latest;
    }
    return std::nullopt;
}

std::optional<int> EditList::FindTransitionOfASideClip(int clip) const {
    const int next = TransitionsUpToClip(clip);
    if (HasTransition(next) && m_transitions[next].firstClip <= clip) {
        return next;
    }
    return std::nullopt;
}

int EditList::LastClipOfTransition(int transition) const {
    const Transition& found = m_transitions.at(transition);
    const auto last = MapTransitionFrame(transition, TransitionSide::B, found.duration - 1);
    return last ? last->ref.col : ClipCount(ROW_MAIN_AV) - 1;
}

int EditList::SumTransitionDurationsBefore(int clip) const {
    clip = std::clamp(clip, 0, ClipCount(ROW_MAIN_AV));
    return m_materialStart[clip] - GetMainAvClipStart(clip);
}

bool EditList::IsPlainCut(int clip) const {
    const int previous = TransitionsUpToClip(clip) - 1;
    if (HasTransition(previous) && LastClipOfTransition(previous) >= clip) {
        return false;
    }
    return !HasTransition(previous + 1) || m_transitions[previous + 1].firstClip >= clip;
}

bool EditList::TransitionsAreConsistent() const {
    int freeFrom = 0;
    for (int index = 0; index < std::ssize(m_transitions); ++index) {
        const Transition& transition = m_transitions[index];
        if (!HasTransition(index) || transition.duration < 1 || transition.start < freeFrom) {
            return false;
        }
        freeFrom = transition.range().end();
    }
    return freeFrom <= m_mainLength;
}

std::optional<int> EditList::FindTitleAt(int frame) const {
    return FindIndex(m_titles, [&](const Title& title) { return title.range().contains(frame); });
}

std::optional<int> EditList::FindTitleOnRowAt(int frame, int row) const {
    return FindIndex(m_titles,
                     [&](const Title& title) { return title.row == row && title.range().contains(frame); });
}

std::optional<int> EditList::FindGroupAt(int frame) const {
    return FindIndex(m_groups, [&](FrameRange group) { return group.contains(frame); });
}

}  // namespace vindral
