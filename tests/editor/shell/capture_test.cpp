#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>

#include "dv/subcode.h"
#include "editor/engine/edit/clip.h"
#include "platform/clock.h"
#include "tests/editor/shell/deck_fixture.h"
#include "widgets/stepper.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;
using test::Soon;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Capture : public test::DeckTest {
protected:
    /// The time codes of the frames on Main AV, clip by clip.
    std::vector<std::vector<int>> Clips() {
        std::vector<std::vector<int>> clips;
        Bytes frame(FrameBytes(Standard::Ntsc));
        for (int col = 0; const Clip* clip = Engine().GetClip(MainAvClip(col)); ++col) {
            clips.emplace_back();
            for (int offset = 0; offset < clip->length; ++offset) {
                EXPECT_TRUE(Engine().ReadMainAvDvFrame(clip->start + offset, frame));
                clips.back().push_back(test::TimecodeFrameOf(frame));
            }
        }
        return clips;
    }

    static void LetItRun(QDialog&) {}

    static bool FramesCome(QDialog& dialog) {
        return Soon([&] { return dialog.findChild<QLabel*>("captured")->text().startsWith("00:"); });
    }

    /// Each line has a text for every column.
    static void Type(QDialog& dialog, const QList<QStringList>& lines) {
        auto& table = *dialog.findChild<QTableWidget*>();
        for (int line = 0; line < lines.size(); ++line) {
            if (line == table.rowCount()) Click(dialog, "addLine");
            for (int column = 0; column < lines[line].size(); ++column)
                table.item(line, column)->setText(lines[line][column]);
        }
    }

    const fs::path file = folder / "take.avi";
};

TEST_F(Capture, AWholeTapeArrivesAsItsScenesInOneUndoStep) {
    Bytes frames = test::ReadBytes(test::MakeNumberedTape(tape, 40));
    std::ranges::copy(test::ReadBytes(test::MakeNumberedTape(tape, 25, 900)), std::back_inserter(frames));
    test::WriteBytes(tape, frames);
    Choose(tape);
    Run("CaptureWav");

    Expect(Choosing(file));
    Expect(LetItRun);
    Run("capture");
    EXPECT_THAT(Clips(), ElementsAre(Numbers(0, 40), Numbers(900, 25)));
    EXPECT_TRUE(exists(folder / "take_1.wav"));
    EXPECT_EQ(GetCallbackWindowHandle(), Frame().Handle());
    EXPECT_TRUE(Action("play").isEnabled());
    EXPECT_THAT(messages, IsEmpty());

    Timeline().Action(TimelineCommand::Undo)->trigger();
    EXPECT_EQ(Engine().GetTimelineLength(), 0);
}

TEST_F(Capture, AStoppedDeckIsStartedAndTheLimitEndsIt) {
    InsertTape(600);
    Run("showDeck");
    Run("deckStop");
    ASSERT_TRUE(DeckComesTo(DeckState::Stop));
    Expect(Choosing(file));
    Expect([](QDialog& dialog) {
        dialog.findChild<Stepper*>("limit")->SetText("2:00");
        Click(dialog, "isLimited");
    });
    Run("capture");
    EXPECT_THAT(Clips(), ElementsAre(Numbers(0, 60)));
}

TEST_F(Capture, ASceneFileOfAnEarlierCaptureIsPassedOverWithoutAQuestion) {
    Bytes frames = test::ReadBytes(test::MakeNumberedTape(tape, 40));
    std::ranges::copy(test::ReadBytes(test::MakeNumberedTape(tape, 25, 900)), std::back_inserter(frames));
    test::WriteBytes(tape, frames);
    Choose(tape);
    test::WriteBytes(folder / "take_1.avi", Bytes{1});

    Expect(Choosing(file));
    Expect([](QDialog& dialog) { EXPECT_EQ(dynamic_cast<QMessageBox*>(&dialog), nullptr) << "a question"; });
    Run("capture");
    EXPECT_THAT(Clips(), ElementsAre(Numbers(0, 40), Numbers(900, 25)));
    EXPECT_EQ(test::ReadBytes(folder / "take_1.avi"), Bytes{1});
    EXPECT_TRUE(exists(folder / "take_2.avi"));
}

TEST_F(Capture, QuittingInTheMiddleLeavesAWholeFile) {
    Expect(Choosing(file));
    Expect([](QDialog& dialog) {
        ASSERT_TRUE(FramesCome(dialog));
        QApplication::closeAllWindows();
    });
    Run("capture");
    EXPECT_FALSE(Frame().isVisible());
    const int frames = Engine().GetTimelineLength();
    Quit();
    EXPECT_GT(frames, 0);
    EXPECT_EQ(test::Ffprobe(file, "stream=nb_read_frames", "-count_frames -select_streams v"),
              std::to_string(frames) + "\n");
}

TEST_F(Capture, ABatchListIsCheckedAndThenCapturedUpToTheTapesEnd) {
    InsertTape(40);
    Expect([](QDialog& dialog) {
        Type(dialog, {{"late", "30", "10:00"}, {"early", "12", "5"}});
        dialog.accept();
        EXPECT_EQ(dialog.findChild<QLabel*>("fault")->text(), "Line 2: OUT must not be before IN.");
        Type(dialog, {{}, {"early", "5", "12"}});
        dialog.accept();
    });
    Expect([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Batch Capture");
        EXPECT_FALSE(dialog.findChild<QAbstractButton*>("pause")->isEnabled());
    });
    Run("captureList");
    EXPECT_THAT(Clips(), ElementsAre(Numbers(30, 10), Numbers(5, 8)));
    EXPECT_THAT(messages, ElementsAre(HasSubstr("[Frame : 18] captured")));
}

TEST_F(Capture, APausedTapeIsCuedToTheFrameItStandsOnAndCapturedFromThere) {
    InsertTape(40);
    Run("showDeck");
    ASSERT_TRUE(DeckComesTo(DeckState::PlayPause));
    Expect(Choosing(file));
    Expect(LetItRun);
    Run("capture");
    EXPECT_THAT(Clips(), ElementsAre(Numbers(0, 40)));
}

TEST_F(Capture, APausedTapeWithoutTimeCodeGivesItsFirstFrameOnce) {
    constexpr int kFrames = 20;
    constexpr std::uint32_t kNoTimecode = 0xFFFFFFFF;
    Bytes frames = test::ReadBytes(test::MakeNumberedTape(tape, kFrames));
    for (std::size_t offset = 0; offset < frames.size(); offset += FrameBytes(Standard::Ntsc))
        StampTimecodePacks(ByteSpan(frames).subspan(offset), Standard::Ntsc, kNoTimecode, 0);
    test::WriteBytes(tape, frames);
    Choose(tape);
    Run("showDeck");
    ASSERT_TRUE(DeckComesTo(DeckState::PlayPause));

    Expect(Choosing(file));
    // The windows' thread is busy, and late with its Play.
    Expect([](QDialog&) { Clock::Process().SleepFor(PlayingTime(Standard::Ntsc) * 5); });
    Run("capture");
    EXPECT_THAT(Clips(), ElementsAre(std::vector(kFrames, -1)));
}

TEST_F(Capture, ASeamlessListWaitsForResumeAndAnOlderFileThatItDidNotReachStaysOut) {
    const fs::path older = test::MakeClip(folder / "second.avi");
    const Bytes olderBytes = test::ReadBytes(older);
    Run("showDeck");
    Run("deckStop");
    ASSERT_TRUE(DeckComesTo(DeckState::Stop));

    Expect([](QDialog& dialog) {
        Click(dialog, "seamless");
        Type(dialog, {{"first", "", "", "50:00"}, {"second", "", "", "10"}});
        dialog.accept();
    });
    Expect(Clicking(QMessageBox::Yes));
    Expect([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Seamless Capture");
        EXPECT_TRUE(Soon([] { return ZekGetCapturedFrame() > 5; }));
        EXPECT_FALSE(exists(folder / "first.avi"));
        Click(dialog, "pause");
        EXPECT_TRUE(Soon([&] { return exists(folder / "first.avi"); }));
        Click(dialog, "stop");
    });
    Run("captureList");
    EXPECT_EQ(Clips().size(), 1);
    EXPECT_TRUE(test::ReadBytes(older) == olderBytes);
}

}  // namespace
}  // namespace vindral
