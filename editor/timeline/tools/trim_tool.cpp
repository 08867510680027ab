#include <QCoreApplication>

#include "editor/timeline/edits/trimming.h"
#include "editor/timeline/tools/drag_preview.h"
#include "editor/timeline/tools/snapping.h"

namespace vindral::timeline {
namespace {

class TrimTool : public DragTool {
    Q_DECLARE_TR_FUNCTIONS(TrimTool)

public:
    explicit TrimTool(const DragStart& start)
        : m_start(start),
          m_item(start.hit.item),
          m_edge(start.hit.edge),
          m_range(RangeOf(start.document.List(), m_item)),
          m_limits(LimitsOfEdge(start.document.Engine(), m_item, m_edge)) {}

    DragFeedback Move(const Pointer& pointer) override {
        const int distance = m_start.distanceTo(pointer);
        const Snap snap = FindSnap(m_start, pointer, m_item, {EdgeOf(m_range, m_edge) + distance});
        const int delta = m_limits.clamp(distance + snap.pull);
        if (std::exchange(m_delta, delta) != delta && m_item.clip().isVideo()) {
            PreviewTrim(m_start.document, m_item.clip(), m_edge, delta);
        }

        const FrameRange range = m_edge == Edge::Start
                                     ? FrameRange::between(m_range.start + delta, m_range.end())
                                     : FrameRange{m_range.start, m_range.length + delta};
        return {.ghosts = {{m_start.hit.lane, range}},
                .guide = delta == distance + snap.pull ? snap.cut : std::nullopt,
                .label = tr("%1   Duration %2").arg(DistanceText(delta), Document::LengthText(range.length))};
    }

    void Finish() override {
        Document& document = m_start.document;
        document.Apply(m_item.kind == ItemKind::Clip ? tr("Trim") : tr("Resize"),
                       [&] { return MoveEdge(document.Engine(), m_item, m_edge, m_delta); });
        document.Transport().EndDrag();
    }

    void Cancel() override { m_start.document.Transport().EndDrag(); }

private:
    DragStart m_start;
    Item m_item;
    Edge m_edge;
    FrameRange m_range;
    EdgeLimits m_limits;
    int m_delta = 0;
};

}  // namespace

std::unique_ptr<DragTool> MakeTrimTool(const DragStart& start) { return std::make_unique<TrimTool>(start); }

}  // namespace vindral::timeline
