#include <QTest>
#include <climits>

#include "devlib/halvo32.h"
#include "editor/effects/default_transition.h"
#include "editor/effects/ui/transition/transition_dlg.h"
#include "editor/effects/ui/transition/transition_setup.h"
#include "tests/editor/effects/ui/dialog_user.h"
#include "tests/editor/engine/render/render_fixture.h"
#include "widgets/stepper.h"
#include "wipe/traq.h"

namespace vindral::test {
namespace {

constexpr int kBoxWipe = 5;

Bytes PatternOf(int wipeNumber) {
    WipeDataParam wipe{.wipeNumber = wipeNumber};
    TRAQ_TR_GetDataParam(&wipe);
    Bytes pattern = *wipe.patternBlock;
    TRAQ_TR_DelelteMemroy(&wipe);
    return pattern;
}

void Type(Stepper& field, const QString& text) {
    field.SetText(text);
    emit field.editingFinished();
}

void SelectType(const QDialog& dialog, const char* name) {
    auto& types = *dialog.findChild<QListWidget*>();
    types.setCurrentItem(types.findItems(name, Qt::MatchExactly).at(0));
}

class TransitionDialog : public RenderTest {
protected:
    explicit TransitionDialog(Standard standard = Standard::Ntsc) : RenderTest(standard) {}

    /// Marks the box wipe in the picker, presses "Custom Setting" and has `use` work the dialog behind it.
    static void OnCustomSetting(const std::function<void(QDialog& picker, QDialog& dialog)>& use) {
        OnNextDialog([use](QDialog& picker) {
            Type(*picker.findChild<Stepper*>("number"), QString::number(kBoxWipe));
            OnNextDialog([&](QDialog& dialog) { use(picker, dialog); });
            Click(picker, "customSetting");
        });
    }

    CEffectParam m_effect = MakeDissolve(m_engine.EffectDriver(), {});
    CTransitionDlg m_dialog{m_engine, m_effect, 30};
    Stepper& m_duration = *m_dialog.findChild<Stepper*>();
};

struct PalTransitionDialog : TransitionDialog {
    PalTransitionDialog() : TransitionDialog(Standard::Pal) {}
};

TEST_F(PalTransitionDialog, DurationsAreTypedAndSteppedWithinTheirLimits) {
    Type(m_duration, "1:00");
    EXPECT_EQ(m_dialog.Duration(), 25);
    EXPECT_EQ(m_duration.text(), "00:00:01:00");

    Type(m_duration, "none");
    m_duration.stepBy(-1);
    EXPECT_EQ(m_dialog.Duration(), 1);
    emit m_duration.Stepped(54000);
    EXPECT_EQ(m_dialog.Duration(), 54001);
    emit m_duration.Stepped(INT_MAX);
    EXPECT_EQ(m_dialog.Duration(), INT_MAX);
}

/// Tells what a step of the duration's spin is worth once it has been held for a while.
struct HeldSpin : TimecodeStepper {
    using TimecodeStepper::StepSize;
    using TimecodeStepper::TimecodeStepper;
};

TEST(TransitionSpin, StepsOfThirtyMinutesKeepTheirFullWidth) {
    HeldSpin spin(Standard::Ntsc);
    spin.show();
    QTest::keyPress(spin.windowHandle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(spin.StepSize(3), 30 * 1800);
    EXPECT_EQ(spin.StepSize(9), 1800 * 1800);
    QTest::keyRelease(spin.windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyRelease(spin.windowHandle(), Qt::Key_Control);
    EXPECT_EQ(spin.StepSize(6), 300);
}

TEST_F(TransitionDialog, OkTakesADropFrameTimeThatIsStillBeingTyped) {
    ZekSetAdjustment(ADJ_DROP_FRAME, 1);
    CTransitionDlg dialog(m_engine, m_effect, 30);
    dialog.findChild<Stepper*>()->SetText("1:00:00");
    dialog.accept();
    EXPECT_EQ(dialog.Duration(), 1800);
    EXPECT_EQ(dialog.findChild<Stepper*>()->text(), "00:01:00;02");
}

TEST_F(TransitionDialog, OpeningChangesNoEffectWhateverItsName) {
    for (const char* name : {"Basic - S", "Basic - Slide", "Basic - ﾃﾞｨｿﾞﾙﾌﾞ"}) {
        m_effect.SetName(name);
        m_effect.SetParamBlock({1, 2, 3});
        OnNextDialog(&QDialog::accept);
        m_dialog.exec();
        EXPECT_EQ(m_effect.name(), name);
        EXPECT_EQ(m_effect.block(), (Bytes{1, 2, 3}));
    }
}

TEST_F(TransitionDialog, APatternOfAnotherSizeGivesABlockOfTheEffectsSize) {
    const Bytes own = m_engine.EffectDriver().GetParam("Basic - Box");
    m_dialog.ApplyWipeSettings("Basic - Box", Bytes(own.size() + 100, 7));
    EXPECT_EQ(m_effect.block(), Bytes(own.size(), 7));

    Bytes expected = own;
    expected[0] = 9;
    m_dialog.ApplyWipeSettings("Basic - Box", Bytes{9});
    EXPECT_EQ(m_effect.block(), expected);
}

TEST_F(TransitionDialog, ACustomSettingStartsFromTheWipeAndKeepsItsBlockWhenReopened) {
    OnCustomSetting([&](QDialog&, QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QListWidget*>()->currentItem()->text(), "Basic - Box");
        m_duration.SetText("12");
        dialog.accept();
    });
    ASSERT_TRUE(RunTransitionSetup(m_dialog));
    EXPECT_EQ(m_dialog.Duration(), 12);
    EXPECT_EQ(m_effect.block(), PatternOf(kBoxWipe));
    EXPECT_EQ(m_effect.wipe().custom, 1);
    EXPECT_EQ(m_effect.wipe().name.text(), "Basic - Box");

    // The picker now goes straight on to the dialog.
    const Bytes changed(m_effect.block().size(), 1);
    m_effect.SetParamBlock(changed);
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (m_dialog.isVisible()) m_dialog.accept();
    });
    user.start(1);
    ASSERT_TRUE(RunTransitionSetup(m_dialog));
    EXPECT_EQ(m_effect.block(), changed);
}

TEST_F(TransitionDialog, CancelGivesATransitionItsEffectBack) {
    AddDissolvingClips(MakeClip(m_folder / "a.avi", {.frames = 10}), 2, 4);
    const CEffectParam before = *m_engine.GetTransitionEffect(0);
    CTransitionDlg dialog(m_engine, 0);
    OnCustomSetting([&](QDialog& picker, QDialog&) {
        SelectType(dialog, "Basic - Clock");
        EXPECT_EQ(m_engine.GetTransitionEffectName(0), "Basic - Clock");
        OnNextDialog(&QDialog::accept);
        Click(dialog, "config");
        dialog.reject();
        QTimer::singleShot(0, &picker, &QDialog::reject);
    });
    EXPECT_FALSE(RunTransitionSetup(dialog));
    EXPECT_EQ(dialog.Effect().name(), before.name());
    EXPECT_EQ(dialog.Effect().block(), before.block());
    EXPECT_EQ(dialog.Effect().wipe().custom, 0);
}

}  // namespace
}  // namespace vindral::test
