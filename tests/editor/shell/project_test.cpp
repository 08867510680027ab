#include <QMenu>
#include <QMessageBox>

#include "editor/engine/media/avi_writer.h"
#include "editor/shell/recent_files.h"
#include "platform/volume.h"
#include "tests/editor/shell/editor_fixture.h"

namespace vindral {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using Project = test::EditorTest;

TEST_F(Project, IsSavedAndComesBackFromTheCommandLineAndTheRecentList) {
    AddClip({.frames = 12});
    EXPECT_TRUE(Frame().isWindowModified());
    Expect(Choosing(folder / "holiday 1.5"));
    Press(QKeySequence::Save);
    const std::filesystem::path file = folder / "holiday 1.5.qlt";
    EXPECT_FALSE(Frame().isWindowModified());
    EXPECT_TRUE(Frame().windowTitle().startsWith("holiday 1.5["));

    Start(file);
    EXPECT_TRUE(test::Soon([&] { return Engine().GetTimelineLength() == 12; }));
    Run("new");
    EXPECT_EQ(Engine().GetTimelineLength(), 0);
    EXPECT_TRUE(Frame().Document().Path().empty());

    emit Frame().GetMenus().file.aboutToShow();
    Frame().findChild<QMenu*>("recent")->actions().at(0)->trigger();
    EXPECT_TRUE(test::Soon([&] { return Frame().Document().Path() == file; }));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Project, ABadFileIsNamedAndLeavesTheOpenProjectAlone) {
    AddClip({.frames = 12});
    Expect(Choosing(folder / "good.qlt"));
    Run("save");
    Bytes stored = test::ReadBytes(folder / "good.qlt");
    stored.resize(stored.size() / 2);
    test::WriteBytes(folder / "cut.qlt", stored);
    test::WriteBytes(folder / "junk.avi", stored);

    for (const char* name : {"cut.qlt", "missing.qlt", "junk.avi", "missing.wav"}) {
        messages.clear();
        Drop(folder / name);
        EXPECT_THAT(messages, ElementsAre(HasSubstr(name)));
        EXPECT_EQ(Engine().GetTimelineLength(), 12) << name;
        EXPECT_EQ(Frame().Document().Path(), folder / "good.qlt");
        EXPECT_FALSE(Frame().isWindowModified());
    }
}

TEST_F(Project, AReferenceFileWhoseDataFileIsGoneNamesItWhereItWas) {
    // The search for a moved data file looks on each volume, but the box names the file that the
    // record stores, not the last place where it was looked for.
    namespace fs = std::filesystem;
    const ScopedMountedVolumes volumes({{folder / "first", 1}, {folder / "second", 2}});
    for (const char* place : {"first", "second", "taken", "moved"}) fs::create_directories(folder / place);
    const Bytes frames = test::ReadBytes(test::MakeClip(folder / "tape.dv", {.frames = 2}));
    const auto writer = AviWriter::Create(folder / "taken/take.avi", {.reference = true});
    ASSERT_TRUE(writer);
    for (const ConstByteSpan frame :
         {ConstByteSpan(frames).first(120000), ConstByteSpan(frames).last(120000)})
        ASSERT_EQ(writer->WriteFrame(frame), WriteResult::Written);
    ASSERT_TRUE(writer->Finish());
    fs::rename(folder / "taken/take.avi", folder / "moved/take.avi");
    fs::remove(folder / "taken/take.000");

    Drop(folder / "moved/take.avi");
    EXPECT_THAT(messages, ElementsAre(EndsWith("\n\n" + (folder / "taken/take.000").native()),
                                      EndsWith("\n\n" + (folder / "moved/take.avi").native())));
    EXPECT_EQ(Engine().GetTimelineLength(), 0);
}

TEST_F(Project, UnsavedEditsGoOnlyWhenTheUserSaysSo) {
    AddClip();
    Expect(Clicking(QMessageBox::Cancel));
    Run("new");
    EXPECT_EQ(Engine().GetTimelineLength(), 30);

    Expect(Clicking(QMessageBox::Save));
    Expect(&QDialog::reject);
    EXPECT_FALSE(Frame().close()) << "no file was chosen";

    {
        const test::FileSizeLimit fullDisk(16);
        Expect(Clicking(QMessageBox::Save));
        Expect(Choosing(folder / "full.qlt"));
        EXPECT_FALSE(Frame().close());
    }
    EXPECT_THAT(messages, ElementsAre(HasSubstr("full.qlt")));
    EXPECT_TRUE(Frame().isWindowModified());

    Expect(Clicking(QMessageBox::Discard));
    EXPECT_TRUE(Frame().close());
}

TEST_F(Project, WritesOverWhatAnotherEditorSavedOnlyWhenTheUserSaysSo) {
    AddClip({.frames = 12});
    const std::filesystem::path file = folder / "shared.qlt";
    Expect(Choosing(file));
    Run("save");
    const Bytes theirs = {1, 2, 3};
    test::WriteBytes(file, theirs);
    last_write_time(file, last_write_time(file) + std::chrono::seconds(1));

    AddClip();
    Expect(Clicking(QMessageBox::No));
    Press(QKeySequence::Save);
    EXPECT_EQ(test::ReadBytes(file), theirs);
    EXPECT_TRUE(Frame().isWindowModified());

    Expect(Clicking(QMessageBox::Yes));
    Press(QKeySequence::Save);
    EXPECT_NE(test::ReadBytes(file), theirs);
    AddClip();
    Press(QKeySequence::Save);  // Its own file again: no question.
    EXPECT_FALSE(Frame().isWindowModified());
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Project, TheRecentListHoldsTheLatestEightOnce) {
    for (const char name : std::string("abcdefghijc")) AddRecentFile(std::string("/") + name);
    RemoveRecentFile("/i");
    EXPECT_THAT(RecentFiles(), ElementsAre("/c", "/j", "/h", "/g", "/f", "/e", "/d"));
}

}  // namespace
}  // namespace vindral
