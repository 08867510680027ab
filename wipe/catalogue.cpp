#include "wipe/catalogue.h"

#include <algorithm>

#include "platform/file.h"
#include "platform/language.h"
#include "platform/places.h"

namespace vindral {
namespace {

constexpr std::size_t kLargestListFile = 1 << 20;

/// Wipe numbers, both ends included.
struct NumberRange {
    int first = kNoWipe;
    int last = kNoWipe;

    bool contains(int number) const { return first <= number && number <= last; }
};

struct BuiltInTab {
    std::string_view english;
    std::string_view japanese;
    NumberRange numbers;
    NumberRange moreNumbers;
};

constexpr BuiltInTab kBuiltInTabs[] = {
    {"Standard Wipe", "スタンダードワイプ", {0, 24}},
    {"Enhanst Wipe", "エンハンストワイプ", {26, 27}},
    {"Rotary Wipe", "ロータリーワイプ", {100, 162}, {516, 661}},
    {"Mosaic Wipe 1", "モザイクワイプ1", {200, 267}},
    {"Mosaic Wipe 2", "モザイクワイプ2", {268, 269}},
    {"Slide Wipe", "スライド", {1000, 1007}},
    {"Split Wipe", "スプリット", {1008, 1010}},
    {"Squeeze Wipe", "スクイズ", {1100, 1111}},
};

/// Names the tab whose entries have just been added, and fills it up with empty cells.
void CloseTab(WipeList& list, std::string name) {
    list.tabNames.push_back(std::move(name));
    list.entries.resize(list.tabNames.size() * kCellsPerTab);
}

WipeList BuiltInList() {
    WipeList list{"Default"};
    for (const BuiltInTab& tab : kBuiltInTabs) {
        for (const WipePattern& pattern : BuiltInPatterns()) {
            if (tab.numbers.contains(pattern.number) || tab.moreNumbers.contains(pattern.number)) {
                list.entries.push_back({&pattern, pattern.number, pattern.number});
            }
        }
        CloseTab(list, Localized(tab.english, tab.japanese));
    }
    return list;
}

CWipeEntry Resolve(const ListedCell& cell, const std::vector<WipeList>& earlierLists) {
    if (cell.list < 0 || cell.list >= std::ssize(earlierLists) || cell.pattern == kNoWipe) return {};
    const std::vector<CWipeEntry>& entries = earlierLists[cell.list].entries;
    const auto found = std::ranges::find(entries, cell.pattern, &CWipeEntry::patternId);
    if (found == entries.end()) return {};
    return {found->pattern, cell.pattern, cell.number};
}

WipeList ResolveList(const ListedWipes& listed, const std::vector<WipeList>& earlierLists) {
    WipeList list{listed.name};
    for (const ListedTab& tab : listed.tabs) {
        for (const ListedCell& cell : tab.cells) list.entries.push_back(Resolve(cell, earlierLists));
        CloseTab(list, tab.name);
    }
    return list;
}

}  // namespace

std::optional<int> WipeList::FindNumber(int wipeNumber) const {
    const auto found = std::ranges::find(entries, wipeNumber, &CWipeEntry::wipeNumber);
    if (wipeNumber == kNoWipe || found == entries.end()) return std::nullopt;
    return static_cast<int>(found - entries.begin());
}

std::optional<int> WipeList::NextVisible(int entry, int direction) const {
    for (entry += direction; entry >= 0 && entry < std::ssize(entries); entry += direction) {
        if (entries[entry].visible()) return entry;
    }
    return std::nullopt;
}

std::vector<WipeList> BuildCatalogue(std::span<const ListedWipes> fileLists) {
    std::vector<WipeList> lists{BuiltInList()};
    for (const ListedWipes& listed : fileLists) lists.push_back(ResolveList(listed, lists));
    return lists;
}

std::vector<ListedWipes> ReadListFile() {
    Bytes contents;
    if (ReadWholeFile(ProgramFolder() / "traq.tnw", contents, kLargestListFile)) return {};
    return ParseListFile(AsText(contents));
}

}  // namespace vindral
