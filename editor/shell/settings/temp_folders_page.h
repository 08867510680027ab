#pragma once

#include <QWidget>
#include <filesystem>
#include <vector>

class QListWidget;

namespace vindral {

/// Edits the list of places for temporary files, which must outlive it.
class TempFoldersPage : public QWidget {
    Q_OBJECT

public:
    explicit TempFoldersPage(std::vector<std::filesystem::path>& places);

private:
    void Add();
    void Remove();
    void MoveUp();
    void ShowPlaces(int current);

    std::vector<std::filesystem::path>& m_places;
    QListWidget* m_list;
};

}  // namespace vindral
