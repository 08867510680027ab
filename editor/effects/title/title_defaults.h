#pragma once

#include <filesystem>

#include "editor/effects/title/text_obj.h"

namespace vindral {

/// "TitleDef.dat" holds the element that was current when the title editor last closed; new titles take its
/// style.
std::filesystem::path TitleDefaultsPath();

/// Loads the file into `element`, text included. Without a file the element stays as it is; a damaged file
/// resets it to the defaults and is deleted. Both give false.
bool LoadDefaultText(CTextObj& element);

/// Replaces the file. When that fails, the one before stays.
bool SaveDefaultText(const CTextObj& element);

}  // namespace vindral
