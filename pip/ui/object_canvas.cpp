// What the mouse and the arrow keys do on an object canvas.
//
//   under the mouse     add tool           select tool        delete tool
//   nothing             add an object      rubber band        rubber band
//   an object           select, drag       select, drag       select; a click deletes
//   a segment           insert an object   select, drag       select; a click deletes

#include "pip/ui/object_canvas.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <utility>

#include "pip/fixed_point.h"

namespace vindral {
namespace {

using Kind = CanvasHit::Kind;

constexpr int kArrowStepPixels = 5;

bool IsOnSegment(const CanvasHit& hit) {
    return hit.kind == Kind::Segment || hit.kind == Kind::SelectedSegment;
}
bool IsUnselected(const CanvasHit& hit) { return hit.kind == Kind::Object || hit.kind == Kind::Segment; }
bool IsOnSelection(const CanvasHit& hit) {
    return hit.kind == Kind::SelectedObject || hit.kind == Kind::SelectedSegment;
}

std::optional<Point> ArrowDirection(int key) {
    switch (key) {
    case Qt::Key_Left: return Point{-1, 0};
    case Qt::Key_Right: return Point{1, 0};
    case Qt::Key_Up: return Point{0, -1};
    case Qt::Key_Down: return Point{0, 1};
    default: return std::nullopt;
    }
}

/// Where `value` lands when the range that starts at `oldStart` is stretched to the new one.
int Rescaled(std::int64_t value, int oldStart, int oldLength, int newStart, int newLength) {
    return oldLength == 0 ? newStart : Saturate(newStart + (value - oldStart) * newLength / oldLength);
}

}  // namespace

CObjectCanvas::CObjectCanvas(QWidget* parent) : CZoomScrollView(parent), m_menu(new QMenu(this)) {
    CreateEditCommands();
    CreateSelectionKeys();
}

void CObjectCanvas::OnPress(Qt::MouseButton button, Qt::KeyboardModifiers keys, Point point) {
    m_press = HitTestObjects(point);
    if (button == Qt::LeftButton) {
        OnMouseDownAction(keys, point);
    } else if (button == Qt::RightButton && IsUnselected(m_press)) {
        SelectHit(keys);
    }
    update();
}

void CObjectCanvas::OnMouseDownAction(Qt::KeyboardModifiers keys, Point point) {
    const bool onNothing = m_press.kind == Kind::Nothing;
    if (m_tool == CanvasTool::Add && (onNothing || IsOnSegment(m_press))) {
        CreateObjectAtPress(Mapping().DeviceToDoc(point));
        SelectHit(keys);
        if (m_press.kind == Kind::Nothing) return;
    } else if (onNothing || IsUnselected(m_press)) {
        SelectHit(keys);
    }
    BeginCapture();
}

void CObjectCanvas::CreateObjectAtPress(Point position) {
    CanvasObjects before = Snapshot();
    const std::optional<std::size_t> index = IsOnSegment(m_press)
                                                 ? InsertObjectOnSegment(m_press.objects.front(), position)
                                                 : AddObjectAt(position);
    StopHighlight();
    if (index) {
        m_press = {Kind::Object, {*index}};
        PushUndo(std::move(before));
    }
}

void CObjectCanvas::SelectHit(Qt::KeyboardModifiers keys) {
    if (!keys.testFlag(Qt::ControlModifier)) Deselect();
    SetAllSelected(m_press.objects, true);
}

void CObjectCanvas::OnClick(Qt::KeyboardModifiers keys) {
    if (m_tool == CanvasTool::Delete) {
        if (IsUnselected(m_press) || IsOnSelection(m_press)) Delete();
    } else if (IsOnSelection(m_press) && keys.testFlag(Qt::ControlModifier)) {
        SetAllSelected(m_press.objects, false);
    } else if (IsOnSelection(m_press)) {
        SelectHit(keys);
    }
    update();
}

void CObjectCanvas::StartHighlight(CanvasHit hit) {
    if (hit == m_hover) return;
    m_hover = std::move(hit);
    update();
}

void CObjectCanvas::OnHover(Point point) {
    StartHighlight(HitTestObjects(point));
    setCursor(CursorFor(m_hover.handle));
}

void CObjectCanvas::leaveEvent(QEvent*) { StopHighlight(); }

void CObjectCanvas::OnBeginDrag() {
    m_beforeDrag = Snapshot();
    for (std::size_t index = 0; index < ObjectCount(); ++index) SavePosition(index);
}

void CObjectCanvas::RestorePositions() {
    for (std::size_t index = 0; index < ObjectCount(); ++index) RestorePosition(index);
}

// Every step of a drag starts again from the saved positions, so that rounding never adds up.
void CObjectCanvas::OnDrag(Point point) {
    ScrollToward(point);
    update();
    if (m_press.kind == Kind::Nothing) return;  // A rubber band.
    RestorePositions();
    if (m_press.kind == Kind::GroupHandle) {
        DragGroupHandle(point);
    } else if (m_press.kind == Kind::ObjectHandle) {
        DragObjectHandle(m_press.objects.front(), m_press.handle, point);
    } else {
        const Point from = Mapping().DeviceToDoc(DragStart());
        const Point to = Mapping().DeviceToDoc(point);
        MoveSelectedBy({to.x - from.x, to.y - from.y});
        OnSelectionDragged(m_press.objects.front());
    }
    OnObjectsChanged();
}

void CObjectCanvas::DragGroupHandle(Point point) {
    if (const std::optional<Rect> bounds = GetSelectionBounds()) {
        const CCanvasTracker tracker{Mapping().DocToDevice(*bounds)};
        ScaleSelected(Mapping().DeviceToDoc(tracker.Track(m_press.handle, DragStart(), point)),
                      Mapping().DeviceToDoc(tracker.rect));
    }
}

Rect CObjectCanvas::RubberBand() const {
    return Rect{DragStart().x, DragStart().y, LastPoint().x, LastPoint().y}.normalized();
}

void CObjectCanvas::OnEndDrag() {
    if (m_press.kind == Kind::Nothing) {
        const Rect band = Mapping().DeviceToDoc(RubberBand());
        for (std::size_t index = 0; index < ObjectCount(); ++index) {
            if (band.contains(GetPosition(index))) SetSelected(index, !IsSelected(index));
        }
    } else {
        PushUndo(std::move(m_beforeDrag));
    }
    FinishEdit();
}

// Whole objects come back, since moving one may have changed more than its position.
void CObjectCanvas::OnCancelDrag() {
    for (std::size_t index = 0; index < m_beforeDrag.size(); ++index) {
        RemoveObject(index);
        InsertObject(index, m_beforeDrag[index]);
    }
    FinishEdit();
}

void CObjectCanvas::MoveSelectedBy(Point offset) {
    for (const std::size_t index : Selection()) {
        const Point position = GetPosition(index);
        SetPosition(index, {Saturate(std::int64_t{position.x} + offset.x),
                            Saturate(std::int64_t{position.y} + offset.y)});
    }
}

void CObjectCanvas::ScaleSelected(const Rect& to, const Rect& from) {
    for (const std::size_t index : Selection()) {
        const Point position = GetPosition(index);
        SetPosition(index, {Rescaled(position.x, from.left, from.width(), to.left, to.width()),
                            Rescaled(position.y, from.top, from.height(), to.top, to.height())});
    }
}

void CObjectCanvas::keyPressEvent(QKeyEvent* event) {
    const std::optional<Point> direction = ArrowDirection(event->key());
    if (!direction || IsCapturing()) {
        CZoomScrollView::keyPressEvent(event);
        return;
    }
    const Point step = Mapping().DeviceToDocSize({kArrowStepPixels, kArrowStepPixels});
    const bool fine = event->modifiers().testFlag(Qt::ControlModifier);
    const auto lengthOf = [fine](int coarse) { return fine || coarse == 0 ? (coarse < 0 ? -1 : 1) : coarse; };
    OnArrowKey({direction->x * lengthOf(step.x), direction->y * lengthOf(step.y)}, event->modifiers());
    OnObjectsChanged();
    update();
}

void CObjectCanvas::OnArrowKey(Point step, Qt::KeyboardModifiers) { MoveSelectedBy(step); }

void CObjectCanvas::keyReleaseEvent(QKeyEvent* event) {
    if (ArrowDirection(event->key()) && !event->isAutoRepeat() && !IsCapturing()) FinishEdit();
}

void CObjectCanvas::contextMenuEvent(QContextMenuEvent* event) {
    if (QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) return;  // That press cancelled a drag.
    m_menu->popup(rect().contains(event->pos()) ? event->globalPos() : mapToGlobal(QPoint()));
}

}  // namespace vindral
