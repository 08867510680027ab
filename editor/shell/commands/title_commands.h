#pragma once

#include <memory>

#include "editor/effects/ui/title/text_setting.h"
#include "editor/shell/commands/command_group.h"

namespace vindral {

class CCutdeckView;
class CTimelineWnd;
class TitleSession;

/// Opens the title editor when the timeline asks for it, and makes one undo step of all that was done in it.
class TitleCommands : public CommandGroup {
    Q_OBJECT

public:
    explicit TitleCommands(CCutdeckView& view);
    ~TitleCommands() override;

    void OnNotification(Notification id, int value) override;
    /// An open editor closes as on OK, so that the question about unsaved edits covers its work.
    bool PrepareToClose() override;

private:
    void AddTitle(int row, FrameRange range);
    void OpenEditor(int title, const QString& editName, CTextSetting::FirstPage page);
    /// Takes the sheet's result, or leaves the title as it was, and lets the timeline go.
    void CommitTitleSheet(bool accepted, const QString& editName);

    CCutdeckView& m_view;
    CTimelineWnd& m_timeline;
    // Both or neither. The sheet uses the session to the end.
    std::unique_ptr<TitleSession> m_session;
    std::unique_ptr<CTextSetting> m_sheet;
    /// Whether the sheet last opened in a 16:9 project.
    bool m_placedInWideProject = false;
};

}  // namespace vindral
