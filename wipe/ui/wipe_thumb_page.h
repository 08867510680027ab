#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <map>

#include "wipe/wipe_selection.h"

namespace vindral {

/// One tab of the current list: four columns by seven rows of numbered thumbnails.
class CWipeThumbPage : public QWidget {
public:
    /// `onClick` gets the index in the list of a visible entry.
    CWipeThumbPage(const WipeSelection& selection, std::function<void(int entry)> onClick);

    void ShowTab(int tab);

    /// The thumbnail frame of a cell, 0 to 27.
    static QRect FrameOf(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// Null for an empty cell.
    const CWipeEntry* EntryIn(int cell) const;
    std::optional<int> CellAt(QPoint point) const;
    void Hover(std::optional<int> cell);
    void PaintCell(QPainter& painter, int cell, const CWipeEntry& entry);
    const QImage& ThumbnailOf(const WipePattern& pattern);

    const WipeSelection& m_selection;
    std::function<void(int entry)> m_onClick;
    int m_tab = 0;
    std::optional<int> m_hovered;
    std::map<const WipePattern*, QImage> m_thumbnails;
};

}  // namespace vindral
