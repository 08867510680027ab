#include "editor/shell/commands/timeline_commands.h"

#include <QMenu>
#include <QToolBar>

#include "editor/shell/menus.h"
#include "editor/timeline/timeline_wnd.h"

namespace vindral {

TimelineCommands::TimelineCommands(CTimelineWnd& timeline, Menus& menus) {
    timeline.FillMenu(menus.edit, TimelineMenu::Edit);
    timeline.FillMenu(menus.clip, TimelineMenu::Clip);
    timeline.FillMenu(menus.effects, TimelineMenu::Effects);
    timeline.FillMenu(menus.marks, TimelineMenu::Marks);
    timeline.FillMenu(menus.view, TimelineMenu::View);

    QAction* undo = timeline.Action(TimelineCommand::Undo);
    QAction* redo = timeline.Action(TimelineCommand::Redo);
    undo->setIcon(MakeIcon(Icon::Undo));
    redo->setIcon(MakeIcon(Icon::Redo));
    menus.toolBar.addSeparator();
    menus.toolBar.addActions({undo, redo});
    menus.toolBar.addSeparator();
}

}  // namespace vindral
