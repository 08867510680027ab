#pragma once

#include <QGridLayout>
#include <QLabel>
#include <initializer_list>

#include "editor/effects/ui/dialog_controls.h"

namespace vindral {

struct LabelledControl {
    QString label;
    QWidget* control;
};

/// Appends a row of controls, each behind its label. Every pair takes two columns.
inline void AddControlRow(QGridLayout& grid, std::initializer_list<LabelledControl> controls) {
    const int row = grid.count() == 0 ? 0 : grid.rowCount();
    int column = 0;
    for (const auto& [text, control] : controls) {
        grid.addWidget(MakeLabel(text, control), row, column++, Qt::AlignRight);
        grid.addWidget(control, row, column++);
    }
}

}  // namespace vindral
