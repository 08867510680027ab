#pragma once

#include <filesystem>

#include "editor/shell/commands/command_group.h"

namespace vindral {

class CCutdeckDoc;
class CMainFrame;

/// New, open, save and the recent files. Nothing replaces unsaved edits without asking.
class ProjectCommands : public CommandGroup {
    Q_OBJECT

public:
    explicit ProjectCommands(CMainFrame& frame);

    bool PrepareToClose() override { return SettleUnsavedEdits(); }

private:
    void ListRecentFiles(QMenu& menu);
    void TakeFiles(const std::vector<std::filesystem::path>& files);
    void Open(const std::filesystem::path& file);
    bool Save();
    bool SaveAs();
    bool SaveTo(const std::filesystem::path& file);
    /// True when the project may be closed: it is saved, or the user gives its edits up.
    bool SettleUnsavedEdits();

    CMainFrame& m_frame;
    CCutdeckDoc& m_document;
};

}  // namespace vindral
