#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "narration/capture_engine.h"
#include "narration/murmel.h"
#include "narration/ui/mixer_controls.h"
#include "platform/settings.h"
#include "tests/support/recorders.h"
#include "tests/support/sandbox.h"
#include "tests/support/sound_server.h"
#include "widgets/stepper.h"

namespace vindral {
namespace {

using test::SoundServer;
using testing::HasSubstr;

constexpr std::size_t kHeaderBytes = 56;
constexpr int kSecond = 44100;

bool Soon(const std::function<bool()>& done) {
    return test::Eventually([&] {
        QCoreApplication::processEvents();
        return done();
    });
}

class VoiceOver : public testing::Test {
protected:
    /// Runs the dialog while `user` works it, and cancels what `user` leaves open. The dialog must open.
    int Run(const std::function<void()>& user, int track = 1) {
        bool opened = false;
        const int result = Attempt(track, [&] {
            opened = true;
            user();
        });
        EXPECT_TRUE(opened) << "the dialog did not open";
        return result;
    }
    /// For a dialog that is to end before it opens.
    int RunUnopened(int track = 1) {
        return Attempt(track, [] { ADD_FAILURE() << "the dialog opened"; });
    }

    template <class Widget>
    Widget& Control(const char* name) {
        return *dialog->findChild<Widget*>(name);
    }
    void Click(const char* name) { Control<QAbstractButton>(name).click(); }

    int Attempt(int track, const std::function<void()>& user) {
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            user();
            if (dialog->isVisible()) Click("cancel");
        });
        const MrmOwner owner{nullptr, host};
        return MrmDoModal(path.c_str(), track, &owner);
    }

    void StartTake() {
        Click("start");
        ASSERT_EQ(host->Count(WM_RECORDING_ARMED), 1);
        MrmRecStart();
    }
    Bytes Samples() const {
        const Bytes stored = test::ReadBytes(path);
        return {stored.begin() + kHeaderBytes, stored.end()};
    }
    bool HearsCounter() {
        return Soon([this] { return test::UnbrokenCount(Samples()) > kSecond / 2; });
    }

    SoundServer server;
    test::RecordingUi ui;
    const test::TempFolder folder;
    std::filesystem::path path = folder / "take.wav";
    const std::shared_ptr<test::RecordingWindow> host = std::make_shared<test::RecordingWindow>();
    const std::vector<std::int16_t> counter = test::CounterSignal(30 * kSecond);
    QDialog* dialog = nullptr;
};

TEST_F(VoiceOver, RecordsTheMicrophoneWithoutAGap) {
    const auto voice = server.Feed("microphone", counter);
    const auto user = [&] {
        EXPECT_EQ(Control<QListWidget>("formats").item(15)->text(), "44100 Hz, 16-bit Stereo");
        Control<QSlider>("offsetSlider").setValue(-7);
        StartTake();
        EXPECT_EQ(MrmGetAudioTrack(), 3);
        EXPECT_EQ(MrmGetInOffset(), -7);
        EXPECT_TRUE(HearsCounter());
        MrmRecEnd();
    };
    ASSERT_EQ(Run(user, 3), kMrmRecorded);

    const Bytes samples = Samples();
    const auto leadingSilence = std::ranges::find_if(samples, std::identity()) - samples.begin();
    EXPECT_EQ(test::UnbrokenCount(samples), std::ssize(samples) / 4 - leadingSilence / 4);
    EXPECT_EQ(samples.size() % CaptureEngine::kBlockBytes, 0U);
    EXPECT_EQ(MrmGetInOffset(), 0);
    Run([] { EXPECT_EQ(MrmGetInOffset(), -7) << "it is remembered"; });
}

TEST_F(VoiceOver, LineInSwitchesOurSignalButNotTheSystemsDefault) {
    const auto music = server.Feed("line_in", counter);
    const int result = Run([&] {
        StartTake();
        Click("lineIn");
        EXPECT_FALSE(Control<QCheckBox>("microphone").isChecked());
        EXPECT_EQ(Control<QComboBox>("device").currentText(), "Line In");
        EXPECT_TRUE(Soon([&] { return std::ranges::any_of(Samples(), std::identity()); }));
        Click("start");
    });
    EXPECT_EQ(result, kMrmRecorded);
    EXPECT_EQ(SoundServer::Control("get-default-source"), "microphone\n");
}

TEST_F(VoiceOver, FadersAndTheMixerFollowEachOther) {
    Run([&] {
        auto& volume = Control<QSlider>("microphoneVolume");
        auto& balance = Control<QSlider>("microphoneBalance");
        volume.setValue(32);
        EXPECT_THAT(SoundServer::Control("get-source-volume microphone"), HasSubstr("32736"));

        SoundServer::Control("set-source-volume microphone 40000 20000");
        EXPECT_TRUE(Soon([&] { return volume.value() == 39 && balance.value() == 16; }));
        QTest::keyClick(&balance, Qt::Key_Right);
        EXPECT_EQ(balance.value(), 17);
        Click("microphoneReset");
        volume.setValue(64);
        EXPECT_THAT(SoundServer::Control("get-source-volume microphone"), HasSubstr("right: 654"));
    });
}

TEST_F(VoiceOver, EveryWayOutUnmutesTheSpeakers) {
    const std::pair<std::function<void()>, int> ways[] = {
        {[&] { Click("cancel"); }, kMrmCancelled},
        {[&] { dialog->close(); }, kMrmCancelled},
        {[&] { Click("start"); }, kMrmRecorded},
        {MrmRecEnd, kMrmRecorded},
    };
    for (const auto& way : ways) {
        const int result = Run([&] {
            Click("mute");
            EXPECT_EQ(SoundServer::Control("get-sink-mute speakers"), "Mute: yes\n");
            Click("start");
            way.first();
        });
        EXPECT_EQ(result, way.second);
        EXPECT_EQ(SoundServer::Control("get-sink-mute speakers"), "Mute: no\n");
        EXPECT_EQ(file_size(path), kHeaderBytes);
    }
}

TEST_F(VoiceOver, TrackAndOffsetStayInRange) {
    EXPECT_EQ(MrmSetMaxAudioTrack(4), 4);
    const auto user = [&] {
        EXPECT_EQ(MrmGetAudioTrack(), 4);
        Control<Stepper>("offset").selectAll();
        QTest::keyClicks(&Control<Stepper>("offset"), "-25");
        EXPECT_EQ(MrmGetInOffset(), -2);
        EXPECT_THAT(ui.Messages(), testing::ElementsAre(HasSubstr("between -20 and 20")));
    };
    Run(user, 9);
    EXPECT_EQ(MrmSetMaxAudioTrack(99), 10);
}

TEST_F(VoiceOver, OpensAsTheStoredShowCommandSaysAndRemembersAMaximisedPlace) {
    const SettingsFile profile("Murmel.ini");
    const char* const section = "Voice Over Dialog";
    // The show command stored with the place, as the byte order of the file has it.
    const struct {
        int show;
        Qt::WindowStates state;
        const char* placedAs;
    } cases[] = {
        {0, Qt::WindowNoState, "08000000"},  // hidden, but the dialog shows itself
        {1, Qt::WindowNoState, "08000000"},   {3, Qt::WindowMaximized, "03000000"},
        {2, Qt::WindowMinimized, "08000000"}, {7, Qt::WindowMinimized, "08000000"},
        {8, Qt::WindowNoState, "08000000"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.show);
        profile.SetInt(section, "WindowShow", each.show);
        Run([&] {
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->windowState(), each.state);
        });
        EXPECT_EQ(profile.GetString(section, "WindowPlacement").substr(16, 8), each.placedAs);
    }
    profile.SetInt(section, "WindowShow", 0);
}

TEST_F(VoiceOver, ADyingServerIsReportedAndTheTakeKept) {
    const auto voice = server.Feed("microphone", counter);
    const int result = Run([&] {
        StartTake();
        EXPECT_TRUE(HearsCounter());
        server.Kill();
        EXPECT_TRUE(Soon([&] { return ui.Showed("What was recorded is kept"); }));
        MrmRecEnd();
    });
    EXPECT_EQ(result, kMrmRecorded);
    EXPECT_GT(test::UnbrokenCount(Samples()), kSecond / 2);
}

TEST_F(VoiceOver, ADiskThatFillsAsTheTakeEndsIsStillReported) {
    Run([&] {
        Click("start");
        const test::FileSizeLimit fullDisk(CaptureEngine::kBlockBytes / 2);
        MrmRecStart();
        // No events are handled meanwhile, so the report is still on its way when the take ends.
        EXPECT_TRUE(test::Eventually([&] { return file_size(path) > kHeaderBytes; }));
        MrmRecEnd();
        EXPECT_TRUE(ui.Showed(path.string()));
    });
    EXPECT_EQ(file_size(path), kHeaderBytes) << "the torn block is cut off";
}

TEST_F(VoiceOver, SaysWhyItCannotBegin) {
    path = folder / "missing" / "take.wav";
    EXPECT_EQ(RunUnopened(), kMrmCaptureFailed);
    EXPECT_TRUE(ui.Showed(path.string()));

    // It can neither connect nor record without a thread, and knows so at once.
    path = folder / "take.wav";
    EXPECT_EQ(Run([&] {
                  const test::NoThreadsToBeHad noThreads;
                  Click("start");
              }),
              kMrmCaptureFailed);
    EXPECT_TRUE(ui.Showed("Error with DirectSoundCapture buffer."));

    server.Kill();
    EXPECT_EQ(RunUnopened(), kMrmCancelled);
    EXPECT_TRUE(ui.Showed("A sound device does not exist."));
}

}  // namespace
}  // namespace vindral
