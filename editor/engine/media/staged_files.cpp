#include "editor/engine/media/staged_files.h"

#include <algorithm>

namespace vindral {

namespace fs = std::filesystem;

StagedFiles::~StagedFiles() {
    for (const Entry& entry : m_entries) RemoveFile(entry.staged);
}

std::error_code StagedFiles::Add(const fs::path& target, fs::path& staged) {
    if (std::ranges::count(m_entries, target, &Entry::target) != 0) return FileInUseError();
    File predecessor;
    const std::error_code error = predecessor.Open(target, File::Mode::Update);
    if (error && error != std::errc::no_such_file_or_directory) return error;

    m_replacesFiles |= predecessor.IsOpen();
    staged = TemporaryNameBeside(target);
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
std::error_code StagedFiles::Commit() {
    if (const std::error_code error = SyncAll()) return error;
    for (; !m_entries.empty(); m_entries.pop_back()) {
        Entry& entry = m_entries.back();
        entry.predecessor.Close();
        if (!m_replacesFiles && !RenameFile(entry.staged, entry.target)) {
            (void)SyncFile(entry.target);  // For its folder; not every file system can sync one.
            continue;
        }
        if (const std::error_code error = ReplaceFileWith(entry.target, entry.staged)) return error;
    }
    return {};
}

}  // namespace vindral
