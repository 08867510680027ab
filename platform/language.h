#pragma once

#include <string>
#include <string_view>

// The language of code that has no Qt. Windows use tr() and their folder's ja.ts.

namespace vindral {

/// Whether the locale in the environment asks for Japanese messages.
bool IsJapaneseLocale();

/// A text that exists in both languages.
std::string Localized(std::string_view english, std::string_view japanese);

/// A message that exists only in Japanese. Outside a Japanese locale its meaning stands under it.
std::string JapaneseMessage(std::string_view japanese, std::string_view meaning);

}  // namespace vindral
