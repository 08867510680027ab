#include "editor/effects/ui/filter/filter_list_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "editor/effects/filter_engine_driver.h"
#include "editor/effects/ui/dialog_controls.h"
#include "editor/engine/edit/clip_filter_param.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

constexpr QSize kSmallestList{170, 140};

QListWidget* MakeList(const char* name) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setMinimumSize(kSmallestList);
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return list;
}

QLayout* ColumnOf(const QList<QPushButton*>& buttons) {
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons) column->addWidget(button);
    column->addStretch();
    return column;
}

}  // namespace

FilterListPanel::FilterListPanel(CClipFilterParam& filters, const CFilterEngineDriver& driver,
                                 const QString& installedTitle, const QString& usedTitle)
    : m_filters(filters), m_driver(driver), m_installed(MakeList("installed")), m_used(MakeList("used")) {
    const auto requestSetup = [this] { emit SetupRequested(m_used->currentRow()); };
    m_add = MakeButton("add", tr("&Add"), [this] { Add(); });
    m_usedButtons = {MakeButton("up", tr("&Up"), [this] { MoveUp(); }),
                     MakeButton("down", tr("Do&wn"), [this] { MoveDown(); }),
                     MakeButton("setup", tr("&Setup"), requestSetup),
                     MakeButton("delete", tr("&Delete"), [this] { Delete(); })};

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(MakeLabel(installedTitle, m_installed), 0, 0);
    grid->addWidget(m_installed, 1, 0);
    grid->addLayout(ColumnOf({m_add}), 1, 1);
    grid->addWidget(MakeLabel(usedTitle, m_used), 0, 2);
    grid->addWidget(m_used, 1, 2);
    grid->addLayout(ColumnOf(m_usedButtons), 1, 3);
    for (const int column : {0, 2}) grid->setColumnStretch(column, 1);

    connect(m_installed, &QListWidget::itemDoubleClicked, this, &FilterListPanel::Add);
    connect(m_used, &QListWidget::itemDoubleClicked, this, requestSetup);
    for (QListWidget* list : {m_installed, m_used}) {
        connect(list, &QListWidget::currentRowChanged, this, &FilterListPanel::EnableButtons);
    }

    std::vector<std::string> names;
    driver.GetFilterNames(names);
    for (const std::string& name : names) m_installed->addItem(ToQString(name));
    m_installed->setCurrentRow(0);
    ShowFilters();
}

void FilterListPanel::ShowFilters(int selected) {
    {
        // A button that is disabled, however briefly, loses the keyboard.
        const QSignalBlocker quiet(m_used);
        m_used->clear();
        for (int index = 0; index < m_filters.Count(); ++index) {
            m_used->addItem(ToQString(m_filters.GetFilterName(index)));
        }
        m_used->setCurrentRow(std::min(selected, m_filters.Count() - 1));
    }
    EnableButtons();
}

void FilterListPanel::Add() {
    const std::string name = m_installed->currentItem()->text().toStdString();
    Change(m_filters.Count(), [&] { return m_filters.AddFilter(name, m_driver); });
}

void FilterListPanel::MoveUp() {
    const int row = m_used->currentRow();
    Change(row - 1, [&] { return m_filters.MoveFilterUp(row); });
}

void FilterListPanel::MoveDown() {
    const int row = m_used->currentRow();
    Change(row + 1, [&] { return m_filters.MoveFilterDown(row); });
}

void FilterListPanel::Delete() {
    const int row = m_used->currentRow();
    Change(row, [&] { return m_filters.RemoveFilter(row); });
}

void FilterListPanel::Change(int selected, const std::function<bool()>& change) {
    emit AboutToChange();
    if (!change()) return;
    ShowFilters(selected);
    emit Changed();
}

void FilterListPanel::EnableButtons() {
    m_add->setEnabled(m_installed->currentItem());
    for (QPushButton* button : m_usedButtons) button->setEnabled(m_used->currentItem());
}

}  // namespace vindral
