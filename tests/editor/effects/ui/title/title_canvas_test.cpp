#include <QDropEvent>
#include <QMimeData>
#include <QTextEdit>

#include "graphics/image_file.h"
#include "tests/editor/effects/ui/title/sheet_fixture.h"
#include "tests/support/controls.h"
#include "tests/support/sandbox.h"
#include "widgets/qt_conversions.h"

namespace vindral::test {
namespace {

class TitleCanvasTest : public TitleSheetTest {
protected:
    void OpenWithTwoTexts() {
        CTitleObj title;
        title.AddTextObj().text = "Upper";
        CTextObj& lower = title.AddTextObj();
        lower.text = "Lower";
        lower.position = {300, 300};
        Open(title);
    }

    void Compose(const QString& preedit, const QString& committed = {}) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(committed);
        QCoreApplication::sendEvent(&Entry(), &event);
    }

    void Drop(const std::filesystem::path& file, QPoint place) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(PathText(file))});
        const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter(place, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QDropEvent drop(place, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&preview.Window(), &enter);
        QCoreApplication::sendEvent(&preview.Window(), &drop);
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        QCoreApplication::processEvents();
    }
};

TEST_F(TitleCanvasTest, TypingGrowsTheBoxAndAnInputMethodGetsRoom) {
    OpenWithText("");
    const QRect empty = Entry().geometry();
    EXPECT_EQ(empty.topLeft(), OnCanvas({72, 50}));

    Compose("にほん");
    EXPECT_EQ(Entry().geometry(), QRect(empty.topLeft(), preview.PictureRect().bottomRight()));
    EXPECT_EQ(sheet->EditedTitle().elementCount(), 0) << "a composition is not text yet";

    Compose({}, "日本");
    QTest::keyClick(&Entry(), Qt::Key_Return);
    QTest::keyClick(&Entry(), Qt::Key_Tab);
    QTest::keyClicks(&Entry(), "two");
    EXPECT_EQ(Element().text, "日本\ntwo");
    EXPECT_GE(Element().font.characterSet, 128);
    EXPECT_GT(Entry().height(), empty.height() * 3 / 2);
    EXPECT_LT(Entry().geometry().right(), preview.PictureRect().center().x());
}

TEST_F(TitleCanvasTest, DraggingMovesOneElementOrWithCtrlAllAndArrowsNudgeOnlyMeanwhile) {
    OpenWithTwoTexts();
    QTest::mousePress(&Canvas(), Qt::LeftButton, {}, OnCanvas({310, 310}));
    EXPECT_TRUE(Entry().isHidden());
    QTest::mouseMove(&Canvas(), OnCanvas({330, 315}));
    QTest::keyClick(&Canvas(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&Canvas(), Qt::Key_Down);
    QTest::mouseMove(&Canvas(), OnCanvas({331, 315}));
    QTest::mouseRelease(&Canvas(), Qt::LeftButton);
    QTest::keyClick(&Canvas(), Qt::Key_Down);
    EXPECT_EQ(Element(0).position, (Point{72, 50}));
    EXPECT_EQ(Element(1).position, (Point{311, 306}));
    EXPECT_TRUE(sheet->windowTitle().startsWith("Title    X:Y[311:306] WxH["));

    QTest::mousePress(&Canvas(), Qt::LeftButton, Qt::ControlModifier, OnCanvas({80, 60}));
    QTest::mouseMove(&Canvas(), OnCanvas({85, 50}));
    QTest::mouseRelease(&Canvas(), Qt::LeftButton);
    EXPECT_EQ(Element(0).position, (Point{77, 40}));
    EXPECT_EQ(Element(1).position, (Point{316, 296}));
}

TEST_F(TitleCanvasTest, TabAndDoubleClickChooseWhatIsTypedIn) {
    OpenWithTwoTexts();
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, OnCanvas({700, 470}));
    EXPECT_TRUE(Entry().isHidden());
    QTest::keyClick(&Canvas(), Qt::Key_Tab);
    EXPECT_TRUE(sheet->windowTitle().contains("[300:300]"));

    QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, OnCanvas({66, 44}));
    QTest::keyClicks(&Entry(), "most");
    EXPECT_EQ(Element(0).text, "Uppermost");
    EXPECT_EQ(Element(1).text, "Lower");
}

TEST_F(TitleCanvasTest, ADroppedImageLandsUnderTheMouseAndAnyOtherFileIsRefused) {
    const TempFolder folder;
    ASSERT_FALSE(IMG_Save_RGB(folder / "red.png", ArgbImage(40, 30, ArgbPixel::Opaque({255, 0, 0}))));
    WriteBytes(folder / "broken.png", Bytes(20));
    OpenWithText("Words");

    Drop(folder / "broken.png", OnCanvas({200, 200}));
    EXPECT_TRUE(ui.Showed("ファイルエラーが発生しました。"));
    Drop(folder / "red.png", OnCanvas({400, 300}));
    Drop(folder / "red.png", OnCanvas({-5, 300}));
    ASSERT_EQ(sheet->EditedTitle().elementCount(), 3);
    EXPECT_EQ(Element(1).position, (Point{400, 300}));
    EXPECT_EQ(Element(2).position, Point{});
    EXPECT_EQ(preview.Window().grab().toImage().pixelColor(OnCanvas({410, 310})), QColor(Qt::red));
}

TEST_F(TitleCanvasTest, GuideLinesContrastWithTheScreenAndBothChoicesAreRemembered) {
    const auto shownAt = [&](Point point) {
        return preview.Window().grab().toImage().pixelColor(OnCanvas(point));
    };
    const Point onCross{360, 400};
    const Point beside{370, 400};
    OpenWithText("Words");
    ButtonSaying(*sheet, "Black").click();
    EXPECT_EQ(shownAt(onCross), QColor(Qt::white));
    EXPECT_EQ(shownAt(beside), QColor(Qt::black));
    ButtonSaying(*sheet, "White").click();
    EXPECT_EQ(shownAt(onCross), QColor(Qt::black));

    ButtonSaying(*sheet, "&Guide Line").click();
    sheet->reject();
    OpenWithText("Words");
    EXPECT_EQ(shownAt(onCross), QColor(Qt::white));
}

TEST_F(TitleCanvasTest, ThePreviewHoldsTheTitleWhereTheCanvasHadItUntilTheCanvasIsUsed) {
    OpenWithText("Words");
    ButtonSaying(*sheet, "&Fill square").click();
    ButtonSaying(*sheet, "Center (H)").click();
    ButtonSaying(*sheet, "Center (V)").click();
    const Rect box = Element().box;
    EXPECT_NEAR(box.center().x, 360, 1);
    EXPECT_NEAR(box.center().y, 240, 1);

    ButtonSaying(*sheet, "&Preview").click();
    ASSERT_TRUE(preview.held);
    EXPECT_TRUE(Entry().isHidden());
    EXPECT_GT(PixelAt(*preview.held, box.left, box.top).y, 230);
    EXPECT_EQ(PixelAt(*preview.held, box.left - 1, box.top - 1).y, 16);

    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, OnCanvas(box.center()));
    EXPECT_FALSE(preview.held);
}

}  // namespace
}  // namespace vindral::test
