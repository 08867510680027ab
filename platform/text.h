#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text is UTF-8 in memory; these functions serve the stored forms.

namespace vindral {

/// Nothing when the text would not come back the same.
std::optional<std::string> ToCodePage932(std::string_view text);
/// A byte that belongs to no character becomes U+FFFD.
std::string FromCodePage932(std::string_view stored);

/// A file name need not be valid UTF-8: its stray bytes travel as lone surrogates and come back.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

bool IsValidUtf8(std::string_view text);

/// Compares ASCII letters without regard to case, as for extensions and settings keys.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// `printf` into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

}  // namespace vindral
