#pragma once

namespace vindral {

/// In a Japanese locale, installs Qt's own translation and those of all code loaded so far. A
/// library or plug-in calls it again before it opens a window.
void InstallTranslations();

}  // namespace vindral
