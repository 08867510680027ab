#include "wipe/ui/wipe_thumb_page.h"

#include <QMouseEvent>
#include <QPainter>

#include "wipe/thumbnail.h"

namespace vindral {
namespace {

constexpr int kColumns = 4;
constexpr int kLabelWidth = 30;
constexpr QSize kFrameSize{72, 54};
constexpr int kCellWidth = kLabelWidth + kFrameSize.width();
constexpr QPoint kThumbnailOffset{9, 6};
constexpr QPoint kPressedShift{1, 1};

/// One line all round a frame: its colour at the top and left, and at the bottom and right.
struct BevelLine {
    QColor topLeft;
    QColor bottomRight;
};

constexpr QColor kBlack{0, 0, 0};
constexpr QColor kGrey{128, 128, 128};
constexpr QColor kLightGrey{223, 223, 223};

// From the outside in.
constexpr BevelLine kSunken[] = {{kBlack, kLightGrey}, {kGrey, kLightGrey}, {kGrey, kLightGrey}};
constexpr BevelLine kRaised[] = {{kLightGrey, kBlack}, {kLightGrey, kGrey}};

void PaintBevel(QPainter& painter, QRect frame, std::span<const BevelLine> lines) {
    for (const BevelLine& line : lines) {
        painter.setPen(line.topLeft);
        painter.drawLine(frame.bottomLeft(), frame.topLeft());
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.setPen(line.bottomRight);
        painter.drawLine(frame.topRight(), frame.bottomRight());
        painter.drawLine(frame.bottomRight(), frame.bottomLeft());
        frame.adjust(1, 1, -1, -1);
    }
}

QImage ToImage(const Thumbnail& thumbnail) {
    static_assert(sizeof(Rgb) == 3);
    return QImage(&thumbnail.front().r, kThumbnailSize.width, kThumbnailSize.height,
                  kThumbnailSize.width * sizeof(Rgb), QImage::Format_RGB888)
        .copy();
}

}  // namespace

CWipeThumbPage::CWipeThumbPage(const WipeSelection& selection, std::function<void(int)> onClick)
    : m_selection(selection), m_onClick(std::move(onClick)) {
    setFixedSize(kColumns * kCellWidth, kCellsPerTab / kColumns * kFrameSize.height());
    setMouseTracking(true);
    // Four digits must fit the label, whatever the system's font.
    QFont numbers = font();
    numbers.setPixelSize(11);
    setFont(numbers);
}

void CWipeThumbPage::ShowTab(int tab) {
    if (tab != m_tab) m_hovered.reset();
    m_tab = tab;
    update();
}

QRect CWipeThumbPage::FrameOf(int cell) {
    return {QPoint(cell % kColumns * kCellWidth + kLabelWidth, cell / kColumns * kFrameSize.height()),
            kFrameSize};
}

const CWipeEntry* CWipeThumbPage::EntryIn(int cell) const {
    const std::vector<CWipeEntry>& entries = m_selection.currentList().entries;
    const int index = m_tab * kCellsPerTab + cell;
    return index >= 0 && index < std::ssize(entries) && entries[index].visible() ? &entries[index] : nullptr;
}

std::optional<int> CWipeThumbPage::CellAt(QPoint point) const {
    for (int cell = 0; cell < kCellsPerTab; ++cell) {
        if (FrameOf(cell).contains(point) && EntryIn(cell)) return cell;
    }
    return std::nullopt;
}

const QImage& CWipeThumbPage::ThumbnailOf(const WipePattern& pattern) {
    QImage& image = m_thumbnails[&pattern];
    if (image.isNull()) image = ToImage(DrawThumbnail(pattern));
    return image;
}

void CWipeThumbPage::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    for (int cell = 0; cell < kCellsPerTab; ++cell) {
        if (const CWipeEntry* entry = EntryIn(cell)) PaintCell(painter, cell, *entry);
    }
}

void CWipeThumbPage::PaintCell(QPainter& painter, int cell, const CWipeEntry& entry) {
    const QRect frame = FrameOf(cell);
    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(frame.left() - kLabelWidth, frame.top(), kLabelWidth - 1, frame.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(entry.wipeNumber));

    const QImage& thumbnail = ThumbnailOf(*entry.pattern);
    if (&entry == m_selection.markedEntry()) {
        PaintBevel(painter, frame, kSunken);
        // The samples are blue; with red and blue exchanged, the chosen one is amber.
        painter.drawImage(frame.topLeft() + kThumbnailOffset + kPressedShift, thumbnail.rgbSwapped());
        return;
    }
    if (cell == m_hovered) PaintBevel(painter, frame, kRaised);
    painter.drawImage(frame.topLeft() + kThumbnailOffset, thumbnail);
}

void CWipeThumbPage::Hover(std::optional<int> cell) {
    if (cell == m_hovered) return;
    m_hovered = cell;
    update();
}

void CWipeThumbPage::mouseMoveEvent(QMouseEvent* event) { Hover(CellAt(event->pos())); }

void CWipeThumbPage::leaveEvent(QEvent* /*event*/) { Hover(std::nullopt); }

void CWipeThumbPage::mousePressEvent(QMouseEvent* event) {
    const std::optional<int> cell = CellAt(event->pos());
    if (cell && event->button() == Qt::LeftButton) m_onClick(m_tab * kCellsPerTab + *cell);
}

}  // namespace vindral
