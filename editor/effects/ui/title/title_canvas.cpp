#include "editor/effects/ui/title/title_canvas.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "editor/effects/ui/title/canvas_marks.h"
#include "editor/effects/ui/title/ime_rich_edit_ctrl.h"
#include "editor/effects/ui/title/title_draft.h"
#include "editor/effects/ui/title/title_host.h"
#include "editor/effects/ui/title/title_options.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

/// Room for the cursor, in frame pixels to the right of the text being typed and below it.
constexpr Size kTypingRoom{16, 8};
constexpr QSize kLargestEditControl{8192, 8192};
/// Of the letters in the strip where vertical writing is typed.
constexpr int kStripFontSize = 16;

bool ContainsMbcsText(const QString& text) {
    constexpr char16_t kFirstEastAsian = 0x2E80;
    return std::ranges::any_of(text,
                               [](QChar c) { return c.unicode() >= kFirstEastAsian && !c.isSurrogate(); });
}

}  // namespace

TitleCanvas::TitleCanvas(TitlePreview& preview, TitleDraft& draft, const TitleOptions& options)
    : QWidget(&preview.Window()),
      m_preview(preview),
      m_draft(draft),
      m_options(options),
      m_editControl(new CImeRichEditCtrl(this)) {
    SetUpCanvas();
}

void TitleCanvas::SetUpCanvas() {
    setFocusPolicy(Qt::ClickFocus);
    setGeometry(parentWidget()->rect());
    parentWidget()->installEventFilter(this);
    connect(m_editControl, &CImeRichEditCtrl::TextTyped, this, &TitleCanvas::CommitText);
    connect(m_editControl, &CImeRichEditCtrl::ComposingChanged, this, &TitleCanvas::RedrawCanvas);
    show();
}

void TitleCanvas::UpdateCanvasRect() {
    setGeometry(parentWidget()->rect());
    RedrawCanvas();
}

void TitleCanvas::RedrawCanvas() {
    m_draft.Measure();
    UpdateEditControl();
    update();
    emit Redrawn();
}

void TitleCanvas::StandAside(bool aside) {
    if (std::exchange(m_aside, aside) != aside) RedrawCanvas();
}

void TitleCanvas::FocusEditControl() {
    if (m_editControl->isHidden()) return;
    activateWindow();
    m_editControl->setFocus();
}

bool TitleCanvas::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) UpdateCanvasRect();
    return false;
}

QTransform TitleCanvas::FrameToClient() const {
    const QRectF picture = m_preview.PictureRect();
    return QTransform::fromTranslate(picture.left(), picture.top())
        .scale(picture.width() / kFrameWidth, picture.height() / Lines(m_draft.Format().standard));
}

Point TitleCanvas::ClientToCanvas(QPoint point) const {
    const QPoint inFrame = FrameToClient().inverted().map(point);
    return {inFrame.x(), inFrame.y()};
}

bool TitleCanvas::IsTypedInPlace() const {
    return m_draft.IsEditing() && !m_draft.Current().IsVerticalFont();
}

QRect TitleCanvas::SelectionRect() const {
    Rect box = m_draft.Current().box;
    if (IsTypedInPlace()) {
        box.right += kTypingRoom.width;
        box.bottom += kTypingRoom.height;
    }
    return FrameToClient().mapRect(ToQRect(box));
}

void TitleCanvas::paintEvent(QPaintEvent*) {
    if (m_aside) return;
    const bool onWhite = m_options.background == CanvasBackground::White;
    QPainter painter(this);
    painter.setClipRect(m_preview.PictureRect());
    if (m_options.background != CanvasBackground::Image) {
        painter.fillRect(rect(), onWhite ? Qt::white : Qt::black);
    }

    painter.setTransform(FrameToClient());
    if (m_options.guideLines)
        DrawGuideLines(painter, m_draft.Format().standard, onWhite ? Qt::black : Qt::white);
    for (const auto& element : m_draft.Title().elements()) {
        const bool isCurrent = element.get() == &m_draft.Current();
        if (!isCurrent || !IsTypedInPlace()) element->Draw(painter, m_draft.Format());
    }

    painter.resetTransform();
    painter.setClipping(false);
    DrawSelectionFrame(painter, SelectionRect(), m_draft.IsEditing() ? Qt::SolidLine : Qt::DotLine);
}

void TitleCanvas::UpdateEditControl() {
    if (m_aside || !m_draft.IsEditing()) {
        // Or else the focus would wander to a control whose keys edit the timeline.
        if (window()->focusWidget() == m_editControl) setFocus();
        m_editControl->hide();
        return;
    }
    m_editControl->ShowText(m_draft.Current().text);
    if (IsTypedInPlace()) {
        PlaceEditControlOverElement();
    } else {
        PlaceEditControlAtBottom();
    }
    m_editControl->show();
}

void TitleCanvas::PlaceEditControlOverElement() {
    const CTextObj& element = m_draft.Current();
    const QTransform toClient = FrameToClient();
    const auto [numerator, denominator] = m_draft.Format().horizontalScale();
    const QSizeF scale(toClient.m11() * numerator / denominator, toClient.m22());
    m_editControl->ApplyEditFormat(element, scale, toClient.mapRect(ToQRect(element.box)).width());
    UpdateEditBackground();

    QRect place = SelectionRect();
    // Line heights are rounded, so many lines can outgrow the element.
    const int textHeight = static_cast<int>(std::ceil(m_editControl->document()->size().height()));
    place.setHeight(std::max(place.height(), textHeight));
    if (m_editControl->IsComposing()) place |= QRect(m_preview.PictureRect().bottomRight(), QSize(1, 1));
    m_editControl->setGeometry({place.topLeft(), place.size().boundedTo(kLargestEditControl)});
}

void TitleCanvas::UpdateEditBackground() { m_editControl->SetOpaque(m_options.opaqueEntry); }

/// The control can't write downwards. So the canvas draws such a text, and it is typed in a strip.
void TitleCanvas::PlaceEditControlAtBottom() {
    const QRect picture = m_preview.PictureRect();
    TextElementRecord plain{.font = m_draft.Current().font};
    plain.font.size = kStripFontSize;
    plain.style.face.fill.solid = ToRgb(palette().color(QPalette::WindowText));
    m_editControl->ApplyEditFormat(plain, {1, 1}, picture.width());
    m_editControl->SetOpaque(true);

    const int height = std::min(2 * m_editControl->fontMetrics().lineSpacing(), picture.height());
    m_editControl->setGeometry(picture.adjusted(0, picture.height() - height, 0, 0));
}

void TitleCanvas::CommitText(const QString& text) {
    if (!m_draft.IsEditing()) return;
    const bool wasEmpty = m_draft.Current().text.empty();
    m_draft.SetText(text.toStdString());
    if (wasEmpty && ContainsMbcsText(text)) emit MbcsTextBegun();
    RedrawCanvas();
}

}  // namespace vindral
