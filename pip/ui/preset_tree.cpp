#include "pip/ui/preset_tree.h"

#include <QKeyEvent>

namespace vindral {
namespace {

constexpr int kItemRole = Qt::UserRole;

void SetChecked(QTreeWidgetItem* line, bool checked) {
    line->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    for (int child = 0; child < line->childCount(); ++child) SetChecked(line->child(child), checked);
}

void Toggle(QTreeWidgetItem* line) { SetChecked(line, line->checkState(0) != Qt::Checked); }

QTreeWidgetItem* AddLine(QTreeWidgetItem* parent, const QString& text, bool checked) {
    auto* line = new QTreeWidgetItem(parent, {text});
    line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);  // The tree does the toggling.
    SetChecked(line, checked);
    return line;
}

}  // namespace

CPresetTree::CPresetTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemClicked, this, Toggle);
}

void CPresetTree::AddGroup(const QString& text, bool checked, std::initializer_list<Entry> entries) {
    QTreeWidgetItem* group = AddLine(invisibleRootItem(), text, checked);
    for (const Entry& entry : entries) AddItem(entry, group);
}

void CPresetTree::AddItem(const Entry& entry, QTreeWidgetItem* group) {
    AddLine(group, entry.text, entry.checked)->setData(0, kItemRole, static_cast<int>(entry.item));
}

PresetItems CPresetTree::CheckedItems() {
    PresetItems items;
    for (QTreeWidgetItemIterator line(this, QTreeWidgetItemIterator::Checked); *line; ++line) {
        const QVariant item = (*line)->data(0, kItemRole);
        if (item.isValid()) items.insert(static_cast<PresetItem>(item.toInt()));
    }
    return items;
}

void CPresetTree::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && currentItem()) {
        Toggle(currentItem());
    } else {
        QTreeWidget::keyPressEvent(event);
    }
}

}  // namespace vindral
