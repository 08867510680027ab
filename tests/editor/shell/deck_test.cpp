#include <QLabel>
#include <QMessageBox>
#include <QSlider>

#include "editor/shell/preview_wnd.h"
#include "platform/file.h"
#include "tests/editor/shell/deck_fixture.h"
#include "widgets/stepper.h"

namespace vindral {
namespace {

using test::Soon;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Deck : public test::DeckTest {
protected:
    QWidget& Bar() { return *Frame().findChild<QWidget*>("deckBar"); }
    bool BarComesToShow(const char* label, const QString& text) {
        return Soon([&] { return Bar().findChild<QLabel*>(label)->text() == text; });
    }
    void CueTo(const char* timecode) {
        Expect([=](QDialog& dialog) {
            dialog.findChild<Stepper*>()->SetText(timecode);
            dialog.accept();
        });
        Run("cue");
    }
};

TEST_F(Deck, TheTransportsKeysGoToWhicheverIsShown) {
    InsertTape(600);
    AddClip({.frames = 90});
    Press(Qt::Key_F5);
    EXPECT_TRUE(Bar().isVisible());
    EXPECT_TRUE(BarComesToShow("status", "Deck: PAUSE"));
    Press(Qt::Key_Right);
    EXPECT_TRUE(BarComesToShow("time", "00:00:00:01"));
    Press(Qt::Key_Space);
    EXPECT_TRUE(DeckComesTo(DeckState::Play));
    Press(Qt::Key_J);
    EXPECT_TRUE(DeckComesTo(DeckState::ReversePause)) << "at the start of the tape";
    EXPECT_EQ(Timeline().PlayHead(), 0);

    Press(Qt::Key_F5);
    EXPECT_FALSE(Bar().isVisible());
    Press(Qt::Key_Right);
    EXPECT_TRUE(Soon([&] { return Timeline().PlayHead() == 1; }));
    EXPECT_NE(Engine().GetOutputState(), OutputState::None);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Deck, ItsPictureIsBackEachTimeThatItIsShown) {
    const auto hasPicture = [&] { return !Frame().View().Preview().Image().isNull(); };
    for (int round = 0; round < 2; ++round) {
        Run("showDeck");
        EXPECT_TRUE(Soon(hasPicture));
        Run("showDeck");
        EXPECT_FALSE(hasPicture());
    }
}

TEST_F(Deck, AnEffectDialogBringsTheTimelineBack) {
    AddClip();
    Run("showDeck");
    Expect([&](QDialog& dialog) {
        EXPECT_FALSE(Timeline().IsHardwareBusy());
        dialog.reject();
    });
    emit Timeline().VideoFiltersRequested(MainAvClip(0));
}

TEST_F(Deck, TheShuttleRunsItUntilItIsLetGo) {
    Run("showDeck");
    auto& knob = *Bar().findChild<QSlider*>();
    knob.setSliderDown(true);
    knob.setValue(6);
    EXPECT_TRUE(DeckComesTo(DeckState::FastForward1));
    knob.setValue(1);
    EXPECT_TRUE(DeckComesTo(DeckState::SlowForward6));
    knob.setSliderDown(false);
    EXPECT_TRUE(DeckComesTo(DeckState::PlayPause));
    EXPECT_TRUE(Soon([&] { return knob.value() == 0; }));
}

TEST_F(Deck, CueEndsOnTheFrameOrSaysThatThereIsNone) {
    Choose(test::MakeNumberedTape(tape, 60, 5));
    Run("showDeck");
    CueTo("10");
    EXPECT_TRUE(BarComesToShow("time", "00:00:00:10"));
    CueTo("10");
    EXPECT_THAT(messages, IsEmpty());
    CueTo("2");
    EXPECT_THAT(messages, ElementsAre(HasSubstr("00:00:00:02")));
}

TEST_F(Deck, TheTapeIsRememberedAndAWrongOneChangesNothing) {
    InsertTape(5);
    test::WriteBytes(folder / "notes.dv", Bytes(20000, 'x'));
    Choose(folder / "notes.dv");
    EXPECT_THAT(messages, ElementsAre(HasSubstr("notes.dv")));
    Start();
    EXPECT_EQ(GetTapeInfo().file, tape);

    remove(tape);
    Start();
    EXPECT_EQ(GetTapeInfo().file, "");
    EXPECT_FALSE(exists(tape));

    InsertTape(5);
    Run("sampleTape");
    Start();
    EXPECT_EQ(GetTapeInfo().file, "");
}

TEST_F(Deck, RecordingOffersABlankTapeAndAsksBeforeItUsesOneWithFrames) {
    AddClip({.frames = 40});
    Expect(Clicking(QMessageBox::Yes));
    Expect(Choosing(tape));
    Run("record");
    EXPECT_EQ(test::TimecodeFramesOn(tape), Numbers(0, 40));

    const Bytes recorded = test::ReadBytes(tape);
    Expect(Clicking(QMessageBox::No));
    Run("record");
    EXPECT_TRUE(test::ReadBytes(tape) == recorded);

    Run("showDeck");
    Run("deckToStart");
    ASSERT_TRUE(DeckComesTo(DeckState::Stop));
    Timeline().SetMarkedRange(FrameRange{25, 10});
    Expect(Clicking(QMessageBox::Yes));
    Run("recordMarked");
    std::vector<int> expected = Numbers(0, 40);
    std::ranges::copy(Numbers(25, 10), expected.begin());
    EXPECT_EQ(test::TimecodeFramesOn(tape), expected);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_TRUE(Action("play").isEnabled());
}

TEST_F(Deck, ARecordingThatTheTapeDoesNotTakeIsReported) {
    AddClip({.frames = 20});
    InsertTape(5);
    File reader;
    ASSERT_FALSE(reader.Open(tape, File::Mode::Read));
    Expect(Clicking(QMessageBox::Yes));
    Run("record");
    EXPECT_THAT(messages, ElementsAre(HasSubstr("broke off")));
    EXPECT_EQ(test::TimecodeFramesOn(tape), Numbers(0, 5));
}

}  // namespace
}  // namespace vindral
