#include "editor/timeline/commands/commands.h"

#include <QMenu>

#include "editor/timeline/commands/menus.h"
#include "editor/timeline/timeline_wnd.h"
#include "editor/timeline/view/timeline_view.h"
#include "platform/settings.h"

namespace vindral::timeline {

Commands::Commands(CTimelineWnd& window, Document& document, TimelineView& view)
    : m_window(window),
      m_document(document),
      m_engine(document.Engine()),
      m_list(document.List()),
      m_view(view) {
    DefineEditMenu();
    DefineClipMenu();
    DefineSoundCommands();
    DefineTransitionCommands();
    DefineEffectDialogs();
    DefineMarksMenu();
    DefineViewMenu();
    connect(&document, &Document::Changed, this, &Commands::Update);
    connect(&document.Transport(), &TimelineTransport::PlayHeadMoved, this, &Commands::Update);
    Update();
}

QAction& Commands::Define(TimelineCommand command, const Face& face, Condition enabled,
                          std::function<void()> run) {
    auto* action = new QAction(face.text, this);
    if (face.glyph) action->setIcon(GlyphIcon(*face.glyph));
    action->setIconVisibleInMenu(false);
    if (!face.keys.isEmpty()) {
        action->setShortcuts(QKeySequence::listFromString(face.keys));
        action->setToolTip(action->iconText() + " (" + action->shortcut().toString(QKeySequence::NativeText) +
                           ")");
    }
    connect(action, &QAction::triggered, this, std::move(run));
    m_window.addAction(action);
    m_commands[command] = {action, std::move(enabled)};
    return *action;
}

void Commands::DefineEdit(TimelineCommand command, const Face& face, Condition enabled,
                          std::function<Outcome()> edit) {
    Define(command, face, std::move(enabled), [this, name = face.text, edit = std::move(edit)] {
        if (m_document.Apply(name, edit)) m_view.EnsureItemVisible(m_document.Selection());
    });
}

void Commands::DefineSwitch(TimelineCommand command, const Face& face, const char* key, bool& mode) {
    mode = ApplicationProfile().GetInt(kConfigSection, key, mode) != 0;
    const auto toggle = [this, key, &mode] {
        m_document.Transport().StopPlaybackAndWait(true);
        mode = !mode;
        ApplicationProfile().SetInt(kConfigSection, key, mode);
        emit m_document.Changed();
    };
    Define(command, face, {}, toggle).setCheckable(true);
    m_commands[command].checked = [&mode] { return mode; };
}

void Commands::Update() {
    for (const auto& [id, command] : m_commands) {
        command.action->setEnabled(!m_document.IsLocked() && (!command.enabled || command.enabled()));
        if (command.checked) command.action->setChecked(command.checked());
    }
    const UndoHistory& history = m_document.History();
    Action(TimelineCommand::Undo)
        ->setText(history.CanUndo() ? tr("&Undo %1").arg(history.UndoName()) : tr("&Undo"));
    Action(TimelineCommand::Redo)
        ->setText(history.CanRedo() ? tr("&Redo %1").arg(history.RedoName()) : tr("&Redo"));
}

void Commands::ShowMenuFor(const Hit& hit, QPoint globalPosition) {
    m_pointed = hit;
    Update();
    QMenu menu(&m_window);
    FillMenu(menu, *this, ContextMenuFor(hit), DisabledCommands::LeftOut);
    if (!menu.isEmpty()) menu.exec(globalPosition);
    m_pointed.reset();
    Update();
}

void Commands::Activate(const Hit& hit) {
    const auto command = DoubleClickCommandFor(m_list, hit);
    if (!command) return;
    m_pointed = hit;
    Update();
    if (Action(*command)->isEnabled()) Action(*command)->trigger();
    m_pointed.reset();
    Update();
}

Item Commands::CurrentItem() const {
    return m_document.Selection().isSet() ? m_document.Selection() : ClipItem(CurrentClip());
}

int Commands::CurrentMainAvClip() const {
    if (CurrentClip().isMainAv()) return CurrentClip().col;
    const auto hit = m_list.MapFrame(ROW_MAIN_AV, Frame());
    return hit ? hit->ref.col : kNone;
}

int Commands::CurrentTransition() const {
    const Item selected = m_document.Selection();
    return selected.kind == ItemKind::Transition ? selected.index
                                                 : m_list.FindTransitionAt(Frame()).value_or(kNone);
}

int Commands::CurrentTitle() const {
    const Item selected = m_document.Selection();
    return selected.kind == ItemKind::Title ? selected.index : m_list.FindTitleAt(Frame()).value_or(kNone);
}

int Commands::CurrentGroup() const { return GroupOf(m_list, CurrentItem()).index; }

ClipRef Commands::ClipToSeparate() const {
    const Item selected = m_document.Selection();
    if (selected.kind == ItemKind::Clip && RangeOf(m_list, selected).runsAcross(Frame()))
        return selected.clip();
    const auto hit = m_list.MapPictureFrame(Frame());
    return hit ? hit->ref : ClipRef{};
}

}  // namespace vindral::timeline
