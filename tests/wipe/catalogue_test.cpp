#include "wipe/catalogue.h"

#include <gmock/gmock.h>

#include <climits>

#include "wipe/duration_text.h"

namespace vindral {
namespace {

using testing::ElementsAre;

std::vector<int> PatternsOnEachTab(const WipeList& list) {
    std::vector<int> counts(list.tabNames.size());
    for (std::size_t i = 0; i < list.entries.size(); ++i)
        counts.at(i / kCellsPerTab) += list.entries[i].visible();
    return counts;
}

std::vector<ListedCell> CellsOf(const std::string& row) {
    return ParseListFile("[ListNum]\nL\n[TabNum]\nT\n[Data]\n" + row).at(0).tabs.at(0).cells;
}

TEST(Catalogue, TheBuiltInListFillsItsEightTabs) {
    const WipeList list = BuildCatalogue({}).at(0);
    EXPECT_THAT(PatternsOnEachTab(list), ElementsAre(25, 2, 20, 28, 2, 8, 3, 9));
    EXPECT_EQ(list.FindNumber(24), 24);
    EXPECT_EQ(list.FindNumber(516), 2 * 28 + 14);
    EXPECT_EQ(list.FindNumber(kNoWipe), std::nullopt);
}

TEST(Catalogue, CellsReferToThePatternIdsOfEarlierLists) {
    const std::vector<WipeList> lists = BuildCatalogue(ParseListFile(
        "; [ListNum] \r\nFirst\r\n\r\n\x83\x40\x83\x5C\r\nBare\r\n"
        "[TabNum]\r\nOne\r\n\r\n\x83\x40\r\nThree\r\n@\r\nOnly\r\n"
        "[Data]\r\n0:5=7,0:25=8,9,1:5=1\r\n\r\n24=2\r\n@\r\n1:7=3,1:5=4,2:5=5,-1:5=6\r\n[End]\r\n0:1=1\r\n"));
    ASSERT_EQ(lists.size(), 4U);
    // The second bytes of these characters are "@" and a backslash.
    EXPECT_EQ(lists[2].name, "ァソ");
    EXPECT_THAT(lists[1].tabNames, ElementsAre("One", "ァ", "Three"));
    EXPECT_THAT(PatternsOnEachTab(lists[1]), ElementsAre(1, 0, 1));
    EXPECT_EQ(lists[1].entries[0].pattern->name(), "Basic - Box");
    EXPECT_EQ(lists[1].entries[0].wipeNumber, 7);
    EXPECT_EQ(lists[1].FindNumber(9), std::nullopt);

    EXPECT_THAT(PatternsOnEachTab(lists[2]), ElementsAre(1));
    EXPECT_EQ(lists[2].entries[1].pattern, FindBuiltInPattern(5));
    EXPECT_TRUE(lists[3].entries.empty());
}

TEST(ListFile, ReadsCellsWithBlanksAndMissingParts) {
    using Cell = ListedCell;
    EXPECT_THAT(
        CellsOf(" 1: 5 = 7 ,5=7,7,1:5= ,,99999999999:1=1\n"),
        ElementsAre(Cell{1, 5, 7}, Cell{0, 5, 7}, Cell{0, -1, 7}, Cell{1, -1, -1}, Cell{}, Cell{-1, 1, 1}));
    EXPECT_THAT(CellsOf("1=1,2=2"), ElementsAre(Cell{0, 1, 1}));
    EXPECT_EQ(CellsOf(std::string(30, ',') + "\n").size(), 28U);
}

TEST(ListFile, AnOverlongLineCountsAsSeveral) {
    EXPECT_EQ(ParseListFile("[ListNum]\n" + std::string(512, 'x') + "\n").size(), 2U);
}

TEST(WipeDuration, ReadsDigitsFromTheRight) {
    constexpr TimecodeFormat kDrop{Standard::Ntsc, true};
    constexpr TimecodeFormat kNonDrop{Standard::Ntsc, false};
    constexpr TimecodeFormat kPal{Standard::Pal, false};
    const std::tuple<const char*, TimecodeFormat, int> cases[] = {
        {"1:00:00:00", kNonDrop, 108000},
        {"1:00:00:00", kDrop, 107892},
        {"1:00:00:00", kPal, 90000},
        {"00:01:00;01", kDrop, 1800},
        {"1:5", kPal, 15},
        {"none", kPal, 1},
        {"123456789", kPal, (12 * 3600 + 34 * 60 + 56) * 25 + 78},
    };
    for (const auto& [text, format, frames] : cases)
        EXPECT_EQ(ParseWipeDuration(text, format), frames) << text;
    EXPECT_EQ(WipeDurationText(1800, kDrop), "00:01:00;02");
    EXPECT_EQ(WipeDurationText(61 * 90000, kPal), "01:00:00:00");
}

TEST(WipeDuration, StepsNeverWrap) {
    EXPECT_EQ(StepWipeDuration(30, 30 * 1800), 54030);
    EXPECT_EQ(StepWipeDuration(INT_MAX - 1, 1800), INT_MAX);
    EXPECT_EQ(StepWipeDuration(1, -1), 1);
}

}  // namespace
}  // namespace vindral
