#pragma once

#include <memory>

#include "editor/timeline/document.h"
#include "editor/timeline/view/drag_feedback.h"
#include "editor/timeline/view/hit_test.h"

namespace vindral::timeline {

struct Pointer {
    QPoint position;
    Qt::KeyboardModifiers modifiers;
};

/// Where and on what a drag began.
struct DragStart {
    Document& document;
    const Layout& layout;
    Hit hit;
    Pointer pointer;
    double frame = 0;  ///< Under the pointer then; the view may scroll afterwards.

    /// The frames by which the pointer has moved since.
    int distanceTo(const Pointer& now) const {
        return qRound(layout.scale.exactFrame(now.position.x()) - frame);
    }
};

/// One drag of the mouse. It ends with Finish or Cancel.
class DragTool {
public:
    virtual ~DragTool() = default;

    virtual DragFeedback Move(const Pointer& pointer) = 0;
    virtual void Finish() = 0;
    virtual void Cancel() = 0;
};

/// Moves the play head.
std::unique_ptr<DragTool> MakeScrubTool(const DragStart& start);
/// Moves the mark that was hit, or else marks the range that is dragged over.
std::unique_ptr<DragTool> MakeMarkTool(const DragStart& start);
/// Moves an edge of a clip, a title or a transition.
std::unique_ptr<DragTool> MakeTrimTool(const DragStart& start);
/// Moves a clip or a title, or the group that holds it.
std::unique_ptr<DragTool> MakeMoveTool(const DragStart& start);
/// Moves a level point, or the whole envelope.
std::unique_ptr<DragTool> MakeLevelTool(const DragStart& start);

/// A number of frames with its sign: "+00:00:01:05".
inline QString DistanceText(int frames) {
    return (frames < 0 ? QChar(0x2212) : QChar('+')) + Document::LengthText(std::abs(frames));
}

}  // namespace vindral::timeline
