#pragma once

#include <memory>
#include <vector>

namespace vindral {

class CMainFrame;
class CommandGroup;

/// All the editor's commands, put into the frame's menus and bars.
std::vector<std::unique_ptr<CommandGroup>> MakeCommandGroups(CMainFrame& frame);

}  // namespace vindral
