#include "platform/settings.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/language.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

using testing::HasSubstr;

std::string StoredText(const SettingsFile& file) { return std::string(AsText(test::ReadBytes(file.Path()))); }

TEST(Settings, NumbersWrapTo32Bits) {
    const Settings settings(
        "[S]\nhex=0xFFFFFFF9\nbig=4294967289\nminus=-7\npadded=010\nunit=12 px\nword=none\nblank=\n");
    const std::pair<const char*, int> cases[] = {{"HEX", -7},  {"big", -7}, {"minus", -7}, {"padded", 10},
                                                 {"unit", 12}, {"word", 0}, {"blank", 99}, {"missing", 99}};
    for (const auto& [key, value] : cases) EXPECT_EQ(settings.GetInt("s", key, 99), value) << key;
}

TEST(Settings, AnUpdateKeepsTheRestAndSeesOtherWriters) {
    const SettingsFile file = SharedSettings();
    EXPECT_EQ(file.GetInt("Other", "Key", 0), 0);
    test::WriteBytes(file.Path(), AsBytes("; why\n[Other]\nKey=5\n"));
    EXPECT_EQ(file.GetInt("Other", "Key", 0), 5);

    ASSERT_FALSE(file.SetInt("Mine", "Key", 6));
    EXPECT_THAT(StoredText(file), testing::AllOf(HasSubstr("; why\r\n"), HasSubstr("Key=5\r\n"),
                                                 HasSubstr("[Mine]\r\nKey=6\r\n")));
}

TEST(Settings, AnyTextComesBackAndNoneCanForgeAKey) {
    const SettingsFile file("presets.ini", Settings::Names::Exact);
    ASSERT_FALSE(file.SetString("a", "Name", "表示"));
    EXPECT_THAT(StoredText(file), HasSubstr("\x95\x5C\x8E\xA6"));
    ASSERT_FALSE(file.SetString("A", "Name", "é한"));
    EXPECT_EQ(file.GetString("a", "Name"), "表示");
    EXPECT_EQ(file.GetString("A", "Name"), "é한");

    EXPECT_TRUE(file.SetString("a", "Name", "x\nOther=1"));
    EXPECT_TRUE(file.SetString("a]", "Name", "x"));
}

TEST(Settings, AFailedWriteLeavesTheOldFileWhole) {
    const SettingsFile file = ApplicationProfile();
    ASSERT_FALSE(file.SetInt(kConfigSection, "Kept", 1));
    const std::string before = StoredText(file);
    {
        const test::FileSizeLimit fullDisk(before.size());
        EXPECT_TRUE(file.SetInt(kConfigSection, "Lost", 2));
    }
    EXPECT_EQ(StoredText(file), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.Path().parent_path()), {}), 1);
}

TEST(Settings, WritersAtOnceLoseNoKey) {
    constexpr int kWriters = 8;
    std::vector<std::jthread> writers;
    for (int i = 0; i < kWriters; ++i)
        writers.emplace_back([i] { SharedSettings().SetInt("S", std::to_string(i), i); });
    writers.clear();
    EXPECT_THAT(SharedSettings().Read()->Keys("S"), testing::SizeIs(kWriters));
}

TEST(Language, AJapaneseMessageIsExplainedOnlyElsewhere) {
    EXPECT_EQ(JapaneseMessage("失敗", "Failed"), "失敗\nFailed");
    const test::ScopedEnvironment japanese("LC_ALL", "ja_JP.UTF-8");
    EXPECT_EQ(JapaneseMessage("失敗", "Failed"), "失敗");
}

}  // namespace
}  // namespace vindral
