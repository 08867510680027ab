#pragma once

#include "editor/shell/commands/command_group.h"

class QLabel;

namespace vindral {

class CMainFrame;

/// The settings, in their sheet and in the menus, and the line that sums them up; About and Quit.
class ApplicationCommands : public CommandGroup {
    Q_OBJECT

public:
    explicit ApplicationCommands(CMainFrame& frame);

private:
    void AddSceneSwitch(QMenu& menu);
    void AddThemes(QMenu& menu);
    void EditSettings();
    void ShowFormat();
    void ShowAbout();

    CMainFrame& m_frame;
    QLabel* m_format;
};

}  // namespace vindral
