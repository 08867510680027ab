#include "wipe/ui/std_wipe_dlg.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "tests/support/modal_dialog.h"
#include "widgets/stepper.h"
#include "wipe/traq.h"
#include "wipe/ui/wipe_thumb_page.h"

namespace vindral {
namespace {

using testing::ElementsAre;

/// The editor's side of "Custom Setting".
struct Host {
    std::vector<std::string> calls;
    Bytes pattern;
    bool accepts = true;
} host;

int HostCallback(int op, std::intptr_t a, void* b) {
    switch (op) {
    case WIPE_CB_SET_DURATION: host.calls.push_back("duration " + std::to_string(a)); return 0;
    case WIPE_CB_SET_PATTERN: {
        const ConstByteSpan block(reinterpret_cast<const std::uint8_t*>(a), reinterpret_cast<std::size_t>(b));
        host.pattern.assign(block.begin(), block.end());
        host.calls.push_back("pattern");
        return 0;
    }
    case WIPE_CB_RUN_EDITOR:
        host.calls.push_back("edit " + static_cast<WipeName*>(b)->text());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        QApplication::processEvents();
        return host.accepts;
    case WIPE_CB_GET_DURATION: return 77;
    case WIPE_CB_GET_NAME: *static_cast<WipeName*>(b) = WipeName::FromText("Mine"); return 1;
    default: return 0;
    }
}

Stepper& NumberField(QDialog& dialog) { return *dialog.findChild<Stepper*>("number"); }
QPushButton& CustomButton(QDialog& dialog) { return *dialog.findChild<QPushButton*>("customSetting"); }

void ClickCell(QDialog& dialog, int cell) {
    QTest::mouseClick(dialog.findChild<QWidget*>("page"), Qt::LeftButton, {},
                      CWipeThumbPage::FrameOf(cell).center());
}

void Type(Stepper& field, const QString& text) {
    field.selectAll();
    QTest::keyClicks(&field, text);
}

class StdWipeDlg : public testing::Test {
protected:
    StdWipeDlg() {
        host = {};
        TRAQ_SetParameterDefault(&record);
    }
    ~StdWipeDlg() override { TRAQ_DelelteMemroy(&record); }

    bool Use(std::function<void(QDialog&)> user, std::string_view listFile = {}) {
        test::OnNextDialog(std::move(user));
        return CStdWipeDlg(record, BuildCatalogue(ParseListFile(listFile))).Run();
    }

    WipeSetupRecord record;
};

TEST_F(StdWipeDlg, AClickedPatternAndATypedDurationAreStoredOnOkOnly) {
    for (const bool accept : {false, true}) {
        test::OnNextDialog([=](QDialog& dialog) {
            EXPECT_FALSE(CustomButton(dialog).isEnabled());
            ClickCell(dialog, 5);
            ClickCell(dialog, 27);  // Empty.
            Type(*dialog.findChild<TimecodeStepper*>(), "215");
            accept ? dialog.accept() : dialog.reject();
        });
        EXPECT_EQ(TRAQ_SetUpDlg(&record), accept);
        EXPECT_EQ(record.wipeNumber, accept ? 5 : 0);
        EXPECT_EQ(record.duration, accept ? 75 : 30);
        EXPECT_EQ(record.pattern().size(), accept ? 88U : 0U);
    }
    EXPECT_EQ(record.kind, 101);
    EXPECT_EQ(record.nameCopy.text(), "Basic - Box");
    EXPECT_EQ(record.selections[0], 5);
}

TEST_F(StdWipeDlg, NumbersAreTypedAndSteppedAcrossTabs) {
    Use([](QDialog& dialog) {
        Stepper& number = NumberField(dialog);
        number.stepDown();
        EXPECT_EQ(number.text(), "0");
        Type(number, "25");
        emit number.editingFinished();
        EXPECT_EQ(number.text(), "0");
        Type(number, "661");
        number.stepUp();
        EXPECT_EQ(number.text(), "200");
        EXPECT_EQ(dialog.findChild<QTabBar*>()->currentIndex(), 3);
        Type(number, "1111");
        dialog.accept();
    });
    EXPECT_EQ(record.wipeNumber, 1111);
}

TEST_F(StdWipeDlg, AListOfTheFileStoresItsOwnNumberAndEachListKeepsItsMark) {
    record.listIndex = 9;
    record.wipeNumber = 24;
    Use(
        [](QDialog& dialog) {
            dialog.findChild<QComboBox*>()->setCurrentText("Mine");
            EXPECT_EQ(NumberField(dialog).text(), "7");
            dialog.accept();
        },
        "[ListNum]\nMine\n[TabNum]\nTab\n[Data]\n3,0:5=7\n");
    EXPECT_EQ(record.listIndex, 1);
    EXPECT_EQ(record.wipeNumber, 7);
    EXPECT_EQ(*record.patternBlock, FindBuiltInPattern(5)->block());
    EXPECT_THAT(std::span(record.selections).first(3), ElementsAre(24, 7, -1));
    EXPECT_EQ(TRAQ_GetParameterSize(&record), 568);
}

TEST_F(StdWipeDlg, ManyListsWithoutTabsOverrunNothingAndChooseNothing) {
    std::string listFile = "[ListNum]\n";
    for (int list = 0; list < 60; ++list) listFile += "Bare\n";
    record.callback = HostCallback;
    host.accepts = false;
    const auto user = [](QDialog& dialog) {
        dialog.findChild<QComboBox*>()->setCurrentIndex(55);
        ClickCell(dialog, 0);
        NumberField(dialog).stepUp();
        CustomButton(dialog).click();
        dialog.accept();
    };
    EXPECT_TRUE(Use(user, listFile));
    EXPECT_THAT(host.calls, ElementsAre("duration 30", "edit "));
    EXPECT_EQ(record.listCount, 50);
    EXPECT_EQ(record.listIndex, 0);
    EXPECT_EQ(record.patternBlock, nullptr);
}

TEST_F(StdWipeDlg, AnAcceptedCustomSettingClosesTheDialogAndOpensAtOnceNextTime) {
    record.callback = HostCallback;
    EXPECT_TRUE(Use([](QDialog& dialog) {
        ClickCell(dialog, 24);
        CustomButton(dialog).click();
    }));
    EXPECT_THAT(host.calls, ElementsAre("duration 30", "pattern", "edit Basic - Circle"));
    EXPECT_EQ(host.pattern, FindBuiltInPattern(24)->block());
    EXPECT_EQ(std::tie(record.custom, record.kind, record.wipeNumber, record.duration),
              std::tuple(1, -1, -1, 77));
    EXPECT_EQ(record.name.text(), "Mine");

    host.calls.clear();
    EXPECT_EQ(TRAQ_SetUpDlg(&record), 1);
    EXPECT_THAT(host.calls, ElementsAre("duration 77", "edit "));
}

TEST_F(StdWipeDlg, AfterACancelledCustomSettingTheDialogGoesOn) {
    record.callback = HostCallback;
    host.accepts = false;
    EXPECT_TRUE(Use([](QDialog& dialog) {
        CustomButton(dialog).click();
        test::OnNextDialog([](QDialog& again) {
            ClickCell(again, 3);
            again.accept();
        });
    }));
    EXPECT_EQ(record.wipeNumber, 3);
    EXPECT_EQ(record.custom, 0);
}

TEST_F(StdWipeDlg, ACustomRecordWithoutCallbackKeepsItsName) {
    record.custom = 1;
    record.SetName("Kept");
    EXPECT_TRUE(Use([](QDialog& dialog) { dialog.accept(); }));
    EXPECT_EQ(record.name.text(), "Kept");
    EXPECT_EQ(record.custom, 1);
}

}  // namespace
}  // namespace vindral
