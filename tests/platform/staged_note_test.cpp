#include "platform/staged_note.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>

#include "platform/file.h"
#include "platform/text.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

/// Seconds from the boot, as the system counts them.
double Uptime() {
    double seconds = 0;
    std::ifstream("/proc/uptime") >> seconds;
    return seconds;
}

/// A child that waits on a pipe, and at each byte that it reads renames itself and grows. It ends
/// with the pipe.
class WaitingChild {
public:
    WaitingChild() {
        if (pipe(m_toChild) != 0 || pipe(m_fromChild) != 0) return;
        m_id = fork();
        if (m_id == 0) Serve();
        close(m_toChild[0]);
        close(m_fromChild[1]);
    }
    WaitingChild(const WaitingChild&) = delete;
    WaitingChild& operator=(const WaitingChild&) = delete;
    ~WaitingChild() {
        close(m_toChild[1]);
        close(m_fromChild[0]);
        if (m_id > 0) waitpid(m_id, nullptr, 0);
    }
    pid_t Id() const { return m_id; }
    /// Answers once the child has taken a name with brackets and blanks, as a program may have, and
    /// more memory, as a program that works does.
    bool Change() {
        char byte = 1;
        return write(m_toChild[1], &byte, 1) == 1 && read(m_fromChild[0], &byte, 1) == 1;
    }

private:
    /// Only calls that are safe after a fork.
    [[noreturn]] void Serve() {
        close(m_toChild[1]);
        close(m_fromChild[0]);
        char byte = 0;
        while (read(m_toChild[0], &byte, 1) == 1) {
            prctl(PR_SET_NAME, "a) R 1 2 3 4 5", 0, 0, 0);
            mmap(nullptr, std::size_t{64} << 20, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (write(m_fromChild[1], &byte, 1) != 1) break;
        }
        _exit(0);
    }

    int m_toChild[2] = {-1, -1};
    int m_fromChild[2] = {-1, -1};
    pid_t m_id = -1;
};

TEST(ProcessStart, TellsAProcessApartFromAnyOtherAndIsReadAsItsNameChanges) {
    const std::string& own = StartOfThisProcess();
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(StartOfProcess(getpid()), own);

    const double before = Uptime();
    std::optional<WaitingChild> child(std::in_place);
    const double after = Uptime();
    const pid_t id = child->Id();
    ASSERT_GT(id, 0);
    const std::string start = StartOfProcess(id);
    ASSERT_FALSE(start.empty());
    // The clock ticks from the boot, which no other field of the status line counts.
    const double started = std::stod(start.substr(start.rfind(' ') + 1)) / sysconf(_SC_CLK_TCK);
    EXPECT_GE(started, before - 0.05);
    EXPECT_LE(started, after + 0.05);
    ASSERT_TRUE(child->Change());
    EXPECT_EQ(StartOfProcess(id), start) << "the start comes after the last bracket, and stays";

    child.reset();
    EXPECT_EQ(StartOfProcess(id), "") << "no process has that id";
}

TEST(StagedNames, AreNeverOnesWhoseNoteAnEarlierProcessWithThisIdLeft) {
    const test::TempFolder folder;
    const fs::path target = folder / "film.qlt";
    unsigned number = 0;
    ASSERT_EQ(std::sscanf(TemporaryNameBeside(target).filename().c_str(), ".vindral-%*d-%u", &number), 1);

    const std::string next = Format(".vindral-%d-%u.qlt", getpid(), number + 1);
    fs::create_directories(StagedNotesFolder());
    test::WriteBytes(StagedNotesFolder() / next, AsBytes((fs::path("/elsewhere") / next).native()));
    EXPECT_EQ(TemporaryNameBeside(target), folder / Format(".vindral-%d-%u.qlt", getpid(), number + 2));
}

}  // namespace
}  // namespace vindral
