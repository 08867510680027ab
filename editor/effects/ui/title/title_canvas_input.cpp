// The canvas's mouse and keys.

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

#include "editor/effects/ui/title/image_choice.h"
#include "editor/effects/ui/title/title_canvas.h"
#include "editor/effects/ui/title/title_draft.h"

namespace vindral {
namespace {

/// How far outside an element, in frame pixels, it can still be picked for typing or by its frame.
constexpr int kGripMargin = 8;
constexpr int kLargeNudge = 10;

std::optional<Point> NudgeFor(const QKeyEvent& key) {
    const int step = key.modifiers().testFlag(Qt::ShiftModifier) ? kLargeNudge : 1;
    switch (key.key()) {
    case Qt::Key_Left: return Point{-step, 0};
    case Qt::Key_Right: return Point{step, 0};
    case Qt::Key_Up: return Point{0, -step};
    case Qt::Key_Down: return Point{0, step};
    default: return std::nullopt;
    }
}

}  // namespace

bool TitleCanvas::event(QEvent* event) {
    // During a drag the arrow keys are ours, whatever commands the window has on them.
    if (event->type() == QEvent::ShortcutOverride && m_drag && NudgeFor(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent&>(*event))) return true;
    return QWidget::event(event);
}

bool TitleCanvas::HandleKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        if (m_draft.IsEditing()) return true;
        if (!m_draft.SelectAdjacentElement(key.modifiers().testFlag(Qt::ShiftModifier))) return false;
        emit Touched();
        emit SelectionChanged();
        return true;
    }
    const std::optional<Point> nudge = NudgeFor(key);
    if (!m_drag || !nudge) return false;
    m_draft.MoveBy(*nudge, m_drag->movesAll);
    RedrawCanvas();
    return true;
}

std::optional<Point> TitleCanvas::BeginClick(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return std::nullopt;
    m_drag.reset();
    QGuiApplication::inputMethod()->commit();
    emit Touched();
    return ClientToCanvas(event.position().toPoint());
}

void TitleCanvas::mousePressEvent(QMouseEvent* event) {
    const std::optional<Point> point = BeginClick(*event);
    if (!point) return;

    // Shift holds on to the current element, even where others cover it.
    CTextObj* const current = &m_draft.Current();
    const int margin = m_draft.IsEditing() ? kGripMargin : 0;
    const bool holdsCurrent = event->modifiers().testFlag(Qt::ShiftModifier) &&
                              current->box.inflated(margin, margin).contains(*point);
    CTextObj* const hit = holdsCurrent ? current : m_draft.ElementAt(*point);

    if (!hit) m_draft.SetTextEditMode(false);
    if (hit && hit != current) m_draft.SelectElement(*hit, false);
    if (hit != current) emit SelectionChanged();
    if (hit) m_drag = {*point, event->modifiers().testFlag(Qt::ControlModifier)};
}

void TitleCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag) return;
    const Point point = ClientToCanvas(event->position().toPoint());
    const Point anchor = std::exchange(m_drag->anchor, point);
    m_draft.MoveBy({point.x - anchor.x, point.y - anchor.y}, m_drag->movesAll);
    RedrawCanvas();
}

void TitleCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    m_drag.reset();
    FocusEditControl();
}

void TitleCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const std::optional<Point> point = BeginClick(*event)) EditAtCursor(*point);
}

void TitleCanvas::EditAtCursor(Point point) {
    CTextObj& current = m_draft.Current();
    const bool inCurrent = current.box.contains(point);
    if (inCurrent && current.IsImage()) {
        if (const auto file = ChooseImageFile(this)) m_draft.ReplaceImage(*file);
    } else if (CTextObj* hit = inCurrent ? &current : m_draft.ElementAt(point, kGripMargin)) {
        m_draft.SelectElement(*hit, true);
    } else {
        m_draft.SetTextEditMode(false);
    }
    emit SelectionChanged();
}

void TitleCanvas::AddImageAtCursor(const std::filesystem::path& file, QPoint screenPoint) {
    if (!CheckImageFile(file)) return;
    emit Touched();
    const Point point = ClientToCanvas(mapFromGlobal(screenPoint));
    const Rect frame{0, 0, kFrameWidth, Lines(m_draft.Format().standard)};
    m_draft.NewImageElement(file, frame.contains(point) ? point : Point{});
    emit SelectionChanged();
}

}  // namespace vindral
