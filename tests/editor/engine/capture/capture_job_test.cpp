#include <numeric>
#include <set>

#include "dv/frame_stamp.h"
#include "editor/engine/capture/deck_driver.h"
#include "editor/engine/media/shared_state.h"
#include "platform/settings.h"
#include "tests/editor/engine/capture/capture_fixture.h"
#include "tests/editor/engine/media/broken_disk.h"

namespace vindral::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(CaptureTest, KeepsTheTapesBytesAndSound) {
    LoadTape(Span(0, 69), {}, Standard::Pal);
    CAVIThread engine;
    engine.SetWriteWav(true);
    m_ui.beforeFrame = [] { EXPECT_EQ(SharedEditorArea::Get().captureBusy, 1); };
    CaptureWholeTape(engine, "x.avi");

    EXPECT_TRUE(FramesIn("x.avi") == ReadBytes(m_folder / "tape.dv"));
    const Bytes sound = SoundIn({"tape.dv"});
    EXPECT_EQ(std::ssize(sound), AudioBytesForFrame(70, 48000, Standard::Pal));
    EXPECT_TRUE(SoundIn({"x.avi"}) == sound);
    EXPECT_TRUE(SoundIn({"x.wav"}) == sound);
    EXPECT_EQ(engine.GetFrameCount(), 70) << "the file is open again";
    EXPECT_EQ(SharedEditorArea::Get().captureBusy, 0);
    EXPECT_THAT(m_ui.Messages(), IsEmpty());
}

// Frames before the first with sound only wait for its rate; those after are damaged. Two of them are
// written into the first file, taken back at the cut and written again into the next.
TEST_F(CaptureTest, FramesWithDamagedSoundGetSilenceAndAreToldOnceAtTheEnd) {
    const std::set<int> damaged = {0, 1, 50, 55, 902, 905};
    const Numbers tape = Span(0, 59) + Span(900, 959);
    LoadTape(tape, [&](int number, Bytes& frame) {
        if (damaged.contains(number)) DamageAudioPacks(frame);
    });
    CAVIThread engine;
    m_ui.beforeFrame = [&] { EXPECT_THAT(m_ui.Messages(), IsEmpty()); };
    CaptureWholeTape(engine, "x.avi");

    Bytes frames = FramesIn("x.avi");
    std::ranges::copy(FramesIn("x_1.avi"), std::back_inserter(frames));
    EXPECT_TRUE(frames == ReadBytes(m_folder / "tape.dv"));
    // As each numbered frame carries it, and a frame's length of silence for the damaged ones.
    Bytes sound;
    for (const int number : tape) {
        std::vector<std::int16_t> samples(2 * LockedFrameSamples(number, 48000, Standard::Ntsc));
        std::iota(samples.begin(), samples.end(), static_cast<std::int16_t>(number));
        if (damaged.contains(number)) samples.assign(2 * (48048 / 30), 0);
        for (const std::int16_t sample : samples) {
            sound.push_back(static_cast<std::uint8_t>(sample));
            sound.push_back(static_cast<std::uint8_t>(sample >> 8));
        }
    }
    EXPECT_TRUE(SoundIn({"x.avi", "x_1.avi"}) == sound);
    EXPECT_THAT(m_ui.Messages(), ElementsAre("Invalid DV data\n4 frames had sound that could not be used, "
                                             "and were given silence. The first one's time code is "
                                             "00:00:01:20.\n\n" +
                                             (m_folder / "x.avi").native()));
}

TEST_F(CaptureTest, CutsScenesWithoutLosingOrDoublingAFrameOrASample) {
    // The time code jumps just before a second's sound is written, then the date, then the aspect.
    LoadTape(Span(0, 54) + Span(9000, 9099), [](int number, Bytes& frame) {
        StampRecordingTime(frame, Standard::Ntsc, {2003, 4, 5, number < 9040 ? 6 : 18, 0, 0});
        if (number >= 9070) SetFrameWide(frame, Standard::Ntsc);
    });
    CAVIThread engine;
    engine.SetWriteWav(true);
    CaptureWholeTape(engine, "x.avi");

    EXPECT_EQ(NumbersIn("x.avi"), Span(0, 54));
    EXPECT_EQ(NumbersIn("x_1.avi"), Span(9000, 9039));
    EXPECT_EQ(NumbersIn("x_2.avi"), Span(9040, 9069));
    EXPECT_EQ(NumbersIn("x_3.avi"), Span(9070, 9099));
    const Bytes sound = SoundIn({"tape.dv"});
    EXPECT_TRUE(SoundIn({"x.avi", "x_1.avi", "x_2.avi", "x_3.avi"}) == sound);
    EXPECT_TRUE(SoundIn({"x.wav", "x_1.wav", "x_2.wav", "x_3.wav"}) == sound);
    EXPECT_THAT(engine.GetCapturedFiles(),
                ElementsAre(m_folder / "x_1.avi", m_folder / "x_2.avi", m_folder / "x_3.avi"));
    EXPECT_EQ(engine.GetFileName(), m_folder / "x.avi");
    EXPECT_EQ(engine.GetFrameCount(), 55);
}

TEST_F(CaptureTest, SceneFilesPassOverTheNamesOfAnEarlierCapture) {
    LoadTape(Span(0, 19) + Span(900, 919) + Span(1800, 1819));
    const char* const earlier[] = {"x_1.avi", "x_2.wav", "x_4.000"};
    for (const char* name : earlier) WriteBytes(m_folder / name, AsBytes(name));
    CAVIThread engine;
    engine.SetWriteWav(true);
    CaptureWholeTape(engine, "x.avi");

    EXPECT_THAT(engine.GetCapturedFiles(), ElementsAre(m_folder / "x_3.avi", m_folder / "x_5.avi"));
    EXPECT_EQ(NumbersIn("x_5.avi"), Span(1800, 1819));
    for (const char* name : earlier) EXPECT_TRUE(AsText(ReadBytes(m_folder / name)) == name) << name;
}

TEST_F(CaptureTest, AnOffsetMovesFramesIntoTheNewSceneAndStampsTheFirst) {
    SharedSettings().SetInt("Vindral", "TCBOffset", 3);
    LoadTape(Span(0, 29) + Span(900, 929));
    CAVIThread engine;
    CaptureWholeTape(engine, "x.avi");
    EXPECT_EQ(NumbersIn("x.avi"), Span(0, 26));
    EXPECT_EQ(NumbersIn("x_1.avi"), (Numbers{897, 28, 29}) + Span(900, 929));
}

TEST_F(CaptureTest, CutsCanBeSwitchedOff) {
    ApplicationProfile().SetInt(kConfigSection, "NoSeparateCap", 1);
    LoadTape(Span(0, 29) + Span(900, 929));
    CAVIThread engine;
    CaptureWholeTape(engine, "x.avi");
    EXPECT_EQ(NumbersIn("x.avi"), Span(0, 29) + Span(900, 929));
}

TEST_F(CaptureTest, ACutWhilePausedMovesJustTheFramesThatWereStored) {
    LoadTape(Span(0, 29) + Span(900, 939));
    CAVIThread engine;
    m_ui.beforeFrame = [&] {
        const int readIndex = engine.GetCapturedCount() - engine.GetCaptureLag();
        if (readIndex == 34) engine.SetPaused(true);
        if (readIndex == 60) engine.SetPaused(false);
    };
    CaptureWholeTape(engine, "x.avi");
    EXPECT_EQ(NumbersIn("x.avi"), Span(0, 29));
    EXPECT_EQ(NumbersIn("x_1.avi"), Span(900, 903) + Span(930, 939));
}

TEST_F(CaptureTest, EndsAtTheFrameLimit) {
    LoadTape(Span(0, 59));
    CAVIThread engine;
    engine.SetFrameLimit(25);
    StartCapture(engine, "x.avi");
    WaitForEnd(engine);
    EXPECT_EQ(NumbersIn("x.avi"), Span(0, 24));
}

TEST_F(CaptureTest, EscapeStillWritesWhatWaitsInTheRing) {
    LoadTape(Span(0, 29));
    CAVIThread engine;
    m_ui.beforeFrame = [&] {
        if (engine.GetFramesWritten() < 5) return;
        Eventually([] { return ZekGetCapturedFrame() == 30; });
        m_ui.SetKey(Key::Escape, true);
    };
    StartCapture(engine, "x.avi");
    WaitForEnd(engine);
    EXPECT_EQ(NumbersIn("x.avi"), Span(0, 29));
}

TEST_F(CaptureTest, AStalledDiskGivesAWarningAndNoOverwrittenFrame) {
    LoadTape(Span(0, 299));
    CAVIThread engine;
    m_ui.beforeFrame = [&] {
        if (engine.GetFramesWritten() == 20) Eventually([] { return ZekGetCapturedFrame() == 300; });
    };
    StartCapture(engine, "x.avi");
    WaitForEnd(engine);
    EXPECT_EQ(NumbersIn("x.avi"), Span(0, 19));
    EXPECT_TRUE(m_ui.Showed(kDiskTooSlow));
    EXPECT_TRUE(m_ui.Showed("Total Time : 00:00:00:20 [Frame : 20] captured"));
}

TEST_F(CaptureTest, AFullDiskLeavesAMessageAndAPlayableFile) {
    LoadTape(Span(0, 99));
    CAVIThread engine;
    {
        const FileSizeLimit limit(9'000'000);
        StartCapture(engine, "x.avi");
        WaitForEnd(engine);
    }
    EXPECT_TRUE(m_ui.Showed("ファイルの書き込みに失敗しました。"));
    ASSERT_GE(engine.GetFrameCount(), 60);
    EXPECT_EQ(NumbersIn("x.avi"), Span(0, engine.GetFrameCount() - 1));
}

// The AVI 1.0 file fills the disk; the OpenDML file stops while the disk has room for others.
TEST_F(CaptureTest, ADiskThatFillsIsToldAsSuchWithTheFile) {
    const SmallVolume volume(m_folder / "small", 64 << 20);
    if (!volume.IsMounted()) GTEST_SKIP() << "no volume can be mounted here";
    for (const bool avi1 : {true, false}) {
        SCOPED_TRACE(avi1 ? "AVI 1.0" : "OpenDML");
        LoadTape(Span(0, 599));
        SharedSettings().SetInt("Reelhaven", "AVI1", avi1);
        const RecordingUi ui;
        CAVIThread engine;
        StartCapture(engine, "small/x.avi");
        WaitForEnd(engine);
        EXPECT_THAT(ui.Messages(), ElementsAre("ディスクの空き容量が足りません。\nThere is not enough free "
                                               "space on the disk.\n\n" +
                                               (m_folder / "small/x.avi").native()));
        ASSERT_GE(engine.GetFrameCount(), 300);
        EXPECT_EQ(NumbersIn("small/x.avi"), Span(0, engine.GetFrameCount() - 1));
        engine.Open({});
        std::filesystem::remove(m_folder / "small/x.avi");
    }
}

// The disk fails for another reason than room: the capture keeps what it could write, and says why
// once, in the file that it was writing. As the next scene begins, before the cut, that is still the
// file before: only a disk that is full lacks the next scene's file.
TEST_F(CaptureTest, ABrokenDiskIsToldOnceWithWhyAndTheFile) {
    struct Case {
        const char* when;
        Numbers tape;
        int brokenAtFrame;
        int leastKept;
    };
    const Case cases[] = {
        {"in mid-scene", Span(0, 99), 45, 30},
        // Some frames into the scene that begins at 300, while the break is being borne out.
        {"as the next scene begins", Span(0, 299) + Span(9000, 9029), 305, 300},
    };
    EnlargeRing();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.when);
        LoadTape(test.tape);
        const RecordingUi ui;
        CAVIThread engine;
        {
            // With each frame's sound.
            const BrokenDisk disk(test.brokenAtFrame * (FrameBytes(Standard::Ntsc) + 6'500));
            StartCapture(engine, "x.avi");
            WaitForEnd(engine);
        }
        EXPECT_THAT(ui.Messages(),
                    ElementsAre("ファイルの書き込みに失敗しました。\nThe file could not be written.\n" +
                                BrokenDisk::Error().message() + "\n\n" + (m_folder / "x.avi").native()));
        ASSERT_GE(engine.GetFrameCount(), test.leastKept);
        EXPECT_EQ(NumbersIn("x.avi"), Numbers(test.tape.begin(), test.tape.begin() + engine.GetFrameCount()));
        EXPECT_FALSE(Exists("x_1.avi"));
        engine.Open({});
        std::filesystem::remove(m_folder / "x.avi");
    }
}

// Another program makes a folder of the name after the job has found it free, before the first frame.
TEST_F(CaptureTest, AFileThatCantBeMadeIsToldOnceWithWhy) {
    LoadTape(Span(0, 29));
    CAVIThread engine;
    const std::filesystem::path taken = m_folder / "x.avi";
    m_ui.beforeFrame = [&] { std::filesystem::create_directories(taken / "inside"); };
    StartCapture(engine, "x.avi");
    WaitForEnd(engine);
    EXPECT_THAT(m_ui.Messages(), ElementsAre(std::make_error_code(std::errc::is_a_directory).message() +
                                             "\n\n" + taken.native()));
    EXPECT_TRUE(std::filesystem::is_directory(taken / "inside"));
}

TEST_F(CaptureTest, NoRoomForTheNextSceneEndsTheCaptureWithAMessage) {
    // Room for the first scene, but not for a second of the next one.
    const SmallVolume volume(m_folder / "small", 54 << 20);
    if (!volume.IsMounted()) GTEST_SKIP() << "no volume can be mounted here";
    LoadTape(Span(0, 29) + Span(900, 929));
    CAVIThread engine;
    StartCapture(engine, "small/x.avi");
    WaitForEnd(engine);  // Without a stop request.

    EXPECT_TRUE(m_ui.Showed("ディスクの空き容量が足りません。"));
    EXPECT_TRUE(m_ui.Showed("\n\n" + (m_folder / "small/x_1.avi").native()));
    // The frames that would have begun the next file are not given up.
    EXPECT_EQ(NumbersIn("small/x.avi"), Span(0, 29) + Span(900, 909));
    EXPECT_FALSE(Exists("small/x_1.avi"));
    EXPECT_THAT(engine.GetCapturedFiles(), IsEmpty());
}

// The disk fills as the next scene begins, before the cut that would make its file: the file
// before keeps its scene whole, unless its index takes the room of that scene's last second. Only
// frames that the cut would have moved into the next file may be missing from it.
TEST_F(CaptureTest, ADiskThatFillsAsASceneBeginsNamesTheFileThatCouldNotBeMade) {
    struct Case {
        const char* layout;
        bool avi1;
        std::uint64_t disk;
        Numbers tape;
        Numbers kept;
        const char* named;
        std::uint32_t limit = CAVIThread::kNoFrameLimit;
    };
    const Numbers scenes = Span(0, 299) + Span(9000, 9029);
    const Case cases[] = {
        // Under 50 MB free at the room check of frame 300, the next scene's first.
        {"OpenDML", false, 70'000'000, scenes, Span(0, 299), "small/x_1.avi"},
        // Full four frames into the next scene: the index goes where they were.
        {"AVI 1.0", true, 38'520'000, scenes, Span(0, 299), "small/x_1.avi"},
        // Full at its first frame: whole seconds stay, and the scene before loses its last.
        {"AVI 1.0", true, 37'980'000, scenes, Span(0, 269), "small/x.avi"},
        // The break at frame 300 is not borne out: the next scene begins at 305, and the five frames
        // before it, which this file lacks, were its own.
        {"OpenDML", false, 70'000'000, Span(0, 299) + Span(9000, 9004) + Span(305, 339), Span(0, 299),
         "small/x.avi"},
        {"OpenDML", false, 70'000'000, Span(0, 299) + Numbers{9000} + Span(301, 339), Span(0, 299),
         "small/x.avi"},
        // The frame limit would have ended the file at 304, before the cut, with the frames it lacks.
        {"OpenDML", false, 70'000'000, scenes, Span(0, 299), "small/x.avi", 305},
    };
    EnlargeRing();
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.layout) + " on " + std::to_string(test.disk) + " bytes to " +
                     test.named);
        const SmallVolume volume(m_folder / "small", test.disk);
        if (!volume.IsMounted()) GTEST_SKIP() << "no volume can be mounted here";
        SharedSettings().SetInt("Reelhaven", "AVI1", test.avi1);
        LoadTape(test.tape);
        const RecordingUi ui;
        CAVIThread engine;
        engine.SetFrameLimit(test.limit);
        StartCapture(engine, "small/x.avi");
        WaitForEnd(engine);

        EXPECT_THAT(ui.Messages(), ElementsAre("ディスクの空き容量が足りません。\nThere is not enough free "
                                               "space on the disk.\n\n" +
                                               (m_folder / test.named).native()));
        EXPECT_EQ(NumbersIn("small/x.avi"), test.kept);
        EXPECT_FALSE(Exists("small/x_1.avi"));
        engine.Open({});
    }
}

TEST_F(CaptureTest, AReferenceCaptureCanBeMovedWithItsDataFile) {
    LoadTape(Span(0, 29) + Span(900, 929));
    CAVIThread engine;
    engine.SetReferenceCapture(true);
    CaptureWholeTape(engine, "x.avi");

    const TempFolder elsewhere;
    for (const char* name : {"x_1.avi", "x_1.000"})
        std::filesystem::rename(m_folder / name, elsewhere / name);
    ASSERT_TRUE(engine.Open(elsewhere / "x_1.avi"));
    ASSERT_EQ(engine.GetFrameCount(), 30);
    Bytes frame(FrameBytes(Standard::Ntsc));
    EXPECT_TRUE(engine.ReadFrameDirect(0, frame) && frame == NumberedFrame(900));
}

TEST_F(CaptureTest, ACaptureWithoutFramesLeavesTheFolderAsItWas) {
    LoadTape(Span(0, 29));
    CAVIThread source;
    CaptureWholeTape(source, "old.avi");
    CAVIThread engine;
    const auto attempt = [&](AviJob job, const char* name) {
        ASSERT_TRUE(engine.Start(job, m_folder / name, 0, m_owner));
        engine.RequestStop();
        WaitForEnd(engine);
        EXPECT_FALSE(engine.IsOpen());
    };

    attempt(AVIJOB_CAPTURE, "new.avi");
    EXPECT_FALSE(Exists("new.avi"));
    attempt(AVIJOB_CAPTURE, "old.avi");
    EXPECT_TRUE(m_ui.Showed("in use"));
    source.Open({});
    ZekSetInputChannel(kInputChannelNone);
    attempt(AVIJOB_CAPTURE, "old.avi");
    EXPECT_TRUE(m_ui.Showed("他のアプリケーションでハードウェアが使用されています。"));
    attempt(AVIJOB_DECK_CAPTURE, "old.avi");
    EXPECT_TRUE(m_ui.Showed("機器が接続されていません。"));
    EXPECT_EQ(NumbersIn("old.avi"), Span(0, 29));
}

// ---- Driven by the deck

TEST_F(CaptureTest, RangesGoIntoOneFileFrameForFrame) {
    EnlargeRing();
    LoadTape(Span(0, 449));
    CAVIThread engine;
    engine.AddDeckCaptureRange(300, 399);
    engine.AddDeckCaptureRange(0, 19);
    RunDeckCapture(engine, "x.avi");
    EXPECT_EQ(NumbersIn("x.avi"), Span(300, 399) + Span(0, 19));
    EXPECT_TRUE(ReadDeckStatusBlock().isStableIn(DeckState::Stop));
    EXPECT_THAT(m_ui.Messages(), IsEmpty());
}

TEST_F(CaptureTest, FindsAnInThatHasNoPrerollOfItsOwn) {
    EnlargeRing();
    LoadTape(Span(1000, 1099) + Span(1500, 1699));
    CAVIThread engine;
    engine.AddDeckCaptureRange(1000, 1009);  // The tape's first frame.
    engine.AddDeckCaptureRange(1500, 1509);  // A scene's first frame.
    RunDeckCapture(engine, "x.avi");
    EXPECT_EQ(NumbersIn("x.avi"), Span(1000, 1009) + Span(1500, 1509));
}

TEST_F(CaptureTest, AfterACutADeckCaptureGoesOnPastOut) {
    LoadTape(Span(0, 39) + Span(900, 959));
    CAVIThread engine;
    engine.AddDeckCaptureRange(10, 69);
    ASSERT_TRUE(engine.Start(AVIJOB_DECK_CAPTURE, m_folder / "x.avi", 0, m_owner));
    ASSERT_TRUE(Eventually([&] { return engine.GetFramesWritten() > 0; }));
    StopAtTapeEnd(engine);
    EXPECT_EQ(NumbersIn("x.avi"), Span(10, 39));
    EXPECT_EQ(NumbersIn("x_1.avi"), Span(900, 959));
}

TEST_F(CaptureTest, AnOverrunInAnEarlierRangeIsToldThoughTheNextRangeIsWhole) {
    EnlargeRing();
    LoadTape(Span(0, 799));
    CAVIThread engine;
    engine.AddDeckCaptureRange(100, 199);
    engine.AddDeckCaptureRange(300, 329);
    bool stalled = false;
    m_ui.beforeFrame = [&] {
        if (stalled || engine.GetFramesWritten() != 10) return;
        stalled = true;
        const int readIndex = engine.GetCapturedCount() - engine.GetCaptureLag();
        Eventually([&] { return ZekGetCapturedFrame() - readIndex > ZekGetAdjustment(ADJ_RING_FRAMES); });
    };
    RunDeckCapture(engine, "x.avi");
    EXPECT_EQ(NumbersIn("x.avi"), Span(100, 109) + Span(300, 329));
    EXPECT_TRUE(m_ui.Showed(kDiskTooSlow));
    EXPECT_TRUE(m_ui.Showed("Total Time : 00:00:01:10 [Frame : 40] captured"));
}

TEST_F(CaptureTest, ACueThatIsStoppedSaysSoUnlessTheUserAskedForIt) {
    LoadTape(Span(0, 599));
    // The first two INs are far enough from where the tape stands for the deck to be cued at speed.
    // The third has no room for a pre-roll, so the deck is stepped to the tape's start and played;
    // for the last it is played once it comes near the pre-roll point.
    const struct {
        const char* how;
        void (CAVIThread::*stop)();
        int in;
        DeckState when;
        bool tells;
    } cases[] = {{"a stop request", &CAVIThread::RequestStop, 280, DeckState::FastForward1, false},
                 {"a stop", &CAVIThread::Stop, 450, DeckState::FastForward1, true},
                 {"a stop as the tape starts", &CAVIThread::Stop, 20, DeckState::Play, true},
                 {"a stop as the tape runs up to IN", &CAVIThread::Stop, 200, DeckState::Play, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        CAVIThread engine;
        engine.AddDeckCaptureRange(c.in, c.in + 20);
        m_ui.whileWaiting = [&] {
            if (ReadDeckStatusBlock().state != c.when) return;
            (engine.*c.stop)();
            Clock::Process().SetSpeed(DeviceSetup().speed);
        };
        // On the fast clock the deck leaves a state within a fraction of a second, which a busy
        // machine may not give the job to look at it.
        Clock::Process().SetSpeed(1);
        const std::size_t messagesBefore = m_ui.Messages().size();
        RunDeckCapture(engine, "x.avi");
        m_ui.whileWaiting = {};
        ASSERT_EQ(m_ui.Messages().size(), messagesBefore + c.tells);
        if (c.tells) {
            EXPECT_THAT(m_ui.Messages().back(), testing::HasSubstr(kInNotFound));
        }
        EXPECT_FALSE(Exists("x.avi"));
        EXPECT_TRUE(ReadDeckStatusBlock().isStableIn(DeckState::Stop));
    }
}

TEST_F(CaptureTest, StepsToThePrerollPointGiveUpASecondAfterTheTimeCodeIsLost) {
    // The tape's first frames have no time code, so the deck can't be stepped back to its start.
    LoadTape(Span(0, 299), [](int number, Bytes& frame) {
        if (number < 3) StampDvFrame(frame, Standard::Ntsc, kNoPackData, false);
    });
    CAVIThread engine;
    engine.AddDeckCaptureRange(100, 109);
    // The deck is asked for its position a look at a time, a look each interval.
    int looksWithoutPosition = 0;
    int mostLooksWithoutPosition = 0;
    m_ui.whileWaiting = [&] {
        const DeckStatusBlock status = ReadDeckStatusBlock();
        const bool lost =
            status.isStable() && IsPaused(status.state) && engine.GetDeckFrame() == kUnknownPosition;
        looksWithoutPosition = lost ? looksWithoutPosition + 1 : 0;
        mostLooksWithoutPosition = std::max(mostLooksWithoutPosition, looksWithoutPosition);
    };
    RunDeckCapture(engine, "x.avi");
    EXPECT_THAT(m_ui.Messages(), ElementsAre(testing::HasSubstr(kInNotFound)));
    EXPECT_FALSE(Exists("x.avi"));
    EXPECT_GT(mostLooksWithoutPosition, 0);
    EXPECT_LE(mostLooksWithoutPosition, std::chrono::seconds(1) / DeckDriver::kPollInterval + 1);
}

TEST_F(CaptureTest, ADeviceTakenDuringTheCueEndsTheListAtOnce) {
    LoadTape(Span(0, 99));
    CAVIThread engine;
    engine.AddDeckCaptureRange(20, 29);
    engine.AddDeckCaptureRange(40, 49);
    m_ui.whileWaiting = [] { ZekEndCapture(); };  // As another program would.
    RunDeckCapture(engine, "x.avi");
    EXPECT_THAT(m_ui.Messages(), IsEmpty()) << "the search for IN waited for the tape's end";
    EXPECT_FALSE(Exists("x.avi"));
}

TEST_F(CaptureTest, SearchesForInOverTwentySecondsOfFrames) {
    // The tape plays on, but its time code never comes as far as IN.
    Numbers tape;
    for (int frame = 0; frame < 750; ++frame) tape.push_back(frame % 150);
    EnlargeRing();
    LoadTape(tape);
    CAVIThread engine;
    engine.AddDeckCaptureRange(150, 159);
    std::optional<int> firstLooked;
    int lastLooked = 0;
    m_ui.beforeFrame = [&] {
        lastLooked = engine.GetCapturedCount() - engine.GetCaptureLag();
        if (!firstLooked) firstLooked = lastLooked;
    };
    RunDeckCapture(engine, "x.avi");
    EXPECT_THAT(m_ui.Messages(), ElementsAre(testing::HasSubstr(kInNotFound)));
    EXPECT_FALSE(Exists("x.avi"));
    ASSERT_TRUE(firstLooked);
    EXPECT_EQ(lastLooked - *firstLooked, 20 * 30) << "frames looked at, after the first";
}

TEST_F(CaptureTest, SaysSoWhenTheTapeEndsBeforeIn) {
    LoadTape(Span(0, 99));
    CAVIThread engine;
    for (const int in : {160, 5000}) {
        engine.ClearDeckCaptureList();
        engine.AddDeckCaptureRange(in, in + 10);
        RunDeckCapture(engine, "x.avi");
    }
    EXPECT_THAT(m_ui.Messages(),
                ElementsAre(testing::HasSubstr(kInNotFound), testing::HasSubstr(kInNotFound)));
    EXPECT_FALSE(Exists("x.avi"));
}

}  // namespace
}  // namespace vindral::test
