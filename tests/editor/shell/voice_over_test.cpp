#include <QAbstractButton>
#include <QComboBox>
#include <QSlider>

#include "editor/engine/edit/clip.h"
#include "tests/editor/shell/editor_fixture.h"
#include "tests/support/sound_server.h"

namespace vindral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSecond = 44100;
constexpr int kHeaderBytes = 56;

struct WithSoundServer {
    test::SoundServer server;
};

class VoiceOver : public WithSoundServer, public test::EditorTest {
protected:
    static void Click(QDialog& dialog, const char* name) {
        dialog.findChild<QAbstractButton*>(name)->click();
    }
};

TEST_F(VoiceOver, ATakeLandsOnItsTrackWithItsOffsetAsOneUndoStep) {
    const auto voice = server.Feed("microphone", test::CounterSignal(120 * kSecond));
    AddClip({.frames = 80});
    Timeline().JumpToFrame(20);
    const Bytes earlierTake{1, 2, 3};
    test::WriteBytes(folder / "Voice001.wav", earlierTake);

    Expect([](QDialog& dialog) {
        dialog.findChild<QComboBox*>("track")->setCurrentIndex(2);
        dialog.findChild<QSlider*>("offsetSlider")->setValue(-7);
        Click(dialog, "start");
    });
    Run("voiceOver");

    const Clip* clip = Engine().GetClip(ExAudioClip(2, 0));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->start, 13);
    EXPECT_GT(clip->length, 30);
    EXPECT_EQ(clip->source->id.name, folder / "Voice002.wav");
    EXPECT_EQ(test::ReadBytes(folder / "Voice001.wav"), earlierTake);

    const Bytes stored = test::ReadBytes(folder / "Voice002.wav");
    const ConstByteSpan samples = ConstByteSpan(stored).subspan(kHeaderBytes);
    const auto leadingSilence = std::ranges::find_if(samples, std::identity()) - samples.begin();
    EXPECT_EQ(test::UnbrokenCount(samples), std::ssize(samples) / 4 - leadingSilence / 4);

    Timeline().Action(TimelineCommand::Undo)->trigger();
    EXPECT_FALSE(Engine().GetClip(ExAudioClip(2, 0)));
    EXPECT_EQ(Engine().GetTimelineLength(), 80);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(VoiceOver, CancelStopsPlaybackAndLeavesNoFile) {
    const std::vector files(100, AddClip());
    Timeline().AddFiles(files);
    Expect([&](QDialog& dialog) {
        Click(dialog, "start");
        EXPECT_TRUE(test::Soon([&] { return Engine().IsBusy(); }));
        Click(dialog, "cancel");
    });
    Run("voiceOver");
    EXPECT_FALSE(Engine().IsBusy());
    EXPECT_FALSE(exists(folder / "Voice001.wav"));
}

TEST_F(VoiceOver, WithoutSoundItSaysSoAndLeavesNoFile) {
    server.Kill();
    AddClip();
    Run("voiceOver");
    EXPECT_THAT(messages, ElementsAre("A sound device does not exist."));
    EXPECT_FALSE(exists(folder / "Voice001.wav"));
}

}  // namespace
}  // namespace vindral
