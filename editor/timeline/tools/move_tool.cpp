#include <QCoreApplication>

#include "editor/timeline/edits/moving.h"
#include "editor/timeline/edits/room.h"
#include "editor/timeline/tools/drag_preview.h"
#include "editor/timeline/tools/snapping.h"

namespace vindral::timeline {
namespace {

Item GroupOrItem(const EditList& list, Item item) {
    return GroupOf(list, item).isSet() ? GroupOf(list, item) : item;
}

class MoveTool : public DragTool {
    Q_DECLARE_TR_FUNCTIONS(MoveTool)

public:
    explicit MoveTool(const DragStart& start)
        : m_start(start),
          m_list(start.document.List()),
          m_item(GroupOrItem(m_list, start.hit.item)),
          m_range(RangeOf(m_list, m_item)),
          m_lane(start.layout.LaneOf(m_list, m_item)),
          m_newStart(m_range.start) {}

    DragFeedback Move(const Pointer& pointer) override {
        const Lane* lane = m_start.layout.LaneAt(pointer.position.y());
        if (lane && m_item.kind != ItemKind::Group && CanMoveTo(m_list, m_item, lane->track)) m_lane = *lane;
        const FrameRange wanted{m_range.start + m_start.distanceTo(pointer), m_range.length};
        return GoesBetweenClips() ? MoveBetweenClips(pointer, wanted) : MoveFreely(pointer, wanted);
    }

    void Finish() override {
        Document& document = m_start.document;
        document.Apply(tr("Move"), [&] {
            return GoesBetweenClips() ? MoveInFrontOf(document.Engine(), m_item, m_before)
                                      : MoveTo(document.Engine(), m_item, m_lane.track, m_newStart);
        });
        document.Transport().EndDrag();
    }

    void Cancel() override { m_start.document.Transport().EndDrag(); }

private:
    bool GoesBetweenClips() const { return m_item.kind == ItemKind::Group || m_lane.track.isMainAv(); }

    DragFeedback MoveBetweenClips(const Pointer& pointer, FrameRange wanted) {
        m_before = NearestInsertionPoint(m_list, m_start.layout.scale.cutNear(pointer.position.x()));
        return {.ghosts = {{m_lane, wanted}}, .insertion = m_list.GetMainAvClipStart(m_before)};
    }

    DragFeedback MoveFreely(const Pointer& pointer, FrameRange wanted) {
        const Snap snap = FindSnap(m_start, pointer, m_item, {wanted.start, wanted.end()});
        wanted.start += snap.pull;
        const int start = NearestFreeStart(m_list, m_lane.track, wanted, m_item);
        if (std::exchange(m_newStart, start) != start) Preview();

        const int distance = start - m_range.start;
        DragFeedback feedback{
            .ghosts = {{m_lane, {start, m_range.length}}},
            .guide = start == wanted.start ? snap.cut : std::nullopt,
            .label = tr("%1   Start %2").arg(DistanceText(distance), m_start.document.PositionText(start))};
        AddLinkedSound(feedback, distance);
        return feedback;
    }

    void AddLinkedSound(DragFeedback& feedback, int distance) const {
        const Clip* clip = m_list.FindClip(m_item.clip());
        if (!clip || (m_item.clip().isVideo() && !m_start.document.Engine().Modes().m_bDeleteLinkedAudio))
            return;
        for (const ClipRef link : clip->attr.links) {
            if (!link.isExAudio()) continue;
            const Clip& sound = m_list.At(link);
            feedback.ghosts.push_back(
                {m_start.layout.LaneOf(ClipTrack(link.row)), {sound.start + distance, sound.length}});
        }
    }

    void Preview() const {
        if (m_item.clip().isInsertAv()) PreviewUnder(m_start.document, m_item.clip(), m_newStart);
        if (m_item.clip().isExAudio()) Audition(m_start.document, m_item.clip(), m_newStart);
    }

    DragStart m_start;
    const EditList& m_list;
    Item m_item;
    FrameRange m_range;
    Lane m_lane;  ///< The last one under the pointer that can take the item.
    int m_newStart;
    int m_before = 0;
};

}  // namespace

std::unique_ptr<DragTool> MakeMoveTool(const DragStart& start) { return std::make_unique<MoveTool>(start); }

}  // namespace vindral::timeline
