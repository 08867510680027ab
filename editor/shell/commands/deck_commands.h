#pragma once

#include <optional>

#include "devlib/deck_commands.h"
#include "editor/shell/commands/command_group.h"

namespace vindral {

class CCutdeckView;
class CMainFrame;
class TransportBar;

/// Switches the preview between the timeline and the deck, and runs the deck from a bar of its own
/// and with the transport's keys.
class DeckCommands : public CommandGroup {
    Q_OBJECT

public:
    explicit DeckCommands(CMainFrame& frame);
    ~DeckCommands() override;

    /// Ends the output and starts the input, with the deck paused. False, after a message, when it can't.
    bool ShowDeck();
    void ShowTimeline();
    bool ShowsDeck() const { return m_showsDeck; }
    /// Due when another tape is in the deck.
    void ShowTape();

    void OnNotification(Notification id, int value) override;
    void Update() override;

private:
    QAction* AddControl(QMenu& menu, Command command);
    void AddControls(QMenu& menu);
    void FollowDeck();

    void Send(DeckCommand command);
    void Jog(int speed);
    void EndDeckJog();
    void Cue();

    CMainFrame& m_frame;
    CCutdeckView& m_view;
    TransportBar* m_bar;
    QAction* m_switch = nullptr;
    QAction* m_play = nullptr;
    bool m_showsDeck = false;
    bool m_showsPause = false;
    std::optional<DeckCommand> m_unsent;  ///< The deck was too busy to take it.
};

}  // namespace vindral
