#pragma once

#include <string_view>

#include "dv/timecode.h"

namespace vindral {

/// The frames that a typed time stands for. Its last four runs of digits are, from the right, frames,
/// seconds, minutes and hours: "1:00" is a second. Text without digits, or beyond 31 bits, gives 0.
int ParseTimecode(std::string_view text, TimecodeFormat format);

}  // namespace vindral
