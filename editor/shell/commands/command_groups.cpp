#include "editor/shell/commands/command_groups.h"

#include "editor/shell/commands/application_commands.h"
#include "editor/shell/commands/capture_commands.h"
#include "editor/shell/commands/deck_commands.h"
#include "editor/shell/commands/display_commands.h"
#include "editor/shell/commands/effect_commands.h"
#include "editor/shell/commands/output_commands.h"
#include "editor/shell/commands/project_commands.h"
#include "editor/shell/commands/scope_commands.h"
#include "editor/shell/commands/source_watch.h"
#include "editor/shell/commands/tape_commands.h"
#include "editor/shell/commands/timeline_commands.h"
#include "editor/shell/commands/title_commands.h"
#include "editor/shell/commands/transport_commands.h"
#include "editor/shell/commands/transport_display.h"
#include "editor/shell/commands/voice_over_command.h"
#include "editor/shell/commands/wheel_shuttle.h"
#include "editor/shell/main_frame.h"

namespace vindral {

// The order here is the order in the menus and in the tool bar.
std::vector<std::unique_ptr<CommandGroup>> MakeCommandGroups(CMainFrame& frame) {
    CCutdeckView& view = frame.View();
    Menus& menus = frame.GetMenus();

    std::vector<std::unique_ptr<CommandGroup>> groups;
    // First, so that an open title editor has closed before the project asks about unsaved edits.
    groups.push_back(std::make_unique<TitleCommands>(view));
    groups.push_back(std::make_unique<ProjectCommands>(frame));
    groups.push_back(std::make_unique<TimelineCommands>(view.Timeline(), menus));
    groups.push_back(std::make_unique<EffectCommands>(frame));
    groups.push_back(std::make_unique<TransportCommands>(view, menus));
    groups.push_back(std::make_unique<WheelShuttle>(view));
    groups.push_back(std::make_unique<TransportDisplay>(view));
    groups.push_back(std::make_unique<VoiceOverCommand>(frame));
    groups.push_back(std::make_unique<OutputCommands>(frame));
    auto deckCommands = std::make_unique<DeckCommands>(frame);
    DeckCommands& deck = *deckCommands;
    groups.push_back(std::move(deckCommands));
    groups.push_back(std::make_unique<CaptureCommands>(frame, deck));
    groups.push_back(std::make_unique<TapeCommands>(frame, deck));
    groups.push_back(std::make_unique<DisplayCommands>(view, menus));
    groups.push_back(std::make_unique<ScopeCommands>(view, menus));
    groups.push_back(std::make_unique<SourceWatch>(view));
    groups.push_back(std::make_unique<ApplicationCommands>(frame));
    return groups;
}

}  // namespace vindral
