#include "tests/desktop/desktop.h"

#include <map>
#include <sstream>
#include <thread>

#include "platform/text.h"
#include "tests/support/commands.h"
#include "tests/support/recorders.h"

namespace vindral::test {
namespace {

/// Each look at the desktop starts a program, which would else take the editor's processor time.
constexpr std::chrono::milliseconds kRestBetweenLooks{40};

std::string Xdotool(const std::string& arguments) {
    return RunCommand("xdotool " + arguments + " 2>/dev/null").output;
}

std::string Search(const std::string& title) { return "search --onlyvisible --name " + Quoted(title); }

/// How the editor's windows are known to the window system.
const std::string kProgramClass = "vindral";
const std::string kProgramName = "Vindral";

std::string MoveTo(Point at) { return Format("mousemove %d %d ", at.x, at.y); }

}  // namespace

Desktop::Desktop(Size screen)
    : m_server(Format("Xvfb -displayfd 1 -noreset -nolisten tcp -dpi 96 -screen 0 %dx%dx24 2>/dev/null >",
                      screen.width, screen.height) +
               Quoted(m_folder / "display")),
      m_display("DISPLAY", AwaitDisplay()),
      m_windowManager("openbox --sm-disable --startup " + Quoted("touch " + Quoted(m_folder / "managed")) +
                      " >/dev/null 2>&1") {
    WaitUntil("the window manager", [this] { return exists(m_folder / "managed"); });
}

/// The server writes the number of a free display once it takes clients.
std::string Desktop::AwaitDisplay() const {
    std::string line;
    const auto isWritten = [&] {
        if (exists(m_folder / "display")) line = AsText(ReadBytes(m_folder / "display"));
        return line.ends_with('\n');
    };
    if (!Eventually(isWritten)) throw std::runtime_error("Xvfb doesn't start.");
    return ":" + std::to_string(std::stoi(line));
}

void Desktop::WaitUntil(const std::string& what, const std::function<bool()>& done) const {
    const auto look = [&] {
        std::this_thread::sleep_for(kRestBetweenLooks);
        return done();
    };
    if (Eventually(look)) return;
    throw std::runtime_error("Waited in vain for " + what + ". The windows are:\n" +
                             Xdotool(Search(".") + " getwindowname %@"));
}

void Desktop::WaitForFocus(const std::string& title) const {
    WaitUntil("the focus in " + title, [&] {
        const std::string active = Xdotool("getactivewindow");
        return !active.empty() && ("\n" + Xdotool(Search(title))).find("\n" + active) != std::string::npos;
    });
}

void Desktop::WaitForWindow(const std::string& title) const {
    WaitUntil("the window " + title, [&] { return !Xdotool(Search(title)).empty(); });
}

void Desktop::Activate(const std::string& title) const {
    Xdotool(Search(title) + " windowactivate");
    WaitForFocus(title);
}

void Desktop::Press(const std::string& keys) const { Xdotool("key --delay 0 " + keys); }

void Desktop::Type(const std::string& text) const { Xdotool("type --delay 0 " + Quoted(text)); }

void Desktop::Click(Point at) const { Xdotool(MoveTo(at) + "click 1"); }

void Desktop::RightClick(Point at) const { Xdotool(MoveTo(at) + "click 3"); }

void Desktop::Drag(Point from, Point to) const {
    Xdotool(MoveTo(from) + "mousedown 1 " + MoveTo(to) + "mouseup 1");
}

void Desktop::Move(const std::string& title, Point to) const {
    Xdotool(Search(title) + Format(" windowmove %d %d", to.x, to.y));
}

Rect Desktop::WindowRect(const std::string& title) const {
    const std::optional<Rect> rect = GeometryOf(Search(title) + " getwindowgeometry --shell");
    if (!rect) throw std::runtime_error("No window " + title + " is up.");
    return *rect;
}

std::optional<Rect> Desktop::MenuRect() const {
    // Its class is the program's; of its names it has only the program's own.
    std::istringstream windows(Xdotool("search --onlyvisible --class " + Quoted(kProgramClass)));
    for (std::string window; std::getline(windows, window);) {
        if (Xdotool("getwindowname " + window) == kProgramName + "\n")
            return GeometryOf("getwindowgeometry --shell " + window);
    }
    return std::nullopt;
}

std::optional<Rect> Desktop::GeometryOf(const std::string& command) const {
    // One "NAME=VALUE" a line: WINDOW, X, Y, WIDTH, HEIGHT, SCREEN.
    std::istringstream lines(Xdotool(command));
    std::map<std::string, int> values;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) values[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
    }
    if (!values.contains("WIDTH")) return std::nullopt;
    return Rect::at({values["X"], values["Y"]}, {values["WIDTH"], values["HEIGHT"]});
}

Bytes Desktop::Look(Point corner, Size size) const {
    return Ffmpeg(
        Format("-f x11grab -draw_mouse 0 -video_size %dx%d -i $DISPLAY+%d,%d -frames:v 1 -pix_fmt bgr0 -f "
               "rawvideo -",
               size.width, size.height, corner.x, corner.y));
}

void EditorAtDesktop::StartEditor(const std::filesystem::path& file, const std::string& title) {
    editor.emplace(Quoted(VINDRAL_PROGRAM) + (file.empty() ? "" : " " + Quoted(file)));
    desktop.WaitForFocus(title);
}

}  // namespace vindral::test
