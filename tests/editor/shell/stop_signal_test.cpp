#include <QApplication>
#include <QLabel>
#include <QProgressDialog>

#include "editor/shell/recent_files.h"
#include "editor/shell/stop_signals.h"
#include "editor/tools/save_clip_dlg.h"
#include "platform/places.h"
#include "tests/editor/shell/deck_fixture.h"
#include "tests/support/sound_server.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

/// Whoever started the tests may have had them ignored.
void HeedStopSignals() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
}

class StopSignal : public test::DeckTest {
protected:
    /// Runs the editor's event loop with `command` in it, and sends `signal` once `isDue`.
    /// Returns what went to standard error.
    std::string Interrupt(const char* command, int signal, const std::function<bool()>& isDue) {
        HeedStopSignals();
        QTimer sender;
        QObject::connect(&sender, &QTimer::timeout, [&] {
            if (!isDue()) return;
            sender.stop();
            std::raise(signal);
        });
        sender.start(1);
        QTimer::singleShot(0, &sender, [&] { Run(command); });

        testing::internal::CaptureStderr();
        EXPECT_EQ(app->Run(), EXIT_SUCCESS);
        EXPECT_THAT(messages, IsEmpty());
        return testing::internal::GetCapturedStderr();
    }

    template <typename Dialog>
    static bool IsUp() {
        return qobject_cast<Dialog*>(QApplication::activeModalWidget()) != nullptr;
    }

    int LengthOf(const fs::path& project) {
        Start();
        EXPECT_TRUE(Frame().Document().Open(project));
        return Engine().GetTimelineLength();
    }

    /// Long enough for no job on it to end by itself.
    void AddLongTimeline() { Timeline().AddFiles(std::vector(200, AddClip())); }

    static void LetItRun(QDialog&) {}

    const fs::path recovered = ConfigFolder() / "Untitled-recovered-1.qlt";
};

TEST_F(StopSignal, ACaptureEndsAsAWholeFileThatTheRecoveryProjectHolds) {
    const fs::path file = folder / "take.avi";
    Expect(Choosing(file));
    Expect(LetItRun);
    const std::string said = Interrupt("capture", SIGTERM, [&] {
        const auto* captured = Frame().findChild<QLabel*>("captured");
        return captured && captured->text().startsWith("00:");
    });
    EXPECT_THAT(said, HasSubstr(recovered.string()));
    EXPECT_EQ(RecentFiles().at(0), recovered);

    const int frames = LengthOf(recovered);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(test::Ffprobe(file, "stream=nb_frames", "-select_streams v"), std::to_string(frames) + "\n");
}

TEST_F(StopSignal, ASaveIsCancelledAndNoFileIsReplaced) {
    AddClip({}, "first.avi");
    ASSERT_TRUE(Frame().Document().Save(folder / "film.qlt"));
    AddLongTimeline();
    const int frames = Engine().GetTimelineLength();
    const Bytes earlier{1, 2, 3};
    test::WriteBytes(folder / "film-recovered-1.qlt", earlier);

    Expect(Choosing(folder / "new.avi"));
    Interrupt("saveTimeline", SIGHUP, &IsUp<CSaveClipDlg>);
    EXPECT_FALSE(exists(folder / "new.avi"));
    EXPECT_EQ(test::ReadBytes(folder / "film-recovered-1.qlt"), earlier);
    EXPECT_EQ(LengthOf(folder / "film-recovered-2.qlt"), frames);
    EXPECT_EQ(LengthOf(folder / "film.qlt"), 30);
}

TEST_F(StopSignal, ARecordingStopsOnAWholeFrameAndASavedProjectNeedsNoRecovery) {
    AddLongTimeline();
    ASSERT_TRUE(Frame().Document().Save(folder / "film.qlt"));
    const std::uintmax_t frames = Engine().GetTimelineLength();
    Expect(Choosing(tape));
    Run("blankTape");

    Interrupt("record", SIGINT, [&] { return IsUp<QProgressDialog>() && test::SizeNow(tape) > 0; });
    Quit();
    EXPECT_EQ(file_size(tape) % FrameBytes(Standard::Ntsc), 0);
    EXPECT_LT(file_size(tape) / FrameBytes(Standard::Ntsc), frames);
    EXPECT_FALSE(exists(folder / "film-recovered-1.qlt"));
}

struct WithSoundServer {
    test::SoundServer server;
};

class StopSignalWithSound : public WithSoundServer, public StopSignal {};

TEST_F(StopSignalWithSound, AVoiceOverTakeIsKept) {
    constexpr int kSecond = 44100;
    const auto voice = server.Feed("microphone", test::CounterSignal(120 * kSecond));
    AddLongTimeline();
    Expect([](QDialog& dialog) { Click(dialog, "start"); });
    Interrupt("voiceOver", SIGTERM, [&] { return Engine().IsBusy() && Engine().GetCurrentFrame() > 45; });

    LengthOf(recovered);
    EXPECT_TRUE(Engine().GetClip(ExAudioClip(0, 0)));
}

TEST(StopSignals, ALogoutIsOneRequestAndASecondEndsTheProcess) {
    const auto receive = [](std::initializer_list<int> sent) {
        HeedStopSignals();
        IgnoreWriteSignals();
        const StopSignals stopSignals([] {});
        for (const int signal : sent) std::raise(signal);
        std::_Exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(receive({SIGPIPE, SIGXFSZ, SIGTERM, SIGHUP}), testing::ExitedWithCode(EXIT_SUCCESS), "");
    EXPECT_EXIT(receive({SIGTERM, SIGINT}), testing::KilledBySignal(SIGINT), "");
}

}  // namespace
}  // namespace vindral
