#pragma once

#include <cstdint>
#include <string>

#include "editor/engine/edit/clip_ref.h"

// The answers to questions about a clip.

namespace vindral {

struct ClipInfo {
    int clip = kNone;
    std::string name;
    int in = 0;
    int out = 0;  ///< Included.
    int start = 0;
    int sourceFrames = 0;
};

/// What a clip's box in the timeline shows, in time code frames.
struct ClipDisplayInfo {
    std::uint32_t recordingTime = 0xFFFFFFFF;  ///< The binary group of the source; all ones for none.
    int in = 0;
    int out = 0;  ///< One past the last frame; a reversed clip has the two the other way round.
    int start = 0;
    int end = 0;
    int speed = 100;
    int timecodeBase = 0;  ///< The source's first time code, which `in` and `out` include.
    bool dropFrame = true;
};

/// The bits of GetClipEffectMarks.
enum ClipEffectMark { kVideoEffectMark = 1, kAudioFilterMark = 16 };

/// How far the ends of linked sound that is in sync lie from those of its video clip.
struct LinkSyncOffsets {
    int trackNumber = 0;  ///< 1 to 10, as the user sees it.
    int start = 0;
    int end = 0;
};

struct TimelineCheck {
    bool valid = false;
    bool changed = false;  ///< Linked sound was brought back into sync.
};

/// A level point on the timeline.
struct TimelineLevel {
    int frame = 0;
    int level = 0;
};

}  // namespace vindral
