#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "devlib/halvo32.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/media/temp_files.h"
#include "editor/shell/settings/preferences.h"
#include "tests/editor/shell/editor_fixture.h"

namespace vindral {
namespace {

using EditorSettings = test::EditorTest;

void Click(QDialog& sheet, const QString& text) {
    for (QAbstractButton* button : sheet.findChildren<QAbstractButton*>()) {
        if (button->text().contains(text)) button->click();
    }
}

void Choose(QDialog& sheet, const QString& text) {
    for (QComboBox* list : sheet.findChildren<QComboBox*>()) {
        if (const int index = list->findText(text, Qt::MatchStartsWith); index >= 0)
            list->setCurrentIndex(index);
    }
}

void ChangeMuch(QDialog& sheet) {
    for (const char* text : {"Fix total frames", "Both", "16:9"}) Click(sheet, text);
    for (const char* text : {"PAL", "32 kHz, 12"}) Choose(sheet, text);
    for (QLineEdit* edit : sheet.findChildren<QLineEdit*>()) {
        if (edit->inputMask().isEmpty()) continue;
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, "0010");
    }
}

TEST_F(EditorSettings, ReachTheEngineOnOkAndTheStandardWaitsForTheNextStart) {
    Expect([](QDialog& sheet) {
        ChangeMuch(sheet);
        sheet.reject();
    });
    Run("settings");
    EXPECT_EQ(Text("format"), "NTSC  ·  4:3  ·  48 kHz");

    Expect([](QDialog& sheet) {
        ChangeMuch(sheet);
        sheet.accept();
    });
    Run("settings");
    EXPECT_EQ(Text("format"), "NTSC  ·  16:9  ·  32 kHz");
    EXPECT_TRUE(test::Soon([&] { return Text("time") == "00:10:00;00"; }));
    EXPECT_THAT(messages, testing::ElementsAre(testing::HasSubstr("next started")));

    Start();
    EXPECT_EQ(Engine().GetStandard(), Standard::Pal);
    EXPECT_TRUE(Engine().Modes().m_bHoldTotalFrames);
    EXPECT_EQ(Engine().Modes().m_nHoldType, HoldType::Both);
    EXPECT_TRUE(IsWideEditMode());
    EXPECT_EQ(Engine().GetProjectAudioRate(), ProjectAudioRate::k32kHz12Bit);
}

TEST_F(EditorSettings, TemporaryFoldersKeepTheirOrder) {
    Preferences preferences = Preferences::read();
    preferences.tempPlaces = {"/z", "/a"};
    ASSERT_TRUE(preferences.write());
    Start();
    EXPECT_THAT(TempFolders(), testing::ElementsAre("/z/Vindral_Temp", "/a/Vindral_Temp"));
}

}  // namespace
}  // namespace vindral
