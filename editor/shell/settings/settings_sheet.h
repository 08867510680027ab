#pragma once

#include <QDialog>

#include "editor/shell/settings/preferences.h"

namespace vindral {

/// Edits a copy of the preferences.
class SettingsSheet : public QDialog {
    Q_OBJECT

public:
    explicit SettingsSheet(Preferences preferences, QWidget* parent = nullptr);

    const Preferences& Chosen() const { return m_chosen; }

private:
    QWidget* MakeDefaultsPage();
    QWidget* MakeFormatPage();
    QWidget* MakeRecordingPage();

    Preferences m_chosen;
};

}  // namespace vindral
