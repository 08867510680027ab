#include "editor/engine/capture/lag_threshold.h"
#include "editor/engine/mlt_avi.h"
#include "tests/editor/engine/capture/capture_fixture.h"
#include "tests/editor/engine/media/broken_disk.h"

namespace vindral::test {
namespace {

class BatchTest : public CaptureTest {
protected:
    struct Line {
        const char* name;
        int in;
        int outOrDuration;
    };

    void Load(int tapeFrames, std::initializer_list<Line> lines, const FrameEdit& edit = {}) {
        LoadTape(Span(0, tapeFrames - 1), edit);
        m_engine.emplace();
        for (const Line& line : lines) {
            ASSERT_TRUE(m_engine->AddCaptureEntry(m_folder / line.name, line.in, line.outOrDuration));
        }
    }

    /// Acts once, when the entry has so many frames and the job is about to take the next.
    void At(int entry, int frames, std::function<void()> action) {
        m_ui.beforeFrame = [=, this]() mutable {
            const bool due =
                m_engine->GetCaptureEntryIndex() == entry && m_engine->GetFramesWritten() == frames;
            if (!due || !action) return;
            const int readIndex = m_engine->GetCapturedCount() - m_engine->GetCaptureLag();
            Eventually([=] { return ZekGetCapturedFrame() > readIndex; });
            std::exchange(action, nullptr)();
        };
    }

    std::optional<CMltAvi> m_engine;
};

constexpr int kSeamless = CaptureEntry::kSeamless;

TEST_F(BatchTest, EachLineGivesItsFrames) {
    EnlargeRing();
    Load(330, {{"a.avi", 200, 229}, {"b.avi", 20, 20}, {"c.avi", 280, 319}});
    EXPECT_FALSE(m_engine->AddCaptureEntry(m_folder / "d.mov", 0, 9));
    RunDeckCapture(*m_engine);
    EXPECT_EQ(NumbersIn("a.avi"), Span(200, 229));
    EXPECT_EQ(NumbersIn("b.avi"), Span(20, 20));
    EXPECT_EQ(NumbersIn("c.avi"), Span(280, 319));
    EXPECT_THAT(m_ui.Messages(), testing::ElementsAre(testing::HasSubstr("ＡＶＩファイルではありません。"),
                                                      "Total Time : 00:00:02:11 [Frame : 71] captured"));
    EXPECT_TRUE(ReadDeckStatusBlock().isStableIn(DeckState::Stop));
}

TEST_F(BatchTest, FramesWithDamagedSoundAreToldOnceForTheList) {
    EnlargeRing();
    Load(100, {{"a.avi", 0, 29}, {"b.avi", 40, 59}}, [](int number, Bytes& frame) {
        if (number == 10 || number == 11 || number == 45) DamageAudioPacks(frame);
    });
    RunDeckCapture(*m_engine);
    EXPECT_EQ(NumbersIn("a.avi"), Span(0, 29));
    EXPECT_EQ(NumbersIn("b.avi"), Span(40, 59));
    EXPECT_THAT(m_ui.Messages(),
                testing::ElementsAre("Invalid DV data\n3 frames had sound that could not be used, and were "
                                     "given silence. The first one's time code is 00:00:00:10.\n\n" +
                                         (m_folder / "a.avi").native(),
                                     "Total Time : 00:00:01:20 [Frame : 50] captured"));
}

TEST_F(BatchTest, StopInTheSecondLeavesTwoFilesAndAnOlderThird) {
    EnlargeRing();
    Load(260, {{"a.avi", 160, 179}, {"b.avi", 200, 229}, {"c.avi", 240, 249}, {"d.avi", 250, 259}});
    WriteBytes(m_folder / "d.avi", AsBytes("yesterday's clip"));
    At(1, 12, [&] { m_engine->FinishBatchCapture(); });
    RunDeckCapture(*m_engine);
    EXPECT_EQ(NumbersIn("a.avi"), Span(160, 179));
    EXPECT_EQ(NumbersIn("b.avi"), Span(200, 212));
    EXPECT_FALSE(Exists("c.avi"));
    EXPECT_EQ(AsText(ReadBytes(m_folder / "d.avi")), "yesterday's clip");
}

TEST_F(BatchTest, ASeamlessListHasNoHoleEvenAtASkipOrABadName) {
    Load(100, {{"no folder/a.avi", kSeamless, 10},
               {"b.avi", kSeamless, 25},
               {"c.avi", kSeamless, 50},
               {"d.avi", kSeamless, 30}});
    At(2, 9, [&] { m_engine->SkipCaptureEntry(2); });
    RunDeckCapture(*m_engine);
    EXPECT_TRUE(m_ui.Showed("no folder/a.avi"));
    EXPECT_EQ(NumbersIn("b.avi"), Span(0, 24));
    EXPECT_EQ(NumbersIn("c.avi"), Span(25, 34));
    EXPECT_EQ(NumbersIn("d.avi"), Span(35, 64));
}

// The dialog reads the entry, then asks for its skip: the job may have taken the next one meanwhile.
TEST_F(BatchTest, ASkipThatComesAfterItsEntryLeavesTheNextWhole) {
    EnlargeRing();
    Load(100, {{"a.avi", 0, 19}, {"b.avi", 40, 59}});
    At(1, 3, [&] { m_engine->SkipCaptureEntry(0); });
    RunDeckCapture(*m_engine);
    EXPECT_EQ(NumbersIn("a.avi"), Span(0, 19));
    EXPECT_EQ(NumbersIn("b.avi"), Span(40, 59));
}

TEST_F(BatchTest, ASeamlessClipEndsEarlyWhenTheDiskLags) {
    Load(220, {{"a.avi", kSeamless, 100}, {"b.avi", kSeamless, 100}});
    ASSERT_EQ(ZekGetAdjustment(ADJ_RING_FRAMES), 220);
    At(0, 10, [] { Eventually([] { return ZekGetCapturedFrame() == 220; }); });
    RunDeckCapture(*m_engine);
    EXPECT_EQ(NumbersIn("a.avi"), Span(0, 9));
    EXPECT_EQ(NumbersIn("b.avi"), Span(10, 109));
    EXPECT_FALSE(m_ui.Showed(kDiskTooSlow));
}

TEST_F(BatchTest, StartsPausedAndKeepsACancelThatFallsBetweenEntries) {
    Load(60, {{"a.avi", kSeamless, 10}, {"b.avi", kSeamless, 10}});
    m_engine->SetStartPaused();
    m_ui.beforeFrame = [&] {
        if (m_engine->GetCapturedCount() - m_engine->GetCaptureLag() == 20) m_engine->SetPaused(false);
        if (m_engine->GetFramesWritten() == 9 && m_engine->GetCaptureLag() > 0) m_engine->RequestStop();
        if (m_engine->GetFramesWritten() == 8) Eventually([] { return ZekGetCapturedFrame() > 35; });
    };
    RunDeckCapture(*m_engine);
    EXPECT_EQ(NumbersIn("a.avi"), Span(20, 29));
    EXPECT_FALSE(Exists("b.avi"));
}

// A full disk is told as the list's write error alone; a disk that fails for another reason first
// says why, of the file that the user named.
TEST_F(BatchTest, AWriteErrorEndsTheList) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "broken");
        Load(100, {{"a.avi", kSeamless, 80}, {"b.avi", kSeamless, 10}});
        const std::size_t before = m_ui.Messages().size();
        {
            std::optional<FileSizeLimit> limit;
            std::optional<BrokenDisk> broken;
            if (full)
                limit.emplace(5'000'000);
            else
                broken.emplace(5'000'000);
            RunDeckCapture(*m_engine);
        }
        std::vector<std::string> messages = m_ui.Messages();
        messages.erase(messages.begin(), messages.begin() + before);
        const auto stopped = testing::HasSubstr("書き込みエラーが発生しました。キャプチャを中止します。");
        const auto total = testing::HasSubstr("captured");
        if (full) {
            EXPECT_THAT(messages, testing::ElementsAre(stopped, total));
        } else {
            EXPECT_THAT(messages,
                        testing::ElementsAre(
                            "ファイルの書き込みに失敗しました。\nThe file could not be written.\n" +
                                BrokenDisk::Error().message() + "\n\n" + (m_folder / "a.avi").native(),
                            stopped, total));
        }
        EXPECT_EQ(NumbersIn("a.avi").front(), 0);
        EXPECT_FALSE(Exists("b.avi"));
    }
}

// Another program makes a folder of the name after the job has found it free, before the first frame.
TEST_F(BatchTest, AFileThatCantBeMadeIsToldWithWhyBeforeTheListEnds) {
    Load(100, {{"a.avi", kSeamless, 10}, {"b.avi", kSeamless, 10}});
    const std::filesystem::path taken = m_folder / "a.avi";
    At(0, 0, [&] { std::filesystem::create_directories(taken / "inside"); });
    RunDeckCapture(*m_engine);
    EXPECT_THAT(m_ui.Messages(),
                testing::ElementsAre(
                    std::make_error_code(std::errc::is_a_directory).message() + "\n\n" + taken.native(),
                    testing::HasSubstr("書き込みエラーが発生しました。キャプチャを中止します。"),
                    "Total Time : 00:00:00:00 [Frame : 0] captured"));
    EXPECT_FALSE(Exists("b.avi"));
}

TEST_F(BatchTest, ADeviceThatRefusesToStartEndsTheListAtOnce) {
    Load(100, {{"a.avi", 20, 29}, {"b.avi", 40, 49}});
    // Another program takes the device while the deck is being cued.
    m_ui.whileWaiting = [] { ZekEndCapture(); };
    RunDeckCapture(*m_engine);
    EXPECT_EQ(m_engine->GetCaptureEntryIndex(), 0) << "the deck was cued for the next entry";
    EXPECT_FALSE(Exists("a.avi"));
    EXPECT_FALSE(Exists("b.avi"));
    EXPECT_THAT(m_ui.Messages(), testing::ElementsAre("Total Time : 00:00:00:00 [Frame : 0] captured"));
}

TEST_F(BatchTest, AnEngineThatGoesAwayEndsItsCaptureFirst) {
    Load(100, {{"a.avi", kSeamless, 80}, {"b.avi", kSeamless, 10}});
    ASSERT_TRUE(m_engine->Start(AVIJOB_DECK_CAPTURE, {}, 0, m_owner));
    ASSERT_TRUE(Eventually([&] { return m_engine->GetFramesWritten() >= 10; }));
    m_engine.reset();
    EXPECT_EQ(ZekGetDriverState(), DriverState::Idle) << "the device is left capturing";
    const Numbers written = NumbersIn("a.avi");
    ASSERT_GE(written.size(), 10u);
    EXPECT_EQ(written, Span(0, static_cast<int>(written.size()) - 1));
    EXPECT_FALSE(Exists("b.avi"));
}

TEST(LagThreshold, RisesWithEachEarlyEndAndSinksWithAMargin) {
    LagThreshold threshold(100);
    const std::pair<int, bool> readings[] = {{85, false}, {86, true},  {95, false}, {96, true},
                                             {97, false}, {90, false}, {97, false}, {89, false},
                                             {96, true},  {10, false}, {10, false}, {86, true}};
    for (const auto& [lag, ends] : readings) EXPECT_EQ(threshold.IsExceededBy(lag), ends) << lag;
}

}  // namespace
}  // namespace vindral::test
