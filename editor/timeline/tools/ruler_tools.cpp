#include "editor/timeline/tools/snapping.h"

namespace vindral::timeline {
namespace {

class ScrubTool : public DragTool {
public:
    explicit ScrubTool(const DragStart& start) : m_start(start), m_origin(start.document.PlayHead()) {}

    DragFeedback Move(const Pointer& pointer) override {
        m_start.document.Transport().Scrub(m_start.layout.scale.frameAt(pointer.position.x()));
        return {};
    }
    void Finish() override { m_start.document.Transport().EndDrag(); }
    void Cancel() override { m_start.document.Transport().JumpToFrame(m_origin); }

private:
    DragStart m_start;
    int m_origin;
};

class MarkTool : public DragTool {
public:
    explicit MarkTool(const DragStart& start) : m_start(start), m_before(start.document.GetMarks()) {
        if (start.hit.zone != Zone::Mark) {
            m_anchor = CutAt(start.pointer).first;
        } else if (start.hit.edge == Edge::Start) {
            m_anchor = m_before.out ? *m_before.out + 1 : Length();
        } else {
            m_anchor = m_before.in.value_or(0);
        }
    }

    DragFeedback Move(const Pointer& pointer) override {
        const auto [cut, guide] = CutAt(pointer);
        const auto range = FrameRange::between(std::min(cut, m_anchor), std::max(cut, m_anchor));
        m_start.document.SetMarks(range.empty() ? Marks{} : Marks::around(range));
        return {.guide = guide, .label = Document::LengthText(range.length)};
    }
    void Finish() override {}
    void Cancel() override { m_start.document.SetMarks(m_before); }

private:
    int Length() const { return m_start.document.List().GetTimelineLength(); }

    std::pair<int, std::optional<int>> CutAt(const Pointer& pointer) const {
        const int cut = std::min(m_start.layout.scale.cutNear(pointer.position.x()), Length());
        const Snap snap = FindSnap(m_start, pointer, {}, {cut});
        return {cut + snap.pull, snap.cut};
    }

    DragStart m_start;
    Marks m_before;
    int m_anchor = 0;  ///< The end of the range that stays.
};

}  // namespace

std::unique_ptr<DragTool> MakeScrubTool(const DragStart& start) { return std::make_unique<ScrubTool>(start); }

std::unique_ptr<DragTool> MakeMarkTool(const DragStart& start) { return std::make_unique<MarkTool>(start); }

}  // namespace vindral::timeline
