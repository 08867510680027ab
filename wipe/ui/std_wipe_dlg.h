#pragma once

#include <QCoreApplication>
#include <QDialog>

#include "dv/timecode.h"
#include "wipe/wipe_selection.h"

class QComboBox;
class QPushButton;
class QTabBar;

namespace vindral {

class CWipeThumbPage;
class Stepper;
class TimecodeStepper;

/// "Standard Wipe": picks a pattern and a duration, or hands over to the host's own dialog.
class CStdWipeDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CStdWipeDlg)

public:
    CStdWipeDlg(WipeSetupRecord& record, std::vector<WipeList> catalogue, QWidget* parent = nullptr);

    /// Runs it modally; true for OK. Unlike `exec`, this goes on while the dialog is hidden.
    bool Run();

    /// Writes the record.
    void accept() override;

private:
    void LayOut();
    void Connect();

    void ShowList();
    void ShowChoice();
    void ShowNumber();
    void ShowDuration();
    void ApplyTypedNumber();
    void ApplyTypedDuration();

    void RunCustomSetting();
    bool RunHostEditor();

    WipeSetupRecord& m_record;
    WipeSelection m_selection;
    TimecodeFormat m_format;
    int m_duration;

    QComboBox* m_lists;
    Stepper* m_number;
    QTabBar* m_tabs;
    CWipeThumbPage* m_page;
    TimecodeStepper* m_durationField;
    QPushButton* m_customSetting;
};

/// Runs the dialog on the built-in list and those of the list file. False without a user interface.
bool RunStandardWipeDialog(WipeSetupRecord& record);

}  // namespace vindral
