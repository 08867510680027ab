#include "editor/shell/preview_wnd.h"

#include "devlib/halvo32.h"
#include "dv/codec.h"

namespace vindral {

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

void CPreviewWnd::SetBlank(bool blank) {
    if (std::exchange(m_blank, blank) != blank) ShowOverlay();
}

void CPreviewWnd::ShowOverlay() {
    const ConstPictureView picture = m_overlay.TakePicture();
    if (m_holdsFrame) return;
    m_blank ? Clear() : SetPicture(picture);
}

}  // namespace vindral
