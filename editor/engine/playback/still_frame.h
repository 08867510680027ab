#pragma once

#include "dv/picture.h"
#include "editor/engine/edit/clip_ref.h"
#include "editor/engine/playback/shuttle_speed.h"

// Single frames on the output. Each is queued behind those before it, and the last one stays.

namespace vindral {

struct Transport;

/// How the play head has come to a frame, which decides how that looks and sounds.
struct Motion {
    enum class Kind { Jump, Step, Shuttle };

    Kind kind = Kind::Jump;
    int speed = 0;          ///< A shuttle index.
    bool repeated = false;  ///< The shuttle holds the frame, and its sound goes on.
    bool afterCut = false;  ///< Queued frames were just dropped, so the sound fades in.
    ShuttleField field = ShuttleField::Both;
    bool swapFields = false;
};

/// Composes and queues the frame, beginning the output if need be. False when there is no output.
bool QueueStillFrame(Transport& transport, int frame, const Motion& motion = {});

/// The same, and tells the main window. With `hold` the picture is composed but not published.
bool ShowFrameAt(Transport& transport, int frame, bool hold = false);

/// Queues a picture that was composed elsewhere, without sound, if the output is running. It first
/// waits until at most `mostQueued` frames are ahead of the one showing, for as long as the device
/// moves; on a device that has stood still for a second the picture is not shown.
void MirrorFrame(Transport& transport, int frame, ConstPictureView picture, ConstByteSpan dv, int mostQueued);

/// Repeats the picture, with the sound of one clip alone at the play head.
void ScrubClip(Transport& transport, ClipRef clip);

}  // namespace vindral
