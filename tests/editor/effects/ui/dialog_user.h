#pragma once

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>

#include "tests/support/modal_dialog.h"

// What a user does in the filter and transition dialogs.

namespace vindral::test {

template <class Button = QPushButton>
void Click(const QWidget& dialog, const char* name) {
    dialog.findChild<Button*>(name)->click();
}

/// Runs the steps, each in the modal dialog that is up by then. Each step closes its dialog.
inline void OnNextDialogs(QList<std::function<void(QDialog&)>> steps) {
    if (steps.empty()) return;
    OnNextDialog([steps](QDialog& dialog) {
        steps.front()(dialog);
        OnNextDialogs(steps.mid(1));
    });
}

}  // namespace vindral::test
