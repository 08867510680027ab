#pragma once

#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/edit_requests.h"

// A clip at another speed keeps its material (in point and base length) and changes its length:
// 100 frames last 200 at 50 % and 33 at 300 %.

namespace vindral::edit {

/// Far beyond any use; it keeps the arithmetic inside an int.
inline constexpr int kMaxSpeed = 1'000'000;

/// Resizes the clip, to `length` if given. Its linked clips follow, and on Main AV the rest of the
/// timeline; on the other rows a clip that runs into its neighbour is cut, and so gets faster.
/// With `keepFirstLink` an Ex Audio clip leaves its video clip alone.
bool SetClipSpeed(EditModel& model, ClipRef clip, int speed, std::optional<int> length = {},
                  bool keepFirstLink = false);

/// Keeps the length, or takes the given one, and changes how much material the clip shows.
bool SetClipSpeedForLength(EditModel& model, ClipRef clip, int speed, SpeedLinks links,
                           std::optional<int> length = {});

/// Trims a clip of any row. A speed-changed one keeps its material or its speed, as
/// m_bKeepOriginalInOut says. A start of kNone keeps the start.
bool TrimClip(EditModel& model, ClipRef clip, int in, int out, int start = kNone);

/// Derives the speed, to the nearest percent, from the base length and the length, and returns it.
int RecomputeClipSpeed(Clip& clip);
int SetClipBaseAndIn(EditModel& model, ClipRef clip, int baseLength, int in);
/// Lets a linked clip follow its partner's change of speed and length.
void AdjustLinkedClipLength(EditModel& model, ClipRef clip, int lengthChange, int speed);
/// Cuts the clip, and unless `partnersDone` its linked clips, where the next one begins.
void FitSpeedChangedClip(EditModel& model, ClipRef clip, bool partnersDone = false);
/// The clip and its linked clips play at normal speed, in the lengths they have.
void ResetClipSpeeds(EditModel& model, ClipRef clip);

/// Turns the slow-motion flag of older projects into silent clips at half speed.
void ConvertLegacySlowMotion(EditList& list);

/// A clip as it was before a trim.
struct ClipTiming {
    int in;
    int length;
    int speed;
    int baseLength;
};
ClipTiming TimingOf(const Clip& clip);

/// After a trim to the in point `trimmedIn`: restores the speed, so that the clip shows more or
/// less material instead.
void KeepSpeedOverTrim(Clip& clip, const ClipTiming& before, int trimmedIn);

}  // namespace vindral::edit
