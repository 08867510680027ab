#pragma once

#include <QWidget>
#include <functional>

class QListWidget;
class QPushButton;

namespace vindral {

class CClipFilterParam;
class CFilterEngineDriver;

/// The installed filters beside a clip's own, with the buttons that add, order and delete them.
/// It changes the clip's list in place.
class FilterListPanel : public QWidget {
    Q_OBJECT

public:
    FilterListPanel(CClipFilterParam& filters, const CFilterEngineDriver& driver,
                    const QString& installedTitle, const QString& usedTitle);

    /// Lists the clip's filters anew and selects that one, or the last.
    void ShowFilters(int selected = 0);

signals:
    void AboutToChange();
    void Changed();
    void SetupRequested(int filter);

private:
    void Add();
    void MoveUp();
    void MoveDown();
    void Delete();
    /// Runs `change`, which says whether it did anything, and then selects that row.
    void Change(int selected, const std::function<bool()>& change);
    void EnableButtons();

    CClipFilterParam& m_filters;
    const CFilterEngineDriver& m_driver;
    QListWidget* m_installed;
    QListWidget* m_used;
    QPushButton* m_add;
    QList<QPushButton*> m_usedButtons;
};

}  // namespace vindral
