#pragma once

#include <vector>

#include "editor/effects/title/text_element_record.h"

class QFont;

namespace vindral {

/// One choice in the list of faces.
struct TitleFontEntry {
    std::string faceName;  ///< East Asian families come twice, the second time with "@" for vertical writing
    std::string script;    ///< the name of the writing system that `characterSet` stands for
    std::uint8_t characterSet = 0;
};

/// The installed families. With `allScripts` a family has an entry for each writing system that it covers,
/// otherwise one, which is East Asian when the family covers such a system.
std::vector<TitleFontEntry> ListTitleFonts(bool allScripts);

/// The font, unhinted, with its size in frame lines. Sizes that can't be drawn are limited.
QFont ToQFont(const TitleFont& font);

}  // namespace vindral
