// The clip property sheet, opened with the mouse on what the editor has just captured.

#include <gmock/gmock.h>

#include "platform/settings.h"
#include "tests/desktop/desktop.h"
#include "tests/support/commands.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr Size kScreen{1280, 800};
constexpr int kMainAvY = 480;
constexpr int kFirstFrameX = 140;
constexpr int kFrames = 30;
/// Within a context menu: its texts, and the middle of its last entry.
constexpr int kMenuTextX = 40;
constexpr int kLastEntryFromBottom = 14;

class ClipProperties : public testing::TestWithParam<bool>, protected test::EditorAtDesktop {
protected:
    ClipProperties() : EditorAtDesktop(kScreen) {
        const SettingsFile profile = ApplicationProfile();
        profile.SetString(kConfigSection, "ProjectFolder", folder.Path());
        profile.SetInt(kConfigSection, "StopPlayback", 0);
        profile.SetInt(kConfigSection, "CaptureReference", GetParam());
    }

    const fs::path tape = folder / "Tape.avi";
};

TEST_P(ClipProperties, OpenWithTheMouseOnACapturedClip) {
    StartEditor();
    desktop.Press("F9");
    desktop.WaitForFocus("^Capture to$");
    desktop.Type(tape.filename());
    desktop.Press("Return");
    desktop.WaitForFocus("^Capture$");
    desktop.WaitUntil("captured frames", [&] {
        return test::SizeNow(tape) > (GetParam() ? 4096 : FrameBytes(Standard::Ntsc) * kFrames);
    });
    desktop.Press("alt+s");
    desktop.WaitForFocus("^Untitled\\* - ");

    // Its context menu ends with the sheet.
    desktop.RightClick({kFirstFrameX + 20, kMainAvY});
    std::optional<Rect> menu;
    desktop.WaitUntil("the clip's menu", [&] { return (menu = desktop.MenuRect()).has_value(); });
    desktop.Click({menu->left + kMenuTextX, menu->bottom - kLastEntryFromBottom});
    desktop.WaitForFocus("^Clip Properties - Tape.avi$");
    desktop.Press("Escape");
    desktop.WaitForFocus("^Untitled\\* - ");
    editor->Terminate();
    desktop.WaitUntil("the editor's end", [this] { return editor->ExitStatus().has_value(); });
    EXPECT_EQ(editor->ExitStatus(), 0);
    EXPECT_EQ(exists(folder / "Tape.000"), GetParam()) << "a reference keeps its frames in a data file";
}

INSTANTIATE_TEST_SUITE_P(Both, ClipProperties, testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Reference" : "Frames"; });

}  // namespace
}  // namespace vindral
