#include <QCoreApplication>

#include "editor/timeline/tools/drag_preview.h"
#include "editor/timeline/tools/drag_tool.h"

namespace vindral::timeline {
namespace {

/// The strips are too low for a level to follow the pointer, so it is geared down; with Shift further.
constexpr double kPercentPerPixel = 2;
constexpr double kFinePercentPerPixel = 0.25;
constexpr int kUnityDetent = 3;

class LevelTool : public DragTool {
    Q_DECLARE_TR_FUNCTIONS(LevelTool)

public:
    explicit LevelTool(const DragStart& start)
        : m_start(start),
          m_engine(start.document.Engine()),
          m_clip(start.hit.item.clip()),
          m_point(start.hit.levelPoint) {
        const Clip& clip = m_engine.List().At(m_clip);
        BackupLevelPoints();
        m_origin = m_point != kNone
                       ? m_engine.GetLevelPoint(m_clip, m_point)
                       : TimelineLevel{start.hit.frame, clip.levelAt(clip.positionAt(start.hit.frame))};
    }

    DragFeedback Move(const Pointer& pointer) override { return TrackLevelDrag(pointer); }

    void Finish() override {
        m_start.document.Commit(tr("Change Level"));
        m_start.document.Transport().EndDrag();
    }

    void Cancel() override { m_start.document.Discard(); }

private:
    /// The envelope as the drag found it, which every step offsets afresh.
    void BackupLevelPoints() { m_savedLevels = m_engine.List().At(m_clip).attr.SaveLevels(); }

    DragFeedback TrackLevelDrag(const Pointer& pointer) {
        const int level = LevelFor(pointer);
        const FrameRange range = m_engine.List().At(m_clip).range();
        if (m_point == kNone) {
            m_engine.OffsetLevels(m_clip, level - m_origin.level, m_savedLevels);
        } else {
            const int frame =
                std::clamp(m_origin.frame + m_start.distanceTo(pointer), range.start, range.last());
            m_engine.SetLevelPoint(m_clip, m_point, frame, level);
        }
        if (m_clip.isExAudio()) Audition(m_start.document, m_clip, range.start);
        emit m_start.document.Changed();
        return {.label = tr("Level %1 %").arg(level)};
    }

    int LevelFor(const Pointer& pointer) const {
        const bool fine = pointer.modifiers & Qt::ShiftModifier;
        const int rise = m_start.pointer.position.y() - pointer.position.y();
        const int level =
            ClampLevel(m_origin.level + qRound(rise * (fine ? kFinePercentPerPixel : kPercentPerPixel)));
        return !fine && std::abs(level - kUnityLevel) <= kUnityDetent ? kUnityLevel : level;
    }

    DragStart m_start;
    CMltAvi& m_engine;
    ClipRef m_clip;
    int m_point;
    TimelineLevel m_origin;
    std::vector<int> m_savedLevels;
};

}  // namespace

std::unique_ptr<DragTool> MakeLevelTool(const DragStart& start) { return std::make_unique<LevelTool>(start); }

}  // namespace vindral::timeline
