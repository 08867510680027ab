#include "editor/engine/media/staged_files.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/background_removal.h"
#include "platform/places.h"

namespace vindral {

namespace fs = std::filesystem;

namespace {

fs::path NotesFolder() { return CacheFolder() / "staged"; }

/// Named as the staged file is, which tells the process that writes it.
fs::path NoteOf(const fs::path& staged) { return NotesFolder() / staged.filename(); }

void Note(const fs::path& staged) {
    std::error_code ignored;
    fs::create_directories(NotesFolder(), ignored);
    File note;
    if (!note.Open(NoteOf(staged), File::Mode::Create)) (void)note.WriteAt(0, AsBytes(staged.native()));
}

bool IsRunning(pid_t process) { return kill(process, 0) == 0 || errno == EPERM; }

}  // namespace

void RemoveAbandonedStagedFiles() {
    std::error_code error;
    for (fs::directory_iterator entry(NotesFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        pid_t writer = 0;
        if (std::sscanf(entry->path().filename().c_str(), ".vindral-%d-", &writer) != 1) continue;
        if (writer == getpid() || IsRunning(writer)) continue;
        Bytes staged;
        if (ReadWholeFile(entry->path(), staged, 4096)) continue;
        // A staged file that is in use stays, and so does its note.
        if (!RemoveFile(fs::path(std::string(AsText(staged))))) RemoveFile(entry->path());
    }
}

void StagedFiles::Forget(const Entry& entry) { RemoveFile(NoteOf(entry.staged)); }

StagedFiles::~StagedFiles() {
    for (const Entry& entry : m_entries) {
        RemoveFile(entry.staged);
        Forget(entry);
    }
}

std::error_code StagedFiles::Add(const fs::path& target, fs::path& staged) {
    if (std::ranges::count(m_entries, target, &Entry::target) != 0) return FileInUseError();
    File predecessor;
    const std::error_code error = predecessor.Open(target, File::Mode::Update);
    if (error && error != std::errc::no_such_file_or_directory) return error;

    m_replacesFiles |= predecessor.IsOpen();
    staged = TemporaryNameBeside(target);
    Note(staged);
    m_entries.push_back({target, staged, std::move(predecessor)});
    return {};
}

std::error_code StagedFiles::SyncAll() const {
    for (const Entry& entry : m_entries) {
        File file;
        if (const std::error_code error = file.Open(entry.staged, File::Mode::Update)) return error;
        if (const std::error_code error = file.Sync()) return error;
    }
    return {};
}

// The files went to the disk while they were written, so the syncs wait only for their last bytes.
// A new file is synced too: a save that is finished is on the disk.
//
// Each file swaps names with its predecessor, so that a kill at any moment leaves one of the two at
// the name, and the other at the staged name, which the note still tells of. The predecessor is freed
// after the folder is synced, in the background: freeing a large file can take a good part of a
// save.
std::error_code StagedFiles::Commit() {
    if (const std::error_code error = SyncAll()) return error;
    for (; !m_entries.empty(); m_entries.pop_back()) {
        Entry& entry = m_entries.back();
        entry.predecessor.Close();
        if (const std::error_code error = SwapInFile(entry.target, entry.staged)) return error;
        RemoveInBackground({entry.staged, NoteOf(entry.staged)});
    }
    return {};
}

}  // namespace vindral
