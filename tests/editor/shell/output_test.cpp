#include <QApplication>
#include <QImage>

#include "editor/engine/edit/edit_list.h"
#include "editor/engine/media/temp_files.h"
#include "platform/file.h"
#include "tests/editor/shell/editor_fixture.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

using testing::IsEmpty;

using Output = test::EditorTest;

Bytes DvFramesOf(const fs::path& file, const std::string& options = {}) {
    return test::Ffmpeg("-i " + test::Quoted(file) + " -an " + options + " -f rawvideo -");
}

TEST_F(Output, SavesTheTimelineARangeAndAClip) {
    const fs::path source = AddClip({.frames = 12});
    Timeline().JumpToFrame(7);
    EXPECT_FALSE(Action("saveMarked").isEnabled());

    Expect(Choosing(folder / "all"));
    Run("saveTimeline");
    EXPECT_EQ(DvFramesOf(folder / "all.avi"), DvFramesOf(source));

    Timeline().SetMarkedRange(FrameRange{3, 4});
    Expect(Choosing(folder / "range.avi"));
    Run("saveMarked");
    EXPECT_EQ(DvFramesOf(folder / "range.avi"),
              DvFramesOf(source, "-vf trim=start_frame=3:end_frame=7 -vsync 0"));

    Expect(Choosing(folder / "reference.avi", 1));
    Run("saveTimeline");
    EXPECT_LT(fs::file_size(folder / "reference.avi"), fs::file_size(source) / 2);
    EXPECT_EQ(Timeline().PlayHead(), 7);

    ASSERT_TRUE(Timeline().Edit("Trim", [&] { return Engine().TrimMainAvClip(0, 3, 6); }));
    Expect(Choosing(folder / "one.avi"));
    emit Timeline().SaveClipRequested(MainAvClip(0));
    EXPECT_EQ(DvFramesOf(folder / "one.avi"), DvFramesOf(folder / "range.avi"));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Output, ExportsTheMarkedRange) {
    AddClip({.frames = 12});
    Timeline().SetMarkedRange(FrameRange{3, 4});
    Expect(Choosing(folder / "film"));
    Run("exportMarked");
    EXPECT_EQ(test::Ffprobe(folder / "film.mp4", "stream=nb_frames", "-select_streams v"), "4\n");
}

TEST_F(Output, AGrabbedFrameHasSquarePixelsAndNoOnScreenDisplay) {
    AddClip({.picture = "color=red"});
    Run("DrawLapTimecode");
    Expect(Choosing(folder / "still"));
    Run("grabFrame");

    const QImage image(PathText(folder / "still.png"));
    ASSERT_EQ(image.size(), QSize(640, 480));
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            ASSERT_TRUE(qRed(image.pixel(x, y)) > 240 && qGreen(image.pixel(x, y)) < 16) << x << ", " << y;
        }
    }
}

TEST_F(Output, RendersTheTransitionAtThePlayHeadAlone) {
    test::MakeClip(folder / "clip.avi", {.frames = 90});
    const fs::path files[] = {folder / "clip.avi", folder / "clip.avi", folder / "clip.avi"};
    Timeline().AddFiles(files);
    Timeline().Action(TimelineCommand::AddAllTransitions)->trigger();
    const auto rendered = [&] {
        std::vector<bool> flags;
        for (const auto& transition : Engine().List().Transitions())
            flags.push_back(transition.render.rendered);
        return flags;
    };
    ASSERT_EQ(rendered(), (std::vector{false, false}));

    Timeline().JumpToFrame(Engine().GetTransitionRange(1).start + 1);
    QAction& render = *Timeline().Action(TimelineCommand::RenderTransition);
    ASSERT_TRUE(render.isEnabled());
    render.trigger();
    EXPECT_EQ(rendered(), (std::vector{false, true}));
    EXPECT_EQ(Timeline().PlayHead(), Engine().GetTransitionRange(1).start + 1);
    EXPECT_THAT(messages, IsEmpty());

    Timeline().JumpToFrame(10);
    EXPECT_FALSE(render.isEnabled());
}

TEST_F(Output, RendersOutlastQuittingOnlyWhenTheProjectWasSaved) {
    const auto renderFade = [&] {
        const fs::path files[] = {folder / "clip.avi", folder / "clip.avi"};
        Timeline().AddFiles(files);
        Timeline().Action(TimelineCommand::AddAllTransitions)->trigger();
        Run("renderTransitions");
        EXPECT_FALSE(fs::is_empty(DefaultTempFolder()));
    };
    test::MakeClip(folder / "clip.avi", {.frames = 90});
    renderFade();
    {
        const TempFileClaim otherEditor;
        Start();
        EXPECT_FALSE(fs::is_empty(DefaultTempFolder())) << "they may be the other editor's";
    }
    Start();
    EXPECT_TRUE(fs::is_empty(DefaultTempFolder()));

    renderFade();
    Expect(Choosing(folder / "kept.qlt"));
    Run("save");
    Quit();
    EXPECT_FALSE(fs::is_empty(DefaultTempFolder()));
}

TEST_F(Output, FilesChangedWhileInTheBackgroundAreTakenUp) {
    const auto paint = [&](Qt::GlobalColor colour) {
        QImage image(720, 480, QImage::Format_RGB32);
        image.fill(colour);
        image.save(PathText(folder / "card.png"));
    };
    paint(Qt::red);
    fs::last_write_time(folder / "card.png", fs::file_time_type::clock::now() - std::chrono::hours(1));
    Drop(folder / "card.png");
    const fs::path clip = AddClip();
    Timeline().JumpToFrame(0);

    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    ASSERT_TRUE(test::Soon([&] { return Engine().AreSourcesClosed(); }));
    paint(Qt::blue);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(test::Soon([&] { return !Engine().AreSourcesClosed(); }));
    EXPECT_TRUE(IsFileInUse(clip));
    EXPECT_GT(ToRgb(PixelAt(Frame().View().GrabFrameYuy2().value(), 100, 100)).b, 240);
}

}  // namespace
}  // namespace vindral
