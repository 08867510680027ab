#include "editor/engine/media/temp_files.h"

#include "platform/settings.h"
#include "tests/editor/engine/media/media_fixture.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

class TempFiles : public MediaTest {
protected:
    ~TempFiles() override { SetTempFolders({}); }
};

TEST_F(TempFiles, NamesCountOnPastTheLowWordAndPastKeptRenders) {
    const fs::path folder = m_folder / kTempFolderName;
    SetTempFolders({m_folder / "missing/too/deep", folder});
    SharedSettings().SetInt("Vindral", "TmpFileNumber1", -1);
    EXPECT_EQ(AllocTempFile(Standard::Ntsc, 30), folder / "Vindral10.tmp");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(folder));

    WriteBytes(folder / "Vindral11.dvf", {});
    EXPECT_EQ(AllocTempFile(Standard::Ntsc, 30), folder / "Vindral12.tmp");
    EXPECT_EQ(SharedSettings().GetInt("Vindral", "TmpFileNumber2", 0), 1);
}

TEST_F(TempFiles, LackOfRoomClearsOutOldFilesButNoneInUse) {
    SetTempFolders({m_folder.Path()});
    for (const char* name : {"Vindral01.tmp", "Vindral02.tmp", "Vindral03.dvf", "other.tmp"})
        WriteBytes(m_folder / name, {});
    File inUse;
    ASSERT_FALSE(inUse.Open(m_folder / "Vindral02.tmp", File::Mode::Read));

    EXPECT_EQ(AllocTempFile(Standard::Pal, std::int64_t{1} << 40), std::nullopt);
    EXPECT_TRUE(m_ui.Showed("ディスクの空き容量が足りません。"));
    EXPECT_FALSE(fs::exists(m_folder / "Vindral01.tmp"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path()), {}), 3);

    SetTempFolders({m_folder / "missing/too/deep"});
    EXPECT_EQ(AllocTempFile(Standard::Pal, 1)->parent_path(), DefaultTempFolder());
}

}  // namespace
}  // namespace vindral::test
