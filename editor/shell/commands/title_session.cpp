#include "editor/shell/commands/title_session.h"

#include <QScreen>
#include <algorithm>

#include "dv/codec.h"
#include "dv/vaux.h"
#include "editor/effects/ui/title/motion_boundaries.h"
#include "editor/engine/edit/title.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"
#include "editor/shell/cutdeck_view.h"
#include "editor/shell/preview_wnd.h"
#include "editor/timeline/timeline_wnd.h"

namespace vindral {

TitleSession::TitleSession(CCutdeckView& view, int title)
    : m_view(view),
      m_timeline(view.Timeline()),
      m_engine(view.Engine()),
      m_title(title),
      m_paneSizes(view.sizes()) {
    m_timeline.LockEdits();
    // This leaves room for the sheet beside the picture.
    m_view.Preview().SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const FrameRange range = m_engine.GetTitleRange(m_title);
    if (!range.contains(CurrentFrame())) m_timeline.JumpToFrame(range.start);
    ShowWithoutTitle();
}

TitleSession::~TitleSession() {
    m_engine.SetEditedTitle(kNone);
    m_view.Preview().SetAlignment(Qt::AlignCenter);
    m_view.setSizes(m_paneSizes);
    m_timeline.UnlockEdits();
}

void TitleSession::ShowWithoutTitle() {
    m_engine.SetEditedTitle(m_title);
    m_timeline.SelectTitle(m_title);
    m_timeline.Refresh();
    m_view.ShowCurrentFrame();
}

const CTitleObj& TitleSession::Object() const { return *m_engine.GetTitleObject(m_title); }

TitleMotion TitleSession::Motion() const {
    const Title& title = *m_engine.GetTitle(m_title);
    TitleMotion motion{.inPoint = title.start, .in = title.inEffect, .out = title.outEffect};
    motion.in.duration = std::clamp(motion.in.duration, 0, title.length);
    motion.out.duration = std::clamp(motion.out.duration, 0, title.length - motion.in.duration);
    motion.hold = title.length - motion.length();
    return motion;
}

void TitleSession::Store(const CTitleObj& title, const TitleMotion& motion) {
    m_engine.GetTitle(m_title)->inEffect = motion.in;
    m_engine.GetTitle(m_title)->outEffect = motion.out;
    m_engine.ReplaceTitleObject(m_title, std::make_shared<CTitleObj>(title));
}

// ---- The timeline

int TitleSession::FrameCount() const { return m_engine.GetFrameCount(); }

int TitleSession::CurrentFrame() const { return m_timeline.PlayHead(); }

void TitleSession::JumpToFrame(int frame) { m_timeline.JumpToFrame(frame); }

bool TitleSession::ApplyTitleSheetTiming(const TitleMotion& motion) {
    const std::optional<FrameRange> range = RangeOf(motion);
    if (!range || !m_engine.IsTitleRangeFree(m_title, *range)) return false;
    StopPlaybackAndWait();
    const int moved = m_engine.SetTitleRange(m_title, *range);
    if (moved == kNone) return false;

    m_title = moved;
    m_engine.GetTitle(m_title)->inEffect.duration = motion.in.duration;
    m_engine.GetTitle(m_title)->outEffect.duration = motion.out.duration;
    ShowWithoutTitle();
    return true;
}

bool TitleSession::IsPlaying() const { return m_engine.GetJob() == AVIJOB_PLAY; }

void TitleSession::TogglePause() { m_engine.TogglePause(); }

bool TitleSession::PlayMotionLoop(const CTitleObj& title, const TitleMotion& motion) {
    StopPlaybackAndWait();
    const FrameRange range = m_engine.GetTitleRange(m_title);
    if (range.end() > FrameCount()) return false;

    Store(title, motion);
    m_engine.SetEditedTitle(kNone);
    m_engine.SetInOutRange(range.start, range.last());
    m_looping = m_timeline.StartPlayback(true);
    if (!m_looping) EndLoop();
    return m_looping;
}

bool TitleSession::HasLoopEnded() const { return m_looping && !IsPlaying(); }

void TitleSession::StopPlaybackAndWait() {
    const bool wasLooping = std::exchange(m_looping, false);
    m_timeline.StopPlaybackAndWait(!wasLooping);
    if (wasLooping) EndLoop();
}

void TitleSession::EndLoop() {
    m_engine.SetLoopPlayback(false);
    m_engine.SetInOutRange(kNone, kNone);
    ShowWithoutTitle();
}

// ---- The preview

QWidget& TitleSession::Window() const { return m_view.Preview(); }

QRect TitleSession::PictureRect() const { return m_view.Preview().GetPictureRect(); }

void TitleSession::RequestFullPreviewSize() {
    // A 16:9 picture at its normal size leaves the sheet no room beside it on a screen of 1280
    // pixels, so it gives up some of its size; never less than the frame's own width, though.
    constexpr int kMargin = 16;
    const QWidget& preview = m_view.Preview();
    const int right = preview.screen()->availableGeometry().right() - m_sheetWidth - kMargin;
    m_view.ShowFullPreviewSize(std::max(right - preview.mapToGlobal(QPoint(0, 0)).x(), kFrameWidth));
    // The timeline has become lower, which may have hidden the title's row.
    m_timeline.SelectTitle(m_title);
}

std::optional<Picture> TitleSession::PlainFrame() { return m_view.GrabFrameYuy2(); }

void TitleSession::HoldFrame(ConstPictureView picture) {
    m_engine.SetHeldFrame(picture);
    m_view.ShowCurrentFrame();

    // Through the codec, so that the user sees what compression does to the letters.
    Bytes dv(FrameBytes(picture.standard));
    if (SoftCodecEncodeDV(picture, dv)) {
        if (IsWideEditMode()) SetFrameWide(dv, picture.standard);
        m_view.Preview().ShowDvFrame(dv);
    }
    m_holdsFrame = true;
}

void TitleSession::ReleaseFrame() {
    m_holdsFrame = false;
    if (!m_engine.IsBusy()) m_view.ShowCurrentFrame();
    m_view.Preview().ReleaseFrame();
}

}  // namespace vindral
