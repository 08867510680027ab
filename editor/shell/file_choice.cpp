#include "editor/shell/file_choice.h"

#include <QFileDialog>
#include <QStandardPaths>

#include "platform/settings.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderKey = "ProjectFolder";

QString FilterOf(const FileType& type) { return type.name + " (*." + type.extension + ")"; }

std::optional<fs::path> Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const fs::path file = ToPath(dialog.selectedFiles().front());
    ApplicationProfile().SetString(kConfigSection, kFolderKey, file.parent_path());
    return file;
}

}  // namespace

fs::path LastChosenFolder() {
    const fs::path folders[] = {ApplicationProfile().GetString(kConfigSection, kFolderKey),
                                ToPath(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation))};
    for (const fs::path& folder : folders) {
        if (std::error_code ignored; fs::is_directory(folder, ignored)) return folder;
    }
    return ToPath(QDir::homePath());
}

std::optional<fs::path> AskForFileToOpen(QWidget& parent, const QString& title, const FileType& type) {
    QFileDialog dialog(&parent, title, PathText(LastChosenFolder()), FilterOf(type));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

std::optional<FileChoice> AskForFileToSave(QWidget& parent, const QString& title,
                                           std::span<const FileType> types, const fs::path& suggestion) {
    QStringList filters;
    for (const FileType& type : types) filters << FilterOf(type);

    QFileDialog dialog(&parent, title, PathText(suggestion.parent_path()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(types.front().extension);
    dialog.selectFile(PathText(suggestion.filename()));

    const auto chosenType = [&] { return std::max<int>(filters.indexOf(dialog.selectedNameFilter()), 0); };
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&] { dialog.setDefaultSuffix(types[chosenType()].extension); });

    const std::optional<fs::path> file = Run(dialog);
    if (!file) return std::nullopt;
    return FileChoice{*file, chosenType()};
}

}  // namespace vindral
