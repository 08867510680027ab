#pragma once

#include "editor/shell/commands/command_group.h"

namespace vindral {

class CCutdeckView;
class CMltAvi;
class CTimelineWnd;

/// Follows the engine with the time code, the status and the play head, and says why playback broke off.
class TransportDisplay : public CommandGroup {
    Q_OBJECT

public:
    explicit TransportDisplay(CCutdeckView& view);

    void OnNotification(Notification id, int value) override;
    void Update() override;

private:
    void OnTick();

    CCutdeckView& m_view;
    CTimelineWnd& m_timeline;
    CMltAvi& m_engine;
    int m_shownFrame = 0;
};

}  // namespace vindral
