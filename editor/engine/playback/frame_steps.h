#pragma once

namespace vindral {

struct Transport;

enum class StepDirection { Backward = -1, Forward = 1 };

/// Moves the play head one frame and shows that, with its sound.
///
/// While Shift is down it goes on instead, at a speed that Ctrl and Space choose, and ends where the
/// output is when Shift comes up; the result says whether that was so. For the windows' thread,
/// whose events it handles meanwhile.
bool StepFrames(Transport& transport, StepDirection direction);

}  // namespace vindral
