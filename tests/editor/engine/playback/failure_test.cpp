#include "tests/editor/engine/playback/transport_fixture.h"
#include "tests/support/commands.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

class PlaybackFailure : public TransportTest {
protected:
    /// Does it on the job's thread, so that the job cannot run past however busy the machine is.
    void OnceUnderWay(std::function<void()> mishap) {
        window->eachRound = [this, mishap = std::move(mishap)]() mutable {
            if (!engine.IsPlaybackStarting() && mishap) std::exchange(mishap, nullptr)();
        };
    }

    void ExpectOneMessageNaming(const fs::path& file) {
        EXPECT_EQ(ui.Messages().size(), 1U);
        EXPECT_TRUE(ui.Showed(file.filename().native()));
    }

    static void Halve(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

    const fs::path clip = folder / "numbered.avi";
    const fs::path tape = folder / "tape.dv";
};

TEST_F(PlaybackFailure, AShortenedClipEndsItOnTheLastWholeFrame) {
    AppendNumberedClip(120);
    engine.SetLoopPlayback(true);
    OnceUnderWay([&] { Halve(clip); });

    const int last = PlayToEnd();
    EXPECT_NEAR(last, 59, 1);
    EXPECT_TRUE(WaitForPreview(last));
    ExpectOneMessageNaming(clip);

    engine.GoToFrame(100);
    EXPECT_EQ(PlayToEnd(), 100) << "there is nothing to play";
    EXPECT_EQ(ui.Messages().size(), 2U);
    engine.GoToFrame(5);
    EXPECT_TRUE(WaitForPreview(5));
}

TEST_F(PlaybackFailure, AShortenedSoundFileEndsItToo) {
    AppendNumberedClip(60);
    const fs::path sound = folder / "sound.wav";
    Ffmpeg("-f lavfi -i sine=r=48000:d=0.5 -ac 2 " + Quoted(sound));
    ASSERT_TRUE(engine.AppendExAudioClip(3, sound, 0, kSourceEnd, 40));
    OnceUnderWay([&] { Halve(sound); });

    EXPECT_EQ(PlayToEnd(), 39);
    ExpectOneMessageNaming(sound);
}

TEST_F(PlaybackFailure, ADeletedClipPlaysOnAndIsMissedOnceItIsClosed) {
    AppendNumberedClip(60);
    OnceUnderWay([&] { fs::remove(clip); });
    EXPECT_EQ(PlayToEnd(), 59);
    EXPECT_TRUE(WaitForPreview(59));

    engine.CloseSourceFiles();
    EXPECT_EQ(PlayToEnd(), 0);
    ExpectOneMessageNaming(clip);
}

TEST_F(PlaybackFailure, NothingBlackGoesToTapeForAShortenedClip) {
    AppendNumberedClip(120);
    OnceUnderWay([&] { Halve(clip); });
    engine.SetSyncRecord(true);
    const int last = PlayToEnd();
    EXPECT_NEAR(last, 59, 1);
    ExpectOneMessageNaming(clip);
    const std::vector<int> recorded = TimecodeFramesOn(tape);
    ASSERT_FALSE(recorded.empty());
    EXPECT_LE(recorded.back(), last);

    // When the loss shows before the deck has started, the tape is left alone.
    engine.SetInOutRange(50, 100);
    engine.SetSyncRecord(true);
    PlayToEnd();
    EXPECT_EQ(TimecodeFramesOn(tape), recorded);
}

TEST_F(PlaybackFailure, ATapeThatTakesNoMoreIsADeviceErrorEvenAtTheLastFrame) {
    AppendNumberedClip(40);
    for (const int room : {5, 39}) {
        engine.EndOutput();
        ASSERT_FALSE(InsertTapeFile(folder / ("tape" + std::to_string(room) + ".dv")));
        const FileSizeLimit limit(room * FrameBytes(Standard::Ntsc));
        engine.SetSyncRecord(true);
        PlayToEnd();
        ASSERT_EQ(window->Count(ID_ENGINE_DEVICE_ERROR), 1) << room;
        EXPECT_EQ(window->WaitFor(ID_ENGINE_DEVICE_ERROR), 1);
    }
}

}  // namespace
}  // namespace vindral::test
