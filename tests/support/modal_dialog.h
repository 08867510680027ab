#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace vindral::test {

/// Plays the user of the modal dialog that the next call opens. `use` must close it.
inline void OnNextDialog(std::function<void(QDialog&)> use) {
    QTimer::singleShot(0, [use = std::move(use)] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) use(*dialog);
    });
}

}  // namespace vindral::test
