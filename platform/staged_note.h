#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// A file that is written under a staged name (`TemporaryNameBeside`) is noted in the cache while it
// lives, so that one which a program left when it died is found and removed at the next start, and
// never fills the disk unseen.
//
// The note's name is the staged file's, which holds the writer's process id. Ids come round again,
// and where an editor runs in a sandbox of its own it gets the same one at every start, so the note
// also tells when its writer started: a process that started at another time did not write it.

namespace vindral {

std::filesystem::path StagedNotesFolder();
/// Named as the staged file is, which tells the process that writes it.
std::filesystem::path StagedNoteOf(const std::filesystem::path& staged);
/// Notes `staged` before anything is written to it; the writer removes the note with the file.
void NoteStagedFile(const std::filesystem::path& staged);
/// Removes a staged file, and then its note. A file that is in use stays, and so does its note, for
/// a later start to remove.
std::error_code RemoveStagedFile(const std::filesystem::path& staged);

/// When a running process started: the boot, and the clock ticks from it. No other process that has
/// had or will have the same id has the same start. Empty when it can't be read, as when no process
/// has that id.
std::string StartOfProcess(pid_t process);
/// This process's start, which its notes tell; empty where the system doesn't tell it.
const std::string& StartOfThisProcess();

/// What a whole note tells.
struct StagedNote {
    std::filesystem::path staged;
    /// Empty where the writer did not know its start, and in the notes of earlier versions, which
    /// told only the process id.
    std::string writerStart;
};

/// None for a note that a crash or a failed write cut short, or that names a file of another name.
std::optional<StagedNote> ReadStagedNote(const std::filesystem::path& note);

/// Whether the process `writer`, which started at `start` (empty when unknown), may still be running.
/// With no start, a process that has the id may be it, unless that is this one and it knows its
/// start: it tells it in every note and journal that it writes, so one without is an earlier one's.
bool MayStillRun(pid_t writer, std::string_view start);

}  // namespace vindral
