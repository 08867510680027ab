#pragma once

#include <QAction>
#include <functional>
#include <map>

#include "editor/timeline/document.h"
#include "editor/timeline/edits/transitions.h"
#include "editor/timeline/timeline_command.h"
#include "editor/timeline/view/glyphs.h"
#include "editor/timeline/view/hit_test.h"

namespace vindral {
class CTimelineWnd;
}

namespace vindral::timeline {

class TimelineView;

/// The pane's commands as actions. Each menu's are defined in the file of its name.
class Commands : public QObject {
    Q_OBJECT

public:
    Commands(CTimelineWnd& window, Document& document, TimelineView& view);

    QAction* Action(TimelineCommand command) const { return m_commands.at(command).action; }

    /// These two let the commands work at the place that was hit, instead of at the play head.
    void ShowMenuFor(const Hit& hit, QPoint globalPosition);
    /// Runs the command that a double click there stands for.
    void Activate(const Hit& hit);

private:
    using Condition = std::function<bool()>;

    /// How a command appears.
    struct Face {
        QString text;
        QString keys;  ///< Shortcuts, separated by "; ".
        std::optional<Glyph> glyph;
    };
    struct Command {
        QAction* action = nullptr;
        Condition enabled;
        Condition checked;
    };

    void DefineEditMenu();
    void DefineClipMenu();
    void DefineSoundCommands();
    void DefineTransitionCommands();
    void DefineEffectDialogs();
    void DefineMarksMenu();
    void DefineViewMenu();

    QAction& Define(TimelineCommand command, const Face& face, Condition enabled, std::function<void()> run);
    /// A command that is one undo step, named as it is.
    void DefineEdit(TimelineCommand command, const Face& face, Condition enabled,
                    std::function<Outcome()> edit);
    /// A check mark for a mode, which the profile keeps under `key`.
    void DefineSwitch(TimelineCommand command, const Face& face, const char* key, bool& mode);
    void Update();

    void AddColour();
    void ChangeColourOfClip();
    void AskForSpeed();
    void AskForDuration();
    Outcome MakeGroup();
    void RequestNewTitle();
    void GoTo(int frame);
    void GoToEditPoint(int direction);

    // What the commands work on.
    int Frame() const { return m_pointed ? m_pointed->frame : m_document.PlayHead(); }
    ClipRef CurrentClip() const { return m_document.ClipFor(Frame()); }
    /// The selection, or else the current clip.
    Item CurrentItem() const;
    /// The selected one, or else the one at the frame; kNone when there is neither.
    int CurrentMainAvClip() const;
    int CurrentTransition() const;
    int CurrentTitle() const;
    int CurrentGroup() const;
    /// The selected clip if the frame lies inside it, or else the picture there.
    ClipRef ClipToSeparate() const;

    CTimelineWnd& m_window;
    Document& m_document;
    CMltAvi& m_engine;
    const EditList& m_list;
    TimelineView& m_view;
    std::map<TimelineCommand, Command> m_commands;
    std::optional<Hit> m_pointed;
    TransitionClipboard m_transitionClipboard;
};

}  // namespace vindral::timeline
