#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "tests/support/sandbox.h"
#include "tests/support/sound_server.h"

namespace vindral::test {

/// An X display of the test's own with a window manager, and the hands and eyes of a user at it.
/// The programs that the test starts while it lives open their windows there.
///
/// Every wait is for something that can be seen. One that runs out of patience throws, naming the
/// windows that are up. Titles are regular expressions.
class Desktop {
public:
    explicit Desktop(Size screen);

    void WaitUntil(const std::string& what, const std::function<bool()>& done) const;
    /// Until the window that gets the keys has this title.
    void WaitForFocus(const std::string& title) const;
    void WaitForWindow(const std::string& title) const;
    void Activate(const std::string& title) const;

    /// Keys such as "ctrl+s", with blanks between them.
    void Press(const std::string& keys) const;
    void Type(const std::string& text) const;
    void Click(Point at) const;
    void RightClick(Point at) const;
    void Drag(Point from, Point to) const;
    /// As the user moves a window by its frame: `to` is where the frame's corner goes.
    void Move(const std::string& title, Point to) const;

    /// Where the first visible window of this title lies on the screen, without its frame.
    Rect WindowRect(const std::string& title) const;
    /// Where the editor's open menu lies; nothing while none is open.
    std::optional<Rect> MenuRect() const;

    /// The pixels of a part of the screen, four bytes each: blue, green, red and one unused.
    Bytes Look(Point corner, Size size) const;

private:
    std::string AwaitDisplay() const;
    /// What an xdotool command that ends in "getwindowgeometry --shell" tells of the first window.
    std::optional<Rect> GeometryOf(const std::string& command) const;

    TempFolder m_folder;
    BackgroundProcess m_server;
    ScopedEnvironment m_display;
    ScopedEnvironment m_platform{"QT_QPA_PLATFORM", "xcb"};
    BackgroundProcess m_windowManager;
};

/// The editor at a desktop of its own, with a folder for what it writes. The font libraries keep their
/// caches until the editor ends, so a build with the sanitizer looks for no leaks in it.
class EditorAtDesktop {
protected:
    explicit EditorAtDesktop(Size screen) : desktop(screen) {}

    /// Starts the editor, opening `file` when one is given, and waits until `title` has the keys.
    void StartEditor(const std::filesystem::path& file = {}, const std::string& title = "^Untitled - ");

    const TempFolder folder;
    const Desktop desktop;
    const ScopedEnvironment leaks{"LSAN_OPTIONS", "detect_leaks=0"};
    std::optional<BackgroundProcess> editor;
};

}  // namespace vindral::test
