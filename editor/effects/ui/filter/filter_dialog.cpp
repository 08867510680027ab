#include "editor/effects/ui/filter/filter_dialog.h"

#include <algorithm>

#include "editor/engine/edit/clip.h"
#include "editor/engine/mlt_avi.h"

namespace vindral {

FilterDialog::FilterDialog(FilterTimeline& timeline, ClipRef clip, WindowPlace place, QWidget* parent)
    : QDialog(parent),
      m_timeline(timeline),
      m_engine(timeline.Engine()),
      m_clip(*m_engine.GetClip(clip)),
      m_place(place) {
    m_timeline.StopPlaybackAndWait();
}

FilterDialog::~FilterDialog() { ReleaseEngine(); }

void FilterDialog::NotifyPositionChanged() {
    if (m_positionCallback) m_positionCallback(GetPosition());
}

QWidget* FilterDialog::Window() { return isVisible() ? this : parentWidget(); }

void FilterDialog::SetPositionCallback(PositionCallback callback) {
    m_positionCallback = std::move(callback);
}

bool FilterDialog::PlayRange(int first, int last) {
    const bool restarts = m_engine.IsBusy();
    m_timeline.StopPlaybackAndWait();

    const int position = m_engine.GetCurrentFrame();
    const int in = TimelineFrame(first);
    const int out = TimelineFrame(last);
    m_engine.SetInOutRange(in, out);
    if (!restarts && in < position && position < out) m_engine.SetCurrentFrame(position);
    m_timeline.StartPlayback();
    return true;
}

bool FilterDialog::Seek(int frame) {
    m_timeline.JumpToFrame(TimelineFrame(frame));
    return true;
}

bool FilterDialog::Stop() {
    m_timeline.StopPlaybackAndWait();
    return true;
}

int FilterDialog::GetPosition() {
    return (m_engine.IsBusy() ? m_engine.GetStatusFrame() : m_engine.GetCurrentFrame()) - m_clip.start;
}

int FilterDialog::GetLength() { return m_clip.length; }

int FilterDialog::exec() {
    if (!m_place.restore(*this) && parentWidget()) {
        // Centred, it and its settings windows would hide the preview.
        constexpr QPoint kFromCorner(40, -60);
        move(parentWidget()->window()->geometry().bottomLeft() + kFromCorner -
             QPoint(0, sizeHint().height()));
    }
    return QDialog::exec();
}

void FilterDialog::done(int result) {
    m_place.save(*this);
    m_timeline.StopPlaybackAndWait();
    if (result != Accepted) RestoreClip();
    ReleaseEngine();
    ShowCurrentFrame();
    QDialog::done(result);
}

bool FilterDialog::RunSettingsWindow(bool lock, const std::function<bool()>& run) {
    m_timeline.StopPlaybackAndWait();
    m_engine.BeginClipFilters(lock);
    const bool accepted = run();
    // The window is gone, and waiting for playback to end lets position reports through.
    m_positionCallback = {};
    m_timeline.StopPlaybackAndWait();
    m_engine.EndClipFilters(lock);
    return accepted;
}

void FilterDialog::ShowCurrentFrame() {
    if (!m_engine.IsBusy()) m_timeline.JumpToFrame(m_engine.GetCurrentFrame());
}

int FilterDialog::TimelineFrame(int frameInClip) const {
    const std::int64_t frame = std::int64_t{m_clip.start} + frameInClip;
    // Sound can lie on a timeline that has no frames.
    const int last = std::max(m_engine.GetFrameCount() - 1, 0);
    return static_cast<int>(std::clamp<std::int64_t>(frame, 0, last));
}

void FilterDialog::ReleaseEngine() {
    m_engine.SetInOutRange(kNone, kNone);
    m_engine.SetLoopPlayback(false);
    m_engine.ClearFilterHostClip();
}

}  // namespace vindral
