#pragma once

#include <filesystem>
#include <optional>

class QDropEvent;
class QWidget;

// How image files get into a title.

namespace vindral {

void ShowImageFileError(const std::filesystem::path& file = {});

/// Whether the file can be an element. Tells the user when it can't.
bool CheckImageFile(const std::filesystem::path& file);

/// Asks for a file, starting in the folder of the last one. Nothing on Cancel, or when the check fails.
std::optional<std::filesystem::path> ChooseImageFile(QWidget* parent);

/// Accepts a drag that brings a local file, and gives the file when it is dropped.
std::optional<std::filesystem::path> TakeDroppedFile(QDropEvent& drag);

}  // namespace vindral
