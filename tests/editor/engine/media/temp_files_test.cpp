#include "editor/engine/media/temp_files.h"

#include <sys/wait.h>
#include <unistd.h>

#include "editor/engine/media/staged_files.h"
#include "platform/settings.h"
#include "platform/staged_note.h"
#include "platform/text.h"
#include "tests/editor/engine/media/media_fixture.h"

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

// What a writer killed while it saved left beside its target is removed at the next start, but never
// a file that is still being written or is in use, and never one that a damaged note names.
TEST_F(TempFiles, AStartRemovesOnlyTheStagedFilesThatAWriterWhichIsGoneLeftAndNobodyUses) {
    struct Case {
        const char* what;
        pid_t writer;
        bool inUse = false;
        const char* named = nullptr;  ///< What the note names, when not the staged file.
        bool removed = false;
    };
    const pid_t ended = EndedProcess();
    const Case cases[] = {
        {"left by a writer that is gone", ended, false, nullptr, true},
        {"in use by a live process", ended, true},
        {"still being written", getppid()},
        {"of a note that names the user's file", ended, false, "film.qlt"},
    };
    std::vector<File> users;
    for (int index = 0; const Case& entry : cases) {
        const fs::path staged = m_folder / Format(".vindral-%d-%d.qlt", entry.writer, index++);
        WriteBytes(staged, Bytes{1});
        NoteStagedFile(staged);
        if (entry.named) {
            WriteBytes(m_folder / entry.named, Bytes{2});
            WriteBytes(StagedNoteOf(staged), AsBytes((m_folder / entry.named).native()));
        }
        if (entry.inUse) {
            ASSERT_FALSE(users.emplace_back().Open(staged, File::Mode::Read));
        }
    }

    RemoveAbandonedStagedFiles();
    for (int index = 0; const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        const fs::path staged = m_folder / Format(".vindral-%d-%d.qlt", entry.writer, index++);
        EXPECT_EQ(fs::exists(staged), !entry.removed);
        EXPECT_EQ(fs::exists(StagedNoteOf(staged)), !entry.removed && !entry.named);
        if (entry.named) {
            EXPECT_EQ(ReadBytes(m_folder / entry.named), Bytes{2});
        }
    }

    // Once nobody uses it, the next start removes it.
    users.clear();
    RemoveAbandonedStagedFiles();
    EXPECT_FALSE(fs::exists(m_folder / Format(".vindral-%d-1.qlt", ended)));
    EXPECT_FALSE(fs::exists(StagedNoteOf(m_folder / Format(".vindral-%d-1.qlt", ended))));
}

}  // namespace
}  // namespace vindral::test
