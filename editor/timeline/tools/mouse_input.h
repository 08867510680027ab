#pragma once

#include <QTimer>

#include "editor/timeline/tools/drag_tool.h"

class QHelpEvent;
class QMouseEvent;

namespace vindral::timeline {

class TimelineView;

/// Turns the mouse over a view into selections, clicks and drags. During a drag it takes the
/// keyboard too, so that no command changes the timeline under the tool; Esc cancels.
class MouseInput : public QObject {
    Q_OBJECT

public:
    MouseInput(Document& document, TimelineView& view);

signals:
    /// A double click on an item or an empty lane. The item has been selected.
    void Activated(const vindral::timeline::Hit& hit);
    void MenuRequested(const vindral::timeline::Hit& hit, QPoint globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleViewportEvent(QEvent& event);
    bool HandleKeyDuringDrag(QEvent& event);
    Hit HitAt(QPoint point) const;

    void Press(const Pointer& pointer);
    void Move(const Pointer& pointer);
    void Release();
    void DoubleClick(const Pointer& pointer);
    void RequestMenu(QPoint point, QPoint globalPosition);
    void ShowToolTip(const QHelpEvent& event) const;

    void ToggleSwitch(Track track);
    void MarkUpTo(Item item);
    void ShowSideAt(const Hit& hit);
    void EditLevelPoint(const Hit& hit);

    void BeginDrag();
    void Drag();
    void ScrollAtEdges();
    /// Forgets the press, and hands over the tool if there is one.
    std::unique_ptr<DragTool> TakeTool();

    Document& m_document;
    TimelineView& m_view;
    std::optional<DragStart> m_press;
    std::unique_ptr<DragTool> m_tool;
    bool m_toolIsMoving = false;
    Pointer m_pointer;
    QTimer m_edgeScroll;
};

}  // namespace vindral::timeline
