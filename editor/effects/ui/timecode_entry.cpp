#include "editor/effects/ui/timecode_entry.h"

#include <algorithm>
#include <charconv>

namespace vindral {

int ParseTimecode(std::string_view text, TimecodeFormat format) {
    constexpr std::string_view kDigits = "0123456789";
    Timecode timecode;
    for (int* field : {&timecode.frames, &timecode.seconds, &timecode.minutes, &timecode.hours}) {
        // Where a search finds nothing, its result plus one is 0.
        text = text.substr(0, text.find_last_of(kDigits) + 1);
        const std::string_view digits = text.substr(text.find_last_not_of(kDigits) + 1);
        if (digits.empty()) break;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), *field).ec != std::errc{}) return 0;
        text.remove_suffix(digits.size());
    }
    return std::max(ToFrameNumber(timecode, format), 0);
}

}  // namespace vindral
