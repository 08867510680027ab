#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "editor/effects/ui/title/text_setting.h"
#include "editor/effects/ui/title/title_canvas.h"
#include "tests/support/recorders.h"

class QTextEdit;

namespace vindral::test {

/// A timeline of 1000 frames in which a title has room before frame 500.
class FakeTimeline : public TitleTimeline {
public:
    int FrameCount() const override { return 1000; }
    int CurrentFrame() const override { return frame; }
    void JumpToFrame(int to) override { frame = to; }
    bool ApplyTitleSheetTiming(const TitleMotion& motion) override;
    bool IsPlaying() const override { return looped.has_value(); }
    void TogglePause() override { paused = !paused; }
    bool PlayMotionLoop(const CTitleObj& title, const TitleMotion&) override;
    void StopPlaybackAndWait() override { looped.reset(); }

    int frame = 0;
    FrameRange range;
    std::optional<CTitleObj> looped;
    bool paused = false;
};

/// Shows a black picture at the frame's own size, away from the window's corner.
class FakePreview : public TitlePreview {
public:
    static constexpr QPoint kCorner{30, 20};

    QWidget& Window() const override { return *m_window; }
    QRect PictureRect() const override { return {kCorner, QSize(kFrameWidth, Lines(Standard::Ntsc))}; }
    void RequestFullPreviewSize() override {}
    std::optional<Picture> PlainFrame() override { return Picture(Standard::Ntsc); }
    void HoldFrame(ConstPictureView picture) override { Copy(picture, held.emplace(picture.standard)); }
    void ReleaseFrame() override { held.reset(); }

    std::optional<Picture> held;

private:
    std::unique_ptr<QWidget> m_window = std::make_unique<QWidget>();
};

/// The title editor on an NTSC title that holds frames 100 to 159.
class TitleSheetTest : public testing::Test {
protected:
    void Open(const CTitleObj& title, const TitleMotion& motion = {.inPoint = 100, .hold = 60});
    void OpenWithText(const std::string& text);

    TitleCanvas& Canvas() const { return *preview.Window().findChild<TitleCanvas*>(); }
    QTextEdit& Entry() const;
    /// A copy of the element as OK would give it.
    TextElementRecord Element(int index = 0) const { return sheet->EditedTitle().element(index); }
    static QPoint OnCanvas(Point inFrame) { return FakePreview::kCorner + QPoint(inFrame.x, inFrame.y); }

    RecordingUi ui;
    FakeTimeline timeline;
    FakePreview preview;
    std::unique_ptr<CTextSetting> sheet;
};

}  // namespace vindral::test
