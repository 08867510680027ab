// The whole program as a process on a display, worked with real mouse and key events.

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <set>

#include "platform/settings.h"
#include "tests/desktop/desktop.h"
#include "tests/support/commands.h"
#include "tests/support/movie.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

// Places in the window when it fills the screen, as it does at first.
constexpr Size kScreen{1280, 800};
constexpr Point kPictureCorner{460, 100};
constexpr Size kPictureSize{360, 200};
constexpr int kRulerY = 443;
constexpr int kMainAvY = 480;
constexpr int kFirstFrameX = 140;

constexpr int kShortCapture = 30;
constexpr int kDissolveFrames = 20;
constexpr int kTitleFrames = 10;

/// Where the frames of `movie` come from in `source`; nothing for one that was made anew.
std::vector<std::optional<int>> OriginsOf(const test::Movie& movie, const test::Movie& source) {
    std::vector<std::optional<int>> origins(movie.FrameCount());
    for (int frame = 0; frame < movie.FrameCount(); ++frame) {
        for (int other = 0; other < source.FrameCount() && !origins[frame]; ++other) {
            if (test::HaveSamePicture(movie.Dv(frame), source.Dv(other))) origins[frame] = other;
        }
    }
    return origins;
}

class NewUser : public testing::Test, protected test::EditorAtDesktop {
protected:
    NewUser() : EditorAtDesktop(kScreen) {
        const SettingsFile profile = ApplicationProfile();
        profile.SetString(kConfigSection, "ProjectFolder", folder.Path());
        profile.SetInt(kConfigSection, "TransitionFrames", kDissolveFrames);
        profile.SetInt(kConfigSection, "TitleFrames", kTitleFrames);
        // A busy machine may drop frames, which would put a message up.
        profile.SetInt(kConfigSection, "StopPlayback", 0);
    }

    void ExpectCleanExit() {
        desktop.WaitUntil("the editor's end", [this] { return editor->ExitStatus().has_value(); });
        EXPECT_EQ(editor->ExitStatus(), 0);
    }

    /// Opens a file dialog with its keys, and types over the name that it suggests.
    void ChooseFile(const std::string& keys, const std::string& dialog, const std::string& name) {
        desktop.Press(keys);
        desktop.WaitForFocus(dialog);
        desktop.Type(name);
        desktop.Press("Return");
    }

    /// Leaves the capture running.
    void Capture(int frames) {
        ChooseFile("F9", "^Capture to$", tape.filename());
        desktop.WaitForFocus("^Capture$");
        const std::uintmax_t bytes = FrameBytes(Standard::Ntsc) * frames * 5 / 4;  // With sound and headers.
        desktop.WaitUntil("captured frames", [&] { return test::SizeNow(tape) > bytes; });
    }

    void AddTitle(const std::string& text) {
        desktop.Press("t");
        desktop.WaitForWindow("^Title ");
        desktop.Type(text);
        desktop.WaitForWindow("^Title .*WxH.[1-9]");  // The text has become 100 pixels wide.
        desktop.Activate("^Title ");
        desktop.Press("Return");
        desktop.WaitForFocus(" - Vindral$");
    }

    /// Until the picture has been seen to move. Playback loops, so that it can't be missed.
    void Play() {
        desktop.Press("shift+l space");
        std::set<Bytes> pictures;
        desktop.WaitUntil("a moving picture", [&] {
            pictures.insert(desktop.Look(kPictureCorner, kPictureSize));
            return pictures.size() >= 5;
        });
    }

    static int FramesOf(const fs::path& movie) {
        return std::stoi(test::Ffprobe(movie, "stream=nb_frames", "-select_streams v"));
    }

    void ExpectWholeCapture(int leastFrames) const {
        EXPECT_GE(FramesOf(tape), leastFrames);
        EXPECT_EQ(test::Movie(tape).FrameCount(), FramesOf(tape));
    }

    const fs::path tape = folder / "Tape.avi";
};

TEST_F(NewUser, GetsFromTheSampleTapeToASavedFile) {
    StartEditor();
    Capture(100);
    desktop.Press("alt+s");
    desktop.WaitForFocus("^Untitled\\* - ");

    desktop.Drag({kFirstFrameX + 2, kMainAvY}, {kFirstFrameX + 50, kMainAvY});
    desktop.Click({kFirstFrameX + 180, kRulerY});
    desktop.Press("c ctrl+t Home");
    AddTitle("Summer");
    Play();
    desktop.Press("k");
    ChooseFile("ctrl+s", "^Save project$", "Holiday");
    desktop.WaitForFocus("^Holiday - ");

    desktop.Click({kFirstFrameX + 30, kMainAvY});
    desktop.Press("Delete");
    desktop.WaitForFocus("^Holiday\\* - ");
    desktop.Press("ctrl+z");
    desktop.WaitForFocus("^Holiday - ");
    desktop.Press("ctrl+s ctrl+q");
    ExpectCleanExit();

    const fs::path film = folder / "Film.avi";
    StartEditor(folder / "Holiday.qlt", "^Holiday - ");
    ChooseFile("ctrl+m", "^Save as AVI$", film.filename());
    desktop.WaitUntil("the saved file", [&] { return exists(film); });
    desktop.WaitForFocus("^Holiday - ");
    desktop.Press("ctrl+q");
    ExpectCleanExit();

    EXPECT_EQ(test::Ffprobe(film, "stream=codec_name,width,height,sample_rate"),
              "dvvideo\n720\n480\npcm_s16le\n48000\n");
    const test::Movie captured(tape);
    const auto origins = OriginsOf(test::Movie(film), captured);
    ASSERT_TRUE(origins.at(kTitleFrames)) << "the frame after the title is untouched";
    const int trimmed = *origins[kTitleFrames] - kTitleFrames;
    EXPECT_GT(trimmed, 0);
    EXPECT_EQ(FramesOf(film), captured.FrameCount() - trimmed - kDissolveFrames);
    EXPECT_EQ(origins.back(), captured.FrameCount() - 1);
    EXPECT_FALSE(origins.front()) << "the title";
    EXPECT_EQ(std::ranges::count(origins, std::optional<int>()), kTitleFrames + kDissolveFrames);
}

TEST_F(NewUser, LosesNothingByClosingWindowsInTheMiddleOfTheirWork) {
    StartEditor();
    Capture(kShortCapture);
    desktop.Press("alt+F4");
    desktop.WaitForFocus("^Untitled\\* - ");

    Play();
    desktop.Press("alt+F4");
    desktop.WaitForFocus("^Vindral$");
    ChooseFile("Return", "^Save project$", "Rescued");
    ExpectCleanExit();

    EXPECT_TRUE(exists(folder / "Rescued.qlt"));
    ExpectWholeCapture(kShortCapture);
}

TEST_F(NewUser, KeepsTheCaptureThatLoggingOutEnds) {
    StartEditor();
    Capture(kShortCapture);
    editor->Terminate();
    ExpectCleanExit();
    ExpectWholeCapture(kShortCapture);
}

}  // namespace
}  // namespace vindral
