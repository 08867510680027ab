// The file "traq.tnw", in which users arrange the patterns into lists of their own.
//
//   [ListNum]          one list name a line
//   Mine
//   [TabNum]           each list's tab names; "@" parts one list from the next
//   Favourites
//   [Data]             one row of cells a tab, list after list
//   0:5=7,,0:24=8      list:pattern=number
//   [End]
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wipe/wipe_record.h"

namespace vindral {

constexpr int kCellsPerTab = 28;

/// Shows the pattern with the id `pattern` in the earlier list `list` under the number `number`.
struct ListedCell {
    int list = 0;
    int pattern = kNoWipe;
    int number = kNoWipe;

    bool operator==(const ListedCell&) const = default;
};

struct ListedTab {
    std::string name;
    std::vector<ListedCell> cells;  ///< At most `kCellsPerTab`; the cells after them are empty.
};

struct ListedWipes {
    std::string name;
    std::vector<ListedTab> tabs;
};

/// Reads the file's bytes, which are in code page 932. Whatever makes no sense is left empty.
std::vector<ListedWipes> ParseListFile(std::string_view contents);

}  // namespace vindral
