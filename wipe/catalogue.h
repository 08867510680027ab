// What the "Standard Wipe" dialog shows: lists, each of tabs of 28 cells.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "wipe/built_in_patterns.h"
#include "wipe/list_file.h"

namespace vindral {

/// One cell of a list.
struct CWipeEntry {
    const WipePattern* pattern = nullptr;  ///< Null for an empty cell.
    int patternId = kNoWipe;               ///< By which later lists refer to it.
    int wipeNumber = kNoWipe;              ///< Shown beside it, typed and stored.

    bool visible() const { return pattern != nullptr; }
};

/// Cell c of tab t is entry t * `kCellsPerTab` + c.
struct WipeList {
    std::string name;
    std::vector<std::string> tabNames;
    std::vector<CWipeEntry> entries;

    /// The first visible entry with that wipe number.
    std::optional<int> FindNumber(int wipeNumber) const;

    /// The nearest visible entry after `entry` (`direction` 1) or before it (-1).
    std::optional<int> NextVisible(int entry, int direction) const;
};

/// The built-in list, then the lists of the file.
std::vector<WipeList> BuildCatalogue(std::span<const ListedWipes> fileLists);

/// The lists of "traq.tnw" in the program's folder; none without the file.
std::vector<ListedWipes> ReadListFile();

}  // namespace vindral
