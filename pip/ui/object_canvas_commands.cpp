// The commands of an object canvas: selection, clipboard, and undo by snapshots of the whole list.

#include <QActionGroup>
#include <QMenu>
#include <algorithm>
#include <utility>

#include "pip/ui/object_canvas.h"

namespace vindral {

QAction* CObjectCanvas::AddCommand(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                                   std::function<void()> run) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        CancelCapture();
        run();
        update();
    });
    addAction(action);
    if (menu) menu->addAction(action);
    return action;
}

QAction* CObjectCanvas::AddOption(QMenu* menu, const QString& text, bool& setting) {
    QAction* action = AddCommand(menu, text, {}, [&setting] { setting = !setting; });
    action->setCheckable(true);
    action->setChecked(setting);
    return action;
}

void CObjectCanvas::CreateEditCommands() {
    QAction* undo = AddCommand(m_menu, tr("&Undo"), {Qt::CTRL | Qt::Key_Z}, [this] { Undo(); });
    QAction* redo = AddCommand(m_menu, tr("&Redo"), {Qt::CTRL | Qt::Key_Y}, [this] { Redo(); });
    m_menu->addSeparator();
    AddCommand(m_menu, tr("&Add"), {}, [this] { AddAtMouse(); });
    AddCommand(m_menu, tr("Cu&t"), {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete}, [this] { Cut(); });
    AddCommand(m_menu, tr("&Copy"), {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}, [this] { Copy(); });
    QAction* paste = AddCommand(m_menu, tr("&Paste"), {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert},
                                [this] { Paste(); });
    AddCommand(m_menu, tr("&Delete"), {Qt::Key_Delete}, [this] { Delete(); });
    m_menu->addSeparator();
    AddCommand(m_menu, tr("Se&lect All"), {Qt::CTRL | Qt::Key_A}, [this] { SelectAll(); });
    AddCommand(m_menu, tr("&Invert"), {Qt::CTRL | Qt::Key_I}, [this] { InvertSelection(); });
    m_menu->addSeparator();

    // Greyed only while the menu shows: a disabled action would miss its key once it has work again.
    const auto enable = [this, undo, redo, paste](bool all) {
        undo->setEnabled(all || !m_undo.empty());
        redo->setEnabled(all || !m_redo.empty());
        paste->setEnabled(all || !m_clipboard.empty());
    };
    connect(m_menu, &QMenu::aboutToShow, this, [enable] { enable(false); });
    connect(m_menu, &QMenu::aboutToHide, this, [enable] { enable(true); });
}

void CObjectCanvas::CreateSelectionKeys() {
    AddCommand(nullptr, {}, {Qt::ALT | Qt::Key_Left, Qt::ALT | Qt::Key_Up}, [this] { SelectPrevious(); });
    AddCommand(nullptr, {}, {Qt::ALT | Qt::Key_Right, Qt::ALT | Qt::Key_Down}, [this] { SelectNext(); });
    AddCommand(nullptr, {}, {Qt::ALT | Qt::Key_Home}, [this] { SelectOnly(0); });
    AddCommand(nullptr, {}, {Qt::ALT | Qt::Key_End}, [this] { SelectOnly(ObjectCount() - 1); });
}

void CObjectCanvas::AddToolMenu() {
    QMenu* menu = m_menu->addMenu(tr("T&ool"));
    auto* group = new QActionGroup(this);
    const auto addTool = [&](const QString& text, CanvasTool tool) {
        QAction* action = group->addAction(AddCommand(menu, text, {}, [this, tool] { SetTool(tool); }));
        action->setCheckable(true);
        action->setChecked(tool == m_tool);
    };
    addTool(tr("&Add"), CanvasTool::Add);
    addTool(tr("&Select"), CanvasTool::Select);
    addTool(tr("&Delete"), CanvasTool::Delete);
}

std::vector<std::size_t> CObjectCanvas::Selection() const {
    std::vector<std::size_t> selection;
    for (std::size_t index = 0; index < ObjectCount(); ++index) {
        if (IsSelected(index)) selection.push_back(index);
    }
    return selection;
}

void CObjectCanvas::SetAllSelected(std::vector<std::size_t> objects, bool selected) {
    for (const std::size_t index : objects) SetSelected(index, selected);
}

void CObjectCanvas::Deselect() { SetAllSelected(Selection(), false); }

void CObjectCanvas::ForgetObjects() {
    CancelCapture();
    m_press = {};
    StopHighlight();
}

void CObjectCanvas::ResetSelection() {
    ForgetObjects();
    Deselect();
    update();
}

void CObjectCanvas::SelectOnly(std::size_t index) {
    Deselect();
    if (index < ObjectCount()) SetSelected(index, true);
}

void CObjectCanvas::SelectAll() {
    for (std::size_t index = 0; index < ObjectCount(); ++index) SetSelected(index, true);
}

void CObjectCanvas::InvertSelection() {
    for (std::size_t index = 0; index < ObjectCount(); ++index) SetSelected(index, !IsSelected(index));
}

void CObjectCanvas::SelectNext() {
    const std::vector<std::size_t> selection = Selection();
    SelectOnly(selection.empty() ? 0 : (selection.front() + 1) % ObjectCount());
}

void CObjectCanvas::SelectPrevious() {
    const std::vector<std::size_t> selection = Selection();
    SelectOnly((selection.empty() || selection.back() == 0 ? ObjectCount() : selection.back()) - 1);
}

CanvasObjects CObjectCanvas::Snapshot() const {
    CanvasObjects objects;
    for (std::size_t index = 0; index < ObjectCount(); ++index) objects.push_back(CloneObject(index));
    return objects;
}

void CObjectCanvas::PushUndo(CanvasObjects before) {
    m_undo.push_back(std::move(before));
    m_redo.clear();
}

void CObjectCanvas::BeginUndoableEdit() {
    ForgetObjects();
    PushUndo(Snapshot());
}

void CObjectCanvas::FinishEdit() {
    OnEditDone();
    update();
}

void CObjectCanvas::Restore(std::vector<CanvasObjects>& from, std::vector<CanvasObjects>& to) {
    if (from.empty()) return;
    ResetSelection();
    to.push_back(Snapshot());
    while (ObjectCount() > 0) RemoveObject(ObjectCount() - 1);
    for (const CanvasObject& object : from.back()) InsertObject(ObjectCount(), object);
    from.pop_back();
    Deselect();
    FinishEdit();
}

void CObjectCanvas::Undo() { Restore(m_undo, m_redo); }

void CObjectCanvas::Redo() { Restore(m_redo, m_undo); }

std::optional<std::size_t> CObjectCanvas::AddObjectAt(Point position) {
    const std::size_t index = ObjectCount();
    InsertObject(index, NewObject());
    SetPosition(index, position);
    OnObjectsChanged();
    return index;
}

std::size_t CObjectCanvas::InsertObjectOnSegment(std::size_t segment, Point position) {
    InsertObject(segment + 1, NewObject());
    SetPosition(segment + 1, position);
    OnObjectsChanged();
    return segment + 1;
}

void CObjectCanvas::AddAtMouse() {
    BeginUndoableEdit();
    AddObjectAt(Mapping().DeviceToDoc(LastPoint()));
    FinishEdit();
}

/// An undoable edit, unless nothing in the selection may go. Returns what went.
CanvasObjects CObjectCanvas::DeleteSelected() {
    std::vector<std::size_t> doomed = Selection();
    std::erase_if(doomed, [this](std::size_t index) { return !CanDelete(index); });
    CanvasObjects removed;
    if (doomed.empty()) return removed;
    BeginUndoableEdit();
    for (const std::size_t index : doomed) removed.push_back(CloneObject(index));
    Deselect();
    std::for_each(doomed.rbegin(), doomed.rend(), [this](std::size_t index) { RemoveObject(index); });
    FinishEdit();
    return removed;
}

void CObjectCanvas::Delete() { DeleteSelected(); }

void CObjectCanvas::Cut() { m_clipboard = DeleteSelected(); }

void CObjectCanvas::Copy() {
    m_clipboard.clear();
    for (const std::size_t index : Selection()) m_clipboard.push_back(CloneObject(index));
}

void CObjectCanvas::PasteObject(const CanvasObject& object) { InsertObject(ObjectCount(), object); }

void CObjectCanvas::Paste() {
    if (m_clipboard.empty()) return;
    BeginUndoableEdit();
    for (const CanvasObject& object : m_clipboard) PasteObject(object);
    FinishEdit();
}

}  // namespace vindral
