#pragma once

#include <QAction>
#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "platform/notification.h"
#include "widgets/icons.h"

class QMenu;

namespace vindral {

/// One entry of a menu.
struct Command {
    const char* name;  ///< The action's object name.
    QString text;
    QList<QKeySequence> keys;
    std::optional<Icon> icon;
    /// Asked once a frame period. Without it the command is always enabled.
    std::function<bool()> enabled;
    std::function<void()> run;  ///< May be empty, for one who connects to the action.
};

/// The commands of one topic, with their state. A group puts them into the menus when it is made;
/// `command_groups.cpp` lists the groups.
class CommandGroup : public QObject {
    Q_OBJECT

public:
    /// Gets every notification that the main window does.
    virtual void OnNotification(Notification /*id*/, int /*value*/) {}
    /// Enables and disables the commands. It follows each notification, and so must be cheap.
    virtual void Update();
    /// The user wants to quit. False keeps the window open.
    virtual bool PrepareToClose() { return true; }

protected:
    QAction* Add(QMenu& menu, Command command);
    /// The same with a tick mark, which has changed by the time that the command runs.
    QAction* AddSwitch(QMenu& menu, bool checked, Command command);
    /// One entry for each text, of which one is ticked. `choose` gets its index.
    void AddChoice(QMenu& menu, const QStringList& texts, int chosen, const std::function<void(int)>& choose);

private:
    struct Rule {
        QAction* action;
        std::function<bool()> enabled;
    };
    std::vector<Rule> m_rules;
};

}  // namespace vindral
