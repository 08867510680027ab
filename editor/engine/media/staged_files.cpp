#include "editor/engine/media/staged_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>

#include "editor/engine/media/file_messages.h"
#include "platform/background_removal.h"
#include "platform/language.h"
#include "platform/places.h"
#include "platform/staged_note.h"
#include "platform/text.h"

namespace vindral {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kJournalEnding = ".commit";

/// The process that wrote the staged file that a note or journal tells of; none for another file.
std::optional<pid_t> WriterOf(const fs::path& note) {
    pid_t writer = 0;
    if (std::sscanf(note.filename().c_str(), ".vindral-%d-", &writer) != 1) return std::nullopt;
    return writer;
}

bool IsJournal(const fs::path& note) { return note.native().ends_with(kJournalEnding); }

/// Which file a name stands for; none when it is missing.
std::string IdentityOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    return Format("%ju:%ju", static_cast<std::uintmax_t>(status.st_dev),
                  static_cast<std::uintmax_t>(status.st_ino));
}

// A journal holds fields that end in a zero byte: its writer's start; then, for each file of a commit
// in its order, three: the staged name, the target, and the identity of the new file; then one more,
// which tells that it is whole. One that a power cut left without it is no journal, and the commit is
// undone. A journal of an earlier version has no start.
constexpr std::string_view kJournalEnd = "whole";
constexpr std::size_t kFieldsPerFile = 3;
/// Far beyond any commit's; a larger file is no journal of ours.
constexpr std::size_t kLargestJournal = std::size_t{1} << 20;

/// Held while a journal is written and while one is read, so that a journal of this process is never
/// read half written.
std::mutex g_journalMutex;

std::vector<std::string> FieldsOf(std::string_view text) {
    std::vector<std::string> fields;
    for (std::size_t end; (end = text.find('\0')) != std::string_view::npos; text.remove_prefix(end + 1))
        fields.emplace_back(text.substr(0, end));
    return fields;
}

/// What a journal tells.
struct Journal {
    std::string writerStart;          ///< Empty when unknown, and in one that is not whole.
    std::vector<std::string> fields;  ///< Three for each file; none in one that is not whole.
};

std::error_code ReadJournal(const fs::path& path, Journal& journal) {
    Bytes text;
    {
        const std::scoped_lock lock(g_journalMutex);
        if (const std::error_code error = ReadWholeFile(path, text, kLargestJournal)) return error;
    }
    std::vector<std::string> fields = FieldsOf(AsText(text));
    if (fields.empty() || fields.back() != kJournalEnd) return {};
    fields.pop_back();
    if (fields.size() % kFieldsPerFile == 1) {
        journal.writerStart = std::move(fields.front());
        fields.erase(fields.begin());
    }
    if (fields.size() % kFieldsPerFile == 0) journal.fields = std::move(fields);
    return {};
}

/// A note or journal that a program which is no longer running has left, with what it tells.
struct LeftNote {
    fs::path path;
    pid_t writer = 0;
    std::optional<StagedNote> content;  ///< None for a journal, and for a note that is damaged.
};

/// The notes and journals that programs which are no longer running have left. The writer is judged
/// by its id and its start; a damaged note tells no start, and only the id judges it.
std::vector<LeftNote> AbandonedNotes() {
    std::vector<LeftNote> left;
    std::error_code error;
    for (fs::directory_iterator entry(StagedNotesFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path());
        if (!writer) continue;
        LeftNote note{entry->path(), *writer};
        Journal journal;
        std::string_view start;
        if (IsJournal(note.path)) {
            ReadJournal(note.path, journal);  // One that can't be read tells no start.
            start = journal.writerStart;
        } else if ((note.content = ReadStagedNote(note.path))) {
            start = note.content->writerStart;
        }
        if (!MayStillRun(note.writer, start)) left.push_back(std::move(note));
    }
    return left;
}

/// Puts in place the new files of a commit that was cut short, which were all on the disk. The earlier
/// files so take their staged names, which their notes tell of. When that fails, the journal stays, and
/// `failed` names the file that could not be put in place, if it is known. `lock` holds the journal, and
/// is closed before it is removed.
std::error_code FinishCommit(const fs::path& path, File& lock, fs::path& failed) {
    // What was read before the lock may be what a writer had not yet finished writing.
    Journal journal;
    if (const std::error_code error = ReadJournal(path, journal)) return error;
    const std::vector<std::string>& fields = journal.fields;
    for (std::size_t at = 0; at + kFieldsPerFile <= fields.size(); at += kFieldsPerFile) {
        const fs::path staged = fields[at];
        const fs::path target = fields[at + 1];
        const std::string& identity = fields[at + 2];
        if (IdentityOf(target) == identity || IdentityOf(staged) != identity) continue;
        if (const std::error_code error = SwapInFile(target, staged)) {
            failed = target;
            return error;
        }
    }
    lock.Close();
    RemoveFile(path);  // A journal whose files are all in place only costs a look at the next start.
    return {};
}

/// Tells the user that a commit could not be finished and why: once in a run, however often the
/// temporary files are cleaned.
void ShowUnfinishedCommit(const fs::path& journal, std::error_code error, const fs::path& failed) {
    static std::mutex mutex;
    static std::set<fs::path> told;
    {
        const std::scoped_lock lock(mutex);
        if (!told.insert(journal).second) return;
    }
    ShowFileMessage(Localized("A save that was cut short could not be finished, and some of its files are "
                              "still the earlier ones. All of them are kept, and the next start tries again.",
                              "途中で中断された保存を完了できませんでした。一部のファイルは以前のままです。"
                              "すべてのファイルを残してあり、次回の起動時にもう一度試みます。") +
                        "\n" + error.message(),
                    failed);
}

}  // namespace

void RemoveAbandonedStagedFiles() {
    const std::vector<LeftNote> left = AbandonedNotes();
    // A commit that can't be finished now needs its files at the next start, the earlier ones and the
    // new: everything that its writer left stays, with the notes that tell of it. So does all that the
    // writer of a commit that another process carries out left, for that process.
    std::set<pid_t> unfinished;
    for (const LeftNote& journal : left) {
        if (!IsJournal(journal.path)) continue;
        // A commit that is being carried out holds its journal locked, by its writer or by another
        // start that finishes it: two that swapped the same names at once would undo each other's
        // swaps, and leave the new file at the staged name, for removal. Where the journal can't be
        // opened for the lock, as in a cache that can't be written, finishing goes on without it.
        File lock;
        const std::error_code locked = lock.Open(journal.path, File::Mode::Update);
        if (locked == std::errc::no_such_file_or_directory) continue;  // Finished meanwhile.
        if (locked == FileInUseError()) {
            unfinished.insert(journal.writer);
            continue;
        }
        fs::path failed;
        if (const std::error_code error = FinishCommit(journal.path, lock, failed)) {
            unfinished.insert(journal.writer);
            ShowUnfinishedCommit(journal.path, error, failed);
        }
    }
    for (const LeftNote& note : left) {
        if (IsJournal(note.path) || unfinished.contains(note.writer)) continue;
        // A note that a crash cut short, or that names a file of another name, tells of no file of
        // ours, and only the note goes.
        if (!note.content) {
            RemoveFile(note.path);
            continue;
        }
        // A staged file that is in use stays, and so does its note.
        if (!RemoveFile(note.content->staged)) RemoveFile(note.path);
    }
}

void StagedFiles::Forget(const Entry& entry) { RemoveFile(StagedNoteOf(entry.staged)); }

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
    NoteStagedFile(staged);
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

std::error_code StagedFiles::WriteJournal(const fs::path& journal, File& file) const {
    std::string text = StartOfThisProcess();
    text.push_back('\0');
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        // The next start may run in another folder.
        std::error_code error;
        const fs::path target = fs::absolute(entry->target, error);
        if (error) return error;
        for (const std::string& field : {entry->staged.native(), target.native(), IdentityOf(entry->staged)})
            text.append(field).push_back('\0');
    }
    text.append(kJournalEnd).push_back('\0');
    std::error_code error;
    {
        const std::scoped_lock lock(g_journalMutex);
        if ((error = file.Open(journal, File::Mode::CreateNew))) return error;
        error = file.WriteAt(0, AsBytes(text));
    }
    if (!error) error = SyncFile(journal);
    if (error) {
        file.Close();
        RemoveFile(journal);
    }
    return error;
}

// The files went to the disk while they were written, so the syncs wait only for their last bytes.
// A new file is synced too: a save that is finished is on the disk.
//
// Each file swaps names with its predecessor, so that a kill at any moment leaves one of the two at
// the name, and the other at the staged name, which the note still tells of. The predecessor is freed
// after the folder is synced, in the background: freeing a large file can take a good part of a
// save. Several files are put in place one by one; a journal, written once all are on the disk, lets
// the next start finish what a kill cut short, so that they are never left half earlier, half new.
std::error_code StagedFiles::Commit() {
    if (const std::error_code error = SyncAll()) return error;
    std::optional<fs::path> journal;
    File journalLock;  // Until all files are in place.
    if (m_entries.size() > 1) {
        journal = StagedNoteOf(m_entries.front().staged).native() + std::string(kJournalEnding);
        if (const std::error_code error = WriteJournal(*journal, journalLock)) return error;
    }
    for (; !m_entries.empty(); m_entries.pop_back()) {
        Entry& entry = m_entries.back();
        entry.predecessor.Close();
        if (const std::error_code error = SwapInFile(entry.target, entry.staged)) return error;
        RemoveInBackground({entry.staged, StagedNoteOf(entry.staged)});
    }
    journalLock.Close();
    if (journal) RemoveFile(*journal);
    return {};
}

}  // namespace vindral
