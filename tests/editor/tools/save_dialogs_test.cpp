#include <QLabel>
#include <QPushButton>

#include "editor/engine/render/exporter.h"
#include "editor/engine/render/save_limits.h"
#include "editor/tools/render_commands.h"
#include "editor/tools/save_clip_dlg.h"
#include "platform/scoped_value.h"
#include "platform/settings.h"
#include "tests/editor/engine/render/render_fixture.h"
#include "tests/support/modal_dialog.h"
#include "widgets/qt_conversions.h"

namespace vindral::test {
namespace {

class SaveDialogs : public RenderTest {
protected:
    SaveDialogs() { AddDissolvingClips(m_clip, 2, 4); }

    static std::string Field(const QDialog& dialog, const char* name) {
        return dialog.findChild<QLabel*>(name)->text().toStdString();
    }

    std::filesystem::path m_clip = MakeClip(m_folder / "a.avi", {.frames = 10});
};

TEST_F(SaveDialogs, SavesARangeAndGivesTheTicksBack) {
    ZekSetAdjustment(ADJ_DROP_FRAME, 1);
    CSaveClipDlg dialog;
    ASSERT_TRUE(dialog.Setup("Timeline", 2, 13, m_target, false));
    dialog.SetOptions({.timeline = &m_engine});

    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(Field(dialog, "out"), "00:00:00;13  ( 00000013 )");
    EXPECT_EQ(Field(dialog, "duration"), "00:00:00;12  ( 00000012 )");
    EXPECT_EQ(Movie(m_target).FrameCount(), 12);
    EXPECT_EQ(GetCallbackWindowHandle(), m_device.Window());
}

TEST_F(SaveDialogs, ShowsProgressUntilItIsCancelled) {
    CSaveClipDlg dialog;
    ASSERT_TRUE(dialog.Setup(m_clip, 0, 4999, m_target, false));
    dialog.SetOptions({.effects = &m_engine, .speed = 0, .sourceLength = 1});

    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!Field(dialog, "status").ends_with("( 00000000 )")) dialog.findChild<QPushButton*>()->click();
    });
    user.start(1);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(std::filesystem::is_empty(m_output.Path()));
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(SaveDialogs, IsRejectedWhenNoFileWasWritten) {
    CSaveClipDlg dialog;
    ASSERT_TRUE(dialog.Setup(m_clip, 0, 9, m_output / "no folder/out.avi", false));
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(m_ui.Showed("no folder"));
}

TEST_F(SaveDialogs, ChecksTheRangeAgainstFileAndDrive) {
    CSaveClipDlg dialog;
    EXPECT_FALSE(dialog.Setup(m_clip, 0, kMaxTimelineFrames, m_target, false));
    EXPECT_TRUE(m_ui.Showed("ディスクの空き容量が足りません。"));
    dialog.Setup(m_clip, 10, 400'000, m_target, true);
    EXPECT_EQ(dialog.Range(), (FrameRange{10, 319370}));

    // Without OpenDML a file ends at 2 GB, which comes long before the drive is full.
    dialog.Setup(m_clip, 10, 40'009, m_target, false);
    EXPECT_EQ(dialog.Range(), (FrameRange{10, 40'000}));
    const ScopeExit permitAgain([] { SharedSettings().SetInt("Reelhaven", "AVI1", 0); });
    SharedSettings().SetInt("Reelhaven", "AVI1", 1);
    dialog.Setup(m_clip, 10, 40'009, m_target, false);
    EXPECT_EQ(dialog.Range(), (FrameRange{10, *MaxSavedFrames(SavedForm::Avi1, Standard::Ntsc)}));
}

TEST_F(SaveDialogs, ExportsAndPreRenders) {
    EXPECT_TRUE(ExportTimeline(nullptr, m_engine, {1, 8}, Exporter::LoadAll().at(0), m_output / "movie.mp4"));
    EXPECT_EQ(Movie(m_output / "movie.mp4").FrameCount(), 8);

    OnNextDialog([](QDialog& dialog) { dialog.findChild<QPushButton*>()->click(); });
    EXPECT_FALSE(PreRenderTransitions(nullptr, m_engine));
    EXPECT_TRUE(PreRenderSegments(nullptr, m_engine, {0, 16}));
    EXPECT_EQ(m_engine.ListTempFiles().size(), 1u);
}

}  // namespace
}  // namespace vindral::test
