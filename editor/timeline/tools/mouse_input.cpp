#include "editor/timeline/tools/mouse_input.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

#include "editor/timeline/edits/transitions.h"
#include "editor/timeline/view/item_texts.h"
#include "editor/timeline/view/timeline_view.h"
#include "platform/scoped_value.h"

namespace vindral::timeline {
namespace {

using namespace std::chrono_literals;

constexpr int kDragThreshold = 3;
constexpr auto kEdgeScrollPeriod = 25ms;

Pointer PointerOf(const QEvent& event) {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    return {mouse.position().toPoint(), mouse.modifiers()};
}

bool IsLeftButton(const QEvent& event) {
    return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

Qt::CursorShape CursorFor(Zone zone) {
    switch (zone) {
    case Zone::Mark: return Qt::SizeHorCursor;
    case Zone::Edge: return Qt::SplitHCursor;
    case Zone::LevelLine: return Qt::SizeVerCursor;
    case Zone::LevelPoint: return Qt::SizeAllCursor;
    case Zone::Heading:
    case Zone::Switch: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

/// Null for what can't be dragged.
std::unique_ptr<DragTool> MakeTool(const DragStart& start) {
    const Item item = start.hit.item;
    switch (start.hit.zone) {
    case Zone::Ruler:
    case Zone::EmptyLane:
        return start.pointer.modifiers & Qt::ShiftModifier ? MakeMarkTool(start) : MakeScrubTool(start);
    case Zone::Mark: return MakeMarkTool(start);
    case Zone::Edge: return MakeTrimTool(start);
    case Zone::LevelLine:
    case Zone::LevelPoint: return MakeLevelTool(start);
    case Zone::Body:
        return item.kind == ItemKind::Transition || IsLocked(start.document.List(), item)
                   ? nullptr
                   : MakeMoveTool(start);
    default: return nullptr;
    }
}

}  // namespace

MouseInput::MouseInput(Document& document, TimelineView& view) : m_document(document), m_view(view) {
    view.viewport()->setMouseTracking(true);
    view.viewport()->installEventFilter(this);
    view.installEventFilter(this);
    m_edgeScroll.setInterval(kEdgeScrollPeriod);
    connect(&m_edgeScroll, &QTimer::timeout, this, &MouseInput::ScrollAtEdges);
    // After an edit from elsewhere, what was pressed may be gone.
    connect(&document, &Document::Edited, this, [this] {
        if (!m_toolIsMoving) TakeTool();
    });
}

bool MouseInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_view) return m_press && HandleKeyDuringDrag(*event);
    return HandleViewportEvent(*event);
}

bool MouseInput::HandleViewportEvent(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (IsLeftButton(event)) Press(PointerOf(event));
        return true;
    case QEvent::MouseMove:
        // The release is lost when it comes while the program waits for the engine.
        if (m_press && !(static_cast<QMouseEvent&>(event).buttons() & Qt::LeftButton)) Release();
        Move(PointerOf(event));
        return true;
    case QEvent::MouseButtonRelease:
        if (IsLeftButton(event)) Release();
        return true;
    case QEvent::MouseButtonDblClick:
        if (IsLeftButton(event)) DoubleClick(PointerOf(event));
        return true;
    case QEvent::ContextMenu: {
        const auto& menu = static_cast<QContextMenuEvent&>(event);
        RequestMenu(menu.pos(), menu.globalPos());
        return true;
    }
    case QEvent::ToolTip: ShowToolTip(static_cast<QHelpEvent&>(event)); return true;
    default: return false;
    }
}

bool MouseInput::HandleKeyDuringDrag(QEvent& event) {
    const bool isKey = event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride;
    const bool isEscape =
        event.type() == QEvent::KeyPress && static_cast<QKeyEvent&>(event).key() == Qt::Key_Escape;
    if ((isEscape || event.type() == QEvent::FocusOut) && !m_toolIsMoving) {
        if (const auto tool = TakeTool()) tool->Cancel();
    }
    if (isKey) event.accept();
    return isKey;
}

Hit MouseInput::HitAt(QPoint point) const { return HitTest(m_document, m_view.GetLayout(), point); }

void MouseInput::Press(const Pointer& pointer) {
    if (m_toolIsMoving) return;
    if (m_press) Release();
    const Hit hit = HitAt(pointer.position);
    if (hit.zone == Zone::Heading) return m_view.ToggleSection(hit.lane.heading);
    const bool scrubs = hit.zone == Zone::Ruler && !(pointer.modifiers & Qt::ShiftModifier);
    const bool locked = scrubs ? m_document.IsPlayHeadLocked() : m_document.IsLocked();
    if (locked || hit.zone == Zone::Nothing) return;
    if (hit.zone == Zone::Switch) return ToggleSwitch(hit.lane.track);
    if (hit.zone == Zone::Body && pointer.modifiers & Qt::ShiftModifier) return MarkUpTo(hit.item);

    const bool onRuler = hit.zone == Zone::Ruler || hit.zone == Zone::Mark;
    if (!onRuler) m_document.Select(hit.item);
    const Layout& layout = m_view.GetLayout();
    m_pointer = pointer;
    m_press.emplace(
        DragStart{m_document, layout, hit, pointer, layout.scale.exactFrame(pointer.position.x())});
    if (hit.zone == Zone::Ruler) BeginDrag();
}

void MouseInput::Move(const Pointer& pointer) {
    m_pointer = pointer;
    if (m_tool) return Drag();
    if (!m_press) {
        m_view.viewport()->setCursor(m_document.IsLocked() ? Qt::ArrowCursor
                                                           : CursorFor(HitAt(pointer.position).zone));
    } else if ((pointer.position - m_press->pointer.position).manhattanLength() >= kDragThreshold) {
        BeginDrag();
    }
}

void MouseInput::Release() {
    if (m_toolIsMoving) return QTimer::singleShot(kEdgeScrollPeriod, this, &MouseInput::Release);
    const std::optional<Hit> clicked = m_press && !m_tool ? std::optional(m_press->hit) : std::nullopt;
    if (const auto tool = TakeTool()) m_document.IsPlayHeadLocked() ? tool->Cancel() : tool->Finish();
    if (clicked && clicked->zone == Zone::Body && clicked->item.kind == ItemKind::Clip) ShowSideAt(*clicked);
    Move(m_pointer);
}

void MouseInput::DoubleClick(const Pointer& pointer) {
    const Hit hit = HitAt(pointer.position);
    if (m_document.IsLocked() || (!hit.item.isSet() && hit.zone != Zone::EmptyLane)) return Press(pointer);
    m_document.Select(hit.item);
    if (hit.zone == Zone::LevelLine || hit.zone == Zone::LevelPoint) return EditLevelPoint(hit);
    emit Activated(hit);
}

void MouseInput::RequestMenu(QPoint point, QPoint globalPosition) {
    const Hit hit = HitAt(point);
    if (m_press || m_document.IsLocked() || point.x() < kHeaderWidth) return;
    if (!m_view.GetLayout().Ruler().contains(point)) m_document.Select(hit.item);
    emit MenuRequested(hit, globalPosition);
}

void MouseInput::ShowToolTip(const QHelpEvent& event) const {
    const Hit hit = m_press ? Hit{} : HitAt(event.pos());
    QString text;
    if (hit.zone == Zone::Switch) {
        text = ItemTexts::SwitchToolTip(hit.lane.track);
    } else if (hit.zone == Zone::Heading) {
        text = tr("Show all ten rows, or only those in use");
    } else if (hit.zone == Zone::LevelLine) {
        text = tr("Drag to change the level. Double-click to add a point.");
    } else if (hit.zone == Zone::LevelPoint) {
        text = tr("Drag to move the point. Double-click to remove it.");
    } else if (hit.item.isSet()) {
        text = ItemTexts::ToolTip(m_document, hit.item);
    }
    QToolTip::showText(event.globalPos(), text, m_view.viewport(),
                       QRect(event.pos() - QPoint(8, 4), QSize(16, 8)));
}

// ---- Clicks

void MouseInput::ToggleSwitch(Track track) {
    m_document.Apply(tr("Track Switch"), [&] {
        CMltAvi& engine = m_document.Engine();
        TrackSwitches& switches = engine.Switches();
        bool& state = track.isInsertAv()   ? switches.m_bInsertAvOn
                      : track.isTitleRow() ? switches.m_titleRowLocked[track.row]
                                           : switches.m_exTrackOn[track.row - ROW_EX_AUDIO_BASE];
        state = !state;
        if (track.isInsertAv()) {
            for (int clip = 0; clip < engine.List().ClipCount(ROW_INSERT_AV); ++clip)
                engine.DiscardInsertAvClipRenders(clip);
        }
        return m_document.Selection();
    });
}

/// A click on the part of a Main AV clip that a transition hides brings that side to the front.
void MouseInput::ShowSideAt(const Hit& hit) {
    if (!IsHiddenByTransition(m_document.Engine(), hit.item.clip(), hit.frame)) return;
    m_document.Apply(tr("Show Side"), [&] { return ShowSideOf(m_document.Engine(), hit.item.clip()); });
}

/// Marks all from the selected item to this one.
void MouseInput::MarkUpTo(Item item) {
    if (!m_document.Selection().isSet()) m_document.Select(item);
    const FrameRange from = RangeOf(m_document.List(), m_document.Selection());
    const FrameRange to = RangeOf(m_document.List(), item);
    m_document.SetMarks({std::min(from.start, to.start), std::max(from.last(), to.last())});
}

void MouseInput::EditLevelPoint(const Hit& hit) {
    CMltAvi& engine = m_document.Engine();
    const ClipRef ref = hit.item.clip();
    const bool removes = hit.zone == Zone::LevelPoint;
    m_document.Apply(removes ? tr("Remove Level Point") : tr("Add Level Point"), [&] {
        Clip& clip = *engine.GetClip(ref);
        if (removes) {
            engine.DeleteLevelPoint(ref, hit.levelPoint);
        } else {
            clip.attr.PutPoint(clip.positionAt(hit.frame), clip.levelAt(clip.positionAt(hit.frame)));
        }
        return ref;
    });
}

// ---- Drags

void MouseInput::BeginDrag() {
    m_tool = MakeTool(*m_press);
    if (!m_tool) return;
    if (m_press->hit.zone == Zone::Body) m_view.viewport()->setCursor(Qt::ClosedHandCursor);
    m_edgeScroll.start();
    Drag();
}

void MouseInput::Drag() {
    // Stopping playback and showing a frame both handle events, which must leave the tool alone.
    if (m_toolIsMoving) return;
    const ScopedValue moving(m_toolIsMoving, true);
    if (m_press->hit.item.isSet() && m_document.Transport().IsRunning())
        m_document.Transport().StopPlaybackAndWait(false);
    DragFeedback feedback = m_tool->Move(m_pointer);
    feedback.pointer = m_pointer.position;
    m_view.SetFeedback(std::move(feedback));
}

/// The further the pointer is out of the lanes, the faster they scroll.
void MouseInput::ScrollAtEdges() {
    const QRect area = m_view.GetLayout().LanesArea().adjusted(0, 0, -kLeadIn, 0);
    const int x = m_pointer.position.x();
    QScrollBar& bar = *m_view.horizontalScrollBar();
    const int before = bar.value();
    bar.setValue(before + x - std::min(std::max(x, area.left()), area.right()));
    if (bar.value() != before) Drag();
}

std::unique_ptr<DragTool> MouseInput::TakeTool() {
    m_press.reset();
    m_edgeScroll.stop();
    if (m_tool) m_view.SetFeedback({});
    return std::move(m_tool);
}

}  // namespace vindral::timeline
