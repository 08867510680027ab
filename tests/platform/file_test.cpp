#include "platform/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/background_removal.h"
#include "platform/staged_note.h"
#include "platform/volume.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    void SetUp() override { test::WriteBytes(path, kFootage); }

    const Bytes kFootage = {1, 2, 3};
    const test::TempFolder folder;
    const fs::path path = folder / "footage.avi";
};

TEST_F(Files, AnOpenSourceCannotBeHarmed) {
    File source;
    ASSERT_FALSE(source.Open(path, File::Mode::Read));
    EXPECT_FALSE(File().Open(path, File::Mode::Read));
    EXPECT_EQ(File().Open(path, File::Mode::Create), FileInUseError());
    EXPECT_EQ(ReplaceFile(path, Bytes{9}), FileInUseError());
    EXPECT_EQ(RemoveFile(path), FileInUseError());
    EXPECT_NE(test::RunCommand("flock -n " + test::Quoted(path) + " true").status, 0)
        << "other processes see the lock";
    EXPECT_EQ(test::ReadBytes(path), kFootage);

    source.Close();
    EXPECT_FALSE(RemoveFile(path));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    EXPECT_TRUE(fs::is_empty(StagedNotesFolder())) << "the refused replacement left no note";
}

// A read into two buffers fills the first and then the second, and stops at the file's end.
TEST_F(Files, AReadIntoTwoBuffersFillsThemInTurn) {
    File file;
    ASSERT_FALSE(file.Open(path, File::Mode::Read));
    const struct {
        std::uint64_t offset;
        std::size_t first;
        std::size_t second;
        Bytes read;
    } cases[] = {{0, 1, 2, {1, 2, 3}}, {0, 2, 2, {1, 2, 3, 0}}, {1, 0, 2, {2, 3}}, {2, 2, 1, {3, 0, 0}}};
    for (const auto& [offset, first, second, read] : cases) {
        Bytes bytes(first + second, 0);
        const std::size_t count =
            file.ReadAt(offset, ByteSpan(bytes).first(first), ByteSpan(bytes).subspan(first));
        EXPECT_EQ(count, std::min<std::size_t>(bytes.size(), kFootage.size() - offset));
        EXPECT_EQ(bytes, read);
    }
}

TEST_F(Files, ReplacingKeepsLinksAndPermissions) {
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(path, folder / "link");
    ASSERT_FALSE(ReplaceFile(folder / "link", Bytes{9}));
    EXPECT_EQ(test::ReadBytes(path), Bytes{9});
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2) << "the earlier file is gone";
    EXPECT_TRUE(fs::is_empty(StagedNotesFolder())) << "and so is the note of its temporary";
}

TEST_F(Files, RenamingNeverReplaces) {
    test::WriteBytes(folder / "other", Bytes{9});
    EXPECT_EQ(RenameFile(folder / "other", path), std::errc::file_exists);
    EXPECT_EQ(test::ReadBytes(path), kFootage);
}

TEST_F(Files, ASwapLeavesTheEarlierFileUnderTheFinishedNameUntilItIsRemoved) {
    const fs::path finished = folder / "finished";
    test::WriteBytes(finished, Bytes{9});
    ASSERT_FALSE(SwapInFile(path, finished));
    EXPECT_EQ(test::ReadBytes(path), Bytes{9});
    EXPECT_EQ(test::ReadBytes(finished), kFootage);

    // The earlier file may be in use by now; it stays then, and so does what follows it.
    const fs::path note = folder / "note";
    test::WriteBytes(note, Bytes{1});
    File reader;
    ASSERT_FALSE(reader.Open(finished, File::Mode::Read));
    RemoveInBackground({finished, note});
    FinishBackgroundRemovals();
    EXPECT_TRUE(fs::exists(finished) && fs::exists(note));

    reader.Close();
    RemoveInBackground({finished, note});
    FinishBackgroundRemovals();
    EXPECT_FALSE(fs::exists(finished) || fs::exists(note));

    // With no earlier file, the finished one just takes the name.
    test::WriteBytes(finished, Bytes{7});
    ASSERT_FALSE(SwapInFile(folder / "new", finished));
    EXPECT_EQ(test::ReadBytes(folder / "new"), Bytes{7});
    EXPECT_FALSE(fs::exists(finished));
}

TEST_F(Files, APipeOrAFolderIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    Bytes content;
    for (const fs::path& odd : {folder / "pipe", folder.Path()}) {
        EXPECT_TRUE(File().Open(odd, File::Mode::Read));
        EXPECT_TRUE(ReadWholeFile(odd, content));
        EXPECT_TRUE(ReplaceFile(odd, kFootage));
    }
}

TEST_F(Files, AReplacementWhoseTemporaryCannotBeMadeLeavesNoNote) {
    EXPECT_EQ(ReplaceFile(folder / "gone" / "film.qlt", kFootage), std::errc::no_such_file_or_directory);
    EXPECT_TRUE(fs::is_empty(StagedNotesFolder())) << "a later start would look for a file of ours";
}

TEST_F(Files, AFileThatIsYetToBeMadeHasAVolume) {
    const std::optional<Volume> volume = VolumeOf(folder / "new" / "capture.avi");
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->root.string() + "\n", test::RunCommand("stat -c %m " + test::Quoted(path)).output);
    EXPECT_EQ(volume->serial, VolumeOf(path)->serial);
    EXPECT_GT(FreeBytes(folder / "new" / "capture.avi"), 0U);
}

}  // namespace
}  // namespace vindral
