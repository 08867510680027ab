#pragma once

#include <QCoreApplication>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace vindral {

/// The places where command groups put their commands, each behind those that are there.
struct Menus {
    explicit Menus(QMainWindow& window);

    /// Appends a button that shows its text too, for a command that a newcomer must find.
    void AddLabelledTool(QAction* action) const;
    /// Once all groups are in: hides the menus that stayed empty, and names the keys in the tool tips.
    void Finish(QMainWindow& window) const;

    QMenu& file;
    QMenu& edit;
    QMenu& clip;
    QMenu& effects;
    QMenu& playback;
    QMenu& marks;
    QMenu& tape;
    QMenu& render;
    QMenu& view;
    QMenu& help;
    QToolBar& toolBar;

    Q_DECLARE_TR_FUNCTIONS(vindral::Menus)
};

}  // namespace vindral
