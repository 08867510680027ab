// The title sheet opened in a 16:9 project, on the smallest screen the editor is made for.

#include <gmock/gmock.h>

#include "platform/settings.h"
#include "platform/text.h"
#include "tests/desktop/desktop.h"
#include "tests/support/commands.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr Size kScreen{1280, 800};
/// Below it lies the timeline, which the picture never reaches.
constexpr int kPictureAreaBottom = 560;

/// Blue, green, red and one unused byte a pixel, as the desktop is looked at.
constexpr int kPixelBytes = 4;

/// Of the picture, not of the window's frame or controls.
bool IsWhite(const Bytes& pixels, int index) {
    constexpr int kLeast = 220;
    const auto* pixel = pixels.data() + index * kPixelBytes;
    return pixel[0] > kLeast && pixel[1] > kLeast && pixel[2] > kLeast;
}

/// The first and the last white pixel of a line of pixels; nothing when none is.
std::optional<std::pair<int, int>> WhiteSpan(const Bytes& pixels) {
    const int count = static_cast<int>(pixels.size()) / kPixelBytes;
    std::optional<std::pair<int, int>> span;
    for (int index = 0; index < count; ++index) {
        if (!IsWhite(pixels, index)) continue;
        if (!span) span.emplace(index, index);
        span->second = index;
    }
    return span;
}

bool IsUp(const test::Desktop& desktop, const std::string& title) {
    try {
        desktop.WindowRect(title);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// Where the sheet was left before, if anywhere.
class TitleSheet : public testing::TestWithParam<std::optional<Point>>, protected test::EditorAtDesktop {
protected:
    TitleSheet() : EditorAtDesktop(kScreen) {
        ApplicationProfile().SetString(kConfigSection, "ProjectFolder", folder.Path());
        SharedSettings().SetString("Prelvox", "16x9", "0x0001");
        if (const std::optional<Point> corner = GetParam()) {
            ApplicationProfile().SetInt(kConfigSection, "TtlWindowLeft", corner->x);
            ApplicationProfile().SetInt(kConfigSection, "TtlWindowTop", corner->y);
        }
    }

    /// White, so that the picture stands out from the black around it.
    const fs::path clip = test::MakeClip(folder / "white.avi", {.picture = "color=white", .wide = true});
};

// Beside a 4:3 picture, and over the right quarter of a 16:9 one.
INSTANTIATE_TEST_SUITE_P(Remembered, TitleSheet, testing::Values(std::nullopt, Point{650, 120}));

TEST_P(TitleSheet, LeavesAWidePictureWholeBesideIt) {
    StartEditor();
    desktop.Press("ctrl+i");
    desktop.WaitForFocus("^Add Files$");
    // In double quotes, as a list of files is typed, so that no completion takes the Return.
    desktop.Type("\"" + clip.string() + "\"");
    desktop.Press("Return");
    desktop.WaitForFocus("^Untitled\\* - ");
    desktop.Press("t");
    desktop.WaitForWindow("^Title ");

    // The picture is all white: its width beside the sheet and its height say whether it is whole.
    std::string seen;
    const auto isWholeBesideTheSheet = [&] {
        const Rect sheet = desktop.WindowRect("^Title ");
        const int middle = kPictureAreaBottom / 2;
        const auto across = WhiteSpan(desktop.Look({0, middle}, {sheet.left, 1}));
        if (!across) return false;
        const int column = (across->first + across->second) / 2;
        const auto down = WhiteSpan(desktop.Look({column, 0}, {1, kPictureAreaBottom}));
        if (!down) return false;
        const int width = across->second - across->first + 1;
        const int height = down->second - down->first + 1;
        seen = Format("%d x %d, its right edge at %d, the sheet at %d", width, height, across->second,
                      sheet.left);
        const bool endsBeforeTheSheet = across->second < sheet.left - 1;
        return endsBeforeTheSheet && std::abs(width * 9 - height * 16) <= height * 16 / 50;
    };
    try {
        desktop.WaitUntil("a whole 16:9 picture left of the title sheet", isWholeBesideTheSheet);
    } catch (const std::runtime_error& error) {
        FAIL() << error.what() << "Last seen: " << seen;
    }

    // Only the first placement moves the sheet: a place that the user chose in this project stays.
    constexpr Point kOverThePicture{500, 150};
    desktop.Move("^Title ", kOverThePicture);
    desktop.WaitUntil("the sheet over the picture", [&] { return desktop.WindowRect("^Title ").left < 600; });
    desktop.Activate("^Title ");
    desktop.Press("Escape");
    desktop.WaitUntil("the sheet's end", [&] { return !IsUp(desktop, "^Title "); });
    desktop.Activate(" - Vindral$");
    desktop.Press("t");
    desktop.WaitUntil("the sheet where it was left",
                      [&] { return IsUp(desktop, "^Title ") && desktop.WindowRect("^Title ").left < 600; });
    desktop.Press("Escape");
    desktop.WaitForFocus(" - Vindral$");
    editor->Terminate();
    desktop.WaitUntil("the editor's end", [this] { return editor->ExitStatus().has_value(); });
    EXPECT_EQ(editor->ExitStatus(), 0);
}

}  // namespace
}  // namespace vindral
