#pragma once

#include "editor/shell/commands/command_group.h"

namespace vindral {

class CCutdeckView;
class CMltAvi;

/// Lets other programs work on the source files while this one is idle in the background, and takes
/// up their changes when the user comes back.
class SourceWatch : public CommandGroup {
    Q_OBJECT

public:
    explicit SourceWatch(CCutdeckView& view);

    void OnNotification(Notification id, int value) override;

private:
    bool IsIdle() const;
    void LetGo();
    void TakeUp();
    bool ReloadChangedStills();

    CCutdeckView& m_view;
    CMltAvi& m_engine;
    bool m_inBackground = false;
    bool m_hasLetGo = false;
};

}  // namespace vindral
