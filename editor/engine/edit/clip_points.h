#pragma once

#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/edit_requests.h"

// The rules for in and out points that all rows share.

namespace vindral::edit {

/// What a new clip shows.
struct Material {
    SourceId source;
    int in = 0;
    int out = kSourceEnd;  ///< Included. It may lie past the source, as a slowed clip's does.
};

/// `length` frames, or one second for 0, from the middle of a generated source, so that the clip
/// can be lengthened at either end.
Material GeneratedMaterial(const EditModel& model, SourceId source, int length);

/// Opens the source and makes a clip of it, which is on no row yet.
std::optional<Clip> MakeClip(EditModel& model, const Material& material);

/// The positions that a clip is to have after a trim.
struct Trim {
    FrameRange positions;
    bool resetsSpeed = false;
};

/// Nothing when the points make no sense. With both at kSourceEnd a file clip becomes the whole
/// source at normal speed, and a generated clip stays as it is.
std::optional<Trim> PlanTrim(const EditModel& model, const Clip& clip, int in, int out);
/// Stores the points, derives the speed and removes the level points that fell outside.
void ApplyTrim(const EditModel& model, Clip& clip, const Trim& trim);

/// The frame itself, or the end of the clip's source that it lies beyond.
int NearestSourceFrame(const Clip& clip, std::int64_t frame);

/// Whether Main AV may get that much longer.
bool MainAvCanGrow(const EditList& list, int frames);

}  // namespace vindral::edit
