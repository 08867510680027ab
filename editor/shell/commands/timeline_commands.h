#pragma once

#include "editor/shell/commands/command_group.h"

namespace vindral {

class CTimelineWnd;
struct Menus;

/// Gives the timeline pane's own commands their places in the menus and the tool bar.
class TimelineCommands : public CommandGroup {
    Q_OBJECT

public:
    TimelineCommands(CTimelineWnd& timeline, Menus& menus);
};

}  // namespace vindral
