#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>

#include "pip/preset_store.h"
#include "pip/ui/hatch_color_button.h"
#include "pip/ui/number_edit.h"
#include "pip/ui/page.h"
#include "pip/ui/preset_tree.h"
#include "pip/ui/presets_dialog.h"
#include "tests/pip/ui/dialog_fixture.h"
#include "tests/support/sandbox.h"

namespace vindral::test {
namespace {

/// Runs `action`, and `respond` on every window of that class which it opens. Returns how many it opened.
template <class Window>
int Answering(const std::function<void()>& action, const std::function<void(Window&)>& respond) {
    int opened = 0;
    QTimer timer;
    timer.callOnTimeout([&] {
        QWidget* top = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                         : QApplication::activeModalWidget();
        if (auto* window = qobject_cast<Window*>(top)) {
            ++opened;
            respond(*window);
        }
    });
    timer.start(1);
    action();
    return opened;
}

int AnsweringWith(QMessageBox::StandardButton answer, const std::function<void()>& action) {
    return Answering<QMessageBox>(action, [answer](QMessageBox& box) { box.button(answer)->click(); });
}

class SetupDialog : public DialogFixture {
protected:
    void Push(const char* name) { Find<QAbstractButton>(name).click(); }
};

TEST_F(SetupDialog, BoxesPassOnWhatIsTypedAndShowTheResultOnLeaving) {
    Type("width", "-5");
    EXPECT_EQ(effect.keyframe().rect.width(), 0);
    EXPECT_EQ(Find<CNumberEdit>("width").text(), "-5");
    Type("left", "12px");
    EXPECT_EQ(effect.keyframe().rect.left, 12);
    EXPECT_EQ(Find<CNumberEdit>("width").text(), "0");
    Press(Find("left"), Qt::Key_Up);
    EXPECT_EQ(effect.keyframe().rect.left, 13);

    EXPECT_FALSE(Find("ratio").isEnabled());
    Push("transparent");
    ASSERT_TRUE(Find("ratio").isEnabled());
    for (const char* ignored : {"-5", "x"}) Type("ratio", ignored);
    EXPECT_EQ(effect.keyframe().transparentRatio.value, 50);

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) Press(Find("left"), key);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SetupDialog, HeightStepsUpThoughTheFixedAspectRoundsItDown) {
    const int before = effect.keyframe().rect.height();
    for (int step = 0; step < 5; ++step) Press(Find("height"), Qt::Key_Up);
    EXPECT_EQ(effect.keyframe().rect.height(), before + 5);
}

TEST_F(SetupDialog, TypedTextGoesWhenAnotherKeyframeBecomesCurrent) {
    Click(Preview(), At(Preview(), {500, 350}));
    Type("left", "130");
    host.report(1);
    EXPECT_EQ(Find<CNumberEdit>("left").text(), "100");
}

TEST_F(SetupDialog, ShowingAKeyframeKeysNothingAndEditingItRetimes) {
    Press(Find("left"), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(effect.keyframe().edgeEnable.value);
    Click(Preview(), At(Preview(), {500, 350}));
    for (int page = 4; page >= 0; --page) ShowPage(page);
    for (std::size_t property = 1; property < kPipPropertyCount; ++property) {
        EXPECT_FALSE(effect.keyframe(1).isKeyed(static_cast<PipProperty>(property))) << property;
    }
    EXPECT_TRUE(static_cast<CColorButton&>(Find<ColorButton>("edgeColor")).IsHatched());

    Type("left", "130");
    Type("top", "100");
    EXPECT_EQ(effect.keyframe(1).start, 30);
}

TEST_F(SetupDialog, EffectButtonsTakeTheHostsPosition) {
    Press(Preview(), Qt::Key_F, Qt::ControlModifier);
    host.position = 20;
    Push("endIn");
    Push("startOut");
    EXPECT_EQ(effect->GetSwitches().in.duration, 20);
    EXPECT_EQ(Find<CNumberEdit>("outDuration").text(), "80");

    const int changes = host.changes;
    Push("reverse");
    Push("quality");
    EXPECT_EQ(host.changes, changes + 2);
    EXPECT_TRUE(effect->GetReverse() && effect->GetFastMode());
}

TEST_F(SetupDialog, PlaybackReportsOnlyAFrameThatIsNew) {
    EXPECT_EQ(host.previews, 1);
    Click(Preview(), At(Preview(), {500, 350}));
    host.report(0);
    EXPECT_TRUE(effect.keyframe(1).selected);
    host.report(1);
    EXPECT_FALSE(effect.keyframe(1).selected);
    EXPECT_EQ(host.previews, 2);

    Push("forward");
    EXPECT_EQ(host.position, 2);
    host.busy = true;
    Find<QSlider>().setValue(50);
    EXPECT_EQ(Find<QSlider>().value(), 2);
    Push("play");
    EXPECT_EQ(host.playingUntil, 99);

    dialog.reset();
    const int changes = host.changes;
    effect->SetLeft(1);
    EXPECT_EQ(host.changes, changes);
    EXPECT_FALSE(host.report);
}

TEST_F(SetupDialog, HostRestoresItsCopyAfterCancel) {
    dialog.reset();
    const Bytes before = effect.Packed();
    Effect backup;
    VESK_CopyParameter(&backup.record, &effect.record);

    const auto run = [&](const char* button) {
        int result = 0;
        Answering<CPipSetupDlg>(
            [&] { result = VESK_SetupDoModal8(&host, &effect.record, nullptr, nullptr, 0, 0); },
            [&](CPipSetupDlg& open) {
                QTest::mouseClick(open.findChild<CPipLayoutPreview*>(), Qt::LeftButton, {}, {20, 20});
                open.findChild<QPushButton*>(button)->click();
            });
        return result;
    };
    EXPECT_EQ(run("ok"), kPipSetupOk);
    EXPECT_EQ(run("cancel"), kPipSetupCancel);
    EXPECT_NE(effect.Packed(), before);
    VESK_CopyParameter(&effect.record, &backup.record);
    EXPECT_EQ(effect.Packed(), before);
}

TEST_F(SetupDialog, MenusLoadAnyPresetButDeleteOnlyWritableOnes) {
    const Effect other;
    other->SetLeft(7);
    ASSERT_FALSE(SavePreset("R&D", true, other.model(), {PresetItem::Position}));
    ASSERT_FALSE(SavePreset("Spare", false, other.model(), {}));
    const auto chooseFirst = [this](const char* button) {
        Answering<QMenu>([&] { Push(button); },
                         [](QMenu& menu) {
                             menu.setActiveAction(menu.actions().front());
                             QTest::keyClick(&menu, Qt::Key_Return);
                         });
    };
    chooseFirst("load");
    EXPECT_EQ(Find<CNumberEdit>("left").text(), "7");
    EXPECT_EQ(AnsweringWith(QMessageBox::Yes, [&] { chooseFirst("delete"); }), 1);
    EXPECT_TRUE(PresetExists("R&D"));
    EXPECT_FALSE(PresetExists("Spare"));
}

class PresetsDialog : public DialogFixture {
protected:
    CPipPresetsDlg& OpenPresets(const QString& name) {
        const QList<CPipPage*> pages = dialog->findChildren<CPipPage*>();
        auto* presets = new CPipPresetsDlg(effect.model(), pages, &*dialog);
        presets->findChild<QComboBox*>()->setEditText(name);
        presets->show();
        return *presets;
    }
};

TEST_F(PresetsDialog, SavesTheCheckedItems) {
    CPipPresetsDlg& presets = OpenPresets("Mine");
    auto& tree = *presets.findChild<QTreeWidget*>();
    Click(*tree.viewport(), tree.visualItemRect(tree.findItems("Edge", Qt::MatchExactly).front()).center());
    presets.accept();
    EXPECT_FALSE(presets.isVisible());

    const auto profile = PipProfile().Read();
    EXPECT_EQ(profile->Keys("Mine-BODY"), (std::vector<std::string>{"LEFT", "TOP", "WIDTH", "HEIGHT"}));
    EXPECT_EQ(profile->Keys("Mine-EDGE").size(), 3u);
    EXPECT_TRUE(profile->Keys("Mine-SHADOW").empty());
}

TEST_F(PresetsDialog, StaysOpenUntilThePresetIsWrittenOrDeclined) {
    ASSERT_FALSE(SavePreset("Taken", false, effect.model(), {}));
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
        bool staysOpen;
    };
    for (const Case& each :
         {Case{"", QMessageBox::Ok, true}, Case{"a=b", QMessageBox::Ok, true},
          Case{"Taken", QMessageBox::Cancel, true}, Case{"Taken", QMessageBox::No, false}}) {
        CPipPresetsDlg& presets = OpenPresets(each.name);
        EXPECT_EQ(AnsweringWith(each.answer, [&] { presets.accept(); }), 1) << each.name;
        EXPECT_EQ(presets.isVisible(), each.staysOpen) << each.name;
    }
    EXPECT_TRUE(PipProfile().Read()->Keys("Taken-BODY").empty());
}

TEST_F(PresetsDialog, SaveToDefaultNeedsNoNameInTheBox) {
    effect->SetLeft(-7);
    CPipPresetsDlg& presets = OpenPresets("");
    EXPECT_EQ(
        AnsweringWith(QMessageBox::Ok, [&] { presets.findChild<QPushButton*>("saveDefault")->click(); }), 0);
    EXPECT_FALSE(presets.isVisible());
    EXPECT_EQ(PipProfile().Read()->GetInt("Default Settings-BODY", "LEFT", 0), -7);
}

TEST_F(PresetsDialog, CancelStopsAnImportWhereItIs) {
    ASSERT_FALSE(SavePreset("Taken", false, effect.model(), {}));
    const TempFolder folder;
    WriteBytes(folder / "other.ini",
               AsBytes("[SETTINGS]\r\n2=First\r\n4=Taken\r\n5=Last\r\n[READONLY]\r\nFirst=1\r\n"));
    CPipPresetsDlg& presets = OpenPresets("any");
    AnsweringWith(QMessageBox::Cancel, [&] { presets.ImportPresets(folder / "other.ini"); });

    const std::vector<PresetEntry> stored = ListPresets(*PipProfile().Read());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].name, "First");
    EXPECT_TRUE(stored[1].readOnly);
}

}  // namespace
}  // namespace vindral::test
