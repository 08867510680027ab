#pragma once

#include <QList>

#include "editor/effects/title/title_obj.h"
#include "editor/effects/ui/title/title_host.h"

namespace vindral {

class CCutdeckView;
class CMltAvi;
class CTimelineWnd;

/// One title of the timeline while the title editor has it, and the view as that editor sees it.
///
/// For as long as it lives, frames are composed without the title and nothing else may edit the timeline.
/// Its changes go straight into the engine; whoever made it commits or discards them afterwards.
class TitleSession : public TitleTimeline, public TitlePreview {
public:
    TitleSession(CCutdeckView& view, int title);
    TitleSession(const TitleSession&) = delete;
    TitleSession& operator=(const TitleSession&) = delete;
    ~TitleSession() override;

    const CTitleObj& Object() const;
    TitleMotion Motion() const;
    /// Puts the elements and the effects into the title, and drops the renders under it.
    void Store(const CTitleObj& title, const TitleMotion& motion);
    /// The title's index, which changes with its start.
    int Index() const { return m_title; }

    bool HasLoopEnded() const;
    bool HoldsFrame() const { return m_holdsFrame; }

    int FrameCount() const override;
    int CurrentFrame() const override;
    void JumpToFrame(int frame) override;
    bool ApplyTitleSheetTiming(const TitleMotion& motion) override;
    bool IsPlaying() const override;
    void TogglePause() override;
    bool PlayMotionLoop(const CTitleObj& title, const TitleMotion& motion) override;
    void StopPlaybackAndWait() override;

    QWidget& Window() const override;
    QRect PictureRect() const override;
    void RequestFullPreviewSize() override;
    /// For the sheet that is to lie beside the picture.
    void LeaveRoomFor(int sheetWidth) { m_sheetWidth = sheetWidth; }
    std::optional<Picture> PlainFrame() override;
    void HoldFrame(ConstPictureView picture) override;
    void ReleaseFrame() override;

private:
    void ShowWithoutTitle();
    void EndLoop();

    CCutdeckView& m_view;
    CTimelineWnd& m_timeline;
    CMltAvi& m_engine;
    int m_title;
    QList<int> m_paneSizes;  ///< As they were before the canvas took its room.
    bool m_looping = false;
    int m_sheetWidth = 0;
    bool m_holdsFrame = false;
};

}  // namespace vindral
