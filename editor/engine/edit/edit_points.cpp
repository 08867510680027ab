#include "editor/engine/edit/edit_points.h"

#include <algorithm>

namespace vindral::edit {
namespace {

using Exclusion = EditPointExclusion;

/// The edit points closest to a frame, on either side.
class Neighbours {
public:
    Neighbours(int frame, int timelineLength)
        : m_frame(frame), m_length(timelineLength), m_next(timelineLength) {}

    void Offer(int point) {
        if (point < m_frame) m_previous = std::max(m_previous, point);
        if (point > m_frame) m_next = std::min(m_next, point);
    }
    void Offer(FrameRange item) {
        Offer(item.start);
        if (item.end() < m_length - 1) Offer(item.end());
    }

    int Previous() const { return m_previous; }
    int Next() const { return m_next; }

private:
    int m_frame;
    int m_length;
    int m_previous = 0;
    int m_next;
};

void OfferMainAv(Neighbours& neighbours, const EditList& list, int code) {
    if (code == Exclusion::kMainAvAndTransitions) return;
    for (const Transition& transition : list.Transitions()) neighbours.Offer(transition.range());
    if (code == Exclusion::kMainAvClips) return;
    for (const Clip& clip : list.Clips(ROW_MAIN_AV)) neighbours.Offer(clip.range());
}

void OfferPlacedClips(Neighbours& neighbours, const EditList& list, const Exclusion& exclusion) {
    for (int row = ROW_INSERT_AV; row < kClipRows; ++row) {
        const int code =
            row == ROW_INSERT_AV ? int{Exclusion::kInsertAv} : Exclusion::kExAudio + row - ROW_EX_AUDIO_BASE;
        const std::span<const Clip> clips = list.Clips(row);
        for (int col = 0; col < std::ssize(clips); ++col) {
            const bool excluded =
                exclusion.code == code && (exclusion.column == kNone || exclusion.column == col);
            if (!excluded) neighbours.Offer(clips[col].range());
        }
    }
}

void OfferTitles(Neighbours& neighbours, const EditList& list, const Exclusion& exclusion) {
    for (int index = 0; list.HasTitle(index); ++index) {
        if (exclusion.code == Exclusion::kTitle && exclusion.column == index) continue;
        const Title& title = list.Titles()[index];
        neighbours.Offer(title.range());
        neighbours.Offer(FrameRange::between(title.start + title.inEffect.duration,
                                             title.range().end() - title.outEffect.duration));
    }
}

Neighbours FindNeighbours(const EditList& list, int frame, const Exclusion& exclusion) {
    Neighbours neighbours(frame, list.GetTimelineLength());
    OfferMainAv(neighbours, list, exclusion.code);
    if (exclusion.code != Exclusion::kAllButMainAv) {
        OfferPlacedClips(neighbours, list, exclusion);
        OfferTitles(neighbours, list, exclusion);
    }
    return neighbours;
}

std::optional<FrameRange> BlockAt(const EditList& list, int frame, const Exclusion& exclusion) {
    const auto group = list.FindGroupAt(frame);
    if (!group || exclusion.code != Exclusion::kNothing) return std::nullopt;
    return list.Groups()[*group];
}

}  // namespace

int FindPrevEditPoint(const EditList& list, int frame, const EditPointExclusion& exclusion) {
    const auto block = BlockAt(list, frame - 1, exclusion);
    return block ? block->start : FindNeighbours(list, frame, exclusion).Previous();
}

int FindNextEditPoint(const EditList& list, int frame, const EditPointExclusion& exclusion) {
    const auto block = BlockAt(list, frame, exclusion);
    return FindNeighbours(list, block ? block->last() : frame, exclusion).Next();
}

}  // namespace vindral::edit
