#pragma once

#include "editor/shell/commands/command_group.h"

class QLabel;

namespace vindral {

class CMainFrame;

/// The settings sheet and the line that sums it up, the colours of the windows, About and Quit.
class ApplicationCommands : public CommandGroup {
    Q_OBJECT

public:
    explicit ApplicationCommands(CMainFrame& frame);

private:
    void AddThemes(QMenu& menu);
    void EditSettings();
    void ShowFormat();
    void ShowAbout();

    CMainFrame& m_frame;
    QLabel* m_format;
};

}  // namespace vindral
