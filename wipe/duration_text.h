// The duration field of the "Standard Wipe" dialog.
#pragma once

#include <string>
#include <string_view>

#include "dv/timecode.h"

namespace vindral {

std::string WipeDurationText(int frames, TimecodeFormat format);

/// Reads the first eight digits of the text as hhmmssff, right-aligned, whatever stands between
/// them. At least one frame.
int ParseWipeDuration(std::string_view text, TimecodeFormat format);

/// `frames` plus `step`, kept between one frame and the largest count.
int StepWipeDuration(int frames, int step);

}  // namespace vindral
