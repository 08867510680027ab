#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "dv/timecode.h"
#include "editor/effects/ui/title/motion_boundaries.h"
#include "graphics/ui/motion_setup.h"

class QGridLayout;
class QLayout;

namespace vindral {

class TitleTimeline;

/// The title editor's page for when a title comes and goes, and how. Times are applied to the timeline at
/// once; one for which it has no room is taken back.
class CTextFxPage : public QWidget {
    Q_OBJECT

public:
    CTextFxPage(TitleMotion& motion, TitleTimeline& timeline, TimecodeFormat format);

signals:
    /// The play head or the title is about to move.
    void TimelineTouched();
    void LoopPlayRequested();

private:
    using TimeOf = std::function<int&(TitleMotion&)>;

    QLayout* MakeInPointRow();
    QWidget* MakeMotionGroup(MotionEnd end);
    void AddEffectChoice(QGridLayout& grid, MotionEnd end);
    void AddBoundaryButtons(QGridLayout& grid, MotionEnd end);
    QLayout* MakeHoldRow();
    QWidget* MakeTimeField(const char* name, const TimeOf& time);

    void ShowTimes();
    void ApplyTiming(const TitleMotion& motion);
    void SetInPoint();
    void JumpTo(MotionBoundary boundary);
    QString TimeText(int frames) const;

    TitleMotion& m_motion;
    TitleTimeline& m_timeline;
    TimecodeFormat m_format;
    std::vector<std::function<void()>> m_showSteps;
};

}  // namespace vindral
