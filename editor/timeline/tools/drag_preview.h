#pragma once

#include "editor/timeline/document.h"

// What the output shows and plays during a drag. A clip is slipped or moved while one frame is
// composed, and is as it was when these return; nothing that the edit list keeps is dropped.

namespace vindral::timeline {

/// Shows the frame with which a video clip would start or end, alone and with its source time code.
void PreviewTrim(Document& document, ClipRef clip, Edge edge, int delta);

/// Shows the frame that an Insert AV clip would cover first.
void PreviewUnder(Document& document, ClipRef insertClip, int start);

/// Plays what an Ex Audio clip with that start would have at the play head.
void Audition(Document& document, ClipRef sound, int start);

}  // namespace vindral::timeline
