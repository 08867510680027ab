#pragma once

#include <QRect>
#include <optional>

#include "dv/frame_range.h"
#include "dv/picture.h"
#include "graphics/title_motion.h"

class QWidget;

// What the title editor needs of the program around it.

namespace vindral {

class CTitleObj;

/// The timeline that holds the title being edited.
class TitleTimeline {
public:
    virtual ~TitleTimeline() = default;

    virtual int FrameCount() const = 0;
    virtual int CurrentFrame() const = 0;
    /// Stops playback and shows the frame.
    virtual void JumpToFrame(int frame) = 0;

    /// Gives the title that start and those durations. False, with nothing changed, when it has no room.
    virtual bool ApplyTitleSheetTiming(const TitleMotion& motion) = 0;

    virtual bool IsPlaying() const = 0;
    virtual void TogglePause() = 0;
    /// Plays the title's frames over and over, with these elements and effects in the picture. The editor
    /// is to be told when playback ends. False when nothing was started.
    virtual bool PlayMotionLoop(const CTitleObj& title, const TitleMotion& motion) = 0;
    /// Also undoes what `PlayMotionLoop` has set up.
    virtual void StopPlaybackAndWait() = 0;
};

/// The window that shows the timeline's picture, and serves as the canvas.
class TitlePreview {
public:
    virtual ~TitlePreview() = default;

    virtual QWidget& Window() const = 0;
    /// Where the picture lies in the window.
    virtual QRect PictureRect() const = 0;
    virtual void RequestFullPreviewSize() = 0;

    /// The picture at the play head without the title; nothing while the output is not available.
    virtual std::optional<Picture> PlainFrame() = 0;
    /// Shows the picture in the window and on the DV output, until `ReleaseFrame`.
    virtual void HoldFrame(ConstPictureView picture) = 0;
    virtual void ReleaseFrame() = 0;
};

}  // namespace vindral
