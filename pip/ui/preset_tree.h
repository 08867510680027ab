#pragma once

#include <QTreeWidget>
#include <initializer_list>

#include "pip/preset_sections.h"

namespace vindral {

/// The check boxes that say what goes into a preset, in one group for each page.
/// A click anywhere on a line toggles it, and a group passes its new state to its items.
class CPresetTree : public QTreeWidget {
public:
    struct Entry {
        QString text;
        PresetItem item;
        bool checked;
    };

    explicit CPresetTree(QWidget* parent);

    void AddGroup(const QString& text, bool checked, std::initializer_list<Entry> entries);
    /// An item that stands alone.
    void AddItem(const Entry& entry) { AddItem(entry, invisibleRootItem()); }

    PresetItems CheckedItems();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static void AddItem(const Entry& entry, QTreeWidgetItem* group);
};

}  // namespace vindral
