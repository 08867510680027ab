#pragma once

#include "editor/shell/overlay_feed.h"
#include "platform/bytes.h"
#include "widgets/picture_widget.h"

namespace vindral {

/// The monitor: shows what the device puts out or takes in, or one frame that it was given.
///
/// A tool that draws on the picture and takes the mouse lays a child widget over `GetPictureRect`.
class CPreviewWnd : public PictureWidget {
    Q_OBJECT

public:
    explicit CPreviewWnd(QWidget* parent = nullptr);

    QRect GetPictureRect() const { return PictureRect(); }

    /// Shows this frame in place of the device's pictures, until `ReleaseFrame`.
    void ShowDvFrame(ConstByteSpan dv);
    void ReleaseFrame();
    /// Shows black in place of the device's pictures.
    void SetBlank(bool blank);

private:
    void ShowOverlay();

    bool m_holdsFrame = false;
    bool m_blank = false;
    OverlayFeed m_overlay;
};

}  // namespace vindral
