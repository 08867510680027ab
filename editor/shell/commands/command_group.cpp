#include "editor/shell/commands/command_group.h"

#include <QActionGroup>
#include <QMenu>

namespace vindral {

void CommandGroup::Update() {
    for (const Rule& rule : m_rules) rule.action->setEnabled(rule.enabled());
}

QAction* CommandGroup::Add(QMenu& menu, Command command) {
    QAction* action = menu.addAction(command.text);
    action->setObjectName(command.name);
    action->setShortcuts(command.keys);
    action->setAutoRepeat(false);
    action->setIconVisibleInMenu(false);
    if (command.icon) action->setIcon(MakeIcon(*command.icon));
    if (command.enabled) m_rules.push_back({action, command.enabled});
    if (!command.run) return action;

    connect(action, &QAction::triggered, this, [command = std::move(command)] {
        // The action's state may be a frame period old.
        if (!command.enabled || command.enabled()) command.run();
    });
    return action;
}

QAction* CommandGroup::AddSwitch(QMenu& menu, bool checked, Command command) {
    QAction* action = Add(menu, std::move(command));
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

void CommandGroup::AddChoice(QMenu& menu, const QStringList& texts, int chosen,
                             const std::function<void(int)>& choose) {
    auto* choices = new QActionGroup(this);
    for (int index = 0; index < texts.size(); ++index) {
        const Command command{.name = "", .text = texts[index], .run = [=] { choose(index); }};
        choices->addAction(AddSwitch(menu, index == chosen, command));
    }
}

}  // namespace vindral
