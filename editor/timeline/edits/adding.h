#pragma once

#include <filesystem>

#include "editor/engine/edit/generated_clips.h"
#include "editor/engine/mlt_avi.h"
#include "editor/timeline/edits/outcome.h"

// New clips.

namespace vindral::timeline {

/// Where the user asks for a new clip.
struct Placement {
    Track track;    ///< On one that takes no clips, pictures go to the end of Main AV.
    int frame = 0;  ///< On Main AV the nearest cut counts.
};

/// Adds an AVI file, a WAV file or an image, or tells the user why not. Sound goes on the first
/// Ex Audio track with room, from the given one on; there an AVI file gives its sound alone.
Outcome AddFile(CMltAvi& engine, const std::filesystem::path& file, Placement place, int stillFrames);

Outcome AddColourClip(CMltAvi& engine, const ColorClipName& colour, Placement place, int length);
Outcome ChangeColour(CMltAvi& engine, ClipRef clip, const ColorClipName& colour);

/// Whether `AddFile` takes a file of this name for sound.
bool IsSoundFile(const std::filesystem::path& file);

SourceId ColourSource(CMltAvi& engine, const ColorClipName& colour);

}  // namespace vindral::timeline
