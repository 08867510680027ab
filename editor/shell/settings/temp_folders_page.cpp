#include "editor/shell/settings/temp_folders_page.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "editor/engine/media/temp_files.h"
#include "platform/volume.h"
#include "widgets/qt_conversions.h"

namespace vindral {

TempFoldersPage::TempFoldersPage(std::vector<std::filesystem::path>& places)
    : m_places(places), m_list(new QListWidget) {
    auto* note = new QLabel(tr("Renders go to the first of these folders that has room, and otherwise to %1.")
                                .arg(PathText(DefaultTempFolder())));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);

    auto* buttons = new QVBoxLayout;
    const auto addButton = [&](const QString& text, void (TempFoldersPage::*run)()) {
        auto* button = new QPushButton(text);
        connect(button, &QPushButton::clicked, this, run);
        buttons->addWidget(button);
    };
    addButton(tr("&Add..."), &TempFoldersPage::Add);
    addButton(tr("&Remove"), &TempFoldersPage::Remove);
    addButton(tr("Move &up"), &TempFoldersPage::MoveUp);
    buttons->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(note, 0, 0, 1, 2);
    grid->addWidget(m_list, 1, 0);
    grid->addLayout(buttons, 1, 1);
    ShowPlaces(0);
}

void TempFoldersPage::Add() {
    const std::filesystem::path place =
        ToPath(QFileDialog::getExistingDirectory(this, tr("Temporary folder")));
    if (place.empty() || std::ranges::count(m_places, place) != 0) return;
    m_places.push_back(place);
    ShowPlaces(m_list->count());
}

void TempFoldersPage::Remove() {
    const int row = m_list->currentRow();
    if (row < 0) return;
    m_places.erase(m_places.begin() + row);
    ShowPlaces(row);
}

void TempFoldersPage::MoveUp() {
    const int row = m_list->currentRow();
    if (row < 1) return;
    std::swap(m_places[row], m_places[row - 1]);
    ShowPlaces(row - 1);
}

void TempFoldersPage::ShowPlaces(int current) {
    m_list->clear();
    for (const std::filesystem::path& place : m_places) {
        const QString room = locale().formattedDataSize(static_cast<qint64>(FreeBytes(place)));
        m_list->addItem(tr("%1  (%2 free)").arg(PathText(place), room));
    }
    m_list->setCurrentRow(std::min(current, m_list->count() - 1));
}

}  // namespace vindral
