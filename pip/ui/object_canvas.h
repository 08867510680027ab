#pragma once

#include <QKeySequence>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "pip/keyframe.h"
#include "pip/speed_curve.h"
#include "pip/ui/canvas_tracker.h"
#include "pip/ui/zoom_scroll_view.h"

class QMenu;

namespace vindral {

/// A copy of one object, as the clipboard and the undo history hold it.
using CanvasObject = std::variant<PipKeyframe, PipSpeedPoint>;
using CanvasObjects = std::vector<CanvasObject>;

enum class CanvasTool { Add, Select, Delete };

/// What lies under a point.
struct CanvasHit {
    enum class Kind { Nothing, Object, SelectedObject, Segment, SelectedSegment, ObjectHandle, GroupHandle };

    Kind kind = Kind::Nothing;
    std::vector<std::size_t> objects{};  ///< The object, or the two ends of the segment.
    TrackerHandle handle = TrackerHandle::Outside;

    friend bool operator==(const CanvasHit&, const CanvasHit&) = default;
};

/// Edits a chain of points: selection, dragging, scaling a group, clipboard, undo and redo.
/// The subclass owns the objects, which are named by their index in the chain.
class CObjectCanvas : public CZoomScrollView {
    Q_OBJECT

public:
    void SetTool(CanvasTool tool) { m_tool = tool; }

    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();
    void Delete();
    void SelectAll();
    void InvertSelection();
    /// Selects the neighbour of the selection, going round at the ends.
    void SelectNext();
    void SelectPrevious();
    /// Ends any drag and deselects every object.
    void ResetSelection();
    /// To be called before the objects are replaced from outside.
    void ForgetObjects();

protected:
    explicit CObjectCanvas(QWidget* parent);

    // The objects.
    virtual std::size_t ObjectCount() const = 0;
    virtual CanvasObject NewObject() const = 0;
    virtual CanvasObject CloneObject(std::size_t index) const = 0;
    virtual void InsertObject(std::size_t index, const CanvasObject& object) = 0;
    virtual void RemoveObject(std::size_t index) = 0;
    virtual bool CanDelete(std::size_t index) const = 0;
    virtual Point GetPosition(std::size_t index) const = 0;
    virtual void SetPosition(std::size_t index, Point position) = 0;
    virtual void SavePosition(std::size_t index) = 0;
    virtual void RestorePosition(std::size_t index) = 0;
    virtual bool IsSelected(std::size_t index) const = 0;
    virtual void SetSelected(std::size_t index, bool selected) = 0;
    /// Of the segment that starts at the object.
    virtual SegmentKind GetKind(std::size_t index) const = 0;

    // Steps of an edit that a subclass can refine. Positions are in document units.
    virtual void Deselect();
    virtual std::optional<std::size_t> AddObjectAt(Point position);
    virtual std::size_t InsertObjectOnSegment(std::size_t segment, Point position);
    virtual void PasteObject(const CanvasObject& object);
    virtual void MoveSelectedBy(Point offset);
    virtual void ScaleSelected(const Rect& to, const Rect& from);
    virtual CanvasHit HitTestObjects(Point point) const;
    /// Drags an object's own handle, which only a subclass's hit test finds.
    virtual void DragObjectHandle(std::size_t /*index*/, TrackerHandle, Point /*point*/) {}
    /// The selection, held by the object `pressed`, has followed the mouse.
    virtual void OnSelectionDragged(std::size_t /*pressed*/) {}
    /// An arrow key asks for a move by `step`.
    virtual void OnArrowKey(Point step, Qt::KeyboardModifiers keys);
    /// Positions or the list have changed, perhaps in the middle of an edit.
    virtual void OnObjectsChanged() {}
    virtual void OnEditDone() = 0;

    // Drawing, from back to front.
    virtual void DrawBackground(QPainter& painter) = 0;
    virtual void DrawChain(QPainter& painter);
    /// Draws the objects that are `selected`, or the others.
    virtual void DrawObjects(QPainter& painter, bool selected);

    /// The context menu, which starts with the editing commands.
    QMenu& Menu() { return *m_menu; }
    void AddToolMenu();
    /// A command of the context menu, or with no `menu` of the keyboard alone.
    QAction* AddCommand(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                        std::function<void()> run);
    /// A check mark for `setting`.
    QAction* AddOption(QMenu* menu, const QString& text, bool& setting);

    /// Makes the present objects the state that the next Undo returns to.
    void BeginUndoableEdit();
    std::vector<std::size_t> Selection() const;

    void OnPress(Qt::MouseButton button, Qt::KeyboardModifiers keys, Point point) override;
    void OnHover(Point point) override;
    void OnBeginDrag() override;
    void OnDrag(Point point) override;
    void OnEndDrag() override;
    void OnCancelDrag() override;
    void OnClick(Qt::KeyboardModifiers keys) override;
    void Draw(QPainter& painter) override;

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CreateEditCommands();
    void CreateSelectionKeys();
    void AddAtMouse();
    /// Takes a copy of the list: selecting calls the host, which may report a new frame meanwhile.
    void SetAllSelected(std::vector<std::size_t> objects, bool selected);
    void SelectOnly(std::size_t index);
    CanvasObjects Snapshot() const;
    void PushUndo(CanvasObjects before);
    void Restore(std::vector<CanvasObjects>& from, std::vector<CanvasObjects>& to);
    CanvasObjects DeleteSelected();
    void FinishEdit();

    void StartHighlight(CanvasHit hit);
    void StopHighlight() { StartHighlight({}); }
    /// What the left button does with the current tool.
    void OnMouseDownAction(Qt::KeyboardModifiers keys, Point point);
    void SelectHit(Qt::KeyboardModifiers keys);
    void CreateObjectAtPress(Point position);
    void RestorePositions();
    void DragGroupHandle(Point point);
    Rect RubberBand() const;

    std::optional<Rect> GetSelectionBounds() const;
    std::optional<CCanvasTracker> GroupTracker() const;
    bool IsSegmentSelected(std::size_t segment) const {
        return IsSelected(segment) && IsSelected(segment + 1);
    }
    std::optional<std::size_t> FindObject(Point point, bool selected) const;
    std::optional<std::size_t> FindSegment(Point point, bool selected) const;
    Point DevicePosition(std::size_t index) const { return Mapping().DocToDevice(GetPosition(index)); }

    void DrawSegments(QPainter& painter, bool selected) const;
    void DrawMarks(QPainter& painter) const;

    CanvasTool m_tool = CanvasTool::Add;
    CanvasHit m_press;
    CanvasHit m_hover;
    CanvasObjects m_beforeDrag;
    CanvasObjects m_clipboard;
    std::vector<CanvasObjects> m_undo;
    std::vector<CanvasObjects> m_redo;
    QMenu* m_menu;
};

}  // namespace vindral
