#pragma once

#include <filesystem>
#include <system_error>

// A file that is written under a staged name (`TemporaryNameBeside`) is noted in the cache while it
// lives, so that one which a program left when it died is found and removed at the next start, and
// never fills the disk unseen.

namespace vindral {

std::filesystem::path StagedNotesFolder();
/// Named as the staged file is, which tells the process that writes it.
std::filesystem::path StagedNoteOf(const std::filesystem::path& staged);
/// Notes `staged` before anything is written to it; the writer removes the note with the file.
void NoteStagedFile(const std::filesystem::path& staged);
/// Removes a staged file, and then its note. A file that is in use stays, and so does its note, for
/// a later start to remove.
std::error_code RemoveStagedFile(const std::filesystem::path& staged);

}  // namespace vindral
