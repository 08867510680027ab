// The title editor in the main window, on the real engine.

#include <gtest/gtest.h>

#include <QAction>
#include <QMimeData>
#include <QTextEdit>

#include "editor/effects/ui/title/text_setting.h"
#include "editor/effects/ui/title/title_canvas.h"
#include "editor/engine/edit/edit_list.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/project/snapshot.h"
#include "editor/engine/render/copy_thread.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/preview_wnd.h"
#include "editor/timeline/edit_defaults.h"
#include "editor/timeline/timeline_wnd.h"
#include "graphics/image_file.h"
#include "tests/device_support/test_device.h"
#include "tests/support/commands.h"
#include "tests/support/controls.h"
#include "tests/support/movie.h"
#include "tests/support/sandbox.h"
#include "widgets/qt_conversions.h"

namespace vindral::test {
namespace {

constexpr int kClipFrames = 40;
constexpr int kBright = 200;

class TitleCommandsTest : public testing::Test {
protected:
    explicit TitleCommandsTest(TitleFormat frameFormat = {}) : format(frameFormat) {
        engine.SetWideEditMode(format.wide);
        EditDefaults{.titleFrames = 10}.write();
        engine.Modes().m_bStopPlayback = false;
        frame.show();
        const auto clip = MakeClip(folder / "black.avi", {.standard = format.standard,
                                                          .frames = kClipFrames,
                                                          .picture = "color=black",
                                                          .wide = format.wide});
        timeline.AddFiles({&clip, 1});
        timeline.JumpToFrame(5);
    }
    ~TitleCommandsTest() override { SetWideEditMode(false); }

    CTextSetting& Open(TimelineCommand command) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        timeline.Action(command)->trigger();
        QCoreApplication::processEvents();
        return ControlNamed<CTextSetting>(frame);
    }

    /// A white block, which is easy to find in a picture.
    CTextSetting& OpenNewBlock() {
        CTextSetting& sheet = Open(TimelineCommand::AddTitle);
        QTest::keyClicks(&ControlNamed<QTextEdit>(preview), "Block");
        if (!ButtonSaying(sheet, "&Fill square").isChecked()) ButtonSaying(sheet, "&Fill square").click();
        return sheet;
    }

    /// Whether the preview's picture, under the canvas, comes to have the block or to be without it.
    bool PictureComesToShowBlock(bool shown) {
        return Eventually([&] {
            QCoreApplication::processEvents();
            return !preview.Image().isNull() && (qGray(preview.Image().pixel(90, 70)) > kBright) == shown;
        });
    }

    /// Where a point of the frame is shown in the preview's picture.
    QPoint OnScreen(Point inFrame) const {
        const QRect picture = preview.GetPictureRect();
        return picture.topLeft() + QPoint(inFrame.x * picture.width() / kFrameWidth,
                                          inFrame.y * picture.height() / Lines(format.standard));
    }

    void DragOnCanvas(QPoint from, QPoint to) {
        auto& canvas = ControlNamed<TitleCanvas>(preview);
        QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(&canvas, to);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
    }

    /// Drops a file onto the main window, over a point of the frame shown in the preview.
    void DropOnPreview(const std::filesystem::path& file, Point inFrame) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(PathText(file))});
        const QPoint place = preview.mapTo(&frame, OnScreen(inFrame));
        QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop(place, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&frame, &enter);
        QCoreApplication::sendEvent(&frame, &drop);
        QCoreApplication::processEvents();
    }

    void SaveAndReopen() {
        ASSERT_TRUE(frame.Document().Save(folder / "titled.qlt"));
        ASSERT_TRUE(frame.Document().New());
        ASSERT_TRUE(frame.Document().Open(folder / "titled.qlt"));
    }

    Movie Render() {
        CCopyThread job;
        job.SetSource({}, 0, engine.GetTimelineLength() - 1);
        job.SetOptions({.timeline = &engine});
        EXPECT_TRUE(job.Start(AVIJOB_RENDER, folder / "out.avi", 0, device.Window()));
        job.WaitUntilIdle();
        return Movie(folder / "out.avi", format.standard);
    }

    const TitleFormat format;
    TempFolder folder;
    RecordingUi ui;
    TestDevice device{{.standard = format.standard, .tape = folder / "tape.dv", .speed = 2}};
    CMainFrame frame;
    CPreviewWnd& preview = frame.View().Preview();
    CTimelineWnd& timeline = frame.View().Timeline();
    CMltAvi& engine = timeline.Engine();
};

struct TitleInEveryFormat : TitleCommandsTest, testing::WithParamInterface<TitleFormat> {
    TitleInEveryFormat() : TitleCommandsTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, TitleInEveryFormat,
                         testing::Values(TitleFormat{Standard::Ntsc, false},
                                         TitleFormat{Standard::Ntsc, true}, TitleFormat{Standard::Pal, false},
                                         TitleFormat{Standard::Pal, true}),
                         [](const auto& test) {
                             return std::string(IsPal(test.param.standard) ? "Pal" : "Ntsc") +
                                    (test.param.wide ? "Wide" : "");
                         });

TEST_P(TitleInEveryFormat, ASavedTitleIsRenderedWhereTheCanvasHadItForExactlyItsFrames) {
    CTextSetting& sheet = OpenNewBlock();
    const QRect picture = preview.GetPictureRect();
    const int lines = Lines(format.standard);
    DragOnCanvas(OnScreen({90, 70}), picture.center());
    const Rect box = sheet.EditedTitle().element(0).box;
    EXPECT_TRUE(box.contains(Point{kFrameWidth / 2, lines / 2}));

    // The letters being typed are as wide on the screen as the element is.
    const double typedWidth = ControlNamed<QTextEdit>(preview).document()->idealWidth();
    EXPECT_NEAR(typedWidth, 1.0 * box.width() * picture.width() / kFrameWidth, 3);

    ChooseFrom(ControlNamed<QComboBox>(ControlNamed(sheet, "in")), "Fade");
    EnterInto(ControlNamed(sheet, "in"), "time", "4");
    EnterInto(ControlNamed(sheet, "out"), "time", "3");
    EnterInto(sheet, "inPoint", "8");
    sheet.accept();
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen());

    const Movie movie = Render();
    const FrameRange expected{8, 4 + 10 + 3};
    for (int number = 0; number < kClipFrames; ++number) {
        EXPECT_EQ(movie.Pixel(number, box.center()).y > 30, expected.contains(number)) << number;
    }
    EXPECT_LT(movie.Pixel(8, box.center()).y, 128) << "the fade has only begun";
    EXPECT_GT(movie.Pixel(15, {box.left + 1, box.top + 1}).y, kBright);
    EXPECT_GT(movie.Pixel(15, {box.right - 2, box.bottom - 2}).y, kBright);
    EXPECT_LT(movie.Pixel(15, {box.left - 2, box.top - 2}).y, 40);
    EXPECT_LT(movie.Pixel(15, {box.right + 5, box.center().y}).y, 40);
}

TEST_F(TitleCommandsTest, TwoComposedLinesWithEveryLayerAndAnImageComeBackFromTheFileAsTheyWereShown) {
    CTextSetting& sheet = Open(TimelineCommand::AddTitle);
    auto& entry = ControlNamed<QTextEdit>(preview);
    QInputMethodEvent composing("にほん", {});
    QCoreApplication::sendEvent(&entry, &composing);
    QInputMethodEvent committed;
    committed.setCommitString("日本");
    QCoreApplication::sendEvent(&entry, &committed);
    QTest::keyClick(&entry, Qt::Key_Return);
    QTest::keyClicks(&entry, "Two");
    ButtonSaying(sheet, "&Fill square").click();

    const Point grip = sheet.EditedTitle().element(0).box.center();
    DragOnCanvas(OnScreen(grip), OnScreen({grip.x + 100, grip.y + 50}));

    EnterInto(ControlNamed(sheet, "edge"), "hard", "3");
    EnterInto(ControlNamed(sheet, "body"), "colors", "2");
    ChooseFrom(ControlNamed<QComboBox>(sheet, "shadowType"), "Projection");
    const TextElementRecord text = sheet.EditedTitle().element(0);
    EXPECT_EQ(text.text, "日本\nTwo");
    EXPECT_NEAR(text.box.center().x, grip.x + 100, 1);
    EXPECT_NEAR(text.box.center().y, grip.y + 50, 1);

    const Point imageCorner{600, 380};
    ASSERT_FALSE(IMG_Save_RGB(folder / "red.png", ArgbImage(40, 30, ArgbPixel::Opaque({255, 0, 0}))));
    DropOnPreview(folder / "red.png", imageCorner);
    ASSERT_EQ(sheet.EditedTitle().elementCount(), 2) << testing::PrintToString(ui.Messages());

    ChooseFrom(ControlNamed<QComboBox>(ControlNamed(sheet, "in")), "Fade");
    EnterInto(ControlNamed(sheet, "in"), "time", "4");
    EnterInto(ControlNamed(sheet, "out"), "time", "3");
    ButtonSaying(sheet, "Loop play").click();
    EXPECT_TRUE(engine.IsBusy());
    sheet.accept();
    EXPECT_FALSE(engine.IsBusy() || engine.GetInOutRange().isSet);

    ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
    const CTitleObj& stored = *engine.GetTitleObject(0);
    ASSERT_EQ(stored.elementCount(), 2);
    EXPECT_EQ(QString::fromStdString(stored.element(0).text).remove(u'\r'), "日本\nTwo");
    EXPECT_TRUE(stored.element(0).style.edge.on && stored.element(0).style.face.fill.useGradient &&
                stored.element(0).style.shadow.on);
    // The screen has fewer pixels than the frame.
    EXPECT_NEAR(stored.element(1).position.x, imageCorner.x, 1);
    EXPECT_NEAR(stored.element(1).position.y, imageCorner.y, 1);

    const Movie movie = Render();
    const FrameRange expected{5, 4 + 10 + 3};
    const Point inImage{imageCorner.x + 20, imageCorner.y + 15};
    for (int number = 0; number < kClipFrames; ++number) {
        EXPECT_EQ(movie.Pixel(number, inImage).v > 132, expected.contains(number)) << number;
    }
    EXPECT_GT(movie.Pixel(10, inImage).v, 200) << "red";
    EXPECT_GT(movie.Pixel(10, text.box.center()).y, 30);
    EXPECT_LT(movie.Pixel(10, {text.box.left - 12, text.box.top - 12}).y, 30);
}

TEST_F(TitleCommandsTest, OkIsOneUndoStepAndCancelOrAnEmptyTitleLeavesNoTrace) {
    const ProjectSnapshot untitled = engine.TakeSnapshot();
    Open(TimelineCommand::AddTitle).accept();
    EXPECT_TRUE(engine.TakeSnapshot() == untitled);

    CTextSetting& added = OpenNewBlock();
    EnterInto(added, "hold", "12");
    added.accept();
    EXPECT_FALSE(preview.findChild<TitleCanvas*>());
    const ProjectSnapshot titled = engine.TakeSnapshot();

    CTextSetting& cancelled = Open(TimelineCommand::EditTitleMotion);
    EnterInto(cancelled, "inPoint", "35");
    ButtonSaying(cancelled, "Center (H)").click();
    ButtonSaying(cancelled, "Loop play").click();
    EXPECT_EQ(engine.GetTitleRange(0), (FrameRange{35, 12}));
    cancelled.reject();
    EXPECT_TRUE(engine.TakeSnapshot() == titled);
    EXPECT_FALSE(engine.IsBusy());
    EXPECT_FALSE(engine.GetInOutRange().isSet);

    timeline.Action(TimelineCommand::Undo)->trigger();
    EXPECT_TRUE(engine.TakeSnapshot() == untitled);
}

TEST_F(TitleCommandsTest, TheEditedTitleIsInThePictureOnlyForPreviewAndLoop) {
    OpenNewBlock().accept();
    EXPECT_TRUE(PictureComesToShowBlock(true));
    CTextSetting& sheet = Open(TimelineCommand::EditTitle);
    EXPECT_TRUE(PictureComesToShowBlock(false));

    ButtonSaying(sheet, "&Preview").click();
    EXPECT_TRUE(PictureComesToShowBlock(true));
    timeline.JumpToFrame(7);
    EXPECT_TRUE(PictureComesToShowBlock(false));

    ButtonSaying(sheet, "Loop play").click();
    EXPECT_TRUE(PictureComesToShowBlock(true));
    frame.UpdateCommands();
    EXPECT_FALSE(timeline.Action(TimelineCommand::Delete)->isEnabled());
    EXPECT_FALSE(ControlNamed<QAction>(frame, "new").isEnabled());
    ControlNamed<QAction>(frame, "stop").trigger();
    EXPECT_TRUE(PictureComesToShowBlock(false));
    // The window goes with the editor still open.
}

TEST_F(TitleCommandsTest, ATitleMovedPastAnotherKeepsItsOwnElementsAndCannotOverlapIt) {
    timeline.JumpToFrame(15);
    OpenNewBlock().accept();
    timeline.JumpToFrame(0);
    CTextSetting& sheet = Open(TimelineCommand::AddTitle);
    QTest::keyClicks(&ControlNamed<QTextEdit>(preview), "Moved");

    EXPECT_EQ(EnterInto(sheet, "hold", "16"), TimecodeText(10, DeviceTimecodeFormat()));
    EnterInto(sheet, "inPoint", "25");
    sheet.accept();
    EXPECT_EQ(engine.GetTitleObject(0)->element(0).text, "Block");
    EXPECT_EQ(engine.GetTitleObject(1)->element(0).text, "Moved");
    EXPECT_EQ(engine.GetTitleRange(1), (FrameRange{25, 10}));
}

TEST_F(TitleCommandsTest, OkDropsTheRendersUnderTheTitle) {
    OpenNewBlock().accept();
    engine.CollectRenderSegments();
    ASSERT_TRUE(engine.RenderSegments(0, kClipFrames - 1));
    Bytes dv(kMaxFrameBytes);
    ASSERT_TRUE(engine.ReadRenderedFrame(8, dv));

    ASSERT_TRUE(PictureComesToShowBlock(true));
    CTextSetting& sheet = Open(TimelineCommand::EditTitle);
    EXPECT_TRUE(PictureComesToShowBlock(false)) << "the render must not show under the canvas";
    ButtonSaying(sheet, "Center (V)").click();
    sheet.accept();
    EXPECT_FALSE(engine.ReadRenderedFrame(8, dv));
}

}  // namespace
}  // namespace vindral::test
