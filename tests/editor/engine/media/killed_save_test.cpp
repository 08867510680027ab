#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "editor/engine/media/staged_files.h"
#include "platform/places.h"
#include "platform/staged_note.h"
#include "platform/text.h"
#include "tests/support/commands.h"
#include "tests/support/live_process.h"
#include "tests/support/recorders.h"
#include "tests/support/sandbox.h"

// A save that is killed while it puts its files in place leaves, at every moment, the earlier files
// or the new ones, and nothing that the next start does not remove. The save runs in the test host,
// which is stopped at each call that syncs, names or removes a file, and killed there.

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

/// The calls between which the files on the disk can change in a way that a kill would keep.
bool ChangesNamesOrSyncs(long call) {
    static const std::set<long> calls = {SYS_fsync,     SYS_fdatasync, SYS_rename,   SYS_renameat,
                                         SYS_renameat2, SYS_unlink,    SYS_unlinkat, SYS_link,
                                         SYS_linkat,    SYS_sync,      SYS_syncfs};
    return calls.contains(call);
}

/// Runs a script in the test host in `folder`, traced, and kills it on its way into the call of those
/// with the number `killAt` (from 0), all its threads counted together. Answers how many such calls
/// it began, and whether it ended by itself with status 0.
struct TracedRun {
    pid_t host = 0;
    int calls = 0;
    bool succeeded = false;
    bool traced = true;  ///< Some systems let no process trace another.
};

constexpr int kCannotBeTraced = 125;

/// This process's environment for the traced host, with the leak search of a sanitized build off: it
/// can't run under a tracer, and would fail the host's exit.
class TracedEnvironment {
public:
    TracedEnvironment() {
        const char* options = std::getenv("ASAN_OPTIONS");
        m_asanOptions =
            std::string("ASAN_OPTIONS=") + (options ? std::string(options) + ":" : "") + "detect_leaks=0";
        for (char** entry = environ; *entry; ++entry) {
            if (!std::string_view(*entry).starts_with("ASAN_OPTIONS=")) m_entries.push_back(*entry);
        }
        m_entries.push_back(m_asanOptions.data());
        m_entries.push_back(nullptr);
    }
    char* const* get() const { return m_entries.data(); }

private:
    std::string m_asanOptions;
    std::vector<char*> m_entries;
};

TracedRun RunHostKilledAt(const fs::path& folder, const std::string& script, int killAt) {
    WriteBytes(folder / "script.txt", AsBytes(script));
    const TracedEnvironment environment;
    const pid_t host = fork();
    if (host == 0) {
        // Only calls that are safe after a fork, until the program is replaced.
        setpgid(0, 0);
        if (chdir(folder.c_str()) != 0) _exit(127);
        const int log = open("host.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(log, 1);
        dup2(log, 2);
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kCannotBeTraced);
        raise(SIGSTOP);
        execle(VINDRAL_TESTHOST, VINDRAL_TESTHOST, "script.txt", nullptr, environment.get());
        _exit(127);
    }
    TracedRun run{host};
    int status = 0;
    waitpid(host, &status, 0);
    if (WIFEXITED(status)) {
        run.traced = WEXITSTATUS(status) != kCannotBeTraced;
        return run;
    }
    ptrace(PTRACE_SETOPTIONS, host, nullptr,
           PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
    ptrace(PTRACE_SYSCALL, host, nullptr, nullptr);

    std::map<pid_t, bool> inCall;  // By thread.
    for (;;) {
        const pid_t thread = waitpid(-host, &status, __WALL);
        if (thread < 0) break;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            if (thread == host) {
                run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
                break;
            }
            continue;
        }
        int signal = 0;
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
            bool& entering = inCall[thread];
            entering = !entering;
            user_regs_struct registers{};
            ptrace(PTRACE_GETREGS, thread, nullptr, &registers);
            if (entering && ChangesNamesOrSyncs(static_cast<long>(registers.orig_rax)) &&
                run.calls++ == killAt) {
                kill(host, SIGKILL);
            }
        } else if (status >> 16 == 0 && WSTOPSIG(status) != SIGSTOP && WSTOPSIG(status) != SIGTRAP) {
            signal = WSTOPSIG(status);  // The program's own, which it gets as it would untraced.
        }
        ptrace(PTRACE_SYSCALL, thread, nullptr, signal);
    }
    return run;
}

/// The names and bytes of the files in a folder.
std::map<std::string, Bytes> Contents(const fs::path& folder) {
    std::map<std::string, Bytes> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files[entry.path().filename()] = ReadBytes(entry.path());
    return files;
}

/// Gives what a killed host left the names that it would have had if its process id had been `id`, as
/// where ids come round again: the staged files that the notes tell of, the notes and the journal, and
/// the names within them. What tells when the host started stays.
void GiveTheIdOf(pid_t host, pid_t id) {
    const std::string from = Format(".vindral-%d-", host);
    const std::string to = Format(".vindral-%d-", id);
    const auto renamed = [&](std::string text) {
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
            text.replace(at, from.size(), to);
        return text;
    };
    const fs::path notes = CacheFolder() / "staged";
    if (!fs::exists(notes)) return;
    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(notes)) left.push_back(entry.path());
    for (const fs::path& note : left) {
        if (renamed(note.native()) == note.native()) continue;  // Another writer's.
        const std::string text(AsText(ReadBytes(note)));
        const fs::path staged = text.substr(0, text.find('\0'));
        if (!note.native().ends_with(".commit") && fs::exists(staged))
            fs::rename(staged, renamed(staged.native()));
        WriteBytes(renamed(note.native()), AsBytes(renamed(text)));
        fs::remove(note);
    }
}

/// Whether a commit of several files was cut short: its journal is left.
bool HasJournal() {
    const fs::path notes = CacheFolder() / "staged";
    std::error_code error;
    for (fs::directory_iterator entry(notes, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().native().ends_with(".commit")) return true;
    }
    return false;
}

/// Whether a note or journal tells its writer's start. One that its writer was killed while writing,
/// which another of the writer's threads may bring about at any moment, tells none.
bool TellsItsWritersStart(const fs::path& note) {
    if (!note.native().ends_with(".commit")) {
        const std::optional<StagedNote> read = ReadStagedNote(note);
        return read && !read->writerStart.empty();
    }
    // A whole journal ends in "whole", and holds three fields for each file after its writer's start.
    std::vector<std::string> fields;
    const std::string text(AsText(ReadBytes(note)));
    for (std::size_t at = 0, end; (end = text.find('\0', at)) != std::string::npos; at = end + 1)
        fields.push_back(text.substr(at, end - at));
    return !fields.empty() && fields.back() == "whole" && fields.size() % 3 == 2 && !fields.front().empty();
}

/// A test host command that saves, and the name of the file that it makes.
struct Save {
    const char* command;
    const char* file;
};

class KilledSave : public testing::TestWithParam<Save> {
protected:
    KilledSave() {
        MakeClip(m_source / "clip.avi", {.frames = 20});
        fs::create_directory(m_target);
    }

    /// What `command` (render or reference) leaves in the target folder for a timeline of `frames`.
    std::map<std::string, Bytes> SaveOf(int frames) {
        const TracedRun run = RunHostKilledAt(m_source.Path(), Script(frames), -1);
        m_untraced |= !run.traced;
        EXPECT_TRUE(run.succeeded || m_untraced) << AsText(ReadBytes(m_source / "host.log"));
        std::map<std::string, Bytes> saved = Contents(m_target);
        Empty(m_target);
        return saved;
    }

    std::string Script(int frames) const {
        return Format("main clip.avi 0 %d\n%s saved/%s\n", frames, GetParam().command, GetParam().file);
    }

    /// The folder stays: it may be a volume of its own.
    static void Empty(const fs::path& folder) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
    }

    static void Restore(const fs::path& folder, const std::map<std::string, Bytes>& files) {
        Empty(folder);
        for (const auto& [name, bytes] : files) WriteBytes(folder / name, bytes);
    }

    const TempFolder m_source;
    bool m_untraced = false;
    const fs::path m_target = m_source / "saved";
};

INSTANTIATE_TEST_SUITE_P(, KilledSave,
                         testing::Values(Save{"render", "film.avi"}, Save{"reference", "film.avi"},
                                         Save{"save", "film.qlt"}, Save{"export", "film.mp4"}),
                         [](const auto& test) { return std::string(test.param.command); });

TEST_P(KilledSave, LeavesTheEarlierFilesOrTheNewOnesAndTheNextStartRemovesTheRest) {
    const std::map<std::string, Bytes> earlier = SaveOf(12);
    if (m_untraced) GTEST_SKIP() << "this system lets no process trace another";
    const std::map<std::string, Bytes> later = SaveOf(20);
    ASSERT_NE(earlier, later);

    Restore(m_target, earlier);
    const TracedRun whole = RunHostKilledAt(m_source.Path(), Script(20), -1);
    ASSERT_TRUE(whole.succeeded);
    ASSERT_EQ(Contents(m_target), later) << "the save is the same each time";

    // The killed host's id may have come round again by the next start: to the start itself, as in a
    // sandbox, or to another program that still runs. Either is told from the host by its start.
    const LiveProcess other;
    const pid_t heirs[] = {0, getpid(), other.Id()};
    bool replaced = false;
    bool journalLeftToAnother = false;
    for (int killAt = 0; killAt < whole.calls; ++killAt) {
        SCOPED_TRACE(Format("killed at call %d of %d", killAt, whole.calls));
        Restore(m_target, earlier);
        const TracedRun killed = RunHostKilledAt(m_source.Path(), Script(20), killAt);
        ASSERT_FALSE(killed.succeeded);
        const pid_t heir = heirs[killAt % std::size(heirs)];
        if (heir) {
            GiveTheIdOf(killed.host, heir);
            journalLeftToAnother |= heir == other.Id() && HasJournal();
        }
        RemoveAbandonedStagedFiles();  // As the next start does.

        const std::map<std::string, Bytes> left = Contents(m_target);
        EXPECT_TRUE(left == (replaced ? later : earlier) || left == later);
        replaced = left == later;
        // No note outlives what it tells of, but one that tells no start while a live process holds
        // its writer's id: its writer might still run. Its file is made only once it is written,
        // and a start after that process removes it.
        const fs::path notes = CacheFolder() / "staged";
        std::error_code none;
        for (fs::directory_iterator entry(notes, none), end; !none && entry != end; entry.increment(none)) {
            const bool mayStay = heir == other.Id() && !TellsItsWritersStart(entry->path());
            EXPECT_TRUE(mayStay) << entry->path().filename() << " outlives what it tells of";
        }
        if (fs::exists(notes)) Empty(notes);
    }
    EXPECT_TRUE(replaced) << "the last kills come after the new files are in place";
    if (std::string_view(GetParam().command) == "reference") {
        EXPECT_TRUE(journalLeftToAnother) << "a kill amid a commit of several files meets a live id";
    }
}

}  // namespace
}  // namespace vindral::test

namespace vindral::test {
namespace {

// A start that can't finish what a killed save began deletes nothing: the earlier files, the new ones
// and the journal stay for a later start to finish, and the user is told once.
class KilledSaveThatCannotBeFinished : public KilledSave {
protected:
    /// Kills the save where it has put some data files in place, but not the AVI that refers to them.
    void KillHalfway() {
        m_earlier = SaveOf(12);
        if (m_untraced) GTEST_SKIP() << "this system lets no process trace another";
        m_later = SaveOf(20);
        ASSERT_GT(m_later.size(), 1u) << "the save has data files";

        Restore(m_target, m_earlier);
        const TracedRun whole = RunHostKilledAt(m_source.Path(), Script(20), -1);
        ASSERT_TRUE(whole.succeeded);
        for (int killAt = 0; killAt < whole.calls; ++killAt) {
            Restore(m_target, m_earlier);
            ASSERT_FALSE(RunHostKilledAt(m_source.Path(), Script(20), killAt).succeeded);
            m_halfway = Contents(m_target);
            if (IsHalfway()) {
                m_notes = Contents(m_notesFolder);
                return;
            }
            RemoveAbandonedStagedFiles();
        }
        FAIL() << "no kill leaves data files new and the AVI earlier";
    }

    /// The cleanup of the next start, and of the last editor to end, while the commit can't be finished.
    void ExpectAllKeptAndToldOnce() const {
        const RecordingUi ui;
        RemoveAbandonedStagedFiles();
        RemoveAbandonedStagedFiles();
        EXPECT_EQ(Contents(m_target), m_halfway);
        EXPECT_EQ(Contents(m_notesFolder), m_notes);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_TRUE(ui.Showed("could not be finished")) << ui.Messages().front();
        EXPECT_TRUE(ui.Showed(m_target.native())) << ui.Messages().front();
    }

    void ExpectFinishedByALaterStart() const {
        RemoveAbandonedStagedFiles();
        EXPECT_EQ(Contents(m_target), m_later);
        EXPECT_TRUE(fs::is_empty(m_notesFolder));
    }

    const SmallVolume m_volume{m_target, 64 << 20};

private:
    bool IsHalfway() const {
        const auto isNew = [&](const std::string& name) {
            return m_halfway.contains(name) && m_halfway.at(name) == m_later.at(name) &&
                   (!m_earlier.contains(name) || m_earlier.at(name) != m_later.at(name));
        };
        return m_halfway.at("film.avi") == m_earlier.at("film.avi") &&
               std::ranges::any_of(m_later | std::views::keys, isNew);
    }

    const fs::path m_notesFolder = CacheFolder() / "staged";
    std::map<std::string, Bytes> m_earlier, m_later, m_halfway, m_notes;
};

INSTANTIATE_TEST_SUITE_P(, KilledSaveThatCannotBeFinished, testing::Values(Save{"reference", "film.avi"}),
                         [](const auto& test) { return std::string(test.param.command); });

TEST_P(KilledSaveThatCannotBeFinished, WhileTheEarlierAviIsInUseKeepsEveryFile) {
    ASSERT_NO_FATAL_FAILURE(KillHalfway());
    if (IsSkipped()) return;
    {
        File source;  // As another editor that has it as a source.
        ASSERT_FALSE(source.Open(m_target / "film.avi", File::Mode::Read));
        ExpectAllKeptAndToldOnce();
    }
    ExpectFinishedByALaterStart();
}

TEST_P(KilledSaveThatCannotBeFinished, OnADiskThatHasBecomeReadOnlyKeepsEveryFile) {
    if (!m_volume.IsMounted()) GTEST_SKIP() << "this system lets no test mount a volume";
    ASSERT_NO_FATAL_FAILURE(KillHalfway());
    if (IsSkipped()) return;
    ASSERT_TRUE(m_volume.SetReadOnly(true));
    ExpectAllKeptAndToldOnce();
    ASSERT_TRUE(m_volume.SetReadOnly(false));
    ExpectFinishedByALaterStart();
}

}  // namespace
}  // namespace vindral::test
