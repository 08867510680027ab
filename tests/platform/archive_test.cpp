#include "platform/archive.h"

#include <gtest/gtest.h>

namespace vindral {
namespace {

Bytes StoredForm(const std::string& text) {
    Archive archive = Archive::Storing();
    archive.WriteString(text);
    return archive.TakeStored();
}

TEST(Archive, TextIsNarrowOnlyWhenItSurvivesThat) {
    EXPECT_EQ(StoredForm("表示"), (Bytes{4, 0x95, 0x5C, 0x8E, 0xA6}));
    EXPECT_EQ(StoredForm("é한"), (Bytes{0xFF, 0xFE, 0xFF, 2, 0xE9, 0x00, 0x5C, 0xD5}));
}

TEST(Archive, EveryTextComesBack) {
    const std::string texts[] = {"",
                                 "é한.avi",
                                 "表示.avi",
                                 "¥100 〜",
                                 "🎞",
                                 "not UTF-8: \xE9\xFF",
                                 std::string(300, 'x') + "表",
                                 std::string(254, 'x'),
                                 std::string(255, 'x'),
                                 std::string(0xFFFE, 'x'),
                                 std::string(0xFFFE, 'x') + "é"};
    for (const std::string& text : texts) {
        const Bytes stored = StoredForm(text);
        Archive archive = Archive::Loading(stored);
        EXPECT_EQ(archive.ReadString(), text);
        EXPECT_EQ(archive.Remaining(), 0U);
    }
}

TEST(Archive, ForgedLengthsAreErrors) {
    const Bytes forged[] = {{},
                            {5, 'a'},
                            {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                            {0xFF, 0xFE, 0xFF, 2, 'a', 0, 'b'},
                            {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0}};
    for (const Bytes& bytes : forged) EXPECT_THROW(Archive::Loading(bytes).ReadString(), ArchiveError);

    const Bytes twoRecords = {2, 0, 0, 0, 1, 2, 3, 4};
    EXPECT_EQ(Archive::Loading(twoRecords).ReadCount(2), 2U);
    EXPECT_THROW(Archive::Loading(twoRecords).ReadCount(3), ArchiveError);
}

}  // namespace
}  // namespace vindral
