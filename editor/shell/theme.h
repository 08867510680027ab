#pragma once

namespace vindral {

/// The windows' colours, by the numbers that the profile stores.
enum class Theme { Dark = 0, Light = 1, Desktop = 2 };

Theme SavedTheme();
void SaveTheme(Theme theme);
void ApplyTheme(Theme theme);

}  // namespace vindral
