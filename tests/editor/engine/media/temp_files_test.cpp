#include "editor/engine/media/temp_files.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "editor/engine/media/staged_files.h"
#include "platform/settings.h"
#include "platform/staged_note.h"
#include "platform/text.h"
#include "tests/editor/engine/media/media_fixture.h"
#include "tests/support/live_process.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

class TempFiles : public MediaTest {
protected:
    ~TempFiles() override { SetTempFolders({}); }
};

TEST_F(TempFiles, NamesCountOnPastTheLowWordAndPastKeptRenders) {
    const fs::path folder = m_folder / kTempFolderName;
    SetTempFolders({m_folder / "missing/too/deep", folder});
    SharedSettings().SetInt("Vindral", "TmpFileNumber1", -1);
    EXPECT_EQ(AllocTempFile(Standard::Ntsc, 30), folder / "Vindral10.tmp");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(folder));

    WriteBytes(folder / "Vindral11.dvf", {});
    EXPECT_EQ(AllocTempFile(Standard::Ntsc, 30), folder / "Vindral12.tmp");
    EXPECT_EQ(SharedSettings().GetInt("Vindral", "TmpFileNumber2", 0), 1);
}

TEST_F(TempFiles, LackOfRoomClearsOutOldFilesButNoneInUse) {
    SetTempFolders({m_folder.Path()});
    for (const char* name : {"Vindral01.tmp", "Vindral02.tmp", "Vindral03.dvf", "other.tmp"})
        WriteBytes(m_folder / name, {});
    File inUse;
    ASSERT_FALSE(inUse.Open(m_folder / "Vindral02.tmp", File::Mode::Read));

    EXPECT_EQ(AllocTempFile(Standard::Pal, std::int64_t{1} << 40), std::nullopt);
    EXPECT_TRUE(m_ui.Showed("ディスクの空き容量が足りません。"));
    EXPECT_FALSE(fs::exists(m_folder / "Vindral01.tmp"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path()), {}), 3);

    SetTempFolders({m_folder / "missing/too/deep"});
    EXPECT_EQ(AllocTempFile(Standard::Pal, 1)->parent_path(), DefaultTempFolder());
}

/// A process that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

/// How a note was left: as this process notes a file, whole, by an earlier version that told no start,
/// or cut short by a crash.
enum class NoteForm { Noted, Whole, EarlierVersion, CutShort };

Bytes NoteText(const fs::path& staged, NoteForm form, const std::string& start) {
    std::string text = staged.native();
    if (form != NoteForm::EarlierVersion) text.append(1, '\0').append(start);
    if (form == NoteForm::Whole) text.push_back('\0');
    return Bytes(AsBytes(text).begin(), AsBytes(text).end());
}

/// The start of a process that had the same id and ended before the one that started at `start`: a
/// clock tick earlier.
std::string EarlierStart(const std::string& start) {
    const std::size_t ticks = start.rfind(' ') + 1;
    return start.substr(0, ticks) + std::to_string(std::stoull(start.substr(ticks)) - 1);
}

// What a writer killed while it saved left beside its target is removed at the next start, but never
// a file that is still being written or is in use, and never one that a damaged note names. A writer
// is told by its process id and its start, since ids come round again.
TEST_F(TempFiles, AStartRemovesOnlyTheStagedFilesThatAWriterWhichIsGoneLeftAndNobodyUses) {
    struct Case {
        const char* what;
        pid_t writer;
        NoteForm form = NoteForm::Whole;
        std::string start;
        bool fileRemoved = false;
        bool noteRemoved = false;
        bool inUse = false;
        const char* named = nullptr;  ///< What the note names, when not the staged file.
    };
    const pid_t ended = EndedProcess();
    const LiveProcess live;
    const std::string ownStart = StartOfThisProcess();
    const std::string liveStart = StartOfProcess(live.Id());
    ASSERT_FALSE(liveStart.empty());
    const Case cases[] = {
        {"left by a writer that is gone", ended, NoteForm::Whole, liveStart, true, true},
        {"in use by a live process", ended, NoteForm::Whole, liveStart, false, false, true},
        {"still being written", live.Id(), NoteForm::Whole, liveStart},
        {"being written by this process", getpid(), NoteForm::Noted},
        {"left by a writer whose id a later process has", live.Id(), NoteForm::Whole, EarlierStart(liveStart),
         true, true},
        {"left by an earlier process with this one's id", getpid(), NoteForm::Whole, EarlierStart(ownStart),
         true, true},
        {"of an earlier version, whose writer may still run", live.Id(), NoteForm::EarlierVersion},
        {"of an earlier version, by a process with this one's id", getpid(), NoteForm::EarlierVersion, "",
         true, true},
        {"of a note cut short by a crash", getpid(), NoteForm::CutShort, ownStart, false, true},
        {"of a note that names the user's file", ended, NoteForm::Whole, liveStart, false, true, false,
         "film.qlt"},
    };
    std::vector<File> users;
    const auto stagedOf = [&](int index) {
        return m_folder / Format(".vindral-%d-%d.qlt", cases[index].writer, index);
    };
    for (int index = 0; const Case& entry : cases) {
        const fs::path staged = stagedOf(index++);
        WriteBytes(staged, Bytes{1});
        NoteStagedFile(staged);
        const fs::path named = entry.named ? m_folder / entry.named : staged;
        if (entry.named) WriteBytes(named, Bytes{2});
        if (entry.form != NoteForm::Noted)
            WriteBytes(StagedNoteOf(staged), NoteText(named, entry.form, entry.start));
        if (entry.inUse) {
            ASSERT_FALSE(users.emplace_back().Open(staged, File::Mode::Read));
        }
    }

    RemoveAbandonedStagedFiles();
    for (int index = 0; const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        const fs::path staged = stagedOf(index++);
        EXPECT_EQ(fs::exists(staged), !entry.fileRemoved);
        EXPECT_EQ(fs::exists(StagedNoteOf(staged)), !entry.noteRemoved);
        if (entry.named) {
            EXPECT_EQ(ReadBytes(m_folder / entry.named), Bytes{2});
        }
    }

    // Once nobody uses it, the next start removes it.
    users.clear();
    RemoveAbandonedStagedFiles();
    EXPECT_FALSE(fs::exists(stagedOf(1)));
    EXPECT_FALSE(fs::exists(StagedNoteOf(stagedOf(1))));
}

/// What a writer that ended before it put any file of a commit in place left: for each target the
/// earlier file, holding 1, the new one at its staged name, holding 2, with its note, and the journal
/// that names them all.
struct LeftCommit {
    std::vector<fs::path> targets;
    std::vector<fs::path> staged;
    fs::path journal;
};

LeftCommit LeaveCommit(const fs::path& folder, pid_t writer) {
    LeftCommit left;
    std::string text(1, '\0');  // A start that no process has.
    for (int index = 0; index < 2; ++index) {
        const fs::path& target = left.targets.emplace_back(folder / Format("film-%d-%d.qlt", writer, index));
        const fs::path& staged =
            left.staged.emplace_back(folder / Format(".vindral-%d-%d.qlt", writer, index));
        WriteBytes(target, Bytes{1});
        NoteStagedFile(staged);
        WriteBytes(staged, Bytes{2});
        struct stat status {};
        stat(staged.c_str(), &status);
        const std::string identity = Format("%ju:%ju", static_cast<std::uintmax_t>(status.st_dev),
                                            static_cast<std::uintmax_t>(status.st_ino));
        for (const std::string& field : {staged.native(), target.native(), identity})
            text.append(field).push_back('\0');
    }
    text.append("whole").push_back('\0');
    left.journal = StagedNoteOf(left.staged.front()).native() + ".commit";
    WriteBytes(left.journal, AsBytes(text));
    return left;
}

// A commit that another process carries out, its writer or another start, is left to it with all that
// its writer left: two that swapped the same names at once would undo each other's swaps. A journal
// that is gone when it is read was finished meanwhile, and tells of no commit that failed.
TEST_F(TempFiles, AStartLeavesACommitToTheProcessThatCarriesItOut) {
    const LeftCommit carried = LeaveCommit(m_folder.Path(), EndedProcess());
    File carrier;
    ASSERT_FALSE(carrier.Open(carried.journal, File::Mode::Update));
    const LeftCommit finished = LeaveCommit(m_folder.Path(), EndedProcess());
    fs::remove(finished.journal);
    fs::create_symlink(m_folder / "gone", finished.journal);
    for (int index = 0; index < 2; ++index) fs::rename(finished.staged[index], finished.targets[index]);
    for (const fs::path& staged : finished.staged) WriteBytes(staged, Bytes{1});

    RemoveAbandonedStagedFiles();
    EXPECT_TRUE(fs::exists(carried.journal));
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(ReadBytes(carried.targets[index]), Bytes{1});
        EXPECT_EQ(ReadBytes(carried.staged[index]), Bytes{2});
        EXPECT_TRUE(fs::exists(StagedNoteOf(carried.staged[index])));
        EXPECT_FALSE(fs::exists(finished.staged[index]));
        EXPECT_FALSE(fs::exists(StagedNoteOf(finished.staged[index])));
    }
    EXPECT_THAT(m_ui.Messages(), testing::IsEmpty());

    // Once the commit is no longer carried out, a start finishes it.
    carrier.Close();
    RemoveAbandonedStagedFiles();
    EXPECT_FALSE(fs::exists(carried.journal));
    for (const fs::path& target : carried.targets) EXPECT_EQ(ReadBytes(target), Bytes{2});
    for (const fs::path& staged : carried.staged) {
        EXPECT_FALSE(fs::exists(staged));
        EXPECT_FALSE(fs::exists(StagedNoteOf(staged)));
    }
    EXPECT_THAT(m_ui.Messages(), testing::IsEmpty());
}

}  // namespace
}  // namespace vindral::test
