#pragma once

#include <QDialog>

#include "editor/tools/capture_list.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace vindral {

/// The table into which a batch or seamless list is typed. It keeps its lines from one opening to the next.
class CaptureListDialog : public QDialog {
    Q_OBJECT

public:
    CaptureListDialog(const std::filesystem::path& folder, QWidget* parent = nullptr);

    /// Once it has been accepted. The user has agreed to replace whatever is in the way of these.
    const CaptureList& List() const { return m_list; }

    /// Stays open while a line is at fault, and points at that.
    void accept() override;

private:
    QLayout* MakeFolderRow();
    QLayout* MakeButtonRow();
    void ShowColumns();
    void AddLine();
    void RemoveLine();
    void ChooseFolder();

    std::filesystem::path Folder() const;
    QString Cell(int line, CaptureColumn column) const;
    void ShowFault(const CaptureListFault& fault);

    QRadioButton* m_seamless;
    QLineEdit* m_folder;
    QTableWidget* m_table;
    QLabel* m_fault;
    CaptureList m_list;
};

}  // namespace vindral
