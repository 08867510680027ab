#pragma once

#include "editor/shell/commands/command_group.h"

namespace vindral {

class CCutdeckView;
class CMltAvi;
class CTimelineWnd;
struct Menus;

/// Play, stop, step and shuttle. They are disabled while the deck has the output, so that its
/// commands may take the same keys.
class TransportCommands : public CommandGroup {
    Q_OBJECT

public:
    TransportCommands(CCutdeckView& view, Menus& menus);

    void Update() override;

private:
    QAction* AddTransport(QMenu& menu, Command command);
    QList<QAction*> AddPlaying(QMenu& menu);
    void AddMoving(QMenu& menu, const QList<QAction*>& playing);

    void Play(bool marked);
    void Wind(int direction);
    void ShuttleFaster(int direction);

    CCutdeckView& m_view;
    CTimelineWnd& m_timeline;
    CMltAvi& m_engine;
    QAction* m_play = nullptr;
    QAction* m_loop = nullptr;
    bool m_showsPause = false;
};

}  // namespace vindral
