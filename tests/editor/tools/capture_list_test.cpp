#include "editor/tools/capture_list.h"

#include <gmock/gmock.h>

#include "editor/tools/capture_files.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

const CaptureListForm kBatch{.folder = "/clips", .format = {Standard::Ntsc, true}};

TEST(CaptureList, LinesBecomeEntriesAsTheTapeCounts) {
    const TypedCaptureLine lines[] = {{" one ", "00:01:00;02", "1:00:11", "2:00"},
                                      {"two.AVI", "7", "7", "45"}};
    EXPECT_THAT(std::get<CaptureList>(ReadCaptureList(lines, kBatch)),
                ElementsAre(FieldsAre("/clips/one.avi", 1800, 10), FieldsAre("/clips/two.AVI", 7, 1)));

    CaptureListForm seamless = kBatch;
    seamless.seamless = true;
    EXPECT_THAT(std::get<CaptureList>(ReadCaptureList(lines, seamless)),
                ElementsAre(FieldsAre("/clips/one.avi", CaptureEntry::kSeamless, 60),
                            FieldsAre("/clips/two.AVI", CaptureEntry::kSeamless, 45)));
}

TEST(CaptureList, TheCellAtFaultIsNamed) {
    const struct {
        TypedCaptureLine line;
        CaptureColumn column;
    } cases[] = {
        {{"", "0", "9"}, CaptureColumn::File},           {{"../b", "0", "9"}, CaptureColumn::File},
        {{"A.avi", "0", "9"}, CaptureColumn::File},      {{"b", "", "9"}, CaptureColumn::In},
        {{"b", "1o:00", "9"}, CaptureColumn::In},        {{"b", "10", "9"}, CaptureColumn::Out},
        {{"b", "0", "24:00:00:00"}, CaptureColumn::Out}, {{"b", "0", "99999999999"}, CaptureColumn::Out},
        {{"b", "0", "9", "0"}, CaptureColumn::Length},
    };
    for (const auto& [line, column] : cases) {
        CaptureListForm form = kBatch;
        form.seamless = column == CaptureColumn::Length;
        const TypedCaptureLine lines[] = {{"a", "0", "9", "10"}, line};
        const auto read = ReadCaptureList(lines, form);
        EXPECT_THAT(read, testing::VariantWith<CaptureListFault>(FieldsAre(1, column, testing::_)))
            << (line.file + " " + line.in + " " + line.out).toStdString();
    }
}

TEST(CaptureFiles, JustTheFilesThatACaptureReplacesCount) {
    const test::TempFolder folder;
    for (const char* name : {"a+b.000", "a+b.avi", "a+b.txt", "a+b.wav", "a+b_12.avi", "a+b_2.wav",
                             "a+b_x.avi", "aab.avi", "Capture001_3.avi", "Capture002.wav"}) {
        test::WriteBytes(folder / name, Bytes{1});
    }
    // A further scene passes over the names that are taken, so their files are in nobody's way.
    const auto avi = folder / "a+b.avi";
    EXPECT_THAT(FilesInTheWay(avi, {}), ElementsAre(avi, folder / "a+b.wav", folder / "a+b.000"));
    EXPECT_THAT(FilesInTheWay(avi, {.companionWav = false}), ElementsAre(avi, folder / "a+b.000"));

    const std::filesystem::path taken[] = {folder / "Capture001.avi"};
    EXPECT_EQ(FreeCaptureName(folder.Path()), folder / "Capture001.avi");
    EXPECT_EQ(FreeCaptureName(folder.Path(), taken), folder / "Capture003.avi");
}

}  // namespace
}  // namespace vindral
