#pragma once

#include <filesystem>
#include <optional>

#include "editor/shell/commands/command_group.h"

namespace vindral {

class CaptureJobDialog;
class CaptureListDialog;
class CMainFrame;
class DeckCommands;

/// Captures from the deck, directly or by a list, and appends the clips to the timeline.
class CaptureCommands : public CommandGroup {
    Q_OBJECT

public:
    CaptureCommands(CMainFrame& frame, DeckCommands& deck);

private:
    using Files = std::vector<std::filesystem::path>;

    void AddSwitches(QMenu& menu);

    /// Shows the deck for as long as `capture` runs, and then the clips that it has made.
    void Run(Files (CaptureCommands::*capture)());
    Files CaptureDirectly();
    Files CaptureByList();
    std::optional<std::filesystem::path> AskForFile();
    Files RunJob(CaptureJobDialog& dialog);

    CMainFrame& m_frame;
    DeckCommands& m_deck;
    CaptureListDialog* m_listDialog = nullptr;
};

}  // namespace vindral
