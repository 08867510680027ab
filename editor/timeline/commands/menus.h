#pragma once

#include <vector>

#include "editor/timeline/timeline_command.h"
#include "editor/timeline/view/hit_test.h"

class QMenu;

// Which commands stand where.

namespace vindral::timeline {

class Commands;

/// Runs of commands, with a separator between one run and the next.
using MenuPlan = std::vector<std::vector<TimelineCommand>>;

MenuPlan PlanOf(TimelineMenu menu);
MenuPlan ContextMenuFor(const Hit& hit);
std::optional<TimelineCommand> DoubleClickCommandFor(const EditList& list, const Hit& hit);

enum class DisabledCommands { Shown, LeftOut };
void FillMenu(QMenu& menu, const Commands& commands, const MenuPlan& plan, DisabledCommands disabled);

}  // namespace vindral::timeline
