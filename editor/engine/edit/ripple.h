#pragma once

#include "editor/engine/edit/edit_model.h"

// How the rest of the timeline follows a change of the Main AV length.
//
//   Main AV   |   A   |   B   |         |   A   | new |   B   |
//   others      [ x ]   [ y ]      ->     [ x ]         [ y ]

namespace vindral::edit {

/// Moves the Insert AV clips, titles and Ex Audio clips after `frame` by `delta`. Switched-off
/// tracks, locked rows, the linked-clip cache and the sound of Main AV clip `keepPartnersOfClip`
/// stay. So does an item that would collide, except that an Ex Audio clip gives up its head.
void RippleShift(EditModel& model, int frame, int delta, int keepPartnersOfClip = kNone);

struct ShiftOptions {
    bool keepRenders = false;  ///< A later step of the same edit takes this shift back.
    int keepPartnersOfClip = kNone;
};

/// Main AV has moved by `delta` from `frame` on. Groups and rendered segments follow it, and with
/// ripple the other tracks do. A segment goes when what lies over its frames is no longer the same.
void ShiftLaterMaterial(EditModel& model, int frame, int delta, const ShiftOptions& options = {});

}  // namespace vindral::edit
