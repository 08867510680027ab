#pragma once

#include <QString>
#include <functional>

class QDialog;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QWidget;

// Controls that the filter, transition and title dialogs have in common.

namespace vindral {

/// A button that leaves the Enter key to OK. `name` is its object name.
QPushButton* MakeButton(const char* name, const QString& text, std::function<void()> run);

/// A label whose mnemonic leads to `field`.
QLabel* MakeLabel(const QString& text, QWidget* field);

/// OK and Cancel, connected to the dialog.
QDialogButtonBox* MakeOkCancel(QDialog& dialog);

}  // namespace vindral
