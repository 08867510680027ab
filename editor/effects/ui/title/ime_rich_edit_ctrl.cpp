#include "editor/effects/ui/title/ime_rich_edit_ctrl.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "editor/effects/title/title_fonts.h"
#include "graphics/text/text_layout.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

Qt::Alignment ToQtAlignment(TextAlignment alignment) {
    if (alignment == TextAlignment::Center) return Qt::AlignHCenter;
    return alignment == TextAlignment::Right ? Qt::AlignRight : Qt::AlignLeft;
}

/// A font has a whole number of pixels; the spacing makes up for that, so that lines keep their length.
QFont ScaledFont(QFont font, QSizeF scale) {
    const int fullSize = font.pixelSize();
    font.setPixelSize(std::max(qRound(fullSize * scale.height()), 1));
    font.setLetterSpacing(QFont::PercentageSpacing, 100 * fullSize * scale.width() / font.pixelSize());
    return font;
}

}  // namespace

CImeRichEditCtrl::CImeRichEditCtrl(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setAcceptDrops(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setWordWrapMode(QTextOption::NoWrap);
    setCursorWidth(2);
    document()->setDocumentMargin(0);

    // Qt also reports changes of the format and of a composition.
    connect(this, &QTextEdit::textChanged, this, [this] {
        const QString text = toPlainText();
        if (std::exchange(m_text, text) != text) emit TextTyped(text);
    });
}

void CImeRichEditCtrl::ShowText(const std::string& text) {
    const QString shown = ToQString(text).remove(u'\r');
    if (shown == m_text) return;
    const QSignalBlocker quiet(this);
    setPlainText(shown);
    moveCursor(QTextCursor::End);
    m_text = toPlainText();
}

void CImeRichEditCtrl::ApplyEditFormat(const TextElementRecord& element, QSizeF scale, int width) {
    setFont(ScaledFont(ToQFont(element.font), scale));
    SetColor(QPalette::Text, ToQColor(element.style.face.fill.solid));
    setLineWrapColumnOrWidth(width);

    QTextOption option = document()->defaultTextOption();
    option.setAlignment(ToQtAlignment(element.alignment));
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(TabWidth(QFontMetricsF(font())));
    document()->setDefaultTextOption(option);
}

void CImeRichEditCtrl::SetOpaque(bool opaque) {
    SetColor(QPalette::Base, opaque ? palette().color(QPalette::Window) : Qt::transparent);
}

void CImeRichEditCtrl::SetColor(QPalette::ColorRole role, const QColor& color) {
    QPalette colors = palette();
    colors.setColor(role, color);
    setPalette(colors);
}

void CImeRichEditCtrl::inputMethodEvent(QInputMethodEvent* event) {
    const bool composing = !event->preeditString().isEmpty();
    QTextEdit::inputMethodEvent(event);
    if (std::exchange(m_composing, composing) != composing) emit ComposingChanged();
}

void CImeRichEditCtrl::keyPressEvent(QKeyEvent* event) {
    // Tab is the canvas's key, and does nothing while a text is typed.
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) QTextEdit::keyPressEvent(event);
}

}  // namespace vindral
