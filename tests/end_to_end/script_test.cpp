#include <gmock/gmock.h>

#include "platform/places.h"
#include "tests/end_to_end/run_host.h"

namespace vindral::test {
namespace {

TEST(Script, ChoosesTheStandardWithoutChangingTheUsersSettings) {
    const TempFolder folder;
    MakeClip(folder / "my tape.dv", {.standard = Standard::Pal, .frames = 3});

    const CommandResult result = RunHost(folder, "standard pal\r\n\n# a remark\ntape \"my tape.dv\"\n");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(std::filesystem::is_empty(ConfigFolder()));
    EXPECT_EQ(RunHost(folder, "tape \"my tape.dv\"\n").status, 1) << "NTSC is the default";
}

TEST(Script, RunByHandKeepsItsFilesOutOfTheUsersCache) {
    const TempFolder folder;
    MakeClip(folder / "clip.avi", {.frames = 3});
    WriteBytes(folder / "script.txt", AsBytes("main clip.avi\nsave film.qlt\nrender film.avi\n"));
    const CommandResult result =
        RunCommand("cd " + Quoted(folder.Path()) + " && env -u " + Sandbox::kHomeVariable + " " +
                   Quoted(VINDRAL_TESTHOST) + " script.txt 2>&1");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(std::filesystem::is_empty(CacheFolder()));
}

TEST(Script, EndsAtTheFirstBadLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"rewind\nnonsense", "line 1: unknown command \"rewind\""},
        {"\ntape", "line 2: usage: tape FILE"},
        {"tape \"open", "line 1: a quote is left open"},
        {"standard secam", "line 1: the standard is ntsc or pal"},
        {"tape blank.dv\nstandard pal", "line 2: \"standard\" must be the first command"},
    };
    const TempFolder folder;
    for (const auto& [script, complaint] : cases) {
        const CommandResult result = RunHost(folder, script);
        EXPECT_EQ(result.status, 1) << script;
        EXPECT_THAT(result.output, testing::EndsWith(std::string(complaint) + "\n"));
    }
}

}  // namespace
}  // namespace vindral::test
