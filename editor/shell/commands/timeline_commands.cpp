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

    const auto addTools = [&](std::initializer_list<std::pair<TimelineCommand, Icon>> tools) {
        menus.toolBar.addSeparator();
        for (const auto& [command, icon] : tools) {
            QAction* action = timeline.Action(command);
            action->setIcon(MakeIcon(icon));
            action->setIconVisibleInMenu(!action->isCheckable());
            menus.toolBar.addAction(action);
        }
    };
    using enum TimelineCommand;
    addTools({{Undo, Icon::Undo}, {Redo, Icon::Redo}});
    addTools({{AddFiles, Icon::AddFiles}, {AddTransition, Icon::Transition}, {AddTitle, Icon::Title}});
    addTools(
        {{Separate, Icon::Separate}, {Delete, Icon::Delete}, {Ripple, Icon::Ripple}, {Snap, Icon::Snap}});
    addTools({{ZoomOut, Icon::ZoomOut}, {ZoomIn, Icon::ZoomIn}, {ZoomToFit, Icon::ZoomToFit}});
    menus.toolBar.addSeparator();
}

}  // namespace vindral
