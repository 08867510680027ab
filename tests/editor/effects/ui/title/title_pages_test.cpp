#include <QLabel>
#include <QSlider>

#include "platform/settings.h"
#include "tests/editor/effects/ui/title/sheet_fixture.h"
#include "tests/support/controls.h"
#include "widgets/color_button.h"

namespace vindral::test {
namespace {

using TitlePagesTest = TitleSheetTest;

TEST_F(TitlePagesTest, NumbersAreLimitedShownAndStored) {
    OpenWithText("Words");
    const struct {
        const char* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"filter", "-5", "1"}, {"filter", "25", "10"},    {"lightZ", "0", "-1"}, {"lightZ", "-7", "-7"},
        {"tiltY", "x", "1"},   {"distanceX", "-9", "-9"}, {"hard", "60", "50"},  {"size", "123", "123"},
    };
    for (const auto& [field, typed, shown] : cases)
        EXPECT_EQ(EnterInto(*sheet, field, typed), shown) << field;

    const RasterLayerSet style = Element().style;
    EXPECT_EQ(style.face.emboss, (RasterEmboss{.filter = 10, .lightZ = -7}));
    EXPECT_EQ(style.shadow, (RasterShadowLayer{.tilt = {1024, 1}, .distance = {-9, 5}}));
    EXPECT_EQ(Element().font.size, 123);
    EXPECT_TRUE(style.edge.on);
    EnterInto(*sheet, "hard", "0");
    EXPECT_FALSE(Element().style.edge.on);
}

TEST_F(TitlePagesTest, TwoColoursSwitchTheGradientOnAndOnlyTheBodysFirstIsRemembered) {
    OpenWithText("Words");
    const QWidget& body = ControlNamed(*sheet, "body");
    EXPECT_EQ(EnterInto(body, "colors", "2"), "2");
    EXPECT_TRUE(Element().style.face.fill.useGradient);

    emit body.findChildren<ColorButton*>()[0]->ColorChosen(Qt::red);
    emit body.findChildren<ColorButton*>()[1]->ColorChosen(Qt::blue);
    emit ControlNamed<ColorButton>(ControlNamed(*sheet, "edge")).ColorChosen(Qt::green);
    EnterInto(body, "colors", "1");
    const RasterLayerSet style = Element().style;
    EXPECT_FALSE(style.face.fill.useGradient);
    EXPECT_EQ(style.face.fill.solid, (Rgb{255, 0, 0}));
    EXPECT_EQ(style.face.fill.gradient.colors[1], (Rgb{0, 0, 255}));
    EXPECT_EQ(style.edge.fill.solid, (Rgb{0, 255, 0}));
    EXPECT_EQ(ApplicationProfile().GetInt(kConfigSection, "TextColor", 0), 0x0000FF);

    ControlNamed<QSlider>(ControlNamed(*sheet, "shadow")).setValue(80);
    EXPECT_EQ(Element().style.shadow.opacity, 80);
    EXPECT_EQ(Element().style.face.opacity, 100);
}

TEST_F(TitlePagesTest, ThePagesFollowTheSelectionAndKeepAFaceThatIsNotInstalled) {
    CTitleObj title;
    title.AddTextObj().text = "Goes";
    CTextObj& second = title.AddTextObj();
    second.text = "Stays";
    second.font = {.faceName = "No Such Face", .size = 20};
    Open(title);

    ButtonSaying(*sheet, "Del.").click();
    EXPECT_EQ(ControlNamed<QAbstractSpinBox>(*sheet, "size").text(), "20");
    ChooseFrom(ControlNamed<QComboBox>(*sheet, "shadowType"), "Slant");
    EXPECT_EQ(Element().style.shadow, (RasterShadowLayer{.on = true, .type = ShadowType::Slant}));
    EXPECT_EQ(Element().font, second.font);
}

TEST_F(TitlePagesTest, TimesGoToTheTimelineAtOnceAndOneWithoutRoomIsTakenBack) {
    OpenWithText("Words");
    EXPECT_EQ(EnterInto(ControlNamed(*sheet, "in"), "time", "1:5"), "00:00:01:05");
    EXPECT_EQ(timeline.range, (FrameRange{100, 95}));
    EXPECT_EQ(ControlNamed<QLabel>(*sheet, "total").text(), "00:00:03:05");

    EXPECT_EQ(EnterInto(*sheet, "hold", "2147483647"), "00:00:02:00");
    timeline.frame = 450;
    ButtonSaying(*sheet, "Set In point").click();
    EXPECT_EQ(ui.Beeps(), 2);

    ControlNamed<QAbstractSpinBox>(*sheet, "inPoint").stepBy(-200);
    EXPECT_EQ(timeline.range, (FrameRange{0, 95}));
    ButtonSaying(*sheet, "Go in end").click();
    EXPECT_EQ(timeline.frame, 34);
}

TEST_F(TitlePagesTest, AnEffectKeepsItsParametersUntilAnotherIsChosen) {
    const TitleEffect fade{5, "Fade", MakeFadeBlock(FadeCurve::SlowEnd)};
    const TitleEffect unknown{5, "Fa", Bytes{1, 2, 3}};
    Open({}, {.in = fade, .hold = 10, .out = unknown});
    const QWidget& in = ControlNamed(*sheet, "in");

    ChooseFrom(ControlNamed<QComboBox>(in), "Fade");
    EXPECT_EQ(sheet->EditedMotion().in, fade);
    EXPECT_TRUE(ButtonSaying(in, "Config.").isEnabled());
    ChooseFrom(ControlNamed<QComboBox>(in), "Cut");
    EXPECT_EQ(sheet->EditedMotion().in, TitleEffect{5});
    EXPECT_FALSE(ButtonSaying(in, "Config.").isEnabled());
    EXPECT_EQ(sheet->EditedMotion().out, unknown);
}

TEST_F(TitlePagesTest, OkTakesWhatIsStillBeingTypedAndWithCtrlRendersFinely) {
    OpenWithText("Words");
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    auto& field = ControlNamed<QAbstractSpinBox>(*sheet, "distanceY");
    field.setFocus();
    field.selectAll();
    QTest::keyClicks(&field, "42");
    ui.SetKey(Key::Control, true);
    sheet->accept();
    EXPECT_EQ(Element().style.shadow.distance.y, 42);
    EXPECT_EQ(Element().supersampling, kFineSupersampling);

    ui.SetKey(Key::Control, false);
    Open(sheet->EditedTitle());
    sheet->accept();
    EXPECT_EQ(Element().supersampling, kNormalSupersampling);
}

TEST_F(TitlePagesTest, CancelEndsTheLoopAndLeavesItsElementForAnOpeningWithShift) {
    OpenWithText("Again");
    ButtonSaying(*sheet, "Loop play").click();
    ButtonSaying(*sheet, "Loop play").click();
    EXPECT_EQ(timeline.looped.value().element(0).text, "Again");
    EXPECT_TRUE(timeline.paused);
    sheet->reject();
    EXPECT_FALSE(timeline.looped);

    ui.SetKey(Key::Shift, true);
    OpenWithText("First");
    EXPECT_EQ(Element(1).text, "Again");
    ButtonSaying(*sheet, "Del.").click();
    EXPECT_EQ(Element(0).text, "First");
}

}  // namespace
}  // namespace vindral::test
