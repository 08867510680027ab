#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <span>

class QWidget;

// The shell's file dialogs. They remember their folder.

namespace vindral {

struct FileType {
    QString name;
    QString extension;  ///< Without the dot.
};

struct FileChoice {
    std::filesystem::path file;
    int type = 0;  ///< An index into the types that were offered.
};

/// At first, and when it has gone, the user's folder for videos or else the home folder.
std::filesystem::path LastChosenFolder();

std::optional<std::filesystem::path> AskForFileToOpen(QWidget& parent, const QString& title,
                                                      const FileType& type);

/// A name without an extension gets that of its type. Asks before it gives a file that exists.
std::optional<FileChoice> AskForFileToSave(QWidget& parent, const QString& title,
                                           std::span<const FileType> types,
                                           const std::filesystem::path& suggestion);

}  // namespace vindral
