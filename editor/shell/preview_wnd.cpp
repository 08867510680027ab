#include "editor/shell/preview_wnd.h"

#include <QPainter>

#include "devlib/halvo32.h"
#include "dv/codec.h"

namespace vindral {
namespace {

constexpr QRgb kHintColour = 0x9aa1ad;

}  // namespace

CPreviewWnd::CPreviewWnd(QWidget* parent)
    : PictureWidget(parent), m_overlay(DeviceStandard(), [this] {
          QMetaObject::invokeMethod(this, &CPreviewWnd::ShowOverlay, Qt::QueuedConnection);
      }) {
    setAccessibleName(tr("Preview"));
}

void CPreviewWnd::ShowDvFrame(ConstByteSpan dv) {
    Picture picture(DeviceStandard());
    SoftCodecDecodeDV(dv, picture.view());
    m_holdsFrame = true;
    SetPicture(std::as_const(picture).view());
}

void CPreviewWnd::ReleaseFrame() {
    m_holdsFrame = false;
    ShowOverlay();
}

void CPreviewWnd::SetHint(const QString& hint) {
    if (std::exchange(m_hint, hint) != hint) update();
}

void CPreviewWnd::ShowOverlay() {
    const ConstPictureView picture = m_overlay.TakePicture();
    if (!m_holdsFrame) SetPicture(picture);
}

void CPreviewWnd::paintEvent(QPaintEvent* event) {
    if (m_hint.isEmpty() || m_holdsFrame) return PictureWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(kHintColour);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_hint);
}

}  // namespace vindral
