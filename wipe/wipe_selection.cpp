#include "wipe/wipe_selection.h"

#include <algorithm>
#include <utility>

namespace vindral {

WipeSelection::WipeSelection(std::vector<WipeList> catalogue, const WipeSetupRecord& record)
    : m_custom(record.custom != 0) {
    for (WipeList& wipes : catalogue) {
        const int index = listCount();
        const auto marked = index < kMaxWipeLists ? wipes.FindNumber(record.selections[index]) : std::nullopt;
        m_lists.push_back({std::move(wipes), marked});
    }
    const bool listExists = record.listIndex >= 0 && record.listIndex < listCount();
    m_current = listExists ? record.listIndex : 0;
    m_lists[m_current].marked = currentList().FindNumber(record.wipeNumber);
    SelectList(m_current);
}

const CWipeEntry* WipeSelection::markedEntry() const {
    const std::optional<int> marked = markedIndex();
    return marked ? &currentList().entries[*marked] : nullptr;
}

void WipeSelection::SelectList(int index) {
    m_current = index;
    std::optional<int>& marked = m_lists[m_current].marked;
    if (m_custom) {
        marked.reset();
    } else if (!marked) {
        marked = currentList().NextVisible(-1, 1);
    }
}

void WipeSelection::Mark(int entry) {
    if (currentList().entries.at(entry).visible()) {
        m_lists[m_current].marked = entry;
        m_custom = false;
    }
}

bool WipeSelection::MarkNumber(int wipeNumber) {
    const std::optional<int> entry = currentList().FindNumber(wipeNumber);
    if (entry) Mark(*entry);
    return entry.has_value();
}

void WipeSelection::StepMark(int direction) {
    const std::optional<int> marked = markedIndex();
    if (const auto next = marked ? currentList().NextVisible(*marked, direction) : std::nullopt) {
        Mark(*next);
    }
}

void WipeSelection::SetCustom(bool custom) {
    m_custom = custom;
    if (custom) {
        m_lists[m_current].marked.reset();
    }
}

void WipeSelection::WriteTo(WipeSetupRecord& record, int duration) const {
    const CWipeEntry* entry = markedEntry();
    if (m_custom || entry) {
        record.listIndex = m_current;
        record.duration = duration;
        record.custom = m_custom;
        record.wipeNumber = record.kind = kNoWipe;
        delete std::exchange(record.patternBlock, nullptr);
    }
    if (entry) {
        record.wipeNumber = entry->wipeNumber;
        record.kind = entry->pattern->kind();
        record.SetName(entry->pattern->name());
        record.patternBlock = new Bytes(entry->pattern->block());
    }
    record.listCount = std::min(listCount(), kMaxWipeLists);
    for (int index = 0; index < record.listCount; ++index) {
        if (const auto& [wipes, marked] = m_lists[index]; marked) {
            record.selections[index] = wipes.entries[*marked].wipeNumber;
        }
    }
}

}  // namespace vindral
