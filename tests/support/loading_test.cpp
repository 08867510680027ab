// Every test program has this test: what runs as the program loads, before its sandbox stands, such as a
// library that reads a setting in a static initialiser, would touch the user's own folders.

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

TEST(Sandbox, LoadingTheProgramLeavesTheUsersFoldersAlone) {
    const TempFolder user;
    std::string environment;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
        fs::create_directory(user / variable);
        environment += std::string(variable) + "=" + Quoted(user / variable) + " ";
    }
    // Listing its tests loads the program, sets up its sandbox and runs none of them.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const CommandResult listed =
        RunCommand("env " + environment + Quoted(program) + " --gtest_list_tests 2>&1");
    ASSERT_EQ(listed.status, 0) << listed.output;

    std::vector<std::string> touched;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(user.Path())) {
        if (entry.path().parent_path() != user.Path()) touched.push_back(fs::relative(entry, user.Path()));
    }
    EXPECT_THAT(touched, testing::IsEmpty());
}

}  // namespace
}  // namespace vindral::test
