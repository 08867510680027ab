#include "editor/effects/effect_param.h"
#include "editor/effects/ui/title/text_setting.h"
#include "editor/engine/edit/clip.h"
#include "editor/engine/project/snapshot.h"
#include "editor/engine/render/render_cache.h"
#include "tests/editor/effects/ui/dialog_user.h"
#include "tests/editor/shell/editor_fixture.h"
#include "tests/support/controls.h"
#include "tests/support/movie.h"
#include "widgets/stepper.h"

namespace vindral::test {
namespace {

class Effects : public EditorTest {
protected:
    Effects() {
        AddClip({.frames = 12, .picture = "color=red"}, "red.avi");
        AddClip({.frames = 12, .picture = "color=blue"}, "blue.avi");
    }

    void Choose(TimelineCommand command) { Timeline().Action(command)->trigger(); }

    void PickBoxWipe(const QString& duration) {
        Expect([duration](QDialog& picker) {
            picker.findChild<Stepper*>("number")->SetNumber(5);
            picker.findChild<TimecodeStepper*>()->SetText(duration);
            picker.accept();
        });
    }

    void SaveAndReopen(const std::filesystem::path& project) {
        ASSERT_TRUE(Frame().Document().Save(project));
        ASSERT_TRUE(Frame().Document().New());
        ASSERT_TRUE(Frame().Document().Open(project));
    }

    /// Saves the timeline, and checks its length and that frame 8 shows a wipe: both clips pure,
    /// where a dissolve would show neither.
    void ExpectWipeInSavedTimeline(int frames) {
        Expect(Choosing(folder / "out.avi"));
        Run("saveTimeline");
        const Movie movie(folder / "out.avi");
        ASSERT_EQ(movie.FrameCount(), frames);
        const double red = movie.ShareOf(8, ToYuv({255, 0, 0}));
        const double blue = movie.ShareOf(8, ToYuv({0, 0, 255}));
        EXPECT_GT(std::min(red, blue), 0.1);
        EXPECT_GT(red + blue, 0.9);
    }
};

TEST_F(Effects, APickedWipeIsSavedAndRendered) {
    ASSERT_TRUE(Timeline().Edit({}, [&] { return Engine().AddTransition({.clip = 0, .length = 4}) == 0; }));
    PickBoxWipe("8");
    emit Timeline().EditTransitionRequested(0);
    SaveAndReopen(folder / "wipe.qlt");
    EXPECT_EQ(Engine().GetTransitionWipeParams(0)->wipeNumber, 5);
    ExpectWipeInSavedTimeline(16);
}

TEST_F(Effects, AWipeWithItsOwnSettingsKeepsThemInTheFile) {
    ASSERT_TRUE(Timeline().Edit({}, [&] { return Engine().AddTransition({.clip = 0, .length = 4}) == 0; }));
    Bytes asPicked;
    Expect([](QDialog& picker) {
        auto& number = *picker.findChild<Stepper*>("number");
        number.SetNumber(5);
        emit number.editingFinished();
        Click(picker, "customSetting");
    });
    Expect([&](QDialog& dialog) {
        asPicked = Engine().GetTransitionEffect(0)->block();
        dialog.findChild<Stepper*>()->SetText("6");
        Click(dialog, "config");
        dialog.accept();
    });
    Expect([](QDialog& settings) {
        ButtonSaying(settings, "&Reverse").click();
        settings.accept();
    });
    emit Timeline().EditTransitionRequested(0);
    const Bytes reversed = Engine().GetTransitionEffect(0)->block();
    EXPECT_NE(reversed, asPicked);
    EXPECT_EQ(Engine().GetTransitionDuration(0), 6);

    SaveAndReopen(folder / "wipe.qlt");
    EXPECT_EQ(Engine().GetTransitionEffectName(0), "Basic - Box");
    EXPECT_EQ(Engine().GetTransitionEffect(0)->block(), reversed);
    ExpectWipeInSavedTimeline(18);
}

TEST_F(Effects, NewTransitionsStartAsTheDefault) {
    PickBoxWipe("6");
    Run("defaultTransition");
    Choose(TimelineCommand::AddAllTransitions);
    EXPECT_EQ(Engine().GetTransitionEffectName(0), "Basic - Box");
    EXPECT_EQ(Engine().GetTransitionDuration(0), 6);
}

TEST_F(Effects, OnlyOkMakesAnUndoStepAndDropsTheClipsRenders) {
    Timeline().Edit({}, [&] { return Engine().AddRenderSegment(2, 2) && Engine().AddRenderSegment(14, 2); });
    Timeline().MarkSaved();
    for (const int answer : {QDialog::Rejected, QDialog::Accepted}) {
        Timeline().StartPlayback(true);
        Expect([answer](QDialog& dialog) {
            Click(dialog, "add");
            dialog.done(answer);
        });
        emit Timeline().VideoFiltersRequested(MainAvClip(0));
        EXPECT_EQ(Timeline().IsModified(), answer == QDialog::Accepted);
    }
    ASSERT_EQ(Engine().Renders().Segments().size(), 1u);
    EXPECT_EQ(Engine().Renders().Segments()[0].range.start, 14);

    Choose(TimelineCommand::Undo);
    EXPECT_TRUE(Engine().GetClip(MainAvClip(0))->videoFilters.IsEmpty());
}

TEST_F(Effects, EveryDialogOpensAndClosesDuringPlayback) {
    CTimelineWnd& timeline = Timeline();
    ASSERT_TRUE(timeline.Edit({}, [&] {
        Engine().AppendInsertAvClip(folder / "blue.avi", 0, 5, 2);
        return Engine().AddTransition({.clip = 0, .length = 4}) == 0;
    }));
    const std::function<void()> modalDialogs[] = {
        [&] { emit timeline.VideoFiltersRequested(MainAvClip(1)); },
        [&] { emit timeline.AudioFiltersRequested(MainAvClip(0)); },
        [&] { emit timeline.PictureInPictureRequested(InsertAvClip(0)); },
        [&] { emit timeline.KeyRequested(InsertAvClip(0)); },
        [&] { emit timeline.EditTransitionRequested(0); },
        [&] { Run("defaultTransition"); },
    };

    const ProjectSnapshot before = Engine().TakeSnapshot();
    for (const int answer : {QDialog::Rejected, QDialog::Accepted}) {
        for (const auto& open : modalDialogs) {
            ASSERT_TRUE(timeline.StartPlayback(true));
            Expect([answer](QDialog& dialog) {
                answer == QDialog::Accepted ? dialog.accept() : dialog.reject();
            });
            open();
            ASSERT_FALSE(Engine().IsBusy());
        }

        ASSERT_TRUE(timeline.StartPlayback(true));
        emit timeline.AddTitleRequested(0, {0, 10});
        ASSERT_TRUE(timeline.StartPlayback(true));
        ControlNamed<CTextSetting>(Frame()).done(answer);
        ASSERT_TRUE(Soon([&] { return !Frame().findChild<CTextSetting*>(); }));
        EXPECT_FALSE(Engine().IsBusy());
        EXPECT_EQ(Engine().TakeSnapshot() == before, answer == QDialog::Rejected);
    }
}

}  // namespace
}  // namespace vindral::test
