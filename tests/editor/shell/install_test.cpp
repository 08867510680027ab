#include <gmock/gmock.h>

#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

using test::Quoted;
using test::RunCommand;

TEST(Install, GivesAProgramThatNeedsNothingOfTheBuildFolder) {
    const test::TempFolder prefix;
    const auto installed = RunCommand("cmake --install " + Quoted(VINDRAL_BUILD_FOLDER) + " --prefix " +
                                      Quoted(prefix.Path()) + " 2>&1");
    ASSERT_EQ(installed.status, 0) << installed.output;

    EXPECT_THAT(RunCommand(Quoted(prefix / "bin/vindral") + " --version").output,
                testing::StartsWith("Vindral "));
    const auto libraries = RunCommand("cd " + Quoted(prefix / "lib/vindral/bin") + " && ldd vindral */*.so");
    EXPECT_THAT(libraries.output, testing::HasSubstr("Effect/"));
    EXPECT_THAT(libraries.output, testing::Not(testing::HasSubstr("not found")));
    EXPECT_THAT(libraries.output, testing::Not(testing::HasSubstr(VINDRAL_BUILD_FOLDER)));
    EXPECT_TRUE(exists(prefix / "share/applications/vindral.desktop"));
    EXPECT_TRUE(exists(prefix / "share/icons/hicolor/scalable/apps/vindral.svg"));
}

}  // namespace
}  // namespace vindral
