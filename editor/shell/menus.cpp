#include "editor/shell/menus.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace vindral {
namespace {

constexpr QSize kToolIconSize{20, 20};

QMenu& AddMenu(QMainWindow& window, const QString& title) { return *window.menuBar()->addMenu(title); }

void NameKeyInToolTip(QAction& action) {
    const QString key = action.shortcut().toString(QKeySequence::NativeText);
    const QString ending = " (" + key + ")";
    if (!key.isEmpty() && !action.toolTip().endsWith(ending)) action.setToolTip(action.toolTip() + ending);
}

}  // namespace

// Alt with I, K and Q are commands, and so no menu's key.
Menus::Menus(QMainWindow& window)
    : file(AddMenu(window, tr("&File"))),
      edit(AddMenu(window, tr("&Edit"))),
      clip(AddMenu(window, tr("&Clip"))),
      effects(AddMenu(window, tr("Effect&s"))),
      playback(AddMenu(window, tr("&Playback"))),
      marks(AddMenu(window, tr("&Marks"))),
      tape(AddMenu(window, tr("&Tape"))),
      render(AddMenu(window, tr("&Render"))),
      view(AddMenu(window, tr("&View"))),
      help(AddMenu(window, tr("&Help"))),
      toolBar(*window.addToolBar(tr("Tool bar"))) {
    toolBar.setMovable(false);
    toolBar.setIconSize(kToolIconSize);
    toolBar.toggleViewAction()->setVisible(false);
}

void Menus::AddLabelledTool(QAction* action) const {
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(kToolIconSize);
    toolBar.addWidget(button);
}

void Menus::Finish(QMainWindow& window) const {
    for (QAction* title : window.menuBar()->actions()) title->setVisible(!title->menu()->isEmpty());
    for (const QToolButton* button : window.findChildren<QToolButton*>()) {
        if (QAction* action = button->defaultAction()) NameKeyInToolTip(*action);
    }
}

}  // namespace vindral
