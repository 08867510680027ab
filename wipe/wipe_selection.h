// What the user has chosen in the "Standard Wipe" dialog, apart from any window.
#pragma once

#include <optional>
#include <vector>

#include "wipe/catalogue.h"

namespace vindral {

/// Every list remembers its own marked entry; the current list's is the choice, unless the setting
/// is a custom one.
class WipeSelection {
public:
    /// Starts from the choice that `record` holds.
    WipeSelection(std::vector<WipeList> catalogue, const WipeSetupRecord& record);

    int listCount() const { return static_cast<int>(m_lists.size()); }
    const WipeList& list(int index) const { return m_lists[index].wipes; }
    int currentListIndex() const { return m_current; }
    const WipeList& currentList() const { return list(m_current); }
    bool isCustom() const { return m_custom; }

    /// The index of the current list's marked entry.
    std::optional<int> markedIndex() const { return m_lists[m_current].marked; }
    /// That entry, or null.
    const CWipeEntry* markedEntry() const;

    /// Makes a list current; one without a mark gets it on its first pattern.
    void SelectList(int index);
    /// Marks a visible entry of the current list, which ends a custom setting.
    void Mark(int entry);
    /// Marks the entry with that number; false when there is none.
    bool MarkNumber(int wipeNumber);
    /// Moves the mark to the next (1) or the previous (-1) pattern, when there is one.
    void StepMark(int direction);
    /// A custom setting takes the mark off the current list.
    void SetCustom(bool custom);

    /// Writes the choice and every list's mark. A custom setting's name is left to the caller.
    void WriteTo(WipeSetupRecord& record, int duration) const;

private:
    struct MarkedList {
        WipeList wipes;
        std::optional<int> marked;
    };

    std::vector<MarkedList> m_lists;
    int m_current = 0;
    bool m_custom = false;
};

}  // namespace vindral
