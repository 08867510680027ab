#pragma once

#include <cstdint>
#include <functional>

#include "platform/geometry.h"

class QWidget;

namespace vindral {

/// The dialog that opened a settings window (a filter's, a key's or the picture-in-picture
/// setup), as that window talks to it. All calls are made on the windows' thread and are answered
/// at once. Frames count from the start of the clip.
class SetupHost {
public:
    /// What `GetFormat` adds up.
    enum FormatFlag { kDropFrame = 1, kPal = 2 };

    /// Gets the position once every frame period.
    using PositionCallback = std::function<void(int frame)>;

    virtual ~SetupHost() = default;

    /// The parent for the settings window; may be null.
    virtual QWidget* Window() = 0;

    virtual int GetFormat() = 0;
    /// The window takes its callback back, with an empty one, before it closes.
    virtual void SetPositionCallback(PositionCallback callback) = 0;

    /// These three return false when the host can't do that now. `last` is included.
    virtual bool PlayRange(int first, int last) = 0;
    virtual bool Seek(int frame) = 0;
    virtual bool Stop() = 0;

    virtual int GetPosition() = 0;
    virtual int GetLength() = 0;

    // Only the host of a picture effect answers the rest.

    /// The window's preview pictures are out of date: the host rewrites them in place.
    virtual void PreviewChanged() {}
    /// The luma of a pixel of the picture being keyed.
    virtual int GetLuma(Point) { return 0; }
    /// That picture, YUY2 with 1440 bytes a line, or null.
    virtual const std::uint8_t* GetFrameBuffer() { return nullptr; }
    virtual void SetPickPoint(Point) {}
    /// The window has changed the live parameters: the host shows their effect.
    virtual void ParamChanged() {}
    /// For the picture-in-picture setup: how much of each pixel of its preview picture A, or B, the clip's
    /// key lets show when that picture is the inset. 0 to 255, a byte a pixel, 720 a line; null without a
    /// key. Rewritten with the pictures.
    virtual const std::uint8_t* GetPreviewOpacity(bool /*pictureA*/) { return nullptr; }
};

}  // namespace vindral
