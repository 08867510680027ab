#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/file.h"

namespace vindral {

/// Files that are written under temporary names, and get their real ones together once all are
/// complete. Until then the earlier files of those names stay as they are, and locked. Each staged
/// file is noted in the cache while it lives, so that one that a program left when it died is found
/// and removed (`RemoveAbandonedStagedFiles`), and never fills the disk unseen.
class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    /// Deletes what was not committed. The files must be closed by then.
    ~StagedFiles();

    /// Sets `staged` to the name under which to write `target`. It is an error when an earlier
    /// file of that name is in use or write-protected.
    [[nodiscard]] std::error_code Add(const std::filesystem::path& target, std::filesystem::path& staged);
    /// Whether an earlier file is to give way.
    bool ReplacesFiles() const { return m_replacesFiles; }

    /// Gives the closed files their names, the one added first at the end, so that it may refer to
    /// the others. No earlier file is given up before all of them are on the disk.
    [[nodiscard]] std::error_code Commit();

private:
    struct Entry {
        std::filesystem::path target;
        std::filesystem::path staged;
        File predecessor;  ///< Open only for its lock.
    };

    std::error_code SyncAll() const;
    /// Records the commit's renames, for the next start to finish after a kill. `file` stays open, and
    /// so locked, which tells that the commit is being carried out.
    std::error_code WriteJournal(const std::filesystem::path& journal, File& file) const;
    static void Forget(const Entry& entry);

    std::vector<Entry> m_entries;
    bool m_replacesFiles = false;
};

/// Removes the staged files that programs which are no longer running have left, with their notes,
/// after it has finished the commits that they began. A commit that can't be finished keeps all that
/// its program left, for a later call to finish, and the user is told.
void RemoveAbandonedStagedFiles();

}  // namespace vindral
