#include "platform/staged_note.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>

#include "platform/file.h"
#include "platform/places.h"
#include "platform/scoped_value.h"
#include "platform/text.h"

namespace vindral {

namespace fs = std::filesystem;

namespace {

// A note holds the staged file's path and its writer's start, each ending in a zero byte. A note of
// an earlier version holds the path alone.
constexpr char kFieldEnd = '\0';
/// Far beyond any path; a larger file is no note of ours.
constexpr std::size_t kLargestNote = 8192;

/// Held while a note is written and while one is read, so that a note of this process is never read
/// half written.
std::mutex g_notesMutex;

std::string NoteText(const fs::path& staged) {
    std::string text = staged.native();
    text.push_back(kFieldEnd);
    text.append(StartOfThisProcess()).push_back(kFieldEnd);
    return text;
}

/// The text of a small file of the system's, whose size it doesn't tell; empty when it can't be read.
std::string ReadSystemFile(const char* path) {
    std::array<char, 4096> buffer{};
    const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    const ScopeExit closer([descriptor] { close(descriptor); });
    std::size_t size = 0;
    while (size < buffer.size()) {
        const ssize_t count = read(descriptor, &buffer[size], buffer.size() - size);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        size += count;
    }
    return size == buffer.size() ? std::string() : std::string(buffer.data(), size);
}

/// The boot that the clock ticks of a start count from, so that a reboot tells its processes apart
/// from the earlier ones.
const std::string& BootId() {
    static const std::string id = [] {
        std::string text = ReadSystemFile("/proc/sys/kernel/random/boot_id");
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }();
    return id;
}

/// The clock ticks from the boot to the start of the process whose status line this is: its 22nd
/// field. The second, the program's name in brackets, may hold blanks and brackets of its own.
std::string StartTicksOf(std::string_view status) {
    constexpr int kStartField = 22;
    constexpr int kFirstFieldAfterName = 3;
    const std::size_t nameEnd = status.rfind(')');
    if (nameEnd == std::string_view::npos) return {};
    status.remove_prefix(nameEnd + 1);
    for (int field = kFirstFieldAfterName - 1; !status.empty();) {
        const std::size_t begin = status.find_first_not_of(' ');
        if (begin == std::string_view::npos) break;
        status.remove_prefix(begin);
        const std::string_view value = status.substr(0, status.find_first_of(" \n"));
        if (++field == kStartField)
            return value.find_first_not_of("0123456789") == std::string_view::npos ? std::string(value)
                                                                                   : std::string();
        status.remove_prefix(value.size());
    }
    return {};
}

}  // namespace

fs::path StagedNotesFolder() { return CacheFolder() / "staged"; }

fs::path StagedNoteOf(const fs::path& staged) { return StagedNotesFolder() / staged.filename(); }

void NoteStagedFile(const fs::path& staged) {
    const std::scoped_lock lock(g_notesMutex);
    std::error_code ignored;
    fs::create_directories(StagedNotesFolder(), ignored);
    const fs::path path = StagedNoteOf(staged);
    File note;
    if (note.Open(path, File::Mode::Create)) return;
    // A part of a note tells no writer, and only a later start would remove it.
    if (note.WriteAt(0, AsBytes(NoteText(staged)))) {
        note.Close();
        RemoveFile(path);
    }
}

std::error_code RemoveStagedFile(const fs::path& staged) {
    std::error_code error = RemoveFile(staged);
    if (!error) error = RemoveFile(StagedNoteOf(staged));
    return error;
}

std::string StartOfProcess(pid_t process) {
    if (BootId().empty()) return {};
    const std::string ticks = StartTicksOf(ReadSystemFile(Format("/proc/%d/stat", process).c_str()));
    return ticks.empty() ? std::string() : BootId() + " " + ticks;
}

const std::string& StartOfThisProcess() {
    static const std::string start = StartOfProcess(getpid());
    return start;
}

std::optional<StagedNote> ReadStagedNote(const fs::path& note) {
    Bytes bytes;
    {
        const std::scoped_lock lock(g_notesMutex);
        if (ReadWholeFile(note, bytes, kLargestNote)) return std::nullopt;
    }
    const std::string_view text = AsText(bytes);
    StagedNote read;
    const std::size_t pathEnd = text.find(kFieldEnd);
    if (pathEnd == std::string_view::npos) {
        read.staged = std::string(text);
    } else {
        const std::size_t startEnd = text.find(kFieldEnd, pathEnd + 1);
        if (startEnd != text.size() - 1) return std::nullopt;
        read.staged = std::string(text.substr(0, pathEnd));
        read.writerStart = text.substr(pathEnd + 1, startEnd - pathEnd - 1);
    }
    if (read.staged.filename() != note.filename()) return std::nullopt;
    return read;
}

bool MayStillRun(pid_t writer, std::string_view start) {
    if (writer == getpid()) return start == StartOfThisProcess();
    if (kill(writer, 0) != 0 && errno != EPERM) return false;
    if (start.empty()) return true;
    const std::string now = StartOfProcess(writer);
    return now.empty() || now == start;
}

}  // namespace vindral
